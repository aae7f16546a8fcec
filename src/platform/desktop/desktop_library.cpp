#include "platform/desktop/desktop_library.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/reactive/observe.h"
#include "engine/scene/frame.h"
#include "platform/desktop/desktop_account.h"
#include "platform/qlm/bridge/callback_manager.h"
#include "platform/qlm/identity_provider.h"
#include "protocol/platform_ticket.h"

namespace varnex {
namespace {

using namespace VL::Qlm;
using QLMCore::QLMLoginType;
using Ulmar::Social::IdentityProvider;

constexpr int kMaxRankingSize = 100;

// This machine's one social account, which is always signed in.
class DesktopIdentity final : public IdentityProvider {
  Observable<Outcome> Authenticate(const std::vector<std::string>&) override {
    if (DesktopLibrary::Get().TakeWithheldCredential()) return Observe::Return(Outcome{});
    return Observe::Return(Outcome{.credential = "desktop"});
  }
  void Logout() override {}
};

std::string TicketOf(int64_t memberNo) { return PlatformTicketOf(std::to_string(memberNo)); }

const bool kDeliversEachFrame =
    AddFrameStep(FramePhase::Begin, [] { DesktopLibrary::Get().DeliverAnswers(); });

}  // namespace

NativeLibrary& NativeLibrary::Get() { return DesktopLibrary::Get(); }

IdentityProvider* IdentityProvider::Find(QLMLoginType network) {
  const bool isKnown = network == QLMLoginType::GOOGLE || network == QLMLoginType::FACEBOOK;
  return isKnown ? &Global<DesktopIdentity>() : nullptr;
}

DesktopLibrary& DesktopLibrary::Get() { return Global<DesktopLibrary>(); }

QLMResult DesktopLibrary::Failure(int code) {
  return {QLMResult::QLM_RESULT_DOMAIN_QLMSERVICE, code};
}

void DesktopLibrary::Call(CallKey key, int handle, std::string_view message) {
  Reader arguments(message);
  std::visit([&](auto function) { Run(function, handle, arguments); }, key);
}

std::string DesktopLibrary::Read(GetKey key, std::string_view message) {
  Reader arguments(message);
  return std::visit([&](auto function) { return Look(function, arguments); }, key);
}

void DesktopLibrary::DeliverAnswers() {
  for (const auto& [method, payload] : std::exchange(m_answers, {})) {
    const SceneObject* receiver = SceneObject::Find(m_receiverName);
    auto* manager = receiver ? receiver->GetComponent<QLMCallbackManager>() : nullptr;
    if (manager) Guarded(method, [&] { manager->Deliver(method, payload); });
  }
}

void DesktopLibrary::SetLaunchingState(LaunchingState state) {
  m_launchingState = state;
  for (const auto& [handle, type] : std::exchange(m_heldLogins, {})) Login(handle, type);
}

void DesktopLibrary::Login(int handle, QLMLoginType type) {
  const bool inMaintenance = m_launchingState == LaunchingState::QLM_LAUNCHINGSTATE_GAME_INSPECTION;
  if (inMaintenance || m_launchingState == LaunchingState::QLM_LAUNCHINGSTATE_CLIENT_VERSION_FAIL) {
    Device::ShowToast(inMaintenance ? "The service is under maintenance."
                                    : "Please update the game.");
    m_heldLogins.emplace_back(handle, type);
  } else if (!m_loginFailures.empty()) {
    Answer("onLogin", handle, false, type, -1, "", Failure(m_loginFailures.front()));
    m_loginFailures.pop_front();
  } else {
    m_loginType = type;
    const int64_t member = DesktopAccount::Member();
    Answer("onLogin", handle, true, type, member, TicketOf(member), QLMResult());
  }
}

void DesktopLibrary::SignOut(std::string method, int handle) {
  DesktopAccount::ForgetMember();
  m_loginType = QLMLoginType::UNKNOWN;
  Answer(std::move(method), handle, QLMResult());
}

void DesktopLibrary::Map(int handle, bool overwrite, bool tellsPreviousMember) {
  const int64_t member = DesktopAccount::Member();
  const int64_t previous = DesktopAccount::LinkedMember().value_or(member);
  const bool isRefused = previous != member && !overwrite;
  DesktopAccount::NoteRefusedLink(isRefused);
  if (!isRefused) DesktopAccount::Link(member);
  const QLMResult result =
      isRefused ? Failure(QLMResult::QLM_RESULT_CODE_ALREADY_MAPPED_ACCOUNT_TO_SNO) : QLMResult();
  const std::string ticket = TicketOf(member);
  if (tellsPreviousMember) {
    Answer("onAccountRemapping", handle, previous, QLMLoginType::GOOGLE, member, ticket, result);
  } else {
    Answer("onAccountMapping", handle, QLMLoginType::GOOGLE, member, ticket, result);
  }
}

void DesktopLibrary::Run(CoreCall key, int handle, Reader& arguments) {
  using enum CoreCall;
  const QLMResult unsupported = Failure(QLMResult::QLM_RESULT_CODE_NOT_SUPPORTED_FUNCTION);
  switch (key) {
    case LoginByProvider:
      DesktopAccount::FollowRefusedLink();
      return this->Login(handle, QLMLoginType::MERVO);
    case LoginByGuest: return this->Login(handle, QLMLoginType::GUEST);
    case LoginWithAccessData: return this->Login(handle, QLMCore::LoginState::Get().LoginExtraType);
    case Login:
    case Resume: return this->Login(handle, m_loginType);
    case Logout:
    case LogoutWithView: return SignOut("onLogout", handle);
    case ResetAccount: return SignOut("onAccountReset", handle);
    case WithdrawAccount: return SignOut("onAccountWithdraw", handle);
    case RequestMapping:
    case RequestMappingByType: return Map(handle, false, false);
    case AccountMapping:
      arguments.GetIntValue();
      return Map(handle, arguments.GetBoolValue(), true);
    case AccountMappingByName:
      arguments.GetStringValue();
      return Map(handle, arguments.GetBoolValue(), true);
    case ChangeGuestMemberNo: {
      DesktopAccount::ForgetMember();
      const int64_t member = DesktopAccount::Member();
      return Answer("onGuestMemberNoChange", handle, member, TicketOf(member), QLMResult());
    }
    case RequestServerUtc:
      return Answer("onServerUtcReceive", handle, QLMResult(),
                    DateTime::UtcNow().ToString(QlmNativeBridge::kDatePattern));
    case LoadShortTermTicket:
      return Answer("onShortTermTicketLoad", handle, TicketOf(DesktopAccount::Member()),
                    QLMResult());
    case LoadTransferKey: return Answer("onTransferKey", handle, "", unsupported);
    case TransferAccount: return Answer("onCompleted", handle, unsupported);
    case LoadServiceProperties: return Answer("onServicePropertiesLoad", handle, QLMResult());
    case PauseNotice: return;
  }
}

std::string DesktopLibrary::Look(CoreGet key, Reader& arguments) {
  switch (key) {
    case CoreGet::Init:
      arguments.GetIntValue();
      arguments.GetStringValue();
      arguments.GetStringValue();
      m_receiverName = arguments.GetStringValue();
      return "true";
    case CoreGet::State:
      return std::to_string(static_cast<int>(QLMCore::QLMState::QLM_STATE_ONLINE));
    case CoreGet::LaunchingState: return std::to_string(static_cast<int>(m_launchingState));
    case CoreGet::MaxRankingSize: return std::to_string(kMaxRankingSize);
    case CoreGet::HasServiceProperties: return "true";
    case CoreGet::LaunchingInfo: return "{}";
    default: return "";
  }
}

void DesktopLibrary::Run(ConfigKey key, int, Reader& arguments) {
  const std::string name = key == ConfigKey::ConfigurationInfo ? arguments.GetStringValue() : "";
  const bool isText = key <= ConfigKey::MarketCode || key == ConfigKey::ConfigurationInfo;
  const std::string_view plain = arguments.Rest().substr(0, arguments.Rest().find('$'));
  m_configuration[fmt::format("{}/{}", static_cast<int>(key), name)] =
      isText ? arguments.GetStringValue() : std::string(plain);
}

std::string DesktopLibrary::Look(ConfigKey key, Reader& arguments) {
  return m_configuration[fmt::format("{}/{}", static_cast<int>(key), arguments.Rest())];
}

int DesktopLibrary::AddObject(Properties properties) {
  m_objects[++m_lastIndex] = std::move(properties);
  return m_lastIndex;
}

std::string DesktopLibrary::Property(int index, std::string_view name) const {
  const auto object = m_objects.find(index);
  if (object == m_objects.end()) return "";
  const auto property = object->second.find(name);
  return property == object->second.end() ? "" : property->second;
}

}  // namespace varnex
