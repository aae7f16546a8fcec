/*
 * Turns the key and value pairs of a received link into either a room invitation or a comeback
 * code, and carries the code to the server. Each Process method checks the type, stores the fields
 * and publishes an event on the message broker. StartObserve listens for the comeback event, sends
 * its code and shows the outcome, while Invoke sends a code that is still marked as waiting.
 * CanRequest is that mark: Process sets it, and Complete clears it once the outcome is known.
 */
#include "outgame/home/startup/invite_links.h"

#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/reactive/message_broker.h"
#include "engine/reactive/observe.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/startup/main_url_scheme_controller.h"
#include "outgame/home/startup/url_scheme_invite_battle_controller.h"
#include "outgame/home/web/html_window.h"
#include "protocol/message/sign_in.h"

namespace varnex::Main {
namespace {

using Link = UrlScheme::UrlSchemeReceiver::ParsedData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ResultException;

struct CharacterCodeCache {
  std::string code;
};

// A missing key reads as an empty string, so callers can compare or parse the result without a
// check of their own.
std::string ValueOf(const Link& link, const std::string& key) {
  const auto found = link.Data.find(key);
  return found == link.Data.end() ? "" : found->second;
}

// Null while there is no main control or it has no link controller yet. Callers look it up anew
// each time, since an answer may come when the main control has changed.
InviteComebackCampaign* Handler() {
  if (!MainControl::IsValid()) return nullptr;
  const Ptr<MainUrlSchemeController>& links = MainControl::Instance()->UrlSchemeController();
  return links ? &links->InviteComebackCampaign : nullptr;
}

// No modal dialog, no web page and a view that a link may interrupt: the moment at which a
// refusal is told, or else dropped.
bool MayShowDialog() {
  // The validity test comes first so that the dialog manager is not asked when there is no main
  // control.
  if (!MainControl::IsValid() || OutgameDialogManager::Instance()->IsOpenedModalDialog()) {
    return false;
  }
  return !Windows::HtmlWindow::IsAnyVisible() && UrlScheme::UrlSchemeUtility::IsSafeView();
}

void ShowCampaignText(TextKey message, std::function<void()> onOk) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_INVITE_COMEBACK_CAMPAIGN_TITLE")),
      AcMasterDataText::GetText(message), std::move(onOk));
}

// The message waits for a moment at which it may interrupt the player, and its OK loads the main
// scene anew. The code stops waiting only when the message is shown.
void OnCampaignCredited(SceneObject& owner) {
  UrlScheme::UrlSchemeUtility::InvokeSafeAsObservable(owner).Subscribe(&owner, [](Unit) {
    ShowCampaignText(TEXT_ID_MAIN("TX_MAIN_INVITE_COMEBACK_CAMPAIGN_DETECTION"), [] {
      AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
    });
    if (InviteComebackCampaign* handler = Handler()) handler->Complete();
  });
}

// Empty for an error that is not a server refusal and for a refusal without a text here;
// OnCampaignRefused then stays silent.
std::optional<TextKey> RefusalText(const StreamError& error) {
  using enum packet::Result;
  const auto* refusal = error.As<ResultException>();
  if (!refusal) return std::nullopt;
  switch (refusal->Result()) {
    case ERROR_INVITE_COMEBACK_ALREADY_DISTRIBUTED:
      return TEXT_ID_MAIN("TX_MAIN_INVITE_COMEBACK_CAMPAIGN_ERROR_ALREADY_DISTRIBUTED");
    case ERROR_INVITE_COMEBACK_NOT_COVERD:
      return TEXT_ID_MAIN("TX_MAIN_INVITE_COMEBACK_CAMPAIGN_ERROR_NOT_COVERED");
    case ERROR_INVITE_COMEBACK_INVLID_CODE:
      return TEXT_ID_MAIN("TX_MAIN_INVITE_COMEBACK_CAMPAIGN_ERROR_INVALID_CODE");
    default: return std::nullopt;
  }
}

