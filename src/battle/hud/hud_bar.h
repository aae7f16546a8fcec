#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "core/state/lc_state_table_task.h"

namespace varnex {

// What the top and the bottom bar share: their moving parts, and the states of their set-up.
class HudBar {
 public:
  enum class EEvent { EndSetup, EndBattle, Rematch };

  static void Describe(Schema<HudBar>& schema);

  // `onReady` runs whenever the set-up ends, the first time within this call.
  void Start(std::function<void()> onReady);
  void Send(EEvent event) { m_stateTableTask.TransitionState(event); }
  bool IsReady() const { return m_stateTableTask.GetCurrentState() == EState::Ready; }

  // Forward slides the bar in.
  const AcUiTweenGroup& Slide() const { return m_twGroup; }
  // Where later slides end; with `moveNow` the bar also goes there at once.
  void SetRestingHeight(float y, bool moveNow) const;

 private:
  enum class EState { Exception, Empty, Setup, Ready, Ignore };

  void Reset();

  std::vector<AcTweenTarget> m_twTargetList;
  AcUiTweenGroup m_twGroup;
  LcStateTableTask<EState, EEvent> m_stateTableTask{EState::Exception, EState::Ignore};
};

// Follows the setting that moves the bottom of the HUD up. The layout stands for level 0.
class HudBottomOffset {
 public:
  // The new height, once after each change.
  std::optional<float> Poll();

 private:
  int m_preBottomUIOffset = 0;
};

// Follows the setting that moves the top of the HUD out of the way of banners, and of a notch.
class HudTopOffset {
 public:
  // The new height, 0 or less, once after each change.
  std::optional<float> Poll();

 private:
  int m_preBannerNotificationOffset = 0;
  bool m_isSetIPhoneXOffset = false;
};

}  // namespace varnex
