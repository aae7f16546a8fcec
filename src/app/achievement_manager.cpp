/*
 * Unlocks store achievements through the game services that the program holds as a global. The
 * table of achievements is rebuilt on demand, and the overloads of UnlockAchievement and
 * UpdateAchievement narrow a mission, hero or id down to one store id, where the last overload
 * decides whether to report. Authenticate has to succeed first, as reports and the achievement
 * screen are dropped without a sign-in.
 */
#include "app/achievement_manager.h"

#include "app/save/save.h"
#include "engine/base/global.h"
#include "engine/device/game_services.h"

namespace varnex::AcAchievementManager {
namespace {

constexpr int kGoogleLoginType = 2;
constexpr double kComplete = 100;

// Shared by all callers through Global, so a second Authenticate can see that one is already under
// way.
struct SignIn {
  bool isRunning = false;
};

std::vector<Achievement> AllAchievements() {
  std::vector<Achievement> all;
  const auto add = [&](AchievementType type, int targetId) {
    // Numbers follow the order of adding: missions 109 to 409 become 1 to 4, and heroes 40 to 130
    // become 5 to 14. An entry put in the middle would shift the store ids of all later ones, so
    // new ones belong at the end.
    const int number = static_cast<int>(all.size()) + 1;
    const std::string storeId = fmt::format("varnex.achievement{}", number);
    all.push_back({static_cast<AchievementId>(number), storeId, storeId, targetId, type});
  };
  for (const int missionId : {109, 209, 309, 409}) add(AchievementType::Mission, missionId);
  for (const int heroId : {40, 50, 60, 70, 80, 90, 100, 110, 120, 130}) {
    add(AchievementType::Challenge, heroId);
  }
  return all;
}

}  // namespace

std::vector<Achievement> GetAchievementData(AchievementType type) {
  std::vector<Achievement> achievements = AllAchievements();
  std::erase_if(achievements, [=](const Achievement& each) { return each.type != type; });
  return achievements;
}

bool IsAuthenticating() { return Global<SignIn>().isRunning; }

bool IsAuthenticated() { return Global<GameServices>().isSignedIn; }

void Authenticate(const std::function<void(bool)>& callback) {
  // Holds its own copy of the callback, because the sign-in may answer after Authenticate has
  // returned.
  const auto answer = [callback](bool success) {
    if (callback) callback(success);
  };
  if (AcSave::LoadQlmLoginType() != kGoogleLoginType) return answer(false);
  // Answers true if already signed in. During a running sign-in it answers false, and this caller
  // is not told of the later result.
  if (IsAuthenticated() || IsAuthenticating()) return answer(IsAuthenticated());

  // Set before the call, so that a service which answers from within signIn still leaves the flag
  // cleared.
  Global<SignIn>().isRunning = true;
  Global<GameServices>().signIn([answer](bool success) {
    Global<SignIn>().isRunning = false;
    answer(success);
  });
}

void UnlockAchievement(const Achievement& achievement) {
  UpdateAchievement(achievement, kComplete);
}

void UnlockAchievement(AchievementType type, int targetId) {
  for (const Achievement& achievement : GetAchievementData(type)) {
    if (achievement.targetId == targetId) UnlockAchievement(achievement);
  }
}

void UpdateAchievement(const Achievement& achievement, double progress) {
  UpdateAchievement(achievement.androidId, progress);
}

void UpdateAchievement(AchievementId id, double progress) {
  for (const Achievement& achievement : AllAchievements()) {
    if (achievement.id == id) UpdateAchievement(achievement, progress);
  }
}

void UpdateAchievement(const std::string& platformId, double progress) {
  // Rounding lets 99.5 count as complete, while 99.4 becomes 99 and is dropped.
  if (!IsAuthenticated() || std::round(progress) < kComplete) return;
  Global<GameServices>().reportProgress(platformId, kComplete);
}

void ShowAchievement() {
  if (IsAuthenticated()) Global<GameServices>().showAchievements();
}

}  // namespace varnex::AcAchievementManager
