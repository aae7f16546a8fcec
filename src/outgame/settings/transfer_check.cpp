/*
 * Authenticates the device again to learn whether its account is still registered here, and turns
 * transfer refusals into texts. StillRegistered stores the server's settings from the answer, then
 * either lets the answer through or makes the player a guest and changes the scene. The text
 * functions stand apart from that and only read the error they are given.
 */
#include "outgame/settings/transfer_check.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/observable_user_data.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "platform/signin/qlm_manager.h"
#include "protocol/message/sign_in.h"

namespace varnex::TransferCheck {
namespace {

using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ResultException;
using enum packet::Result;

void Store(const message::ResAuth& answer) {
  AcGameStatus& status = *AcGameStatus::Instance();
  status.ServerRevision = answer.serverRevision;
  status.CompeServerRevision = answer.compeServerRevision;
  status.WebViewUrl = answer.webViewUrl;
  LcAssetBundleLoaderEx& loader = LcAssetBundleLoaderEx::Instance();
  // An empty address leaves the loader's present base URL in place, while the ready flag is set
  // either way.
  if (!answer.assetBundleServerUrl.empty()) loader.SetServerBaseUrl(answer.assetBundleServerUrl);
  loader.SetIsApplicationReady(true);
}

// The login type and both stores of user data are reset before the scene changes, so the main
// scene starts without the lost account.
void BecomeGuest() {
  AcQlmManager::ChangeQlmLoginTypeGuest();
  Main::CacheData::ObservableUserData::Clear();
  AcGameStatus::Instance()->ResetUserData();
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
}

std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

}  // namespace

Observable<> StillRegistered() {
  const AcGameStatus& status = *AcGameStatus::Instance();
  const message::ReqAuth request{
      .sno = status.userSno,
      .onetiemPass = AcQlmManager::GetTicket(),
      .version = AcGameStatus::Instance()->GetVersion(),
      .protoVer = static_cast<int>(message::ReqAuth::ProtocolVersion::VERSION)};
  return ObservableSocket::Request(request)
      .Where([](const Ptr<message::ResAuth>& answer) {
        // The filter also does the work: the settings are stored for either answer, and
        // BecomeGuest runs before the false result drops the emission. A subscriber therefore sees
        // only the registered case.
        Store(*answer);
        if (!answer->isRegisterd) BecomeGuest();
        return answer->isRegisterd;
      })
      .AsUnit();
}

bool HasResult(const StreamError& error) { return error.As<ResultException>(); }

std::string IssueErrorText(const StreamError& error) {
  const auto* refusal = error.As<ResultException>();
  // An error without a server result is treated as SUCCESS, which has no case below, so it ends in
  // the empty default text.
  switch (refusal ? refusal->Result() : SUCCESS) {
    case ERROR_TRANSFER_CANT_SAVE_REDIS: return MainText("TX_ERROR_TRANSFER_CANT_SAVE_REDIS");
    case ERROR_TRANSFER_CANT_EXPIRE_REDIS: return MainText("TX_ERROR_TRANSFER_CANT_EXPIRE_REDIS");
    case ERROR_TRANSFER_LOCATION: return MainText("TX_ERROR_TRANSFER_LOCATION");
    default: return "";
  }
}

// Covers the refusals met when taking a code, whereas IssueErrorText covers those met when asking
// for one. Only the location refusal is in both.
std::string TransferErrorText(const StreamError& error) {
  const auto* refusal = error.As<ResultException>();
  switch (refusal ? refusal->Result() : SUCCESS) {
    case ERROR_TRANSFER_NULL_DATA: return MainText("TX_ERROR_TRANSFER_NULL_DATA");
    case ERROR_TRANSFER_NOT_FOUND: return MainText("TX_ERROR_TRANSFER_NOT_FOUND");
    case ERROR_TRANSFER_CANT_TRANSFER: return MainText("TX_ERROR_TRANSFER_CANT_TRANSFER");
    case ERROR_TRANSFER_TRANSFER_DUPLICAION:
      return MainText("TX_ERROR_TRANSFER_TRANSFER_DUPLICAION");
    case ERROR_TRANSFER_WRONG_NAME: return MainText("TX_ERROR_TRANSFER_WRONG_NAME");
    case ERROR_TRANSFER_CANT_ITSELF_TRANSFER:
      return MainText("TX_ERROR_TRANSFER_CANT_ITSELF_TRANSFER");
    case ERROR_TRANSFER_LOCATION: return MainText("TX_ERROR_TRANSFER_LOCATION");
    default: return "";
  }
}

}  // namespace varnex::TransferCheck
