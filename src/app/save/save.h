#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/save/save_id.h"
#include "app/save/save_wrappers.h"
#include "protocol/common/battle_type.h"

namespace varnex {

struct SoundSetting;

// Small pieces of local state, by key. A save never fails visibly. A load gives the default for a
// key that is absent, and deletes one that cannot be read.
namespace AcSave {

namespace detail {

// Runs a storage step; false if it failed.
bool Try(const std::function<void()>& step);

template <class T>
void SaveQuietly(const std::string& key, const T& value) {
  Try([&] { SaveStore::Save(key, value); });
}

template <class T>
std::optional<T> LoadOrDelete(const std::string& key) {
  std::optional<T> value;
  const bool readable = Try([&] {
    if (SaveStore::Exists(key)) value = SaveStore::Load<T>(key);
  });
  if (!readable) Try([&] { SaveStore::Delete(key); });
  return value;
}

}  // namespace detail

// Read a value with the type it was saved with: bool, int, int64_t, float, std::string, a wrapper.
template <class T>
void SaveHomeValue(ESaveId id, const T& value) {
  detail::SaveQuietly(EnumName(id), value);
}
template <class T>
T LoadHomeValue(ESaveId id, T defaultValue = T()) {
  return detail::LoadOrDelete<T>(EnumName(id)).value_or(std::move(defaultValue));
}
template <class T>
void SaveHomeValues(ESaveId id, const std::vector<T>& values) {
  SaveHomeValue(id, values);
}
template <class T>
std::vector<T> LoadHomeValues(ESaveId id) {
  return LoadHomeValue<std::vector<T>>(id);
}
// An array is kept as a list, and a two-dimensional one as a list of its rows.
template <class T>
void SaveHomeArray(ESaveId id, const std::vector<T>& values) {
  SaveHomeValue(id, values);
}
template <class T>
std::vector<T> LoadHomeArray(ESaveId id) {
  return LoadHomeValue<std::vector<T>>(id);
}
template <class T>
void SaveHome2DArray(ESaveId id, const std::vector<std::vector<T>>& rows) {
  SaveHomeValue(id, rows);
}
template <class T>
std::vector<std::vector<T>> LoadHome2DArray(ESaveId id) {
  return LoadHomeValue<std::vector<std::vector<T>>>(id);
}
template <class K, class V>
void SaveHomeMap(ESaveId id, const std::map<K, V>& values) {
  SaveHomeValue(id, values);
}
template <class K, class V>
std::map<K, V> LoadHomeMap(ESaveId id) {
  return LoadHomeValue<std::map<K, V>>(id);
}
bool ExistsHome(ESaveId id);
void DeleteHomeValue(ESaveId id);

// The player's settings.
void SaveSoundSetting(const SoundSetting& sound);
SoundSetting LoadSoundSetting();
void SaveGraphicLevel(int value);
int LoadGraphicLevel();
void SaveTurnAroundSpeed(int value);
int LoadTurnAroundSpeed();
void SaveIsCameraReverseLR(bool value);
bool LoadIsCameraReverseLR();
void SaveIsCameraAutoReset(bool value);
bool LoadIsCameraAutoReset();
void SaveIsMinimapRotate(bool value);
bool LoadIsMinimapRotate();
void SaveIsVisibleFriend(bool value);
bool LoadIsVisibleFriend();
void SaveVarnexOffset(int value);
int LoadVarnexOffset();
void SaveTopMenuOffset(int value);
int LoadTopMenuOffset();
void SaveBottomMenuOffset(int value);
int LoadBottomMenuOffset();
void SaveIsChatWindowLayoutLeft(bool value);
bool LoadIsChatWindowLayoutLeft();
void SaveIsZoomMapTranslucentBG(bool value);
bool LoadIsZoomMapTranslucentBG();
void SaveBannerNotificationOffset(int value);
int LoadBannerNotificationOffset();
void SaveIsVibrateOnBattleStart(bool value);
bool LoadIsVibrateOnBattleStart();
void SaveCameraAutoSwitching(int value);
int LoadCameraAutoSwitching();
void SaveDistributorMode(bool value);
bool LoadDistributorMode();

// The battle.
void SaveBattleIsMostRankUp(bool value);
bool LoadBattleIsMostRankUp();
void SaveSuspendBattleAndLost(bool isSuspend);
bool LoadSuspendBattleAndLost();
void ResetSuspendBattleAndLost();
void SaveSuspendBattleType(common::BattleType type);
common::BattleType LoadSuspendBattleType();
void SavePerformanceScore(float value);
// -1 if there is none.
float LoadPerformanceScore();

// Spectating. The two modes are -1 until saved.
void SaveBattleWatchUiState(int mode);
int LoadBattleWatchUiState();
void SaveBattleWatchCameraMode(int mode);
int LoadBattleWatchCameraMode();
void SaveBattleWatchGroupId(int groupId);
int LoadBattleWatchGroupId();
void SaveBattleWatchZoomMapEnable(bool enable);
bool LoadBattleWatchZoomMapEnable();

// The home screens.
void SaveHomeNewCardId(const std::vector<int>& cardIds);
std::vector<int> LoadHomeNewCardId();
// Also drops the dates of guilds that the user has left.
void SaveHomeLastCheckDateGuildTimeLine(int guildId, int date);
std::map<int, int> LoadHomeLastCheckDateGuildTimeLineAll();
int LoadHomeLastCheckDateGuildTimeLine(int guildId);
void SaveHomeCompeMatchingCount(const std::map<int, int>& counts);
std::map<int, int> LoadHomeCompeMatchingCount();
void SaveHomeCompeMuteChat(const std::map<int, ListIntWrapper>& muted);
std::map<int, ListIntWrapper> LoadHomeCompeMuteChat();
void SaveHomeCompeCreateSettings(const std::string& json);
std::string LoadHomeCompeCreateSettings();
void SaveHomeCompeCreatePrizeList(const ArrayByteWrapper& prizes);
std::optional<ArrayByteWrapper> LoadHomeCompeCreatePrizeList();
void SaveChargeTotal(const std::string& value);
std::optional<std::string> GetChargeTotal();
bool IsExistsChargeTotal();

// The minigames' best scores.
void SaveArchCastleRanking(const std::vector<int>& scores);
std::vector<int> LoadArchCastleRanking();
void SaveMiniGameShootingRanking(const std::vector<int>& scores);
std::vector<int> LoadMiniGameShootingRanking();
void DeleteMiniGameShootingRanking();

// Signing in. The login type has a backup, from which a damaged one is restored.
void SaveQlmLoginType(int value);
int LoadQlmLoginType();
bool IsExistsQlmLoginType();
bool IsExistsQlmLoginTypeBackup();
void ResetspLoginType();
void SaveIsShowGameCenterLogin(bool isShow);
constexpr bool LoadIsShowGameCenterLogin() { return false; }
bool IsExistsShowGameCenterLogin();

// Analytics markers.
bool IsExistsFox();
void SaveFox();
void SaveFirstDownClick(bool value);
bool LoadFirstDownClick();
void SaveFirstDownFinish(bool value);
bool LoadFirstDownFinish();
void SaveFirstMatchBattle(bool value);
bool LoadFirstMatchBattle();
void SaveFirstReqisterDate(const std::string& date);
std::optional<std::string> LoadFirstReqisterDate();
bool IsExistsFirstReqisterDate();

}  // namespace AcSave
}  // namespace varnex
