#pragma once

#include <vector>

#include "battle/presentation/recyclable.h"
#include "core/game_enums.h"
#include "engine/scene/component.h"
#include "engine/ui/kept_screen_rect.h"

namespace varnex {

class AcCardReal;
class Animator;
class ParticleSystem;
class Texture;
struct Rect;
class UiGroup;
class UiImage;

// Shows the card that a hero has just used above its head.
class AcFxHeroSkill final : public Component, public IRecyclable {
 public:
  static void Describe(Schema<AcFxHeroSkill>& schema);

  void Play(const Ptr<AcCardReal>& card);
  void Suspend();

  // The card's box in pixels of the screen, and how far above its own height it stands, in
  // metres, so that the plates over the heroes can keep it off their names.
  Rect ScreenRect() const;
  void RiseBy(float metres);
  // How far it stands to the side of the head, in metres across the view, so that a card over a
  // hero at the view's edge can stay on the screen.
  void SlideBy(float metres);
  // Hidden, it goes on playing unseen.
  void SetShown(bool isShown);
  bool IsShown() const;

  void SetIsCacheEnabled(bool enabled) override { IsCached = enabled; }
  bool IsActive() const override { return Object().IsActiveSelf(); }
  void Reset() override { Object().SetActive(true); }

 protected:
  void OnCreate() override;

 private:
  using Sprites = std::vector<Ptr<Texture>>;

  void ShowRarity(int stars, EAttributeType attribute) const;
  Routine RunTweens();

  Ref<UiImage> m_imageCardBase;
  // The card base's box, which the plates read in every frame: found at the first reading.
  mutable KeptScreenRect m_cardBox;
  Ref<UiImage> m_imageCard;
  Ref<UiImage> m_imageStar;
  // What carries the card over the head; it stands at its own height at each play.
  Ref<SceneObject> m_rise;
  Ref<UiGroup> m_grpShown;
  float m_riseHeight = 0;
  Sprites m_sprRedCardBases;
  Sprites m_sprGreenCardBases;
  Sprites m_sprBlueCardBases;
  Sprites m_sprStars;
  bool IsCached = false;
};

// The marker of one card skill that waits for its turn.
class AcBattleFxCardStock final : public Component {
 public:
  static void Describe(Schema<AcBattleFxCardStock>& schema);

  void Show();
  // The object stays active until its end particles have died.
  void Hide();
  float GetAnimationTime() const;
  void SetAnimationTime(float normalizedTime) const;

 private:
  Routine DeactivateWhenDone();

  std::vector<Ref<ParticleSystem>> m_loopParticleList;
  std::vector<Ref<ParticleSystem>> m_endParticleList;
  Ref<Animator> m_animator;
  bool m_isShow = true;
  RoutineHandle m_hiding;
};

}  // namespace varnex
