#pragma once

#include <string>

#include "drive/driver.h"
#include "drive/session.h"
#include "engine/base/json.h"
#include "outgame/home/windows_manager.h"
#include "support/engine/frames.h"

namespace varnex {

// After random gestures: a battle that they began, or a rank match that they asked for and that
// holds the screen until its battle starts, is played on by more of them, through its results, to
// the home, and the windows still open are closed by the back key. False if the home did not come
// back.
inline bool ComeHomeAfterMonkey(const std::string& gestures) {
  constexpr int kMostRounds = 60;
  constexpr int kMostWindows = 3;
  constexpr float kSettleSeconds = 0.7f;
  const auto isHome = [] {
    const Json stats = drive::GatherStats();
    return stats["scene"].TextOr("") == "Main" && stats["view"].TextOr("") != "WaitingRankMatch";
  };
  for (int round = 0; round < kMostRounds && !isHome(); ++round) {
    drive::Execute(gestures);
    StepSeconds(kSettleSeconds);
  }
  StepSeconds(5);
  if (!isHome()) return false;
  for (int window = 0;
       window < kMostWindows && Main::Windows::WindowsManager::Instance()->IsActiveWindow();
       ++window) {
    drive::Execute("key escape");
    StepSeconds(kSettleSeconds + 2);
  }
  return true;
}

}  // namespace varnex
