#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleStickDragArea;
class AcBattleVarnexOperation;
class Tween;
class UiGroup;
class UiImage;
class UiRect;

// The floating stick. Every frame it turns the finger's drag into a world direction, draws itself
// and tells its callback. A long press is a dash, which the finger steers sideways.
class AcBattleStickInput : public Component {
 public:
  // `rotation` counts steps from world forward towards the left; -1 for no direction.
  using StickInputCallback = std::function<void(const Vec3& direction, bool isDash, int rotation)>;

  static void Describe(Schema<AcBattleStickInput>& schema);

  void SetInputCallback(StickInputCallback callback) { m_inputCallback = std::move(callback); }
  // The camera whose rotation turns drags into directions.
  void SetPivotTransform(const Ref<SceneObject>& pivot) { m_transRotationPivot = pivot; }

  bool IsXZOnly() const { return m_isXZOnly; }
  void SetIsXZOnly(bool on) { m_isXZOnly = on; }
  bool IsIgnoreInput() const;
  void SetIsIgnoreInput(bool on);
  bool IsIgnoreDashInput() const;
  void SetIsIgnoreDashInput(bool on);
  bool IsIgnoreMoveInput() const { return m_isIgnoreMoveInput; }
  void SetIsIgnoreMoveInput(bool on) { m_isIgnoreMoveInput = on; }
  // The own hero is on auto-play.
  bool IsActiveTargetAI() const { return m_isActiveTargetAI; }
  void SetIsActiveTargetAI(bool on) { m_isActiveTargetAI = on; }

  void EnableInputArea(bool on);
  void DisableInputArea() { EnableInputArea(false); }
  void Show(bool on);
  void Hide() { Show(false); }
  void CancelInput();

  // Dragging or pressing.
  bool IsDragging() const;
  bool IsPressing() const;
  bool IsPressed() const;
  bool IsLongPressing() const;
  bool IsTapped() const;
  int TouchId() const;
  // How much the stick's marks show, 0 to 1.
  float StickAlpha() const;

  void OnStart() override { TintPull(); }
  void OnUpdate() override;

 private:
  struct Reading;

  void UpdateHint(bool isDash) const;
  Reading ReadDash() const;
  Reading ReadMove();
  void Aim(Reading& reading, const Vec3& direction) const;
  void Draw(const Reading& reading);
  bool LiesOverOwnHero() const;
  void TintPull() const;

  Ref<AcBattleStickDragArea> m_dragArea;
  Ref<UiRect> m_transReactionRing;
  // In canvas units: the pull that takes the end colour, the dash's steering circle, the ring's
  // travel.
  float m_maxMoveDragDist = 400;
  float m_maxDashDragDist = 60;
  float m_maxReactionRingMoveDist = 120;
  // Direction steps in half a turn.
  int m_stickResolution = 64;
  Ref<AcBattleVarnexOperation> m_operationWindow;
  Ref<Tween> m_hideTweener;
  Ref<SceneObject> m_StickRoot;
  Ref<UiRect> m_PlayerPivotCircleHead;
  Ref<UiRect> m_PlayerPivotLine;
  Ref<UiRect> m_PlayerPivotCircleTail;
  std::vector<Ref<UiImage>> m_PlayerPivotImageList;
  Ref<UiGroup> m_StickCanvasGroup;
  float m_interStickFade = 8;
  // A pull within so many degrees of screen-up keeps its direction while the camera turns.
  float m_inputDirFixedRange = 70;
  Color m_beginColor = kWhite;
  Color m_endColor = kWhite;
  float m_colorChangeInter = 8;

  StickInputCallback m_inputCallback;
  Ref<SceneObject> m_transRotationPivot;
  bool m_isActiveTargetAI = false;
  bool m_isXZOnly = true;
  bool m_isIgnoreMoveInput = false;
  // The camera's rotation as it was latched for the present move.
  std::optional<Quat> m_inputPivotRot;
  float m_stickColorRate = 0;
};

}  // namespace varnex
