/*
 * Fills in the developer rows of the settings menu: session details, device details, a log copy
 * and a switch for bot names. The session row writes its lines once when opened and then refreshes
 * only the host line on each update. The device row waits for a score, shows a dialog and may
 * start over from its answer. The rows at the end are described to the schema only, since their
 * handlers have empty bodies.
 */
#include "outgame/settings/config_menu_debug_contents.h"

#include "app/game_status.h"
#include "app/system_info_ex.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/players/battle_player_manager.h"
#include "common/dialogs/common_dialog_manager.h"
#include "core/app.h"
#include "data/observable_user_data.h"
#include "engine/device/device.h"
#include "engine/render/graphics.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"
#include "outgame/home/startup/global_exception_handler.h"
#include "platform/services/device_score.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;

// These values index m_texts, so the texts must be listed in the same order as the names here. A
// new line needs its place in both, and kLineCount must stay one above the last index: kAssetUrl
// is 9, so the count is 10.
enum Line { kClient, kServer, kCompe, kAssets, kMaster, kSno, kUserId, kHost, kWebUrl, kAssetUrl };
constexpr int kLineCount = 10;

// Answers of the device dialog's buttons, compared in ShowWithScore.
constexpr int kClose = 0;
constexpr int kCopy = 1;
constexpr int kRecalculate = 2;

}  // namespace

void AcConfigMenuContentDebugSessionInfo::Describe(
    Schema<AcConfigMenuContentDebugSessionInfo>& schema) {
  schema.Extends<AcConfigMenuDebugContent>();
  schema.VARNEX_FIELD(m_texts);
  // OnOpen overrides nothing; it is exposed as an operation in the same way as the button's
  // handler.
  schema.VARNEX_OPERATION(OnOpen);
  schema.VARNEX_OPERATION(OnButtonClick);
}
VARNEX_COMPONENT(AcConfigMenuContentDebugSessionInfo);

void AcConfigMenuContentDebugSessionInfo::OnOpen() {
  // With fewer than ten texts nothing is written at all, because the lines below index the list
  // without checks. m_txtHost then stays as it was, so a row that was never filled also skips its
  // updates.
  if (m_texts.size() < kLineCount) return;
  const AcGameStatus& status = *AcGameStatus::Instance();
  const LcAssetBundleLoaderEx& loader = LcAssetBundleLoaderEx::Instance();
  m_texts[kClient]->SetText("Client : " + status.Revision);
  m_texts[kServer]->SetText("Server : " + std::to_string(status.ServerRevision));
  m_texts[kCompe]->SetText("CompeServer : " + std::to_string(status.CompeServerRevision));
  // Both revisions come through streams, so these two lines may be filled later than the others.
  // An error is ignored and leaves the text as it stood.
  loader.GetRevisionAsObservable().Subscribe(
      this,
      [this](const std::string& revision) { m_texts[kAssets]->SetText("Assets : " + revision); },
      [](const StreamError&) {});
  loader.GetMasterRevisionAsObservable().Subscribe(
      this,
      [this](const std::string& revision) { m_texts[kMaster]->SetText("Master : " + revision); },
      [](const StreamError&) {});
  // Without a cached user the row still fills: the SNO is blank and the user id reads 0.
  const Ptr<structure::User>& user = ObservableUserData::User();
  m_texts[kSno]->SetText("SNO : " + (user ? user->sno : ""));
  m_texts[kUserId]->SetText(fmt::format("UserId : {0}", user ? user->userId : 0));
  m_texts[kWebUrl]->SetText("WebUrl : " + status.WebViewUrl);
  m_texts[kAssetUrl]->SetText("AssetUrl : " + loader.ServerBaseUrl());
  // Setting this reference is what starts the refresh in OnUpdate, which returns early while it is
  // empty.
  m_txtHost = m_texts[kHost];
}

