/*
 * Two windows pass one item between them to send a message or a room invitation. InviteBattleRoom
 * edits the text and posts it to the timeline or hands it to the device to share; for a guild it
 * stores the text in the item and swaps to GuildConfirmSelectPost, which posts to the tapped guild
 * through the same PostRequest. Cancelling there swaps back with the same item, so the typed text
 * survives. A HeldViewBlock covers a swap between the two: it is raised before the old window
 * closes and released once the new one is filled.
 */
#include "outgame/windows/invite_battle_room.h"

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/startup/invite_links.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/guild_rows.h"
#include "outgame/home/windows_manager.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Windows {
namespace {

using CacheData::ObservableUserData;
using Community::UserGuild::EGuildComponentType;
using Community::UserGuild::GuildItem;
using Network::WebSocket::ObservableSocket;
using Sns::ETweetType;
using structure::ArenaType;

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

// These types need a RoomId that parses as a number, and posting closes the window when it
// doesn't. InviteChatRoom is left out because it takes its room from the lobby status, in
// OnTapInviteChatRoom.
bool IsInvitation(ETweetType type) {
  return type == ETweetType::InviteArena || type == ETweetType::InviteCustom ||
         type == ETweetType::InviteCompe;
}

ArenaType ArenaTypeOfRoom() {
  return Common::MainViewArgs::Instance()->RankMatchMode == Common::RankMatchMode::ENJOY
             ? ArenaType::ARENA_TYPE_ENJOY
             : ArenaType::ARENA_TYPE_RANK;
}

// The request that posts the item, to the timeline or, with a guild id, to that guild. None for a
// type without one.
Observable<> PostRequest(const InviteBattleRoomItem& item, int roomId, std::optional<int> guildId) {
  const std::string& text = item.Message;
  switch (item.TweetType) {
    case ETweetType::Tweet:
      if (guildId) {
        return ObservableSocket::Request(
                   message::ReqGuildTweet{.message = text, .tweetId = 0, .guildId = *guildId})
            .AsUnit();
      }
      return ObservableSocket::Request(
                 message::ReqTweet{.message = text, .tweetId = 0, .hashTag = {0}})
          .AsUnit();
    case ETweetType::InviteArena:
    case ETweetType::InviteCompe: {
      const bool isCompe = item.TweetType == ETweetType::InviteCompe;
      const ArenaType type = isCompe ? ArenaType::ARENA_TYPE_COMPETITION : ArenaTypeOfRoom();
      // InviteCompe sends arena id 0 and its own arena type, so the shared MainViewArgs matter
      // only to InviteArena.
      const int arenaId = isCompe ? 0 : Common::MainViewArgs::Instance()->ArenaId;
      if (guildId) {
        return ObservableSocket::Request(message::ReqInviteArenaRoomGuild{.guildId = *guildId,
                                                                          .roomId = roomId,
                                                                          .message = text,
                                                                          .arenaType = type,
                                                                          .arenaId = arenaId})
            .AsUnit();
      }
      return ObservableSocket::Request(
                 message::ReqInviteArenaRoom{
                     .roomId = roomId, .message = text, .arenaType = type, .arenaId = arenaId})
          .AsUnit();
    }
    case ETweetType::InviteCustom:
      if (guildId) {
        return ObservableSocket::Request(message::ReqInviteCustomRoomGuild{.guildId = *guildId,
                                                                           .roomId = roomId,
                                                                           .message = text})
            .AsUnit();
      }
      return ObservableSocket::Request(
                 message::ReqInviteCustomRoom{.roomId = roomId, .message = text})
          .AsUnit();
    // Ends in the empty observable, which callers must test for before subscribing; chat rooms
    // have their own request in OnTapInviteChatRoom.
    case ETweetType::InviteChatRoom: break;
  }
  return {};
}

}  // namespace

