/*
 * Stores small local values through SaveStore under text keys built from enumeration member names,
 * and turns storage exceptions into a default or a skipped write. Home and analytics values use
 * the member name alone as the key, and an entry that fails to load is deleted. Spectating values
 * and minigame rankings use a family name plus a tag, and a failed load there leaves the entry in
 * place. The suspended-battle flag is also cached in memory, so its reads and writes must go
 * through the functions here that keep cache and store in step.
 */
#include "app/save/save.h"

#include "app/game_status.h"
#include "app/sound_setting.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::AcSave {
namespace {

using detail::LoadOrDelete;
using detail::SaveQuietly;
using detail::Try;

constexpr const char* kBattleWatch = "ESaveBattleWatch";
constexpr const char* kArchCastle = "ESaveMGArchCastle";
constexpr const char* kShooting = "ESaveMiniGameShooting";

// These bare names share one key space with the names of ESaveId, so a new member must not repeat
// a name used there.
std::string AnalyticsKey(ESaveAnalyticsDownload key) { return std::string(EnumName(key)); }

bool LoadAnalyticsFlag(ESaveAnalyticsDownload key) {
  return LoadOrDelete<bool>(AnalyticsKey(key)).value_or(false);
}

// The in-memory copy of the flag, reached through Global. While isLoaded is false, flag says
// nothing about what is stored.
struct SuspendedBattle {
  bool flag = true;
  bool isLoaded = false;
};

// A check that fails counts as absent.
bool Exists(const std::string& key) {
  bool exists = false;
  Try([&] { exists = SaveStore::Exists(key); });
  return exists;
}

// One entry of the file that all members of an enumeration share.
template <NamedEnum E>
std::string Tagged(const char* family, E member) {
  // For kBattleWatch and GroupId the key is "ESaveBattleWatch?tag=GroupId".
  return fmt::format("{}?tag={}", family, EnumName(member));
}

template <class T>
void SaveWatch(ESaveBattleWatch member, T value) {
  SaveQuietly(Tagged(kBattleWatch, member), value);
}

// The argument doubles as the default, since it is overwritten only when the load succeeds. Unlike
// LoadOrDelete, this does not delete an entry that fails to load.
template <class T>
T LoadWatch(ESaveBattleWatch member, T value) {
  Try([&] { value = SaveStore::Load<T>(Tagged(kBattleWatch, member)); });
  return value;
}

// The count goes last, so that a kill half way never leaves it ahead of the scores.
template <NamedEnum E>
void SaveRanking(const char* family, const std::vector<int>& scores) {
  // Two scores go to the tags RankingScore0 and RankingScore1, and then RankingCount becomes 2.
  // Scores of a longer earlier list are not removed here, but the smaller count keeps LoadRanking
  // from reaching them.
  for (size_t i = 0; i < scores.size(); ++i) {
    SaveQuietly(Tagged(family, E::RankingScore) + std::to_string(i), scores[i]);
  }
  SaveQuietly(Tagged(family, E::RankingCount), static_cast<int>(scores.size()));
}

// An unreadable entry ends the list.
template <NamedEnum E>
std::vector<int> LoadRanking(const char* family) {
  std::vector<int> scores;
  // One Try spans the whole loop while the list lives outside it, so whatever was read before a
  // failure is kept: with a count of 5 and an unreadable third entry, the first two scores come
  // back.
  Try([&] {
    const int count = SaveStore::Load<int>(Tagged(family, E::RankingCount));
    for (int i = 0; i < count; ++i) {
      scores.push_back(SaveStore::Load<int>(Tagged(family, E::RankingScore) + std::to_string(i)));
    }
  });
  return scores;
}

// Without a game status or a user, no guild counts as joined.
bool HasJoinedGuild(int guildId) {
  if (!AcGameStatus::IsValid() || !AcGameStatus::Instance()->user) return false;
  return std::ranges::any_of(AcGameStatus::Instance()->user->guildList, [=](const auto& guild) {
    return guild->guildId == guildId && guild->joinStatus == structure::Guild::JoinStatus::JOINED;
  });
}

}  // namespace

