#pragma once

#include "battle/hero/hero_event_receivers.h"
#include "engine/ui/input/pointer.h"

// The components of a hero's home model.
namespace varnex {

class AcBattleHeroAnimation;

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

// Hands the model's timeline player the receivers of its events that stand below this component,
// for a model whose receivers are placed with it rather than given by code.
class AcHomeHeroTimeLineInitializer final : public Component {
 public:
  static void Describe(Schema<AcHomeHeroTimeLineInitializer>& schema);

  void OnStart() override;

 private:
  Ref<AcBattleHeroAnimation> m_battleHeroAnimation;
  Ref<AiBattleHeroFacialEventReceiver> m_facialEventReceiver;
  Ref<AiBattleHeroAnimationEventReceiver> m_animationEventReceiver;
  Ref<AiBattleHeroCustomEventReceiver> m_customEventReceiver;
};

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