void HeldViewBlock::Raise() {
  // A second Raise on a held block does nothing, so one holder accounts for a single
  // SetBlocking(true), matched by a single false in Release.
  if (m_isHeld) return;
  m_isHeld = true;
  Common::MainContentViewManager::Instance()->SetBlocking(true);
}

void HeldViewBlock::TakeFrom(HeldViewBlock& other) {
  if (!other.m_isHeld) return;
  other.m_isHeld = false;
  // Both were held, which stands for two SetBlocking(true) calls, so one is undone here and this
  // holder keeps the other. If only the other was held, the flag just moves across without a call,
  // and input stays blocked with no gap.
  if (m_isHeld) {
    Common::MainContentViewManager::Instance()->SetBlocking(false);
    return;
  }
  m_isHeld = true;
}

void HeldViewBlock::Release() {
  if (!m_isHeld) return;
  m_isHeld = false;
  Common::MainContentViewManager::Instance()->SetBlocking(false);
}

bool InviteBattleRoom::Validate() const { return !IsBlank(inputTweet->Text()); }

void InviteBattleRoom::OnWindowStart() {
  inputTweet->KeepWholeText();
  inputTweet->InputField()->ValueChanged().Subscribe(this, [this] { UpdateButtons(); });
  UpdateButtons();
  OnClick(btnSubmit.Get(), [this] { PostToTimeline(); });
  OnClick(btnSubmitGuild.Get(), [this] { PostToGuild(); });
  OnClick(btnSubmitSns.Get(), [this] { Share(); });
}

void InviteBattleRoom::UpdateButtons() {
  const bool isValid = Validate();
  btnSubmit->SetInteractable(isValid);
  btnSubmitGuild->SetInteractable(isValid);
  btnSubmitSns->SetInteractable(isValid);
}

void InviteBattleRoom::BeforeOpen(const Item& shown) {
  txtTitle->SetText(MainText(shown.TweetType == ETweetType::Tweet
                                 ? TEXT_ID_MAIN("TX_TIMELINE_POST_TITLE_TWEET")
                                 : TEXT_ID_MAIN("TX_TIMELINE_POST_TITLE_INVITE")));
  btnSubmit->SetEnabled(true);
  btnSubmitGuild->SetEnabled(true);
  const int limit = ToInt(TunableOf({"TIMELINE_TEXT_LIMIT", 1}));
  inputTweet->LengthLimit = limit;
  inputTweet->InputField()->SetText(shown.Message);
  UpdateButtons();
  // Comes last, so that input returns only when the window is filled. It does nothing unless
  // Cancel in the guild choice passed a block over.
  m_block.Release();
}

// Each failed check shows its own dialog, so callers just return on false. The length is tested
// first, so text that fails both checks gives only the length error.
bool InviteBattleRoom::_checkInputTxt() {
  if (!inputTweet->IsLessThanLimit()) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        MainText(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR")),
        MainText(TEXT_ID_MAIN("TX_MAIN_ERROR_TEXT_LENGTH_EXCEED")), [] {});
    return false;
  }
  if (MainUtility::CheckInputField(*inputTweet->InputField())) return true;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      MainText(TEXT_ID_MAIN("TX_HOME_COMMON_INFO")),
      MainText(TEXT_ID_MAIN("TX_TWEET_INPUT_MSG_01")));
  return false;
}

void InviteBattleRoom::PostToTimeline() {
  if (!_checkInputTxt() || !Validate()) return;
  const std::optional<int> roomId = ParseInt(item.RoomId);
  // A plain tweet needs no room: its unparsed RoomId becomes 0 below, which PostRequest doesn't
  // use for that type. An invitation has to name its room, so without a number the window closes
  // with nothing sent.
  if (IsInvitation(item.TweetType) && !roomId) return Close();
  Item posted = item;
  posted.Message = inputTweet->Text();
  const Observable<> request = PostRequest(posted, roomId.value_or(0), std::nullopt);
  if (!request) return;
  // A failure is dropped without a dialog, and since Close runs only on an answer, the window then
  // stays open with its text.
  request.CatchIgnore().Subscribe(this, [this](Unit) { Close(); });
}

