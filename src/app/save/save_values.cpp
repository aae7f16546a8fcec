/*
 * Binds one ESaveId key to each setting or home-screen value and fixes the default that a load
 * gives when the key is absent or unreadable. Saves and loads pass through the templates of the
 * header, so a failing store shows up only as a default or a lost write. The type of a value is
 * part of the contract: each pair must save and load with the same one. Where a caller has to tell
 * "nothing stored" from an empty value, the loader returns an optional instead of a default.
 */
#include "app/save/save.h"

// The keys that hold one plain value each.
namespace varnex::AcSave {

// The key is QuarityLevel, spelled as in the enumeration, and not the name used by the functions.
void SaveGraphicLevel(int value) { SaveHomeValue(ESaveId::QuarityLevel, value); }
// The literal also picks the stored type, because LoadHomeValue deduces T from its default: 4
// reads an int.
int LoadGraphicLevel() { return LoadHomeValue(ESaveId::QuarityLevel, 4); }

void SaveTurnAroundSpeed(int value) { SaveHomeValue(ESaveId::TurnAroundSpeed, value); }
int LoadTurnAroundSpeed() { return LoadHomeValue(ESaveId::TurnAroundSpeed, 5); }

void SaveIsCameraReverseLR(bool value) { SaveHomeValue(ESaveId::IsCameraReverseLR, value); }
bool LoadIsCameraReverseLR() { return LoadHomeValue(ESaveId::IsCameraReverseLR, false); }

void SaveIsCameraAutoReset(bool value) { SaveHomeValue(ESaveId::IsCameraAutoReset, value); }
// The only flag in this group of settings that is on until the player saves otherwise.
bool LoadIsCameraAutoReset() { return LoadHomeValue(ESaveId::IsCameraAutoReset, true); }

void SaveIsMinimapRotate(bool value) { SaveHomeValue(ESaveId::IsMinimapRotate, value); }
bool LoadIsMinimapRotate() { return LoadHomeValue(ESaveId::IsMinimapRotate, false); }

void SaveIsVisibleFriend(bool value) { SaveHomeValue(ESaveId::IsVisibleFriend, value); }
bool LoadIsVisibleFriend() { return LoadHomeValue(ESaveId::IsVisibleFriend, false); }

void SaveVarnexOffset(int value) { SaveHomeValue(ESaveId::VarnexOffset, value); }
int LoadVarnexOffset() { return LoadHomeValue(ESaveId::VarnexOffset, 0); }

void SaveTopMenuOffset(int value) { SaveHomeValue(ESaveId::TopMenuOffset, value); }
int LoadTopMenuOffset() { return LoadHomeValue(ESaveId::TopMenuOffset, 0); }

void SaveBottomMenuOffset(int value) { SaveHomeValue(ESaveId::BottomMenuOffset, value); }
int LoadBottomMenuOffset() { return LoadHomeValue(ESaveId::BottomMenuOffset, 0); }

void SaveIsChatWindowLayoutLeft(bool value) {
  SaveHomeValue(ESaveId::IsChatWindowLayoutLeft, value);
}
bool LoadIsChatWindowLayoutLeft() { return LoadHomeValue(ESaveId::IsChatWindowLayoutLeft, false); }

void SaveIsZoomMapTranslucentBG(bool value) {
  SaveHomeValue(ESaveId::IsZoomMapTranslucentBG, value);
}
bool LoadIsZoomMapTranslucentBG() { return LoadHomeValue(ESaveId::IsZoomMapTranslucentBG, false); }

void SaveBannerNotificationOffset(int value) {
  SaveHomeValue(ESaveId::BannerNotificationOffset, value);
}
int LoadBannerNotificationOffset() { return LoadHomeValue(ESaveId::BannerNotificationOffset, 0); }

void SaveIsVibrateOnBattleStart(bool value) {
  SaveHomeValue(ESaveId::IsVibrateOnBattleStart, value);
}
bool LoadIsVibrateOnBattleStart() { return LoadHomeValue(ESaveId::IsVibrateOnBattleStart, false); }

void SaveCameraAutoSwitching(int value) { SaveHomeValue(ESaveId::CameraAutoSwitching, value); }
int LoadCameraAutoSwitching() { return LoadHomeValue(ESaveId::CameraAutoSwitching, 0); }

void SaveDistributorMode(bool value) { SaveHomeValue(ESaveId::DistributorMode, value); }
bool LoadDistributorMode() { return LoadHomeValue(ESaveId::DistributorMode, false); }

// Kept under ESaveId, not under the ESaveBattleResult member of the same name.
void SaveBattleIsMostRankUp(bool value) { SaveHomeValue(ESaveId::IsMostRankUp, value); }
bool LoadBattleIsMostRankUp() { return LoadHomeValue(ESaveId::IsMostRankUp, false); }

void SavePerformanceScore(float value) { SaveHomeValue(ESaveId::PerformanceScore, value); }
// The f suffix matters: with a plain -1 the value would be read as an int, although it was saved
// as a float.
float LoadPerformanceScore() { return LoadHomeValue(ESaveId::PerformanceScore, -1.0f); }

void SaveHomeNewCardId(const std::vector<int>& cardIds) {
  SaveHomeValue(ESaveId::HomeNewCardId, cardIds);
}
std::vector<int> LoadHomeNewCardId() {
  // There is no default argument to deduce from, so the type is spelled out. An absent key gives
  // an empty list.
  return LoadHomeValue<std::vector<int>>(ESaveId::HomeNewCardId);
}

void SaveHomeCompeMatchingCount(const std::map<int, int>& counts) {
  SaveHomeValue(ESaveId::HomeCompeMatchingCount, counts);
}
std::map<int, int> LoadHomeCompeMatchingCount() {
  return LoadHomeValue<std::map<int, int>>(ESaveId::HomeCompeMatchingCount);
}

// ListIntWrapper turns each list into a single value, which lets it be the item of a map.
void SaveHomeCompeMuteChat(const std::map<int, ListIntWrapper>& muted) {
  SaveHomeValue(ESaveId::HomeCompeMuteChat, muted);
}
std::map<int, ListIntWrapper> LoadHomeCompeMuteChat() {
  return LoadHomeValue<std::map<int, ListIntWrapper>>(ESaveId::HomeCompeMuteChat);
}

// The text is stored as it comes, without a check that it parses. The loader gives an empty string
// if there is none.
void SaveHomeCompeCreateSettings(const std::string& json) {
  SaveHomeValue(ESaveId::HomeCompeCreateSettings, json);
}
std::string LoadHomeCompeCreateSettings() {
  return LoadHomeValue<std::string>(ESaveId::HomeCompeCreateSettings);
}

void SaveHomeCompeCreatePrizeList(const ArrayByteWrapper& prizes) {
  SaveHomeValue(ESaveId::HomeCompeCreatePrizeList, prizes);
}
std::optional<ArrayByteWrapper> LoadHomeCompeCreatePrizeList() {
  // Calls LoadOrDelete directly, since LoadHomeValue would turn a missing list into an empty one
  // and hide the difference.
  return detail::LoadOrDelete<ArrayByteWrapper>(EnumName(ESaveId::HomeCompeCreatePrizeList));
}

void SaveChargeTotal(const std::string& value) { SaveHomeValue(ESaveId::HomeChargeTotal, value); }
// As with the prize list, an empty optional means that no total could be read, while an empty
// string is a stored value.
std::optional<std::string> GetChargeTotal() {
  return detail::LoadOrDelete<std::string>(EnumName(ESaveId::HomeChargeTotal));
}

// The key is GoogleLogin, the same one that IsExistsShowGameCenterLogin() looks for.
void SaveIsShowGameCenterLogin(bool isShow) { SaveHomeValue(ESaveId::GoogleLogin, isShow); }
// T is given explicitly, because the literal would otherwise be deduced as a char array and not as
// std::string. IsExistsFox() looks only at whether the key is there, not at the text.
void SaveFox() { SaveHomeValue<std::string>(ESaveId::FOX, "FOX"); }

// These checks do not read the value, so a damaged entry counts as existing until a load deletes
// it. LoadQlmLoginType() depends on that: a damaged login type must still pass the check for the
// backup to be used.
bool IsExistsChargeTotal() { return ExistsHome(ESaveId::HomeChargeTotal); }
bool IsExistsQlmLoginType() { return ExistsHome(ESaveId::QlmLoginType); }
bool IsExistsQlmLoginTypeBackup() { return ExistsHome(ESaveId::QlmLoginTypeBackup); }
bool IsExistsShowGameCenterLogin() { return ExistsHome(ESaveId::GoogleLogin); }
bool IsExistsFox() { return ExistsHome(ESaveId::FOX); }

}  // namespace varnex::AcSave
