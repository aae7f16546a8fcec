#pragma once

#include <functional>
#include <string>
#include <vector>

// The store achievements of players who signed in with a Google account.
namespace varnex::AcAchievementManager {

enum class AchievementId {
  Achievement1 = 1,
  Achievement2,
  Achievement3,
  Achievement4,
  Achievement5,
  Achievement6,
  Achievement7,
  Achievement8,
  Achievement9,
  Achievement10,
  Achievement11,
  Achievement12,
  Achievement13,
  Achievement14
};
enum class AchievementType { Mission = 1, Challenge };

struct Achievement {
  AchievementId id;
  std::string androidId;
  std::string iosId;
  // A mission's id, or for a challenge the hero's.
  int targetId;
  AchievementType type;
};

std::vector<Achievement> GetAchievementData(AchievementType type);

bool IsAuthenticating();
bool IsAuthenticated();
inline bool IsGamePlayAuthenticated() { return IsAuthenticated(); }
// Answers false at once for another kind of account, or while a sign-in is running.
void Authenticate(const std::function<void(bool)>& callback = {});

// Only completion is reported, and only while signed in. Progress is 0..100.
void UnlockAchievement(const Achievement& achievement);
// Unlocks the achievement that this mission or hero earns, if there is one.
void UnlockAchievement(AchievementType type, int targetId);
void UpdateAchievement(const Achievement& achievement, double progress);
void UpdateAchievement(AchievementId id, double progress);
void UpdateAchievement(const std::string& platformId, double progress);
void ShowAchievement();

}  // namespace varnex::AcAchievementManager