void InviteBattleRoom::PostToGuild() {
  if (!_checkInputTxt() || !Validate()) return;
  auto* selection = WindowsManager::Instance()->Get<GuildConfirmSelectPost>();
  // Raised on the next window's block before this one closes, so input stays blocked through the
  // swap. That window releases it when its rows are built, its fetch fails or it closes.
  selection->Block().Raise();
  CloseImmediate();
  item.Message = inputTweet->Text();
  WindowsManager::Instance()->Show<GuildConfirmSelectPost>(item);
}

void InviteBattleRoom::Share() {
  if (!_checkInputTxt() || !Validate()) return;
  std::string text = inputTweet->Text();
  switch (item.TweetType) {
    case ETweetType::InviteArena:
    case ETweetType::InviteCustom:
      // With the text "Join", SNSFormat "Room {room_id}" and RoomId "123", this shares "Join", an
      // empty line and "Room 123". The format is appended first so that its placeholders are there
      // to replace.
      text += "\n\n" + item.SNSFormat;
      text = ReplaceAll(text, "{room_id}", item.RoomId);
      text = ReplaceAll(text, "{invite_battle_url_scheme_data}",
                        InviteBattle::BuildSchemeData(item.RoomId, item.ArenaId));
      break;
    case ETweetType::InviteCompe:
      text += "\n\n" + Format(MainText(TEXT_ID_MAIN("TX_COMPE_TOP_INVITE_SNS")), item.CompeId);
      break;
    default: break;
  }
  Device::Share(text);
}

void InviteBattleRoom::Describe(Schema<InviteBattleRoom>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(btnSubmitGuild).Required();
  schema.VARNEX_FIELD(btnSubmitSns).Required();
  schema.VARNEX_FIELD(inputTweet).Required();
  schema.VARNEX_FIELD(txtTitle).Required();
}
VARNEX_COMPONENT(InviteBattleRoom);

namespace {

// Set once while the program starts, never changed after.
std::function<void(const std::string&)>& ShowInviteLobby() {
  // A local static is built on first use, so registering works even while other files' statics are
  // still being initialised.
  static std::function<void(const std::string&)> show;
  return show;
}

}  // namespace

bool GuildConfirmSelectPost::RegisterInviteLobby(
    std::function<void(const std::string& message)> show) {
  ShowInviteLobby() = std::move(show);
  return true;
}

void GuildConfirmSelectPost::OnWindowStart() {
  Own(ButtonExtensions::OnClickUnique(*m_btnCancel, [this] { Cancel(); }));
  // Covers a close before the guild fetch answers, which would otherwise leave the screens
  // blocked.
  OnClose.Subscribe(this, [this] { m_block.Release(); });
}

void GuildConfirmSelectPost::Cancel() {
  const InviteBattleRoomItem shown = item;
  if (shown.TweetType == ETweetType::InviteChatRoom) {
    CloseImmediate();
    // With no lobby registered the function is empty, and calling an empty one throws, so the
    // window then simply closes.
    if (ShowInviteLobby()) ShowInviteLobby()(shown.Message);
    return;
  }
  auto* invite = WindowsManager::Instance()->Get<InviteBattleRoom>();
  // Raise and TakeFrom put the hold on the invite window before this one closes. The order
  // matters: OnClose releases m_block, which by then is no longer held, so the block lasts until
  // the invite window's BeforeOpen lowers it.
  m_block.Raise();
  invite->Block().TakeFrom(m_block);
  CloseImmediate();
  WindowsManager::Instance()->Show<InviteBattleRoom>(shown);
}

