#pragma once

#include "engine/anim/tween/tween.h"
#include "engine/scene/component.h"

namespace varnex {

class ClipPlayer;
class UiGroup;
class UiImage;
class UiRect;
class UiText;

// The story's text box. It types the lines, and hosts the game in which a running heart must be
// tapped at the end of its bar. Its routines stand still while the console is hidden.
class AcMiniGameLoveVarnexMessageWindow final : public Component {
 public:
  static void Describe(Schema<AcMiniGameLoveVarnexMessageWindow>& schema);

  static constexpr int HEARTFRAME_TWEENID_SHOW = 0;
  static constexpr int HEARTFRAME_TWEENID_TAP = 1;

  // Fades the name out and the new one in, if it changes. A change under way starts again.
  void SetName(const std::string& aName);
  // Fades the old line, waits for the name, then types the new line.
  void SetMessage(const std::string& aText, float aSpeedRate);
  // A line is being faded or typed.
  bool IsPlayMessage() const { return m_isMessageChanging; }
  // The prompt after a finished line. It comes in, and then beats.
  void ShowHeartOnly();
  // Shows the bar, or fades the bar or the prompt.
  void ShowHeartBar(bool aIsShow);
  void HideHeartBar() { ShowHeartBar(false); }

  void SetHeartSpeed(float speed) { m_heartSpeed = speed; }
  void SetSafeDistance(float distance) { m_safeDistance = distance; }
  void BeginTapGame(float speedRate);
  void Tap() { m_trgTap = true; }
  bool IsGaming() const { return m_isGaming; }
  // After a miss the heart waits at its start for ResetTapFailed.
  bool IsTapFailed() const { return m_isTapFailed; }
  void ResetTapFailed() { m_isTapFailed = false; }

  // Plays the window's own tweens forward to show it or back to hide it, unless they last went
  // that way. The story leaves the window up; a layout may call these.
  void ShowWindow(bool aIsShow);
  void HideWindow() { ShowWindow(false); }

  void ResetGame();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  Routine ShownFrame() const;
  Routine ChangeName(std::string name);
  Routine ChangeMessage(std::string text);
  Routine ShowPrompt();
  Routine TapGame(float speedRate);
  Routine RunHeartUntilHit(float speed);

  Ref<UiText> m_textName;
  Ref<UiText> m_textMessage;
  Ref<UiGroup> m_canvasHeart;
  Ref<UiGroup> m_canvasTap;
  // Its right end is the goal.
  Ref<UiRect> m_imageHeartFrame;
  Ref<UiImage> m_imageHeartGauge;
  Ref<UiRect> m_imageHeart;
  Ref<ClipPlayer> m_animTapSuccess;
  float m_textSpeed = 0.08f;
  float m_heartSpeed = 8;
  float m_safeDistance = 10;
  float m_heartResetX = 90;
  // Seconds after a lock in which a miss does not count.
  float m_waitRespawnMuteki = 1;

  std::vector<Ref<Tween>> m_tweenTextName;
  std::vector<Ref<Tween>> m_tweenTextMessage;
  bool m_isNameChanging = false;
  bool m_isMessageChanging = false;
  // The line that typing works on, and how much of it is typed.
  std::string m_changeMessageText;
  int m_messageTextIndex = 0;
  float m_messageSpeedRate = 1;
  float m_heartSpeedRate = 1;
  Subscription m_nameRoutine;
  Subscription m_messageRoutine;
  bool m_isHeartShow = false;
  bool m_isTapFailed = false;
  bool m_trgTap = false;
  bool m_isGaming = false;
  std::vector<Ref<Tween>> m_MessageWindowTweens;
  TweenDirection m_currentPlay = TweenDirection::Reverse;
  Subscription m_heartShowBarRoutine;
  Subscription m_gameRoutine;
};

}  // namespace varnex
