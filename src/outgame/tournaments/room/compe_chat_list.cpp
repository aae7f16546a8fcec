/*
 * Turns chat messages and room notices into rows, draws each row in one of three layouts and keeps
 * the scrolling list that holds them. Type and filtered text are settled once, when a
 * CompeChatItem is built, so the row component only picks a layout and fills it. CompeChatList
 * changes its data source inside an update batch and then decides whether to scroll, where
 * position 0 is the bottom. Muting runs the other way: a tapped row asks for confirmation, saves
 * the sender's id and has the list drop that sender's rows.
 */
#include "outgame/tournaments/room/compe_chat_list.h"

#include "app/save/save.h"
#include "core/text/text_extensions.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/home_util.h"
#include "outgame/home/sound_names.h"
#include "outgame/tournaments/room/compe_top_tab_menu.h"
#include "protocol/common/chat_message.h"
#include "protocol/common/competition.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableUserData;
using common::CompetitionTeam;

constexpr TextKey kMuteTitle = TEXT_ID_MAIN(0x47216294);
constexpr TextKey kMuteMessage = TEXT_ID_MAIN(0x344E7646);

int MyUserId() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  // With no user present the id is 0, so a message from any non-zero sender counts as another
  // member's.
  return user ? user->userId : 0;
}

}  // namespace

CompeChatItem::CompeChatItem(const common::ChatMessage& aChatMessage, int aCompeRoomId)
    : Type(aChatMessage.userId != MyUserId() ? ECompeChatType::Member : ECompeChatType::Self),
      UserId(aChatMessage.userId),
      SenderName(aChatMessage.playerName),
      Message(aChatMessage.chatMessage),
      Date(aChatMessage.date),
      Team(aChatMessage.team),
      CompeRoomId(aCompeRoomId) {
  // The check works on a copy, which replaces Message only if CheckWord returns false and the copy
  // still holds text. Without the word table the message stays as received.
  if (AcMasterDataNgword::IsValid()) {
    std::string filtered = Message;
    if (!AcMasterDataNgword::CheckWord(filtered) && !filtered.empty()) Message = filtered;
  }
}

// UserId keeps its default 0, so RemoveData with a member's non-zero id leaves the room's own
// messages in place.
CompeChatItem::CompeChatItem(std::string aMessage, int aDate)
    : Type(ECompeChatType::System),
      Message(std::move(aMessage)),
      Date(aDate),
      Team(CompetitionTeam::TEAM_NONE) {}

void CompeChatComponent::Describe(Schema<CompeChatComponent>& schema) {
  schema.VARNEX_FIELD(m_chatList);
  schema.VARNEX_FIELD(m_goSelfRoot).Required();
  schema.VARNEX_FIELD(m_txtSelfName).Required();
  schema.VARNEX_FIELD(m_txtSelfMessage).Required();
  schema.VARNEX_FIELD(m_imgSelfColor).Required();
  schema.VARNEX_FIELD(m_goMemberRoot).Required();
  schema.VARNEX_FIELD(m_txtMemberName).Required();
  schema.VARNEX_FIELD(m_txtMemberMessage).Required();
  schema.VARNEX_FIELD(m_imgMemberColor).Required();
  schema.VARNEX_FIELD(m_btnMember).Required();
  schema.VARNEX_FIELD(m_goSystemRoot).Required();
  schema.VARNEX_FIELD(m_txtSystemMessage).Required();
  schema.VARNEX_FIELD(m_colBlueTeam);
  schema.VARNEX_FIELD(m_colRedTeam);
  schema.VARNEX_FIELD(m_colOwner);
}
VARNEX_COMPONENT(CompeChatComponent);

void CompeChatComponent::OnStart() {
  // A row with no list wired to it looks for one among its parents. Mute copes with finding none:
  // it still saves, but removes no rows.
  if (!m_chatList) m_chatList = Ref(GetComponentInParent<CompeChatList>());
  m_btnMember->Clicked().Subscribe(this, [this] { OnTapMember(); });
}

void CompeChatComponent::SetData(const CompeChatItem& aItem) {
  const Color color = aItem.Team == CompetitionTeam::TEAM_RED    ? m_colRedTeam
                      : aItem.Team == CompetitionTeam::TEAM_BLUE ? m_colBlueTeam
                                                                 : m_colOwner;
  // All three roots are set on every call, so a component that showed another type of item before
  // leaves none of its old layout visible.
  m_goSelfRoot->SetActive(aItem.Type == ECompeChatType::Self);
  m_goMemberRoot->SetActive(aItem.Type == ECompeChatType::Member);
  m_goSystemRoot->SetActive(aItem.Type == ECompeChatType::System);
  switch (aItem.Type) {
    case ECompeChatType::System: m_txtSystemMessage->SetText(aItem.Message); break;
    case ECompeChatType::Member:
      m_txtMemberName->SetText(String_Extensions::ApplyNgword(aItem.SenderName));
      m_txtMemberMessage->SetText(aItem.Message);
      m_imgMemberColor->SetColor(color);
      break;
    case ECompeChatType::Self:
      m_txtSelfName->SetText(aItem.SenderName);
      m_txtSelfMessage->SetText(aItem.Message);
      m_imgSelfColor->SetColor(color);
      break;
  }
}