void AcConfigMenuContentDebugSessionInfo::OnUpdate() {
  if (!m_txtHost) return;
  // The host name and the server's clock are read anew on each update, so the line follows a
  // change of either. The time stands on a second line within the same text.
  m_txtHost->SetText("Host : " + ObservableSocket::HostName() + "\n(" +
                     ServerDateTime::Now().ToString("yyyy/MM/dd HH:mm:ss") + ")");
}

void AcConfigMenuContentDebugSessionInfo::OnButtonClick() {
  std::string text;
  for (const Ref<UiText>& line : m_texts) {
    // Empty references are skipped. What is copied is the text as displayed at this moment, so the
    // clock is that of the last update, and the host entry takes two lines.
    if (line) text += line->Text() + "\n";
  }
  Device::SetClipboard(text);
}

void AcConfigMenuContentDebugDeviceInfo::Describe(
    Schema<AcConfigMenuContentDebugDeviceInfo>& schema) {
  schema.Extends<AcConfigMenuDebugContent>();
  schema.VARNEX_OPERATION(Show);
}
VARNEX_COMPONENT(AcConfigMenuContentDebugDeviceInfo);

// The dialog opens whether or not a score can be had: an error is shown as a score of 0, so a 0 on
// screen can mean that the request failed.
void AcConfigMenuContentDebugDeviceInfo::Show() {
  ObservableDeviceInfo::GetDeviceScore().Subscribe(
      this, [this](float score) { ShowWithScore(score); },
      [this](const StreamError&) { ShowWithScore(0); });
}

void AcConfigMenuContentDebugDeviceInfo::ShowWithScore(float score) {
  const Device::Facts& facts = Device::GetFacts();
  // The fourteen placeholders take the arguments strictly by position, so a new line needs its
  // argument at the same place in the list. The GPU vendor is a fixed dash.
  const std::string body = fmt::format(
      "OS : {}\nDevice Model : {}\nProcessor Type : {}\nProcessor MHz : {}\nProcessor # : {}\n"
      "GPU Name : {}\nGPU Vendor : {}\nGPU Shader LV : {}\nSystem Memory : {}\n"
      "Graphic Memory : {}\nHDR Support : {}\nDevice Score : {}\nDevice Model (Inquiry) : {}\n"
      "Engine : {}",
      facts.operatingSystem, facts.model, facts.processorType, facts.processorMegahertz,
      facts.processorCount, Graphics::DeviceName(), "-", facts.shaderLevel,
      facts.systemMemoryMegabytes, facts.graphicsMemoryMegabytes, facts.supportsHdr, score,
      SystemInfoEx::GetDeviceModelForInquiry(), AcVersion::Text());
  // The body is captured by value because the dialog may be filled after this method has returned.
  // SelectMany then replaces the dialog with its answer, so the subscriber below receives only a
  // button's number.
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable(
          "",
          [body](CommonDialog& dialog) {
            dialog.SetTitleText(AcTextSetter::GetDevice());
            dialog.SetBodyText(body);
            dialog.AddButton(DialogButtonRole::Close, AcTextSetter::GetClose(), kClose, true);
            dialog.AddButton(DialogButtonRole::Copy, AcTextSetter::GetCopy(), kCopy);
            dialog.AddButton(DialogButtonRole::Retry, AcTextSetter::GetReCalc(), kRecalculate);
          })
      .SelectMany([](const Ref<CommonDialog>& dialog) { return dialog->OnReturnAsObservable(); })
      .Subscribe(this, [this](int answer) {
        // The copied text comes from SystemInfoEx and is not the body shown above, so a line added
        // to the body does not reach the clipboard by itself.
        if (answer == kCopy) Device::SetClipboard(SystemInfoEx::Dump(false));
        if (answer != kRecalculate) return;
        // The cache must go before Show asks again, or the old score could be returned. Show then
        // builds a new dialog, which can be answered with another recalculation.
        ObservableDeviceInfo::ClearCache();
        Show();
      });
}

