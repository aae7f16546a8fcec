#pragma once

#include "engine/ui/input/pointer.h"

// The components of a hero's home model.
namespace varnex {

// On the root: how the hero profile's custom view shifts and turns the hero.
class AcHomeHero final : public Component {
 public:
  static void Describe(Schema<AcHomeHero>& schema);
  // Applies the offsets, or takes them back.
  void Adjust(SceneObject& object, bool isApplied) const;

 private:
  Vec3 m_AdjustPositionInCustomView{0};
  Vec3 m_AdjustRotationInCustomView{0};
};

// Marks a companion that takes those offsets too.
class AcHomeHeroOther final : public Component {};

namespace Main::World {

// On the root: receives the taps on the hero.
class HeroEventHandler final : public Component, public PressHandler {
 public:
  void OnPointerClick(PointerEvent& event) override;

  // At most once in ten frames, and once in a frame. Disabling the component silences both.
  Event<> onClick;
  Event<> onFirstClick;

 private:
  int m_nextClickFrame = 0;
  int m_nextFirstClickFrame = 0;
};

}  // namespace Main::World
}  // namespace varnex
