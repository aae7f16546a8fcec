#pragma once

#include "battle/hud/plates/battle_gui_name_sorter.h"

namespace varnex {

class AcBattleHero;
class AcBattlePlayer;
class Camera;
class Tween;
class UiImage;

// How plates follow the camera's distance, and how they lie under the overhead camera.
struct PlateSettings {
  static void Describe(Schema<PlateSettings>& schema);

  float m_nameMinScale = 0.3f;
  // Distances over the ground: plates shrink beyond the first and vanish at the second.
  float m_nameScalingThreshold = 20;
  float m_invisibleAll = 50;
  Vec3 m_posOffsetOverhead = kZero;
  Vec3 m_scaleOverhead{0.5f};
};

// What the plates of heroes and of their companions share: the wait for the opening, the choice of
// layout, and the fade that hides an invisible enemy.
class HeroPlateBase : public AcBattleGuiNameBase {
 public:
  static void Describe(Schema<HeroPlateBase>& schema);

  void Show() { SetIsShow(true); }
  void Hide() { SetIsShow(false); }
  void SetIsShow(bool isShown);
  // Ends the wait, in the layout of the team's appearance.
  void StartVisible();
  const Ptr<AcBattlePlayer>& BattlePlayerLink() const { return m_battlePlayerLink; }
  bool IsOwner() const;
  // The layout that shows now; null while none does, or while the plate is faded out.
  SceneObject* ShownLayout() const;
  // Moves the layout that shows so many pixels up the screen, and hides it if it comes onto the
  // HUD there.
  void LiftBy(float pixels) const;

  void OnLateUpdate() final;

 protected:
  // Runs in every frame after the wait in which the hero and the own player exist.
  virtual void UpdatePlate(const AcBattleHero& hero, const Camera& camera) = 0;
  // Places and scales the present layout over `foot`, and shows it if it is in sight.
  void Follow(const Vec3& foot, const Camera& camera);
  void SelectLayout(bool isDisp) const;

  Ref<SceneObject> m_containtsRoot;
  // For the team's appearance. A plate without it is not seen then.
  Ref<SceneObject> m_containtsRoot2;
  Ref<UiImage> m_imgHp;
  Ptr<AcBattlePlayer> m_battlePlayerLink;
  PlateSettings m_settings;
  Vec3 m_posOffsetPlayer = kZero;

 private:
  void AwaitOpening();
  void UpdateNameVisibility(const AcBattleHero& hero);

  // Forward fades out.
  Ref<Tween> m_twAlpha;
  bool m_isShow = true;
  std::optional<bool> m_isFadedIn;
  bool m_isWaiting = true;
  bool m_isStaging = false;
};

}  // namespace varnex