void OnCampaignRefused(const StreamError& error) {
  // Cleared before any early return, so a failed code is not sent again by Invoke even if the
  // player is told nothing.
  if (InviteComebackCampaign* handler = Handler()) handler->Complete();
  const std::optional<TextKey> message = RefusalText(error);
  if (!message || !MayShowDialog()) return;
  ShowCampaignText(*message, {});
}

}  // namespace

void InviteBattle::Process(const Link& link) {
  const bool isCustom = ValueOf(link, TypeKey) == TypeCustomValue;
  const std::optional<int> roomId = ParseInt(ValueOf(link, RoomIdKey));
  // Both checks come before the first assignment, so an ignored link leaves the earlier invitation
  // as it was.
  if (!roomId || (!isCustom && ValueOf(link, TypeKey) != TypeArenaValue)) return;
  // Only the value 1 selects ENJOY; a missing or different value means NORMAL.
  const bool isEnjoy = ParseInt(ValueOf(link, RankMatchModeKey)) == 1;
  RankMatchMode = isEnjoy ? Common::RankMatchMode::ENJOY : Common::RankMatchMode::NORMAL;
  RoomId = *roomId;
  // Without an arena the id is 0, the same value that BuildSchemeData leaves out of its query.
  ArenaId = ParseInt(ValueOf(link, ArenaIdKey)).value_or(0);
  BattleViewMode = isCustom ? Common::BattleViewMode::CUSTOM : Common::BattleViewMode::ARENA;
  MessageBroker::Default().Publish(Events::DetectionInviteBattle{*this});
}

std::string InviteBattle::BuildSchemeData(const std::string& roomId, int arenaId) {
  // Room "123" with arena 4 gives "RoomId=123&ArenaId=4", and with arena 0 just "RoomId=123". The
  // type is not part of this query.
  std::string query = fmt::format("{}={}", RoomIdKey, roomId);
  if (arenaId != 0) query += fmt::format("&{}={}", ArenaIdKey, arenaId);
  return query;
}

void InviteComebackCampaign::Process(const Link& link) {
  if (ValueOf(link, TypeKey) != TypeValue || !link.Data.contains(IdKey)) return;
  const std::string codes = ValueOf(link, IdKey);
  CanRequest = true;
  // Keeps what follows the last comma: "A1,B2" gives "B2". Without a comma rfind returns npos, and
  // adding 1 wraps it to 0, so the whole text is kept.
  CharacterCode = codes.substr(codes.rfind(',') + 1);
  MessageBroker::Default().Publish(Events::DetectionInviteComebackCampaign{CharacterCode});
}

std::string InviteComebackCampaign::BuildSchemeData() {
  return fmt::format("{}={}", IdKey, CachedCharacterCode());
}

std::string& InviteComebackCampaign::CachedCharacterCode() {
  return Global<CharacterCodeCache>().code;
}

Observable<Ptr<message::ResUrlSchemeStart>> InviteComebackCampaignController::Request(
    const std::string& characterCode) {
  // The request is sent once, however many subscribe.
  return ObservableSocket::Request(message::ReqUrlSchemeStart{.characterCode = characterCode});
}

Observable<> InviteComebackCampaignController::Invoke(SceneObject&) {
  const InviteComebackCampaign* handler = Handler();
  // With nothing waiting it still emits, so that a caller chained to it goes on.
  if (!handler || !handler->CanRequest) return Observe::Return();
  return Request(handler->CharacterCode).AsUnit();
}

void InviteComebackCampaignController::StartObserve(SceneObject& owner) {
  MessageBroker::Default().Receive<Events::DetectionInviteComebackCampaign>().Subscribe(
      &owner, [owner = Ref(&owner)](const Events::DetectionInviteComebackCampaign& link) {
        // The controller has no fields, so a temporary one is enough to send the request. The
        // answer is bound to the owner as well, and is not handled after the owner's life.
        InviteComebackCampaignController()
            .Request(link.CharacterCode)
            .Subscribe(
                owner.Get(), [owner](const auto&) { OnCampaignCredited(*owner); },
                OnCampaignRefused);
      });
}

}  // namespace varnex::Main
