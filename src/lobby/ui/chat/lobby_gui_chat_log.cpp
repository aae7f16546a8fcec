/*
 * Keeps the lobby chat in two scrolling lists, a full log and a short simple one, and draws their
 * rows. New messages enter through the log component, which drops muted ones, wraps the rest in
 * items and hands them to the lists; system lines go to the full log alone. The lists trim old
 * items, choose row heights and decide whether to scroll, while each row lays itself out later in
 * the frame. An expansion button cycles which log is open. Muting a sender runs the other way,
 * from a row through the server and back to both lists.
 */
#include "lobby/ui/chat/lobby_gui_chat_log.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "lobby/world/lobby_utility.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_lobby_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/lobbymessage/chat_room.h"

namespace varnex {
namespace {

using common::MessageType;
using ChatType = AcLobbyGuiChatItem::ELobbyChatType;
using Main::CacheData::ObservableUserData;
using Main::Windows::LoadedImage;
using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ObservableLobbySocket;
using Network::WebSocket::ServerDateTime;

// Without the tunables the logs keep these many lines.
constexpr int kFallbackListLimit = 50;
constexpr int kFallbackSimpleLimit = 3;

// Reads parameter 1 of the tunable and drops any fraction. A value of zero or less is passed on as
// it is, and the code that trims the lists takes it as no limit.
int LimitOf(const char* key, int fallback) {
  return static_cast<int>(TunableOr({key, 1}, static_cast<float>(fallback)));
}

int ListLimit() { return LimitOf("LOBBY_LIST_LIMIT", kFallbackListLimit); }
int SimpleLimit() { return LimitOf("LOBBY_SIMPLE_CHAT_DISPLAY_LIMIT", kFallbackSimpleLimit); }

// Accepts an unset reference, since some of the scene objects are optional, and leaves an object
// alone that is already in the wanted state.
void SetShown(const Ref<SceneObject>& object, bool isShown) {
  if (object && object->IsActiveSelf() != isShown) object->SetActive(isShown);
}

void LoadInto(const Ref<UiImage>& image, const std::string& path) {
  if (image && !path.empty()) LoadedImage::Load(*image, path);
}

}  // namespace

void AcLobbyGuiChatComponent::SimpleChatBody::Describe(Schema<SimpleChatBody>& schema) {
  // The root is required within a body, but the rows need not have the bodies themselves. That is
  // why LayOutSimple tests the root, and after that uses the name and message without a test.
  schema.VARNEX_FIELD(root).Required();
  schema.VARNEX_FIELD(icon);
  schema.VARNEX_FIELD(name).Required();
  schema.VARNEX_FIELD(message).Required();
}

void AcLobbyGuiChatComponent::Describe(Schema<AcLobbyGuiChatComponent>& schema) {
  schema.VARNEX_FIELD(m_chatLog).Required();
  schema.VARNEX_FIELD(m_fadeAnimator);
  schema.VARNEX_FIELD(m_canvasGroup);
  schema.VARNEX_FIELD(m_goSelfRoot).Required();
  schema.VARNEX_FIELD(m_txtSelfName).Required();
  schema.VARNEX_FIELD(m_goSelfMessageRoot).Required();
  schema.VARNEX_FIELD(m_txtSelfMessage).Required();
  schema.VARNEX_FIELD(m_imgSelfIcon);
  schema.VARNEX_FIELD(m_imgSelfStamp).Required();
  schema.VARNEX_FIELD(m_txtSelfDate).Required();
  schema.VARNEX_FIELD(m_goMemberRoot).Required();
  schema.VARNEX_FIELD(m_txtMemberName).Required();
  schema.VARNEX_FIELD(m_goMemberMessageRoot).Required();
  schema.VARNEX_FIELD(m_txtMemberMessage).Required();
  schema.VARNEX_FIELD(m_btnMember);
  schema.VARNEX_FIELD(m_imgMemberIcon);
  schema.VARNEX_FIELD(m_imgMemberStamp).Required();
  schema.VARNEX_FIELD(m_txtMemberDate).Required();
  schema.VARNEX_FIELD(m_goSystemRoot).Required();
  schema.VARNEX_FIELD(m_txtSystemMessage).Required();
  schema.VARNEX_FIELD(simpleSelfChat);
  schema.VARNEX_FIELD(simpleMemberChat);
}

VARNEX_COMPONENT(AcLobbyGuiChatComponent);

void AcLobbyGuiChatComponent::OnStart() {
  UiListRow::OnStart();
  if (m_btnMember) m_btnMember->Clicked().Subscribe(this, [this] { AskMute(); });
}

void AcLobbyGuiChatComponent::SetData(const ChatItemPtr& item) {
  // Only the height is settled here; texts and images wait for OnLateUpdate. The choice of height
  // must match AcLobbyGuiChatList::HeightOf, or the row would disagree with the space the list
  // gives it.
  m_isSetData = true;
  if (item->IsSimple) {
    m_height = m_chatLog->SimpleMessageHeight();
  } else if (item->ChatType == ChatType::System) {
    m_height = m_chatLog->SystemHeight();
  } else if (item->Msg->messageType == MessageType::MESTYPE_STAMP) {
    m_height = m_chatLog->StampHeight();
  } else {
    m_height = m_chatLog->MessageHeight();
  }
  // An item that has already faded in is shown opaque at once, whatever alpha the row was left
  // with.
  if (item->IsPlayedFadein && m_canvasGroup) m_canvasGroup->SetAlpha(1);
}

void AcLobbyGuiChatComponent::PlayFadeIn() {
  // The flag lives on the item and not on the row, so a line fades in once even if another row
  // shows it later.
  if (!Item || Item->IsPlayedFadein) return;
  if (m_fadeAnimator) m_fadeAnimator->SetTrigger("PlayFadeIn");
  Item->IsPlayedFadein = true;
}

void AcLobbyGuiChatComponent::OnLateUpdate() {
  // However often SetData ran since the last pass, the row is laid out once, with the item it
  // holds now. The flag stays set while there is no item, so the layout is made up for later.
  if (!m_isSetData || !Item) return;
  if (Item->IsSimple) {
    LayOutSimple(*Item);
  } else {
    LayOutFull(*Item);
  }
  m_isSetData = false;
}

void AcLobbyGuiChatComponent::LayOutSimple(const AcLobbyGuiChatItem& item) {
  SetShown(m_goSelfRoot, false);
  SetShown(m_goMemberRoot, false);
  SetShown(m_goSystemRoot, false);
  SetShown(simpleSelfChat.root, item.ChatType == ChatType::Self);
  SetShown(simpleMemberChat.root, item.ChatType == ChatType::Member);
  const SimpleChatBody& body = item.ChatType == ChatType::Self ? simpleSelfChat : simpleMemberChat;
  // The simple log has no form for system lines. The choice above gives them the member body, so
  // this return has to come before the body is used.
  if (item.ChatType == ChatType::System || !body.root) return;
  body.name->SetText(item.Msg->playerName);
  body.message->SetText(item.shortMessage);
  LoadInto(body.icon, item.IconPath);
}

void AcLobbyGuiChatComponent::LayOutFull(const AcLobbyGuiChatItem& item) {
  // Every root is set on each pass, because the row may have shown another kind of line, or a
  // simple one, before.
  SetShown(simpleSelfChat.root, false);
  SetShown(simpleMemberChat.root, false);
  SetShown(m_goSelfRoot, item.ChatType == ChatType::Self);
  SetShown(m_goMemberRoot, item.ChatType == ChatType::Member);
  SetShown(m_goSystemRoot, item.ChatType == ChatType::System);
  if (item.ChatType == ChatType::System) {
    m_txtSystemMessage->SetText(item.Msg->chatMessage);
    return;
  }
  const bool isSelf = item.ChatType == ChatType::Self;
  const bool isStamp = item.Msg->messageType == MessageType::MESTYPE_STAMP;
  (isSelf ? m_txtSelfName : m_txtMemberName)->SetText(item.Msg->playerName);
  LoadInto(isSelf ? m_imgSelfIcon : m_imgMemberIcon, item.IconPath);
  // A stamp takes the place of the message balloon, so exactly one of the two is visible.
  SetShown(isSelf ? m_goSelfMessageRoot : m_goMemberMessageRoot, !isStamp);
  const Ref<UiImage>& stamp = isSelf ? m_imgSelfStamp : m_imgMemberStamp;
  SetShown(Ref<SceneObject>(&stamp->Object()), isStamp);
  (isSelf ? m_txtSelfMessage : m_txtMemberMessage)->SetText(item.Msg->chatMessage);
  if (isStamp) LoadInto(stamp, item.StampPath);
  (isSelf ? m_txtSelfDate : m_txtMemberDate)->SetText(item.Date);
}

// A member's line mutes its sender in this lounge once the server has taken the report.
void AcLobbyGuiChatComponent::AskMute() {
  if (!Item || Item->ChatType != ChatType::Member) return;
  // The id and the log are copied now, since by the time the player answers the dialog the row may
  // hold a different line.
  const int userId = Item->Msg->userId;
  const Ref<AcLobbyGuiChatLog> log = m_chatLog;
  OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
      AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_TITLE")),
      Format(AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_MUTE_CHAT")), Item->Msg->playerName),
      [this, userId, log] {
        const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
        // The room id is fixed before the request goes out, so the mute is stored under the room
        // where the player confirmed it, even if the answer comes after a room change. Zero stands
        // for no room.
        const int64_t roomId = room ? room->roomId : 0;
        ObservableLobbySocket::Request(lobbymessage::ReqReportChatBlock{.blockUserId = userId})
            .Subscribe(
                this,
                [userId, roomId, log](const auto&) {
                  std::vector<int>& muted = ObservableUserData::LobbyMuteChat()[roomId];
                  // Muting the same sender twice leaves a single entry in the list.
                  if (std::ranges::find(muted, userId) == muted.end()) muted.push_back(userId);
                  if (log) log->RemoveData(userId);
                },
                [](const StreamError&) {});
      });
}

void AcLobbyGuiChatList::Describe(Schema<AcLobbyGuiChatList>& schema) {
  schema.VARNEX_FIELD(m_lobbyChatLog).Required();
}

VARNEX_COMPONENT(AcLobbyGuiChatList);

void AcLobbyGuiChatList::SetData(AcLobbyGuiChatComponent& row, const ChatItemPtr& item) {
  CustomListView::SetData(row, item);
}

// The kind of line gives the height; nothing is measured.
float AcLobbyGuiChatList::HeightOf(ChatItemPtr& item, int) {
  const AcLobbyGuiChatLog& log = *m_lobbyChatLog;
  // The simple test comes first, so a stamp in the simple log gets the simple height and not the
  // stamp height. Keep the order in step with the row's SetData.
  if (item->IsSimple) {
    item->Height = log.SimpleMessageHeight();
  } else if (item->ChatType == ChatType::System) {
    item->Height = log.SystemHeight();
  } else if (item->Msg->messageType == MessageType::MESTYPE_STAMP) {
    item->Height = log.StampHeight();
  } else {
    item->Height = log.MessageHeight();
  }
  return item->Height;
}

void AcLobbyGuiChatList::KeepNewest(int limit) {
  ItemList<ChatItemPtr>& items = DataSource();
  // The oldest items sit at the front: with 52 items and a limit of 50, the first two go.
  if (limit > 0 && items.Count() > limit) items.RemoveRange(0, items.Count() - limit);
}

void AcLobbyGuiChatList::SetData(const std::vector<ChatItemPtr>& items) {
  DataSource().BeginUpdate();
  DataSource().Assign(items);
  // Both logs come through here with the full log's limit. The simple one has already been cut to
  // its own smaller count by SetChatMessage.
  KeepNewest(ListLimit());
  DataSource().EndUpdate();
  ScrollToBottomNextFrame();
}

// The view follows a new line when the player looks at the newest ones, or when it is the own.
void AcLobbyGuiChatList::AddData(const ChatItemPtr& item, bool isSimple) {
  // Row height, scroll range and position are read before the item is added, because the question
  // is where the player was looking before the list grew.
  const std::vector<Ref<AcLobbyGuiChatComponent>> rows = VisibleRows();
  const float lastHeight = rows.empty() ? 0 : rows.back()->Height();
  const float hidden = ScrollView().MaxOffset();
  const float position = ScrollView().VerticalPosition();
  DataSource().BeginUpdate();
  DataSource().Add(item);
  KeepNewest(isSimple ? SimpleLimit() : ListLimit());
  DataSource().EndUpdate();
  // The position runs from 0 at the bottom to 1 at the top, so one row's height is divided by the
  // hidden height to compare them. With a last row of 60 and 300 hidden, positions up to 0.2 count
  // as near the bottom. If nothing is hidden the division is skipped.
  const bool isNearBottom = hidden <= 0 || position <= lastHeight / hidden;
  if (!isNearBottom && item->ChatType != ChatType::Self) return;
  // The rows are brought up to date first, so that the last visible one can be the new line when
  // it is told to fade in.
  UpdateItems();
  const std::vector<Ref<AcLobbyGuiChatComponent>> shown = VisibleRows();
  if (!shown.empty()) shown.back()->PlayFadeIn();
  ScrollToBottomNextFrame();
}

void AcLobbyGuiChatList::RemoveData(int userId) {
  DataSource().RemoveAll([userId](const ChatItemPtr& item) {
    // System lines are kept whatever user id they carry, as they have no sender to mute.
    return item->ChatType != ChatType::System && item->Msg->userId == userId;
  });
}

void AcLobbyGuiChatList::ScrollToBottomNextFrame() {
  // The jump waits a frame and refreshes the rows first, so that the bottom is that of the list
  // with its new items. Position 0 is the bottom.
  m_scroll = Observe::TimerFrame(1).Subscribe([this] {
    UpdateItems();
    ScrollView().SetVerticalPosition(0);
  });
}

void AcLobbyGuiChatLog::Describe(Schema<AcLobbyGuiChatLog>& schema) {
  schema.VARNEX_FIELD(m_chatList).Required();
  schema.VARNEX_FIELD(m_canvasGroup).Required();
  schema.VARNEX_FIELD(m_simpleChatList).Required();
  schema.VARNEX_FIELD(m_simpleCanvasGroup).Required();
  schema.VARNEX_FIELD(m_simpleBackdrop);
  schema.VARNEX_FIELD(m_goEmptyLog);
  schema.VARNEX_FIELD(m_twValueHeight);
  schema.VARNEX_FIELD(m_cameraInput);
  schema.VARNEX_FIELD(m_btnExpansion).Required();
  schema.VARNEX_FIELD(m_twRotIcon);
  schema.VARNEX_FIELD(m_messageHeight);
  schema.VARNEX_FIELD(m_stampHeight);
  schema.VARNEX_FIELD(m_systemHeight);
  schema.VARNEX_FIELD(m_simleMessageHeight);
  schema.VARNEX_OPERATION(LogButtonPressed);
}

VARNEX_COMPONENT(AcLobbyGuiChatLog);

void AcLobbyGuiChatLog::OnStart() {
  m_btnExpansion->Clicked().Subscribe(this, [this] { LogButtonPressed(); });
  ShowWhatTheLogsHold();
}

int64_t AcLobbyGuiChatLog::CurrentRoomId() {
  // Gives 0 outside a room, the same key AskMute uses there.
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  return room ? room->roomId : 0;
}

float AcLobbyGuiChatLog::MinScrollHeight() const {
  // The height tween's end points double as the log's smallest and largest scroll heights; without
  // a tween both are 0.
  return m_twValueHeight ? m_twValueHeight->from : 0;
}

float AcLobbyGuiChatLog::MaxScrollHeight() const {
  return m_twValueHeight ? m_twValueHeight->to : 0;
}

void AcLobbyGuiChatLog::SetChatMessage(const std::vector<Ptr<common::ChatMessage>>& messages) {
  const int64_t roomId = CurrentRoomId();
  std::vector<ChatItemPtr> full;
  for (const Ptr<common::ChatMessage>& line : messages) {
    // Null and muted lines are dropped before an item is made for them.
    if (line && !AcLobbyUtility::IsMuteMessage(roomId, *line)) {
      full.push_back(MakePtr<AcLobbyGuiChatItem>(line));
    }
  }
  std::vector<ChatItemPtr> simple;
  for (const ChatItemPtr& item : full) {
    if (item->ChatType != ChatType::System) simple.push_back(item);
  }
  const int limit = SimpleLimit();
  // Trimmed before the conversion, so no short text is built for lines that would not be shown.
  // With five lines and a limit of 3, the first two are erased.
  if (limit > 0 && std::ssize(simple) > limit) simple.erase(simple.begin(), simple.end() - limit);
  for (ChatItemPtr& item : simple) item = AcLobbyGuiChatItem::ConvertToSimpleChat(*item);
  m_chatList->SetData(full);
  m_simpleChatList->SetData(simple);
  ShowWhatTheLogsHold();
  m_restore = Observe::TimerFrame(1).Subscribe([this] {
    // These are the positions Toggle stored when each log was last closed, not where the lists
    // stand at the moment of the call.
    m_chatList->ScrollView().SetVerticalPosition(m_chatListScrollPosition);
    m_simpleChatList->ScrollView().SetVerticalPosition(m_simpleChatListScrollPosition);
  });
}

void AcLobbyGuiChatLog::AddChatMsg(const Ptr<common::ChatMessage>& message) {
  // The mute check comes first, so a muted line reaches neither log.
  if (!message || AcLobbyUtility::IsMuteMessage(CurrentRoomId(), *message)) return;
  const ChatItemPtr item = MakePtr<AcLobbyGuiChatItem>(message);
  m_chatList->AddData(item, false);
  if (item->ChatType != ChatType::System) {
    m_simpleChatList->AddData(AcLobbyGuiChatItem::ConvertToSimpleChat(*item), true);
  }
  ShowWhatTheLogsHold();
}

void AcLobbyGuiChatLog::AddSystemMessage(const std::string& message) {
  // Takes the same path as a received message, so its text goes through the word check too. The
  // time is the server's, to agree with the other lines.
  AddChatMsg(MakePtr<common::ChatMessage>(
      common::ChatMessage{.date = DateTimeExt::ToUnixTime(ServerDateTime::Now()),
                          .chatMessage = message,
                          .messageType = MessageType::MESTYPE_SYSTEM}));
}

void AcLobbyGuiChatLog::RemoveData(int userId) {
  m_chatList->RemoveData(userId);
  m_simpleChatList->RemoveData(userId);
  ShowWhatTheLogsHold();
}

void AcLobbyGuiChatLog::ShowWhatTheLogsHold() {
  // The two markers follow different lists: the backdrop needs a simple line, while the empty
  // notice looks at the full log. With system lines alone, both are off.
  if (m_simpleBackdrop)
    m_simpleBackdrop->SetEnabled(!m_simpleChatList->DataSource().Items().empty());
  if (m_goEmptyLog) m_goEmptyLog->SetActive(m_chatList->DataSource().Items().empty());
}

void AcLobbyGuiChatLog::LogButtonPressed() {
  // The state names what is shown now, and each handler moves on to the next: Small to Maximize to
  // Minimize and back to Small, so three presses complete the round.
  switch (m_windowSize) {
    case LogWindowSize::Small: OnSmall(); break;
    case LogWindowSize::Maximize: OnMaximize(); break;
    case LogWindowSize::Minimize: OnMinimize(); break;
  }
}

void AcLobbyGuiChatLog::OnSmall() {
  // The toggles flip whatever is there instead of setting a state. The round therefore relies on
  // the simple log being open and the full one closed when the state is Small; a toggle called
  // from elsewhere would put the two out of step.
  ToggleEnable();
  ToggleSimpleEnable();
  m_windowSize = LogWindowSize::Maximize;
}

void AcLobbyGuiChatLog::OnMaximize() {
  ToggleEnable();
  if (m_twRotIcon) m_twRotIcon->PlayReverse();
  m_windowSize = LogWindowSize::Minimize;
}

void AcLobbyGuiChatLog::OnMinimize() {
  ToggleSimpleEnable();
  if (m_twRotIcon) m_twRotIcon->PlayForward();
  m_windowSize = LogWindowSize::Small;
}

// There is no separate open flag: whether the group takes the pointer is the open state, and
// Toggle changes it together with interactability and alpha.
bool AcLobbyGuiChatLog::IsFullLogOpen() const { return m_canvasGroup->TakesPointer(); }

bool AcLobbyGuiChatLog::IsSimpleLogOpen() const { return m_simpleCanvasGroup->TakesPointer(); }

void AcLobbyGuiChatLog::ToggleEnable() {
  Toggle(*m_canvasGroup, *m_chatList, m_chatListScrollPosition, "FullScreenLog");
  // Read after the toggle, so the camera input is off exactly while the full log is open.
  SetShown(m_cameraInput, !IsFullLogOpen());
}

void AcLobbyGuiChatLog::ToggleSimpleEnable() {
  Toggle(*m_simpleCanvasGroup, *m_simpleChatList, m_simpleChatListScrollPosition, "SmallScreenLog");
}

// Closing keeps where the log was scrolled to, and opening goes back there on the next frame.
void AcLobbyGuiChatLog::Toggle(UiGroup& group, AcLobbyGuiChatList& list, float& saved,
                               const char* name) {
  const bool wasOpen = group.TakesPointer();
  group.SetTakesPointer(!wasOpen);
  group.SetInteractable(!wasOpen);
  group.SetAlpha(wasOpen ? 0 : 1);
  if (wasOpen) {
    const float position = list.ScrollView().VerticalPosition();
    // A remainder too small to be a normal float is stored as a clean 0, the very bottom.
    saved = std::abs(position) <= std::numeric_limits<float>::min() ? 0 : position;
    list.ScrollView().SetVerticalPosition(saved);
  } else {
    // The callback runs a frame later, so it holds its own reference and copy of the target, and
    // checks that the list still exists.
    const Ref<AcLobbyGuiChatList> shown = list;
    const float target = saved;
    m_restore = Observe::TimerFrame(1).Subscribe([shown, target] {
      if (shown) shown->ScrollView().SetVerticalPosition(target);
    });
  }
  LogDebug("{}.verticalNormalizedPosition = {}", name, saved);
}

std::vector<std::string> AcLobbyGuiChatLog::LinesOf(AcLobbyGuiChatList& list) {
  std::vector<std::string> lines;
  for (const ChatItemPtr& item : list.DataSource().Items()) {
    const common::ChatMessage& line = *item->Msg;
    if (item->ChatType == ChatType::System) {
      lines.push_back(line.chatMessage);
    } else if (item->IsSimple) {
      // Tested before the stamp case, so a stamp in the simple log is listed by its words, while
      // in the full log it appears by its id.
      lines.push_back(fmt::format("{}: {}", line.playerName, item->shortMessage));
    } else if (line.messageType == MessageType::MESTYPE_STAMP) {
      lines.push_back(fmt::format("{}: [stamp {}]", line.playerName, line.stampId));
    } else {
      lines.push_back(fmt::format("{}: {}", line.playerName, line.chatMessage));
    }
  }
  return lines;
}

}  // namespace varnex
