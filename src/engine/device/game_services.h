#pragma once

#include <functional>
#include <string>

namespace varnex {

// The store's achievement service, as Global<GameServices>(). A desktop has none, so signing in
// fails. A port, or a test, puts its own calls here.
struct GameServices {
  using Answer = std::function<void(bool success)>;

  bool isSignedIn = false;
  std::function<void(const Answer&)> signIn = [](const Answer& answer) { answer(false); };
  // These are called only while signed in.
  std::function<void(const std::string& achievementId, double percent)> reportProgress;
  std::function<void()> showAchievements;
};

}  // namespace varnex
