/*
 * Runs the developer sign-in as a chain of awaited requests: authenticate, create an account if
 * the server has none for this number, then log in with the resulting user id. Each step needs the
 * answer of the one before.
 */
#include "launcher/developer_sign_in.h"

#include "app/game_status.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/observable_user_data.h"
#include "engine/base/settings.h"
#include "net/server/observable_socket.h"
#include "platform/signin/qlm_manager.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"

namespace varnex::Boot {
namespace {

using Main::CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;

constexpr const char* kNewAccountName = "test";

}  // namespace

Routine SignInAsDeveloper(std::string sno, bool usesPlatform) {
  AcGameStatus& status = *AcGameStatus::Instance();
  // Set before the first await, so the number stays in the status even when a later request
  // throws.
  status.userSno = sno;
  const Ptr<message::ResAuth> auth = co_await ObservableSocket::Request(
      message::ReqAuth{.sno = sno,
                       .onetiemPass = usesPlatform ? AcQlmManager::GetTicket() : "",
                       .version = status.GetVersion(),
                       .protoVer = static_cast<int>(message::ReqAuth::ProtocolVersion::VERSION)});
  if (!auth->assetBundleServerUrl.empty()) {
    LcAssetBundleLoaderEx::Instance().SetServerBaseUrl(auth->assetBundleServerUrl);
  }
  // For an unregistered member this id is replaced by the one from the create answer.
  int userId = auth->userId;
  if (!auth->isRegisterd) {
    const Ptr<message::ResCreateUser> created =
        co_await ObservableSocket::Request(message::ReqCreateUser{
            .sno = sno, .onetiemPass = Settings::Text("sign_up_pass"), .name = kNewAccountName});
    userId = created->userId;
  }
  const Ptr<message::ResLogin> login =
      co_await ObservableSocket::Request(message::ReqLogin{.userId = userId});
  // The current user changes only after the login has answered, so a failed login keeps the
  // previous one.
  status.userId = userId;
  status.userName = login->user->name;
  ObservableUserData::SetUser(login->user);
}

}  // namespace varnex::Boot