void AcConfigMenuContentDebugCopySocketLog::Describe(
    Schema<AcConfigMenuContentDebugCopySocketLog>& schema) {
  schema.Extends<AcConfigMenuDebugContent>();
  schema.VARNEX_OPERATION(OnButtonClick);
}
VARNEX_COMPONENT(AcConfigMenuContentDebugCopySocketLog);

// Puts the socket's messages first, one to a line, then a blank line if there were any, then the
// text of the exception log. With no messages the copy starts with a single line break.
void AcConfigMenuContentDebugCopySocketLog::OnButtonClick() {
  std::string text;
  for (const std::string& line : ObservableSocket::LogMessage()) text += line + "\n";
  Device::SetClipboard(text + "\n" + Main::MainExceptionLog::CopyClipBoard());
}

void AcConfigMenuContentDebugVisibleNameAi::Describe(
    Schema<AcConfigMenuContentDebugVisibleNameAi>& schema) {
  schema.Extends<AcConfigMenuDebugContent>();
  schema.VARNEX_OPERATION(OnButtonSwitch);
}
VARNEX_COMPONENT(AcConfigMenuContentDebugVisibleNameAi);

// The flag is flipped before it is passed on. It starts as true, so the first press sends false
// and the second sends true again.
void AcConfigMenuContentDebugVisibleNameAi::OnButtonSwitch() {
  m_isInvisibleNameAi = !m_isInvisibleNameAi;
  AcBattlePlayerManager::SetIsInvisibleNameAi(m_isInvisibleNameAi);
  // The refresh has to follow the setter, so that names already on screen are redrawn with the new
  // setting.
  AcBattleGuiPlayerNameManager::RefreshName();
}

void AcConfigMenuContentDebugUnlockAllHero::Describe(
    Schema<AcConfigMenuContentDebugUnlockAllHero>& schema) {
  schema.Extends<AcConfigMenuDebugContent>();
  // The operation stays described although its body is empty, so a button bound to it still finds
  // a target. The same holds for the rows below.
  schema.VARNEX_OPERATION(OnButtonClick);
}
VARNEX_COMPONENT(AcConfigMenuContentDebugUnlockAllHero);

void AcConfigMenuContentDebugChangeBattleRank::Describe(
    Schema<AcConfigMenuContentDebugChangeBattleRank>& schema) {
  schema.Extends<AcConfigMenuDebugContent>();
  schema.VARNEX_FIELD(m_rankListView);
  schema.VARNEX_FIELD(m_highLowListView);
  schema.VARNEX_OPERATION(OnButtonClick);
}
VARNEX_COMPONENT(AcConfigMenuContentDebugChangeBattleRank);

void AcConfigMenuContentDebugClearTutorial::Describe(
    Schema<AcConfigMenuContentDebugClearTutorial>& schema) {
  schema.Extends<AcConfigMenuDebugContent>();
  schema.VARNEX_OPERATION(OnButtonClick);
}
VARNEX_COMPONENT(AcConfigMenuContentDebugClearTutorial);

void AcConfigMenuContentDebugCard::Describe(Schema<AcConfigMenuContentDebugCard>& schema) {
  schema.Extends<AcConfigMenuDebugContent>();
  schema.VARNEX_OPERATION(OnButtonClickUnlockAllCard);
  schema.VARNEX_OPERATION(OnButtonClickAddCardEnergy);
  schema.VARNEX_OPERATION(OnButtonClickCardRankMax);
  schema.VARNEX_OPERATION(OnButtonClickCardLevelMax);
}
VARNEX_COMPONENT(AcConfigMenuContentDebugCard);

void AcConfigMenuContentDebugShowAssetBundleStatus::Describe(
    Schema<AcConfigMenuContentDebugShowAssetBundleStatus>& schema) {
  schema.Extends<AcConfigMenuDebugContent>();
  schema.VARNEX_OPERATION(ShowStatus);
}
VARNEX_COMPONENT(AcConfigMenuContentDebugShowAssetBundleStatus);

}  // namespace varnex
