#pragma once

#include "engine/scene/component.h"

namespace varnex {

class Tween;

// The hint under the stick that says what a long press does just now.
class AcBattleVarnexOperation final : public Component {
 public:
  enum class TextID { Hide = -1, Dash, Capture };

  static void Describe(Schema<AcBattleVarnexOperation>& schema);

  void HideText();
  void ShowInputDashText() { ShowText(TextID::Dash); }
  void ShowInputCaptureText() { ShowText(TextID::Capture); }
  void ChangeText(TextID id);

 private:
  void ShowText(TextID id);

  std::vector<Ref<SceneObject>> m_TextList;
  Ref<Tween> m_showTweener;
  TextID m_curDispText = TextID::Hide;
};

// The button that shows the battle from above for as long as it is held, and the two that turn the
// player camera by a fixed step.
class AcBattleVarnex final : public Component {
 public:
  static void Describe(Schema<AcBattleVarnex>& schema);

  void OnPressZoom() { m_isPressZoom = true; }
  void OnReleaseZoom();
  void OnClickTurnLeft();
  void OnClickTurnRight();
  void OnUpdate() override;

 private:
  bool m_isPressZoom = false;
  float m_pressZoomTimer = 0;
  bool m_isLongPressZoom = false;
};

}  // namespace varnex
