#pragma once
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class AlphaTween;
class AnchoredPositionTween;
class Camera;
class UiText;
struct Rect;

// A few words that rise over a hero, smaller with distance, and then go back to their pool.
class AcBattleGuiBuffDebuffPopup final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiBuffDebuffPopup>& schema);

  // The colour stands in for the outline at low quality. False for an absent hero.
  bool Emit(SceneObject* hero, Camera* camera, std::string text, Color lowQualityColor);
  void Suspend() { Object().SetActive(false); }
  void Resume() { Object().SetActive(true); }
  bool IsActive() const { return Object().IsActiveSelf(); }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void Place();
  // In its parent's rectangle, with the rise begun at `start`.
  Rect WordsBox(Vec2 start) const;
  // How far its start moves to keep its rise off the plates and its words off other popups'.
  Vec2 MoveClear(Vec2 start) const;

  Ref<UiText> m_txtDamage;
  Ref<SceneObject> m_containtsRoot;
  Ref<AnchoredPositionTween> m_twPos;
  Ref<AlphaTween> m_twAlpha;
  float m_randomEmitPositionRangeX = 30;
  float m_randomEmitPositionRangeY = 30;
  float m_duration = 1.5f;
  Vec3 m_offset{0, 0.8f, 0};
  float m_minScale = 0.5f;
  float m_scalingThreshold = 7;
  float m_invisibleAll = 1000;

  // The template's own path, which each emission shifts anew.
  Vec2 m_pathStart{};
  Vec2 m_pathEnd{};
  Ref<SceneObject> m_transformLink;
  Ref<Camera> m_mainCameraLink;
  float m_LifeTime = 0;
};

}  // namespace varnex