void GuildConfirmSelectPost::BeforeOpen(const InviteBattleRoomItem& shown) {
  // Ends the fetch subscription of an earlier opening, so that its late answer can't rebuild these
  // rows.
  m_rows.DisposeOwned();
  m_txtNotice->SetText(MainText(IsInvitation(shown.TweetType)
                                    ? TEXT_ID_MAIN("TX_GUILD_SELECT_POST_INFO_01")
                                    : TEXT_ID_MAIN("TX_GUILD_SELECT_POST_INFO_02")));
  // The guild list is fetched until one fetch succeeds: a failed one leaves the time at Min, so
  // the next opening tries again. Later openings build their rows at once.
  if (m_lastUpdateGuild != DateTime::Min()) return BuildRows();
  ObservableUserData::GetGuildList().Subscribe(
      &m_rows,
      [this](Unit) {
        m_lastUpdateGuild = Network::WebSocket::ServerDateTime::Now();
        BuildRows();
      },
      [this](const StreamError&) { m_block.Release(); });
}

void GuildConfirmSelectPost::BuildRows() {
  m_guildList->SetData(Community::UserGuild::GuildUtility::GetGuildList(
      EGuildComponentType::Post, [self = Ref(this)](const GuildItem& row) {
        if (self) self->_onTapCallback(row);
      }));
  m_block.Release();
}

void GuildConfirmSelectPost::_onTapCallback(const GuildItem& row) {
  if (!row.GuildInfo) return;
  // Goes first, since chat rooms don't use RoomId and PostRequest has nothing for them.
  if (item.TweetType == ETweetType::InviteChatRoom) return OnTapInviteChatRoom(row);
  const std::optional<int> roomId = ParseInt(item.RoomId);
  if (IsInvitation(item.TweetType) && !roomId) return Close();
  const Observable<> request = PostRequest(item, roomId.value_or(0), row.GuildInfo->guildId);
  if (!request) return;
  request.Subscribe(
      this, [this](Unit) { Close(); },
      [this, row](const StreamError& error) { _requestErrorProc(row, error); });
}

void GuildConfirmSelectPost::OnTapInviteChatRoom(const GuildItem& row) {
  const auto& lobbyRoom = AcGameStatus::Instance()->lobbyRoom;
  const message::ReqInviteChatRoomGuild request{.guildId = row.GuildInfo->guildId,
                                                .roomId = lobbyRoom ? lobbyRoom->roomId : 0,
                                                .chatType = common::ChatType::CHAT_TYPE_PRIVATE,
                                                .message = item.Message};
  ObservableSocket::Request(request).Subscribe(
      this, [this](const auto&) { Close(); },
      [this, row](const StreamError& error) { _requestErrorProc(row, error); });
}

void GuildConfirmSelectPost::_requestErrorProc(const GuildItem& row, const StreamError& error) {
  const auto* refusal = error.As<Network::WebSocket::ResultException>();
  // An error that isn't a ResultException carries no result code. SUCCESS fills in for it, as it
  // matches neither guild error below and so leaves the list alone.
  const packet::Result result = refusal ? refusal->Result() : packet::Result::SUCCESS;
  const int guildId = row.GuildInfo ? row.GuildInfo->guildId : 0;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      error, [self = Ref(this), result, guildId] {
        if (result != packet::Result::ERROR_GUILD_DISSOLVED &&
            result != packet::Result::ERROR_GUILD_ALREADY_FORCE_LEAVE) {
          return;
        }
        // The cached user data is corrected even if the window has gone; only the row rebuild
        // needs the window. A guild that isn't in the list is skipped, as erase must not be given
        // the end position.
        if (const auto& user = ObservableUserData::User()) {
          const auto found = std::ranges::find_if(user->guildList, [guildId](const auto& guild) {
            return guild && guild->guildId == guildId;
          });
          if (found != user->guildList.end()) user->guildList.erase(found);
        }
        if (self) self->BuildRows();
      });
}

void GuildConfirmSelectPost::Describe(Schema<GuildConfirmSelectPost>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_guildList).Required();
  schema.VARNEX_FIELD(m_btnCancel).Required();
  schema.VARNEX_FIELD(m_txtNotice).Required();
}
VARNEX_COMPONENT(GuildConfirmSelectPost);

}  // namespace varnex::Main::Windows
