#pragma once
#include <vector>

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
  // Whether it shows its words now, over a hero not too far.
  bool IsShown() const;
  float RemainingLife() const { return m_LifeTime; }
  // Follows its hero once a frame, after the cameras have moved: from its late update, or from its
  // manager's in the frame that first shows a popup not yet started, which has its own late
  // updates only from the next frame.
  void Follow();
  // Its words' box as they stand, in its parent's rectangle.
  Rect Box() const;
  // Moves its rise in where the screen's edge cuts its words, off what lies beyond the screen and
  // the plates, and off the numbers and older texts, that have come onto its words since it
  // started, and then where it can off the followed hero's outline, over another hero
  // (`ScreenClearance::GiveWay`); the boxes in its parent's rectangle.
  void GiveWay(const std::vector<Rect>& blocks, const std::vector<Rect>& settled);

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void Place();
  // In its parent's rectangle, with the rise begun at `start`.
  Rect WordsBox(Vec2 start) const;
  // How far its start moves to keep its rise off the plates and its words off other popups'.
  Vec2 MoveClear(Vec2 start) const;
  // How far its rise, begun at `start`, moves in for its words to stand whole on the screen.
  Vec2 IntoTheScreen(Vec2 start) const;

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
  int m_followedFrame = -1;
};

}  // namespace varnex
