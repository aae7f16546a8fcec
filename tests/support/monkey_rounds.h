#pragma once

#include <string>

#include "drive/driver.h"
#include "drive/session.h"
#include "engine/base/json.h"
#include "outgame/windows/windows_manager.h"
#include "support/engine/frames.h"

namespace varnex {

// After random gestures: a battle that they began is played on by more of them, through its
// results, to the home, and the windows still open are closed by the back key. False if the home
// did not come back.
inline bool ComeHomeAfterMonkey(const std::string& gestures) {
  constexpr int kMostRounds = 60;
  constexpr int kMostWindows = 3;
  constexpr float kSettleSeconds = 0.7f;
  const auto scene = [] { return drive::GatherStats()["scene"].TextOr(""); };
  for (int round = 0; round < kMostRounds && scene() != "Main"; ++round) {
    drive::Execute(gestures);
    StepSeconds(kSettleSeconds);
  }
  StepSeconds(5);
  if (scene() != "Main") return false;
  for (int window = 0;
       window < kMostWindows && Main::Windows::WindowsManager::Instance()->IsActiveWindow();
       ++window) {
    drive::Execute("key escape");
    StepSeconds(kSettleSeconds + 2);
  }
  return true;
}

}  // namespace varnex
