/*
 * Handles the answers that concern the player's account, and lists them in a table from the native
 * side's method name to its handler. A handler reads its payload field by field in a fixed order,
 * brings the shared LoginState up to date, and then tells the callback, so that a callback which
 * looks at the login state finds the new values. A successful login takes a longer path: its
 * callback is told from a routine, after the answers held back during the login have been let out.
 */
#include "platform/qlm/bridge/answers.h"
#include "platform/qlm/core.h"
#include "platform/qlm/plugin_controller.h"

namespace varnex::VL::Qlm {
namespace {

using namespace QLMCore;
using QLMCallbackHandler::GetCallback;
using QLMCallbackHandler::UnregisterCallback;
using Text = std::string;

// Shared by onAccountMapping and onAccountRemapping, so both write the same log lines.
constexpr AnswerLog kMappingLog{"Mapping to account success", "map to account"};

// Writes the three values that belong to one member together. IsLoggedIn and LoginExtraType are
// left to the caller.
void SetMember(QLMLoginType type, int64_t memberNo, const Text& ticket) {
  LoginState& state = LoginState::Get();
  state.LoginType = type;
  state.MemberNo = memberNo;
  state.Ticket = ticket;
}

// Tells the handle's callback, and returns the handle.
int Complete(MessageReader& payload) {
  const int handle = payload.GetIntValue();
  // What follows the handle decides the delegate: a payload with nothing but a handle goes to a
  // VoidDelegate, anything more is read as a result for a ResultDelegate. A callback registered as
  // the other type is not called.
  if (payload.Rest().empty()) {
    if (const auto callback = GetCallback<VoidDelegate>(handle)) callback();
  } else {
    const QLMResult result = QLMResult::Read(payload);
    if (const auto callback = GetCallback<ResultDelegate>(handle)) callback(result);
  }
  // The table's onCompleted row uses the handle to unregister the callback. OnEventCall ignores
  // it, so its callback stays registered for further events.
  return handle;
}

// The callback here is a copy, so it stays valid while it runs even if its entry is removed
// meanwhile.
void FinishLogin(const QLMResult& result, int handle) {
  const auto callback = GetCallback<ResultDelegate>(handle);
  if (!callback) return;
  callback(result);
  UnregisterCallback(handle);
}

// Takes the result by value because the routine can outlive the OnLogin call that started it.
Routine CheckLoginState(QLMResult result, int handle) {
  // Waits one frame at most, and goes on whatever the state is by then.
  if (GetState() != QLMState::QLM_STATE_ONLINE) co_await NextFrame();
  NativeLibrary::Get().callWaitingCallbacks();
  FinishLogin(result, handle);
}

// Unlike the other answers, this one changes the login state even if nobody waits for it.
void OnLogin(MessageReader& payload) {
  const int handle = payload.GetIntValue();
  // The flag is not used, but it must be read to reach the login type behind it.
  payload.GetBoolValue();
  const auto type = payload.Get<QLMLoginType>();
  const int64_t memberNo = payload.GetLongValue();
  const Text ticket = payload.GetStringValue();
  const QLMResult result = QLMResult::Read(payload);
  AnswerLog{"Login success", "login"}.Write(result);
  // A failed login resets only LoginExtraType; IsLoggedIn and the stored member stay as they were.
  if (!result.IsSuccess()) {
    LoginState::Get().LoginExtraType = QLMLoginType::UNKNOWN;
    return FinishLogin(result, handle);
  }
  LoginState::Get().IsLoggedIn = true;
  SetMember(type, memberNo, ticket);
  QLMEnginePluginController::Instance()->StartRoutine(CheckLoginState(result, handle));
}

// Whether signing out also clears LoginExtraType. Logout and withdrawal forget it, an account
// reset keeps it.
enum class Provider { Keep, Forget };

AnswerMethod SignsOut(AnswerLog log, Provider provider) {
  return AnswerWith<ResultDelegate>(log, [=](const auto& callback, const QLMResult& result) {
    // After a failure the player still counts as logged in, so nothing is cleared.
    if (result.IsSuccess()) {
      LoginState::Get().IsLoggedIn = false;
      if (provider == Provider::Forget) LoginState::Get().LoginExtraType = QLMLoginType::UNKNOWN;
      SetMember(QLMLoginType::UNKNOWN, -1, "");
    }
    callback(result);
  });
}

void OnAccountMapping(const ResultDelegate& callback, const QLMResult& result, QLMLoginType type,
                      int64_t memberNo, const Text& ticket) {
  if (result.IsSuccess()) {
    SetMember(type, memberNo, ticket);
  } else {
    // Only the login type is cleared here; the member number and ticket keep their values.
    LoginState::Get().LoginType = QLMLoginType::UNKNOWN;
  }
  callback(result);
}

// On failure the login state is untouched. The previous member number is only passed on to the
// callback, never stored.
void OnAccountRemapping(const QLMReMappingAndMemberNoCB& callback, const QLMResult& result,
                        int64_t previousMemberNo, QLMLoginType type, int64_t memberNo,
                        const Text& ticket) {
  if (result.IsSuccess()) SetMember(type, memberNo, ticket);
  callback(result, previousMemberNo);
}

void OnGuestMemberNoChange(const ResultDelegate& callback, const QLMResult& result,
                           int64_t memberNo, const Text& ticket) {
  // The payload carries no login type, so the current one is handed back to SetMember.
  if (result.IsSuccess()) SetMember(GetLoginType(), memberNo, ticket);
  callback(result);
}

// The time follows the result.
void OnServerUtcReceive(MessageReader& payload) {
  // AnswerWith cannot serve here, because it reads the data fields before the result.
  const int handle = payload.GetIntValue();
  const auto callback = GetCallback<QLMCallback<DateTime>>(handle);
  if (!callback) return;
  const QLMResult result = QLMResult::Read(payload);
  AnswerLog{"Request server time success", "request server time"}.Write(result);
  // An empty time becomes the minimum date. A malformed one throws before the callback is called
  // or unregistered.
  callback(result, QlmNativeBridge::ConvertValue<DateTime>(payload.GetStringValue()));
  UnregisterCallback(handle);
}

}  // namespace

AnswerTable AccountAnswers() {
  return {
      {"onCompleted", [](MessageReader& payload) { UnregisterCallback(Complete(payload)); }},
      {"OnEventCall", Complete},
      {"onLogin", OnLogin},
      {"onLogout", SignsOut({"Logout success", "logout"}, Provider::Forget)},
      {"onAccountReset", SignsOut({"Reset account success", "reset account"}, Provider::Keep)},
      {"onAccountWithdraw",
       SignsOut({"Withdraw account success", "withdraw account"}, Provider::Forget)},
      {"onAccountMapping",
       AnswerWith<ResultDelegate, QLMLoginType, int64_t, Text>(kMappingLog, OnAccountMapping)},
      {"onAccountRemapping",
       AnswerWith<QLMReMappingAndMemberNoCB, int64_t, QLMLoginType, int64_t, Text>(
           kMappingLog, OnAccountRemapping)},
      {"onGuestMemberNoChange",
       AnswerWith<ResultDelegate, int64_t, Text>(
           {"Change Guest member no success", "change Guest member no"}, OnGuestMemberNoChange)},
      {"onServerUtcReceive", OnServerUtcReceive},
  };
}

}  // namespace varnex::VL::Qlm
