/*
 * Signs a test's client in by the game's own messages and keeps the shared game status and user
 * data in step with the account. Both SignUp and SignIn pass through Authenticate and end in
 * LogIn, and each message goes through Ask, which NextFailure cuts short on an error.
 */
#include "support/signed_in_client.h"

#include "app/entry_point.h"
#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/reactive/observe.h"
#include "protocol/message/sign_in.h"
#include "protocol/platform_ticket.h"
#include "protocol/structure/user.h"

namespace varnex {

using Main::CacheData::ObservableUserData;
using namespace Network::WebSocket;

SignedInServices::SignedInServices() {
  EntryPoint::StartOffline();
  AcGameStatus::Instance()->UseQlm = true;
  // Reads userSno at each call, so the ticket follows whichever member Authenticate set last.
  Global<ServerHooks>().platformTicket = [] {
    return PlatformTicketOf(AcGameStatus::Instance()->userSno);
  };
}

SignedInClient::SignedInClient(const Path& standinContent)
    : PrivateStandin(std::nullopt, std::nullopt, standinContent) {
  SignUp("Ann");
}

Ptr<message::ResAuth> SignedInServices::Authenticate(const std::string& member) {
  AcGameStatus::Instance()->userSno = member;
  return Ask(
      message::ReqAuth{.sno = member,
                       .onetiemPass = PlatformTicketOf(member),
                       .protoVer = static_cast<int>(message::ReqAuth::ProtocolVersion::VERSION)});
}

int SignedInServices::SignUp(const std::string& name) {
  Authenticate(name);
  const message::ReqCreateUser request{
      .sno = name, .onetiemPass = Settings::Text("sign_up_pass"), .name = name};
  return LogIn(Ask(request)->userId);
}

int SignedInServices::SignIn(const std::string& name) { return LogIn(Authenticate(name)->userId); }

int SignedInServices::LogIn(int userId) {
  // Cleared first, so that nothing cached for the previous player stays beside the new user.
  ObservableUserData::Clear();
  ObservableUserData::SetUser(Ask(message::ReqLogin{.userId = userId})->user);
  AcGameStatus::Instance()->userId = userId;
  AcGameStatus::Instance()->userName = ObservableUserData::User()->name;
  return userId;
}

void SignedInClient::OpenRoom(const std::string& battleId, const std::string& mode) {
  const int me = AcGameStatus::Instance()->userId;
  // For player 7 and battle "x": "room x 7 7:40,b11:40,b12:40 b13:40,b14:40,b15:40 ranking".
  Command(fmt::format("room {} {} {}:40,b11:40,b12:40 b13:40,b14:40,b15:40 {}", battleId, me, me,
                      mode));
}

Observable<> SignedInServices::NextFailure() {
  // Gives no value, only an error, so TakeUntil in Ask can end a request early only by throwing.
  return Observe::FromEvent(Global<ServerHooks>().failed)
      .SelectMany([](const ConnectionFailure& failure) {
        ObservableSocket::ClearRequest();
        ObservableSocket::CloseModalDialog();
        return Observe::Throw(ResultException(static_cast<packet::Result>(failure.code)));
      });
}

}  // namespace varnex