void CompeChatComponent::OnTapMember() {
  if (Item.Type != ECompeChatType::Member || !OutgameDialogManager::IsValid()) return;
  const std::string message = Format(AcMasterDataText::GetText(kMuteMessage), Item.SenderName);
  // Nothing is muted until the dialog is confirmed. The row may be gone by then, which is why the
  // callback holds a Ref and tests it.
  OutgameDialogManager::Instance()->ShowConfirmCancelDialog(AcMasterDataText::GetText(kMuteTitle),
                                                            message, [self = Ref(this)] {
                                                              if (self) self->Mute();
                                                            });
}

// The mute is kept for this tournament on the device, and takes the sender's lines away at once.
void CompeChatComponent::Mute() {
  // Only rows already in the list are removed here. SetData and AddData take their items as given
  // and do not look at the saved mutes.
  auto& muted = ObservableUserData::CompeMuteChat();
  muted[Item.CompeRoomId].Data.push_back(Item.UserId);
  AcSave::SaveHomeCompeMuteChat(muted);
  if (m_chatList) m_chatList->RemoveData(Item.UserId);
}

void CompeChatList::Describe(Schema<CompeChatList>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(m_tabMenu);
  schema.VARNEX_FIELD(m_contentLayoutGroup);
}
VARNEX_COMPONENT(CompeChatList);

int CompeChatList::ListLimit() { return static_cast<int>(TunableOf({"COMPE_LIST_LIMIT", 1})); }

void CompeChatList::TrimFront() {
  const int limit = ListLimit();
  // With a limit of 50 and 53 rows the surplus is 3, and rows 0 to 2, the oldest, go. A limit of
  // zero or less turns trimming off.
  const int surplus = DataSource().Count() - limit;
  if (limit > 0 && surplus > 0) DataSource().RemoveRange(0, surplus);
}

void CompeChatList::SetData(const std::vector<CompeChatItem>& itemList) {
  DataSource().BeginUpdate();
  DataSource().Clear();
  DataSource().AddRange(itemList);
  TrimFront();
  DataSource().EndUpdate();
  UpdateItems();
  ScrollView().SetVerticalPosition(0);
}

// A list that does not fill its view yet is at its bottom, whatever its position says.
bool CompeChatList::IsNearBottom() {
  // The position is a share of the hidden height, so the tolerance is turned into one too. With
  // rows of 100, a bottom inset of 20, content of 1000 and a view of 400, 600 is hidden and
  // positions up to 120 / 600 = 0.2 count as near. The test for hidden <= 0 comes first and also
  // keeps the division from meeting zero.
  const float rowHeight = ItemSize().y;
  const float viewHeight = UiRect::Of(ScrollView().Object()).Height();
  const float contentHeight = Container().Height();
  const float bottomInset = m_contentLayoutGroup ? m_contentLayoutGroup->Padding().bottom : 0;
  const float hidden = contentHeight - viewHeight;
  return hidden <= 0 || ScrollView().VerticalPosition() <= (rowHeight + bottomInset) / hidden;
}

void CompeChatList::AddData(const CompeChatItem& item) {
  // Measured before the row is added, because the new row changes the content height that the
  // answer depends on.
  const bool nearBottom = IsNearBottom();
  DataSource().BeginUpdate();
  DataSource().Add(item);
  TrimFront();
  DataSource().EndUpdate();

  // The player's own line scrolls to the bottom from anywhere. Another line that arrives while the
  // reader is further up leaves the position alone.
  if (nearBottom || item.Type == ECompeChatType::Self) {
    UpdateItems();
    ScrollView().SetVerticalPosition(0);
  }
  if (m_tabMenu && m_tabMenu->CurrentTab() == ECompeTopTabIndex::Chat) {
    Util::HomeUtilBase::PlaySeStatic(Util::SoundSeMain::SE_UI_CHAT00);
  }
}

// Must run before the height changes: OnFinishedResize relies on the answer stored here, since the
// old position cannot be judged against the new height.
void CompeChatList::OnStartResize() { m_followsBottom = IsNearBottom(); }

void CompeChatList::OnFinishedResize() {
  UpdateItems();
  if (m_followsBottom) ScrollView().SetVerticalPosition(0);
}

void CompeChatList::RemoveData(int userId) {
  DataSource().BeginUpdate();
  DataSource().RemoveAll([userId](const CompeChatItem& item) { return item.UserId == userId; });
  DataSource().EndUpdate();
}

}  // namespace varnex::Main::Competition
