/*
 * Offers the special functions of Android stores as constants that can be called. The type of a
 * constant fixes what its call takes: plain arguments, a RoleInfo from which chosen fields are
 * sent, or a callback for an answer. In each case the call operator wraps the stored key in a
 * SupportPlatformCall and passes it to the bridge. The constants are grouped by store, so the same
 * operation name can have a different key and signature in each.
 */
#pragma once

#include "platform/qlm/bridge/native_bridge.h"

// The extra features of Android stores. Each operation is a constant that holds its function key
// and is called like a function: QLMSupportPlatform::Flyme::ActivateFloatView(true).
namespace varnex::QLMSupportPlatform {

// The player's character, of which each store wants to know a part.
struct RoleInfo {
  // A caller fills in what the store's SendRoleInfo lists; the other fields are not sent. Text
  // left unset goes out as an empty string, since nothing checks for it.
  std::string roleId;
  std::string roleName;
  std::string serverId;
  std::string serverName;
  std::string roleLevel;
  std::string roleVip;
  std::string roleBalance;
  std::string professionid;
  std::string profession;
  std::string roleGender;
  std::string professionroleid;
  std::string professionrolename;
  std::string power;
  std::string partyId;
  std::string partyName;
  std::string partyRoleId;
  std::string partyRoleName;
  std::string friendlist;
  std::string ranking;
  std::string roleCtime;
  std::string roleLevelMTime;
  std::string grade;
  std::string gameParty;
  // The one number among the text fields. Stores that list it receive an int, which is 0 unless
  // the caller sets it.
  int saveState = 0;
};

// An operation without an answer: the nullptr takes the callback's place. The template arguments
// fix the parameter types, so Sends<bool> converts its argument to bool before it reaches the
// bridge.
template <class... Arguments>
struct Sends {
  void operator()(Arguments... arguments) const {
    QlmNativeBridge::Call(VL::Qlm::SupportPlatformCall{key}, nullptr, arguments...);
  }
  // The constants set this member by brace, as in Sends<>{1}. That works because the struct is an
  // aggregate, so a constructor or a member ahead of the key would break them.
  int key;
};

// Takes pointers to members of RoleInfo, and their order is the order of the native arguments.
// With auto the list can mix text fields and the int saveState.
template <auto... kFields>
struct SendsRole {
  void operator()(const RoleInfo& role) const {
    // Expands to one argument for each listed field. For Bilibili's NotifyZone this becomes a call
    // with key 6, no callback, then role.roleId and role.roleName.
    QlmNativeBridge::Call(VL::Qlm::SupportPlatformCall{key}, nullptr, role.*kFields...);
  }
  int key;
};

// An operation whose only argument is the callback. The callback's type says what comes back:
// QLMCallback<> receives a result, while std::function<void()> merely learns that something
// happened.
template <class Callback>
struct Answers {
  void operator()(Callback callback) const {
    QlmNativeBridge::Call(VL::Qlm::SupportPlatformCall{key}, callback);
  }
  int key;
};

// The answer is yes if the result is a success.
struct Asks {
  void operator()(std::function<void(bool)> callback) const {
    // Reuses Answers with the same key and reduces the result to a bool, so the reason for a
    // failure does not reach the caller. The lambda holds its own copy of the callback and calls
    // it without a check, so an empty one would throw std::bad_function_call.
    Answers<QLMCallback<>>{key}(
        [callback](const QLMResult& result) { callback(result.IsSuccess()); });
  }
  int key;
};

namespace Baidu {
// The keys share one numbering across the stores and none occurs twice, so a new operation needs a
// number not used in any group. They do not run in order within a store: Baidu has 0, 1, 2 and 27.
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{0};
inline constexpr Sends<> CloseFloatView{1};
inline constexpr Sends<> ReleaseMemory{2};
inline constexpr Answers<std::function<void()>> ShowQuitPopup{27};
}  // namespace Baidu

namespace C360 {
inline constexpr Sends<> CloseFloatView{3};
inline constexpr Answers<std::function<void()>> ShowQuitPopup{4};
// The longest list, with 20 of the 24 fields. It leaves out roleCtime, roleLevelMTime, grade and
// gameParty, so setting those has no effect for this store.
inline constexpr SendsRole<&RoleInfo::roleId, &RoleInfo::roleName, &RoleInfo::serverId,
                           &RoleInfo::serverName, &RoleInfo::roleLevel, &RoleInfo::roleVip,
                           &RoleInfo::roleBalance, &RoleInfo::professionid, &RoleInfo::profession,
                           &RoleInfo::roleGender, &RoleInfo::professionroleid,
                           &RoleInfo::professionrolename, &RoleInfo::power, &RoleInfo::partyId,
                           &RoleInfo::partyName, &RoleInfo::partyRoleId, &RoleInfo::partyRoleName,
                           &RoleInfo::friendlist, &RoleInfo::ranking, &RoleInfo::saveState>
    SendRoleInfo{32};
inline constexpr Sends<> SwitchAccount{34};
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{35};
}  // namespace C360

namespace UC {
inline constexpr Answers<std::function<void()>> ShowQuitPopup{5};
inline constexpr SendsRole<&RoleInfo::roleId, &RoleInfo::roleName, &RoleInfo::serverId,
                           &RoleInfo::serverName, &RoleInfo::roleLevel, &RoleInfo::roleCtime>
    SendRoleInfo{33};
inline constexpr Sends<> SwitchAccount{36};
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{37};
}  // namespace UC

namespace Bilibili {
// Sends the same two fields as SendRoleInfo below; only the keys, 6 and 29, tell the two
// operations apart.
inline constexpr SendsRole<&RoleInfo::roleId, &RoleInfo::roleName> NotifyZone{6};
inline constexpr Answers<std::function<void()>> SetInvalidAccountEvent{11};
inline constexpr SendsRole<&RoleInfo::roleId, &RoleInfo::roleName> SendRoleInfo{29};
}  // namespace Bilibili

namespace Flyme {
inline constexpr Sends<> ReleaseMemory{7};
inline constexpr Sends<bool> ActivateFloatView{8};
inline constexpr Answers<std::function<void()>> ShowQuitPopup{48};
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{49};
inline constexpr Sends<> SwitchAccount{50};
}  // namespace Flyme

namespace C37 {
inline constexpr Answers<std::function<void()>> ShowQuitPopup{9};
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{10};
// The order differs from C360 and MervoChannel: roleBalance comes after the two time fields here,
// not directly after roleVip.
inline constexpr SendsRole<&RoleInfo::roleId, &RoleInfo::roleName, &RoleInfo::serverId,
                           &RoleInfo::serverName, &RoleInfo::roleLevel, &RoleInfo::roleVip,
                           &RoleInfo::roleCtime, &RoleInfo::roleLevelMTime, &RoleInfo::roleBalance,
                           &RoleInfo::partyName, &RoleInfo::saveState>
    SendRoleInfo{46};
inline constexpr Sends<> SwitchAccount{47};
}  // namespace C37

namespace MervoChannel {
inline constexpr SendsRole<&RoleInfo::roleId, &RoleInfo::roleName, &RoleInfo::serverId,
                           &RoleInfo::serverName, &RoleInfo::roleLevel, &RoleInfo::roleVip,
                           &RoleInfo::roleBalance, &RoleInfo::saveState>
    SendRoleInfo{12};
// Here and at Xindong the callback receives a bool, so it must look at the answer. The
// ShowQuitPopup of the other stores takes a callback without arguments.
inline constexpr Asks ShowQuitPopup{13};
inline constexpr Answers<std::function<void()>> SetFloatViewLogoutEvent{14};
}  // namespace MervoChannel

namespace Anzhi {
inline constexpr Answers<std::function<void()>> ShowQuitPopup{17};
inline constexpr Sends<bool> ActivateFloatView{18};
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{19};
inline constexpr SendsRole<&RoleInfo::roleId, &RoleInfo::roleName, &RoleInfo::serverId,
                           &RoleInfo::serverName, &RoleInfo::roleLevel>
    SendRoleInfo{20};
}  // namespace Anzhi

namespace Oppo {
inline constexpr Sends<bool> ActivateFloatView{21};
// Starts with serverId, not with a role id, and takes the level of the character from grade, so
// filling in roleLevel is not enough for this store.
inline constexpr SendsRole<&RoleInfo::serverId, &RoleInfo::roleName, &RoleInfo::grade> SendRoleInfo{
    22};
inline constexpr Answers<std::function<void()>> ShowQuitPopup{28};
}  // namespace Oppo

namespace Huawei {
inline constexpr Sends<bool> ActivateFloatView{23};
inline constexpr Sends<> ReleaseMemory{24};
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{25};
// Sends no ids at all, and reads the party from gameParty, where other stores that want a party
// use partyName.
inline constexpr SendsRole<&RoleInfo::roleName, &RoleInfo::roleLevel, &RoleInfo::serverName,
                           &RoleInfo::gameParty>
    SendRoleInfo{26};
}  // namespace Huawei

namespace Xindong {
// Here roleLevel stands before serverName, the reverse of the order at UC or Anzhi, and no server
// id is sent.
inline constexpr SendsRole<&RoleInfo::roleId, &RoleInfo::roleName, &RoleInfo::roleLevel,
                           &RoleInfo::serverName, &RoleInfo::saveState>
    SendRoleInfo{38};
inline constexpr Asks ShowQuitPopup{39};
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{40};
inline constexpr Sends<> SwitchAccount{41};
// The callback gets a full result, so a failure can be told from a success and examined.
inline constexpr Answers<QLMCallback<>> RealNameAuth{57};
}  // namespace Xindong

namespace Wandou {
inline constexpr Answers<std::function<void()>> ShowQuitPopup{42};
inline constexpr SendsRole<&RoleInfo::roleId, &RoleInfo::roleName, &RoleInfo::serverId,
                           &RoleInfo::serverName, &RoleInfo::roleLevel, &RoleInfo::roleCtime>
    SendRoleInfo{43};
inline constexpr Sends<> SwitchAccount{44};
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{45};
}  // namespace Wandou

namespace Vivo {
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{51};
inline constexpr SendsRole<&RoleInfo::roleId, &RoleInfo::roleName, &RoleInfo::serverId,
                           &RoleInfo::serverName>
    SendRoleInfo{52};
inline constexpr Answers<std::function<void()>> ShowQuitPopup{53};
}  // namespace Vivo

namespace AcFun {
inline constexpr Answers<QLMCallback<>> SetChangeAccountEvent{54};
inline constexpr Answers<std::function<void()>> ShowQuitPopup{55};
inline constexpr Sends<> SwitchAccount{56};
}  // namespace AcFun

namespace Weixin {
// A question with an immediate answer, so it uses Get and returns the value rather than taking a
// callback.
inline bool IsInstalled() {
  return QlmNativeBridge::Get<bool>(VL::Qlm::SupportPlatformGet::IsWeixinInstalled);
}
}  // namespace Weixin

}  // namespace varnex::QLMSupportPlatform