// Catches only what derives from std::exception. A step that throws half way keeps the effects it
// already had, so a caller should assign its result last.
bool detail::Try(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ExistsHome(ESaveId id) { return Exists(EnumName(id)); }

void DeleteHomeValue(ESaveId id) {
  Try([=] { SaveStore::Delete(EnumName(id)); });
}

void SaveSoundSetting(const SoundSetting& sound) {
  SaveHomeValue(ESaveId::SoundSetting, sound.ToJson());
}

// Two failures are handled apart. An entry that cannot be read is deleted inside LoadHomeValue,
// which then returns "{}". Text that can be read but not parsed is deleted here, and sound keeps
// its defaults because the assignment is not reached.
SoundSetting LoadSoundSetting() {
  SoundSetting sound;
  const auto text = LoadHomeValue<std::string>(ESaveId::SoundSetting, "{}");
  if (!Try([&] { sound = SoundSetting::FromJson(text); })) DeleteHomeValue(ESaveId::SoundSetting);
  return sound;
}

// Reads the store on the first call only and answers from the cache afterwards. An absent or
// unreadable flag counts as true.
bool LoadSuspendBattleAndLost() {
  SuspendedBattle& cache = Global<SuspendedBattle>();
  if (!cache.isLoaded) cache = {LoadHomeValue(ESaveId::IsSuspendBattleKill, true), true};
  return cache.flag;
}

// Loading first fills the cache, so that a later load cannot replace the new flag with a stored
// one. It also lets an unchanged value skip the write.
void SaveSuspendBattleAndLost(bool isSuspend) {
  if (LoadSuspendBattleAndLost() == isSuspend) return;
  Global<SuspendedBattle>().flag = isSuspend;
  SaveHomeValue(ESaveId::IsSuspendBattleKill, isSuspend);
}

// Writes without comparing, and marks the cache as loaded so that the next read does not go back
// to the store.
void ResetSuspendBattleAndLost() {
  Global<SuspendedBattle>() = {true, true};
  SaveHomeValue(ESaveId::IsSuspendBattleKill, true);
  SaveSuspendBattleType(common::BattleType::BATTLE_TYPE_ENJOY);
}

void SaveSuspendBattleType(common::BattleType type) {
  SaveHomeValue(ESaveId::SuspendBattleType, static_cast<int>(type));
}

// A number that no battle type has counts as unreadable: the summary's request could not carry it.
common::BattleType LoadSuspendBattleType() {
  constexpr auto kDefault = common::BattleType::BATTLE_TYPE_ENJOY;
  const int stored = LoadHomeValue(ESaveId::SuspendBattleType, static_cast<int>(kDefault));
  const auto known = EnumEntries(kDefault);
  if (std::ranges::find(known, stored, &EnumEntry::value) != known.end()) {
    return static_cast<common::BattleType>(stored);
  }
  DeleteHomeValue(ESaveId::SuspendBattleType);
  return kDefault;
}

void SaveBattleWatchUiState(int mode) { SaveWatch(ESaveBattleWatch::UiState, mode); }
int LoadBattleWatchUiState() { return LoadWatch(ESaveBattleWatch::UiState, -1); }
void SaveBattleWatchCameraMode(int mode) { SaveWatch(ESaveBattleWatch::CameraMode, mode); }
int LoadBattleWatchCameraMode() { return LoadWatch(ESaveBattleWatch::CameraMode, -1); }
void SaveBattleWatchGroupId(int groupId) { SaveWatch(ESaveBattleWatch::GroupId, groupId); }
int LoadBattleWatchGroupId() { return LoadWatch(ESaveBattleWatch::GroupId, 1); }
void SaveBattleWatchZoomMapEnable(bool enable) {
  SaveWatch(ESaveBattleWatch::ZoomMapEnable, enable);
}
bool LoadBattleWatchZoomMapEnable() { return LoadWatch(ESaveBattleWatch::ZoomMapEnable, false); }

void SaveHomeLastCheckDateGuildTimeLine(int guildId, int date) {
  std::map<int, int> dates = LoadHomeLastCheckDateGuildTimeLineAll();
  std::erase_if(dates, [](const auto& entry) { return !HasJoinedGuild(entry.first); });
  // Set after the pruning, so this date is kept even if guildId is not among the joined guilds.
  dates[guildId] = date;
  SaveHomeMap(ESaveId::HomeLastCheckDateGuildTimeLine, dates);
}

std::map<int, int> LoadHomeLastCheckDateGuildTimeLineAll() {
  return LoadHomeMap<int, int>(ESaveId::HomeLastCheckDateGuildTimeLine);
}

int LoadHomeLastCheckDateGuildTimeLine(int guildId) {
  // A guild without a date gives 0. The entry that operator[] inserts for it lands in a temporary
  // map and is not saved.
  return LoadHomeLastCheckDateGuildTimeLineAll()[guildId];
}

void SaveArchCastleRanking(const std::vector<int>& scores) {
  SaveRanking<ESaveMGArchCastle>(kArchCastle, scores);
}

std::vector<int> LoadArchCastleRanking() { return LoadRanking<ESaveMGArchCastle>(kArchCastle); }

void SaveMiniGameShootingRanking(const std::vector<int>& scores) {
  SaveRanking<ESaveMiniGameShooting>(kShooting, scores);
}

std::vector<int> LoadMiniGameShootingRanking() {
  return LoadRanking<ESaveMiniGameShooting>(kShooting);
}

void DeleteMiniGameShootingRanking() {
  // The family name without a tag addresses the shared file, not one entry of it.
  Try([] { SaveStore::Delete(kShooting); });
}

void SaveQlmLoginType(int value) {
  SaveHomeValue(ESaveId::QlmLoginType, value);
  SaveHomeValue(ESaveId::QlmLoginTypeBackup, value);
}

// An absent main key gives 0 without a look at the backup. A main key that exists but cannot be
// read is deleted by LoadOrDelete, and the backup's value is written back in its place, or 0 if
// there is no readable backup.
int LoadQlmLoginType() {
  if (!IsExistsQlmLoginType()) return 0;
  if (const auto type = LoadOrDelete<int>(EnumName(ESaveId::QlmLoginType))) return *type;
  const int restored = LoadHomeValue<int>(ESaveId::QlmLoginTypeBackup);
  SaveHomeValue(ESaveId::QlmLoginType, restored);
  return restored;
}

// Both keys go, since IsExistsQlmLoginTypeBackup() would still report a backup left behind.
void ResetspLoginType() {
  DeleteHomeValue(ESaveId::QlmLoginType);
  DeleteHomeValue(ESaveId::QlmLoginTypeBackup);
}

void SaveFirstDownClick(bool value) {
  SaveQuietly(AnalyticsKey(ESaveAnalyticsDownload::FirstDownClick), value);
}
bool LoadFirstDownClick() { return LoadAnalyticsFlag(ESaveAnalyticsDownload::FirstDownClick); }
void SaveFirstDownFinish(bool value) {
  // The key is DownFinish, without the "First" that the function names carry.
  SaveQuietly(AnalyticsKey(ESaveAnalyticsDownload::DownFinish), value);
}
bool LoadFirstDownFinish() { return LoadAnalyticsFlag(ESaveAnalyticsDownload::DownFinish); }
void SaveFirstMatchBattle(bool value) {
  SaveQuietly(AnalyticsKey(ESaveAnalyticsDownload::FirstMatchBattle), value);
}
bool LoadFirstMatchBattle() { return LoadAnalyticsFlag(ESaveAnalyticsDownload::FirstMatchBattle); }
void SaveFirstReqisterDate(const std::string& date) {
  SaveQuietly(AnalyticsKey(ESaveAnalyticsDownload::FirstReqisterDate), date);
}
bool IsExistsFirstReqisterDate() {
  return Exists(AnalyticsKey(ESaveAnalyticsDownload::FirstReqisterDate));
}

// The empty optional lets a caller tell a missing or unreadable date from an empty text.
std::optional<std::string> LoadFirstReqisterDate() {
  return LoadOrDelete<std::string>(AnalyticsKey(ESaveAnalyticsDownload::FirstReqisterDate));
}

}  // namespace varnex::AcSave
