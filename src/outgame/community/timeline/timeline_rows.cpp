/*
 * Turns timeline records from the server into list rows and draws those rows, for both the follow
 * timeline and the guild timeline. FollowList flattens each post, its replies, room invitations
 * and guild join notices into SNSTweetItem rows. SNSTweetComponent shows one such row and acts on
 * its buttons. A press either opens the post input, leads towards an invited room or opens the
 * follow window. Outcomes travel back through the row's callback, which refreshes the visible
 * cells, or through the parent panel, which removes invitations to deleted rooms. The first page
 * must be loaded before later ones, since it replaces the list and stores the join notices that
 * later pages use up.
 */
#include "outgame/community/timeline/timeline_rows.h"

#include "app/game_status.h"
#include "app/presentation/enume_ext.h"
#include "app/ui/input_field_helpers.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/format.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/items/community_item_tables.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/compe_errors.h"
#include "net/server/observable_socket.h"
#include "outgame/community/timeline/timeline_panels.h"
#include "outgame/community/timeline/timeline_view.h"
#include "outgame/community/timeline/tweet_input.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/joined_tournament.h"
#include "outgame/home/main_events.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/tweet_text.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/compe_password.h"
#include "outgame/windows/follow_window.h"
#include "outgame/windows/follow_window_opening.h"
#include "outgame/windows/notices/no_data_slot.h"
#include "protocol/common/competition.h"
#include "protocol/message/friend.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Sns::Follow {
namespace {

using CacheData::ObservableUserData;
using EItemType = SNSTweetItem::EItemType;
using Windows::LoadedImage;

// The lowest best rank from which tournament rooms are offered.
bool MayJoinTournaments() {
  // Without user data the answer is false, so tournament rooms stay out of the list until the
  // player's best rank is known.
  const auto& user = ObservableUserData::User();
  const int lowest = ToInt(TunableOf(Tunables::kCompeLowestRank));
  return user && static_cast<int>(user->mostBattleRank) >= lowest;
}

// The message, then a blank and the text of each of its tags that the tables know.
std::string MessageWithTags(const std::string& content, const std::vector<int>& tags) {
  // Ids of zero or less are skipped, which lets guild posts carry the single tag 0 and show none.
  // For example, "gg" with tags {0, 5} becomes "gg", a blank and the text of tag 5, or stays "gg"
  // if the table has no record 5.
  std::string text = content;
  for (const int tag : tags) {
    if (tag <= 0) continue;
    if (const auto record = AcMasterDataExItemTweetTag::GetRecordById(tag)) {
      text += " " + record->ViewText();
    }
  }
  return text;
}

// A post as the timeline lists it, from either timeline; its id, guild and tags are each
// timeline's own.
template <class Tweet>
SNSTweetItem PostItemOf(const Tweet& tweet, std::string name, std::string message) {
  // The reply button belongs to the last row of a thread. A post without replies is that last row
  // itself; otherwise the button goes to its last reply.
  return {.userId = tweet.userId,
          .date = tweet.date,
          .name = std::move(name),
          .iconNo = tweet.icon,
          .official = tweet.official,
          .content = std::move(message),
          .replyButton = tweet.reply.empty()};
}

// What an invitation to a lounge and one to a battle room both take from the timeline's record.
template <class Invitation>
Ptr<Invitation> InvitationFrom(const structure::RoomInfo& room, const std::string& name,
                               ETweetType type) {
  // The caller passes the name already cleaned, so the row and its invitation show the same one.
  // The type is stored as a plain int and cast back to ETweetType when the button is pressed or
  // the row is removed.
  auto invitation = MakePtr<Invitation>();
  invitation->date = room.time;
  invitation->userId = room.userId;
  invitation->userName = name;
  invitation->userIcon = room.userIcon;
  invitation->official = room.official;
  invitation->userMessage = room.userMessage;
  invitation->inviteType = static_cast<int>(type);
  invitation->isNeedPassword = room.isNeedPassword;
  return invitation;
}

// Fills exactly one of m_ChatRoom and m_BattleRoom, and the rest of the code tells the two kinds
// of room apart by which one is set. Every type other than InviteChatRoom becomes a battle row,
// tournaments included.
Ptr<SNSTweetItem> InvitationRow(const structure::RoomInfo& room, ETweetType type,
                                ETimeLineType timeline) {
  const std::string name = InputFieldExt::WithoutInvalid(room.userName, true);
  auto row = MakePtr<SNSTweetItem>(SNSTweetItem{.userId = room.userId,
                                                .guildId = room.guildId,
                                                .date = room.time,
                                                .name = name,
                                                .iconNo = room.userIcon,
                                                .official = room.official,
                                                .content = ShownTweetText(room.userMessage),
                                                .timeLineType = timeline});
  if (type == ETweetType::InviteChatRoom) {
    row->itemType = EItemType::InviteChat;
    row->m_ChatRoom = InvitationFrom<Highlight::ChatRoomItem>(room, name, type);
    row->m_ChatRoom->chatType = 1;
    // Lounges are identified by the long room id and battle rooms by the plain one. The two
    // RemoveInviteItem overloads keep to the same split.
    row->m_ChatRoom->roomId = room.roomIdLong;
    row->m_ChatRoom->roomName = room.roomName;
    row->m_ChatRoom->serverId = room.serverId;
    row->m_ChatRoom->hostUserId = room.hostUserId;
    return row;
  }
  row->itemType = EItemType::InviteBattle;
  row->m_BattleRoom = InvitationFrom<Highlight::BattleRoomItem>(room, name, type);
  row->m_BattleRoom->arenaType = room.roomType;
  row->m_BattleRoom->arenaId = room.arenaId;
  row->m_BattleRoom->roomId = room.roomId;
  return row;
}

}  // namespace

bool SNSTweetItem::IsMine() const {
  // Before the user data is there, no row counts as the player's own.
  const auto& user = ObservableUserData::User();
  return user && user->userId == userId;
}

bool SNSTweetItem::IsFollow() const { return ObservableUserData::IsFollow(userId); }

void SNSTweetComponent::OnCreate() {
  // The padding laid out in the scene is saved here, before SetData can replace it with the empty
  // one for a system row.
  if (m_verticalLayout) defaultPadding = m_verticalLayout->Padding();
  emptyPadding = {};
}

void SNSTweetComponent::OnStart() {
  // The handlers are bound once and look up Item at the time of the press, so they follow whatever
  // row the cell currently shows.
  btnReply->Clicked().Subscribe(this, [this] { OnReply(); });
  for (const Ref<UiButton>& button : btnFollows) {
    button->Clicked().Subscribe(this, [this] { OnFollowButton(); });
  }
}

// The widgets ending in 0 make up the header of posts and invitations, those ending in 1 the
// header of replies. SetData switches the matching header on before it calls this.
void SNSTweetComponent::ShowAuthor(bool isReply, int date, int iconNo,
                                   common::OfficialPlayer official, const std::string& name) {
  (isReply ? textDate1 : textDate0)->SetText(Network::WebSocket::ServerDateTime::SNSViewTime(date));
  LoadedImage::Load(*(isReply ? imgIcon1 : imgIcon0), AcMasterDataExItemIcon::Path(iconNo));
  Disposables()->Own(EnumeExt::SetOfficialIcon(official, *(isReply ? imgOfficial1 : imgOfficial0)));
  (isReply ? textName1 : textName0)->SetText(name);
}

// Every part that one kind of row switches on or changes has to be set back for the other kinds,
// because the same cell can be given a different row later. A new widget needs a value on each
// path below.
void SNSTweetComponent::SetData(const Ptr<SNSTweetItem>& item) {
  Item = item;
  const bool isSystem = item->itemType == EItemType::System;
  for (const Ref<SceneObject>& object : goTweetObjects) object->SetActive(!isSystem);
  goSystemRoot->SetActive(isSystem);
  // Ordinary rows put the saved padding back, since the cell may have shown a system row before.
  if (m_verticalLayout) m_verticalLayout->SetPadding(isSystem ? emptyPadding : defaultPadding);
  if (isSystem) {
    textSystemMsg->SetText(item->content);
    guildIcon->SetData(item->guildIconItem);
    // A system row has no author, buttons or follow marks, and its tweet objects are hidden, so
    // nothing below applies to it.
    return;
  }
  const bool isInvite =
      item->itemType == EItemType::InviteBattle || item->itemType == EItemType::InviteChat;
  const bool isReply = item->itemType == EItemType::Reply;
  imgLeft00->SetActive(!isReply);
  imgHeader00->SetActive(!isReply);
  imgLeft01->SetActive(isReply);
  imgHeader01->SetActive(isReply);
  // For replies, replyButton also means "last of the thread". With two replies, the first shows
  // imgReply and the second imgLastReply.
  imgReply->SetActive(isReply && !item->replyButton);
  imgLastReply->SetActive(isReply && item->replyButton);
  imgBattle->SetActive(item->itemType == EItemType::InviteBattle);
  imgLounge->SetActive(item->itemType == EItemType::InviteChat);
  const bool isViewMode = Common::MainViewArgs::Instance()->TimeLineViewMode;
  for (const Ref<UiButton>& button : btnFollows) {
    button->SetInteractable(!isViewMode && !item->IsMine());
  }
  // The button's parent is switched, so the holder around it goes as well. Invitations keep it
  // whatever replyButton says, because there it is the way into the room.
  btnReply->Object().Parent()->SetActive(isInvite || item->replyButton);
  if (isInvite) {
    // An invitation has no reply header, and no mutual mark of its own.
    Disposables()->Own(EnumeExt::SetOfficialIcon(common::OfficialPlayer{}, *imgOfficial1));
    if (followType) followType->Object().SetActive(false);
    const bool isChat = item->itemType == EItemType::InviteChat;
    if (isChat && item->m_ChatRoom) {
      const auto& room = *item->m_ChatRoom;
      ShowAuthor(false, room.date, room.userIcon, room.official, room.userName);
      textComment->SetText(room.userMessage);
    } else if (item->m_BattleRoom) {
      const auto& room = *item->m_BattleRoom;
      ShowAuthor(false, room.date, room.userIcon, room.official, room.userName);
      textComment->SetText(room.userMessage);
    }
    // Tournament invitations share the battle row type, so only the stored invite type tells them
    // apart for the button's text.
    const bool isCompe = item->m_BattleRoom && item->m_BattleRoom->inviteType ==
                                                   static_cast<int>(ETweetType::InviteCompe);
    btnReplyText->SetText(
        AcMasterDataText::GetText(isChat    ? TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_JOIN_LOUNGE")
                                  : isCompe ? TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_JOIN_COMPE")
                                            : TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_JOIN_BATTLE")));
    // Players can't join through their own invitation, nor through any invitation while the
    // timeline is in view mode.
    btnReply->SetInteractable(!isViewMode && !item->IsMine());
  } else {
    ShowAuthor(isReply, item->date, item->iconNo, item->official, item->name);
    textComment->SetText(MessageWithTags(item->content, item->hashTag));
    btnReplyText->SetText(AcTextSetter::GetComment());
    // Replying stays possible in view mode and on the player's own posts. It has to be switched on
    // explicitly, as an invitation shown earlier in this cell may have switched it off.
    btnReply->SetInteractable(true);
    if (followType) {
      // The mark stands for a mutual follow: the player follows the author and the author follows
      // back.
      followType->Object().SetActive(ObservableUserData::IsFollow(item->userId) &&
                                     ObservableUserData::IsFollower(item->userId));
    }
  }
  UpdateFollowView();
}

// Reads the follow state afresh instead of keeping it in the row, so calling this again after a
// change is enough to update the cell. The player's own rows never show the not-followed mark.
void SNSTweetComponent::UpdateFollowView() {
  if (!Item || Item->itemType == EItemType::System) return;
  const bool isReply = Item->itemType == EItemType::Reply;
  (isReply ? imgNotFollow1 : imgNotFollow0)->SetActive(!Item->IsMine() && !Item->IsFollow());
}

// A reply opens the post input; an invitation takes the player towards its room.
void SNSTweetComponent::OnReply() {
  // The local pointer keeps the pressed row alive and unchanged in this method even if Item is
  // replaced by another row meanwhile.
  const Ptr<SNSTweetItem> item = Item;
  if (item->itemType == EItemType::Tweet || item->itemType == EItemType::Reply) {
    auto* input = Windows::WindowsManager::Instance()->Get<Windows::TweetInput>();
    // A reply row copies its post's tweetId, so answering a reply adds to the same thread rather
    // than starting one below the reply. Both ids are set before the window is shown.
    input->PrentTweetId = item->tweetId;
    input->GuildId = item->guildId;
    // Only a failed guild reply answers false: the screen then goes back to the follow timeline.
    Windows::WindowsManager::Instance()->Show<Windows::TweetInput>(
        item->timeLineType, [](const bool& posted) {
          auto* view = FindComponent<TimeLineView>(Inactive::Include);
          if (!posted && view) view->FallBackToFollow();
        });
    return;
  }
  if (item->m_BattleRoom) JoinBattle(*item->m_BattleRoom);
  // Joining a lounge is only announced through the message broker; this class doesn't open the
  // lounge itself.
  if (item->m_ChatRoom &&
      item->m_ChatRoom->inviteType == static_cast<int>(ETweetType::InviteChatRoom)) {
    const auto& room = *item->m_ChatRoom;
    MessageBroker::Default().Publish(Events::MainContentViewEvents::JoinCustomLounge::Get(
        room.serverId, room.roomId, room.isNeedPassword, room.roomName, room.hostUserId));
  }
}

// Goes to the invited room, unless the player may not play that kind of battle now.
void SNSTweetComponent::JoinBattle(const Highlight::BattleRoomItem& room) {
  // A true answer ends the attempt before any check that depends on the kind of battle.
  if (Common::CheckJoinCompeAndDispNotice()) return;
  const auto& user = ObservableUserData::User();
  // Missing user data counts as rank 0, so the limits on the best rank then refuse the player
  // whenever they are above 0.
  const int best = user ? static_cast<int>(user->mostBattleRank) : 0;
  const auto inform = [](TextKey message) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_INFO")),
        AcMasterDataText::GetText(message));
  };
  switch (static_cast<ETweetType>(room.inviteType)) {
    case ETweetType::InviteArena: {
      // Type 0 is the normal ranked arena and anything else an enjoy arena. Only enjoy arenas are
      // looked up in the 2on2 table, and each of the two enjoy kinds has its own lowest rank.
      const bool isEnjoy = room.arenaType != 0;
      const bool is2on2 = isEnjoy && AcMasterDataArenaEnjoyMatch::Is2on2(room.arenaId);
      if (is2on2 && best < ToInt(TunableOf({"ENJOY_ARENA_PARAM", 2})))
        return inform(TEXT_ID_MAIN("TX_BATTLE_MENU_CLOSED_2ON2"));
      if (isEnjoy && !is2on2 && best < ToInt(TunableOf({"ENJOY_ARENA_PARAM", 1}))) {
        return inform(TEXT_ID_MAIN("TX_BATTLE_MENU_CLOSED_ENJOY_ARENA"));
      }
      // This limit uses the current rank, while the enjoy limits above use the best rank ever
      // reached. A player whose rank has since dropped can therefore pass those and still be
      // refused here.
      if (!isEnjoy && user && !AcMasterDataSeason::IsTeamMatching(user->battleRank)) {
        return inform(TEXT_ID_MAIN("TX_LIMIT_TEAM_MATCHING"));
      }
      // With a free time reward slot the player goes straight to the room. Without one, an enjoy
      // arena shows its notice and stops there, while the ranked arena asks and goes on if the
      // answer is true.
      if (ObservableUserData::EmptyTimeRewardSlot() > 0) return MoveToArenaRoom(room);
      if (isEnjoy) {
        Windows::WindowsManager::Instance()->Show<Windows::NoDataSlot2>(is2on2);
        return;
      }
      Windows::WindowsManager::Instance()->Show<Windows::NoDataSlot>(
          [self = Ref(this), room](const bool& go) {
            if (self && go) self->MoveToArenaRoom(room);
          });
      return;
    }
    case ETweetType::InviteCustom: {
      // The battle menu gets no room in its call, so the room id and the guest role are placed in
      // the shared view arguments first.
      Common::MainViewArgs& arguments = *Common::MainViewArgs::Instance();
      arguments.BattleViewMode = Common::BattleViewMode::CUSTOM;
      arguments.CustomRoomHost = false;
      arguments.CustomRoomId = room.roomId;
      FooterMenu::Instance()->ShowBattleMenu(true, true, AcGameStatus::EMenuDestination::Top,
                                             false);
      return;
    }
    case ETweetType::InviteCompe: {
      // The id is copied to a local because the callbacks run later, when the reference to the
      // room may no longer hold.
      const int roomId = room.roomId;
      Windows::EnterCompePassword(roomId, room.isNeedPassword,
                                  ObservableUserData::IsJoinCompe(roomId))
          .Subscribe(
              this,
              [roomId](bool entered) {
                if (!entered) return;
                // The room is stored in the game status before the menu opens on the competition
                // page. Only its id is filled in; the other fields keep their defaults.
                AcGameStatus::Instance()->compeRoom =
                    MakePtr<common::CompetitionRoom>(common::CompetitionRoom{.roomId = roomId});
                FooterMenu::Instance()->ShowBattleMenu(
                    true, false, AcGameStatus::EMenuDestination::Competition, false);
              },
              [self = Ref(this), room](const StreamError& error) {
                // The rows are removed once the player has closed the error dialog, and only if
                // the error says the room was deleted. After other errors the invitation stays and
                // can be tried again.
                OutgameDialogManager::Instance()->ShowInfomationDialog(error, [self, room, error] {
                  if (self && Network::WebSocket::IsRoomDeletedError(error)) {
                    self->RemoveFromTimeline(room);
                  }
                });
              });
      return;
    }
    default: return;
  }
}

// Reached directly when a slot is free, or later from the ranked arena's dialog. The mode comes
// from arenaType by the same rule as in JoinBattle: 0 is NORMAL, the rest ENJOY.
void SNSTweetComponent::MoveToArenaRoom(const Highlight::BattleRoomItem& room) const {
  MainUtility::MoveToArenaRoom(
      Common::BattleViewMode::ARENA, false, room.roomId, room.arenaId,
      room.arenaType != 0 ? Common::RankMatchMode::ENJOY : Common::RankMatchMode::NORMAL, true);
}

// The invitation's room is gone: its rows leave the timeline that shows them.
void SNSTweetComponent::RemoveFromTimeline(const Highlight::BattleRoomItem& room) const {
  // The same cell serves both timelines, so the panel is found by searching upwards from it. The
  // cast to int32_t picks the overload for battle rooms; a 64-bit id would search the lounges
  // instead.
  const auto type = static_cast<ETweetType>(room.inviteType);
  if (auto* panel = Object().GetComponentInParent<FollowPanel>()) {
    panel->RemoveInviteItem(type, static_cast<int32_t>(room.roomId));
  } else if (auto* guildPanel = Object().GetComponentInParent<GuildTimeLinePanel>()) {
    guildPanel->RemoveInviteItem(type, static_cast<int32_t>(room.roomId));
  }
}

void SNSTweetComponent::OnFollowButton() {
  const Ptr<SNSTweetItem> item = Item;
  if (item->IsMine()) return;
  const int userId = item->userId;
  // The follow window needs the player's deck and profile, so it opens only after the request has
  // answered. Whether it offers to follow or to unfollow is decided at that moment, not when the
  // button was pressed.
  Windows::RequestFriendDeck(userId, false, Windows::FriendDeckEntry::OfPlayerWithDeck)
      .Subscribe(this, [item](const Ptr<structure::FriendDeckInfo>& deck) {
        const auto context = Windows::FollowContextOf(
            *deck, Windows::FollowActionFor(item->IsFollow()), deck->profile);
        context->isShowBadReputationMenu = true;
        Windows::WindowsManager::Instance()->Show<Windows::FollowWindow>(
            context, [item](const Ptr<structure::Profile>&) {
              // The callback is set by FollowList::ListedRow and copied into reply rows.
              // Invitation rows are built without it, hence the test.
              if (item->OnFollowComplete) item->OnFollowComplete(*item);
            });
      });
}

// Fields not marked as required may be missing from a scene. The code above tests m_verticalLayout
// and followType before use and merely loops over the two lists, so a new optional field needs the
// same care.
void SNSTweetComponent::Describe(Schema<SNSTweetComponent>& schema) {
  schema.VARNEX_FIELD(m_verticalLayout);
  schema.VARNEX_FIELD(goTweetObjects);
  schema.VARNEX_FIELD(goSystemRoot).Required();
  schema.VARNEX_FIELD(imgLeft00).Required();
  schema.VARNEX_FIELD(imgHeader00).Required();
  schema.VARNEX_FIELD(imgLeft01).Required();
  schema.VARNEX_FIELD(imgHeader01).Required();
  schema.VARNEX_FIELD(imgReply).Required();
  schema.VARNEX_FIELD(imgLastReply).Required();
  schema.VARNEX_FIELD(imgBattle).Required();
  schema.VARNEX_FIELD(imgLounge).Required();
  schema.VARNEX_FIELD(textDate0).Required();
  schema.VARNEX_FIELD(imgIcon0).Required();
  schema.VARNEX_FIELD(imgOfficial0).Required();
  schema.VARNEX_FIELD(textName0).Required();
  schema.VARNEX_FIELD(imgNotFollow0).Required();
  schema.VARNEX_FIELD(textDate1).Required();
  schema.VARNEX_FIELD(imgIcon1).Required();
  schema.VARNEX_FIELD(imgOfficial1).Required();
  schema.VARNEX_FIELD(textName1).Required();
  schema.VARNEX_FIELD(imgNotFollow1).Required();
  schema.VARNEX_FIELD(textComment).Required();
  schema.VARNEX_FIELD(btnReply).Required();
  schema.VARNEX_FIELD(btnReplyText).Required();
  schema.VARNEX_FIELD(btnFollows);
  schema.VARNEX_FIELD(followType);
  schema.VARNEX_FIELD(textSystemMsg).Required();
  schema.VARNEX_FIELD(guildIcon).Required();
}
VARNEX_COMPONENT(SNSTweetComponent);

// Rows are appended in a fixed order: arena rooms and tournaments, then custom rooms, then
// lounges. Null entries are skipped.
void FollowList::AddInvitations(std::vector<Ptr<SNSTweetItem>>& rows,
                                const std::vector<Ptr<structure::RoomInfo>>& arenaRooms,
                                const std::vector<Ptr<structure::RoomInfo>>& customRooms,
                                const std::vector<Ptr<structure::RoomInfo>>& chatRooms) const {
  for (const auto& room : arenaRooms) {
    if (!room) continue;
    // Kinds 0 and 1 are arena rooms and 2 is a tournament, which is left out for players below the
    // rank limit. The same number is stored as the row's arenaType, so kind 0 later leads to the
    // ranked arena and kind 1 to an enjoy arena.
    const int kind = room->roomType;
    if (kind == 2 && !MayJoinTournaments()) continue;
    const ETweetType type = kind == 2   ? ETweetType::InviteCompe
                            : kind <= 1 ? ETweetType::InviteArena
                                        : ETweetType::Tweet;
    rows.push_back(InvitationRow(*room, type, m_timeLineType));
  }
  for (const auto& room : customRooms) {
    if (room) rows.push_back(InvitationRow(*room, ETweetType::InviteCustom, m_timeLineType));
  }
  for (const auto& room : chatRooms) {
    if (room) rows.push_back(InvitationRow(*room, ETweetType::InviteChatRoom, m_timeLineType));
  }
}

Ptr<SNSTweetItem> FollowList::PostRow(const structure::TweetInfo& tweet) const {
  // The name and message helpers are given a shared pointer, so the record is copied into one
  // first.
  const auto shared = MakePtr<structure::TweetInfo>(tweet);
  SNSTweetItem row =
      PostItemOf(tweet, TweetInfo_Extensions::Name(shared), TweetInfo_Extensions::Message(shared));
  row.tweetId = tweet.id;
  row.hashTag = tweet.hashTag;
  return ListedRow(std::move(row));
}

Ptr<SNSTweetItem> FollowList::PostRow(const structure::GuildTweetInfo& tweet) const {
  const auto shared = MakePtr<structure::GuildTweetInfo>(tweet);
  SNSTweetItem row = PostItemOf(tweet, GuildTweetInfo_Extensions::Name(shared),
                                GuildTweetInfo_Extensions::Message(shared));
  // Guild posts are numbered by seq, which takes the place of the id for threads and replies. The
  // guild's id goes along because the post input needs it for a guild reply.
  row.tweetId = tweet.seq;
  row.guildId = tweet.guildId;
  // Guild posts have no tags of their own; the 0 is passed over by MessageWithTags.
  row.hashTag = {0};
  return ListedRow(std::move(row));
}

Ptr<SNSTweetItem> FollowList::ListedRow(SNSTweetItem row) const {
  // A row can outlive the list while a follow window holds it, so the callback keeps a Ref and
  // tests it. The const_cast is there because building a row is const, while the callback later
  // calls a method that isn't.
  row.OnFollowComplete = [self = Ref(const_cast<FollowList*>(this))](const SNSTweetItem& item) {
    if (self) self->OnFollowComplete(item);
  };
  row.timeLineType = m_timeLineType;
  return MakePtr<SNSTweetItem>(std::move(row));
}

namespace {

// A reply under its post, from either timeline.
template <class Reply>
Ptr<SNSTweetItem> ReplyRowOf(const SNSTweetItem& post, const Reply& reply, std::string name,
                             std::string message, decltype(SNSTweetItem::hashTag) hashTag,
                             bool isLast) {
  // Starting from a copy of the post gives the reply its thread's tweetId, the guild, the timeline
  // and the follow callback. What describes the author and the text is then overwritten, so a new
  // field of that sort must be overwritten here too.
  auto row = MakePtr<SNSTweetItem>(post);
  row->userId = reply.userId;
  row->date = reply.date;
  row->name = std::move(name);
  row->iconNo = reply.icon;
  row->official = reply.official;
  row->content = std::move(message);
  row->hashTag = std::move(hashTag);
  row->replyButton = isLast;
  row->itemType = EItemType::Reply;
  return row;
}

Ptr<SNSTweetItem> ReplyRow(const SNSTweetItem& post, const Ptr<structure::TweetInfo::Reply>& reply,
                           bool isLast) {
  return ReplyRowOf(post, *reply, TweetInfo_Extensions::Name(reply),
                    TweetInfo_Extensions::Message(reply), reply->hashTag, isLast);
}

Ptr<SNSTweetItem> ReplyRow(const SNSTweetItem& post,
                           const Ptr<structure::GuildTweetInfo::GuildTweetReply>& reply,
                           bool isLast) {
  return ReplyRowOf(post, *reply, GuildTweetInfo_Extensions::Name(reply),
                    GuildTweetInfo_Extensions::Message(reply), {}, isLast);
}

}  // namespace

// The first page starts with the invitations and replaces the whole list; later pages ignore the
// room lists and are appended. A post with two replies yields three rows, of which the third has
// the reply button.
void FollowList::LoadPanelData(const std::vector<Ptr<structure::TweetInfo>>& tweetList,
                               const std::vector<Ptr<structure::RoomInfo>>& arenaRooms,
                               const std::vector<Ptr<structure::RoomInfo>>& customRooms,
                               const std::vector<Ptr<structure::RoomInfo>>& chatRooms,
                               bool aIsFirstRequest) {
  std::vector<Ptr<SNSTweetItem>> rows;
  if (aIsFirstRequest) AddInvitations(rows, arenaRooms, customRooms, chatRooms);
  for (const auto& tweet : tweetList) {
    if (!tweet) continue;
    const Ptr<SNSTweetItem> post = PostRow(*tweet);
    rows.push_back(post);
    for (size_t i = 0; i < tweet->reply.size(); ++i) {
      if (tweet->reply[i])
        rows.push_back(ReplyRow(*post, tweet->reply[i], i + 1 == tweet->reply.size()));
    }
  }
  if (aIsFirstRequest) {
    SetNewItems(std::move(rows));
  } else {
    DataSource().AddRange(rows);
  }
}

void FollowList::LoadPanelData(const std::vector<Ptr<structure::GuildTweetInfo>>& tweetList,
                               const std::vector<Ptr<structure::RoomInfo>>& arenaRooms,
                               const std::vector<Ptr<structure::RoomInfo>>& customRooms,
                               const std::vector<Ptr<structure::RoomInfo>>& chatRooms,
                               const std::vector<Ptr<structure::GuildUserJoinInfo>>& userJoinInfo,
                               int guildIconId, int guildRankGrade, bool aIsFirstRequest,
                               bool aIsLastRequest) {
  std::vector<Ptr<SNSTweetItem>> rows;
  if (aIsFirstRequest) {
    AddInvitations(rows, arenaRooms, customRooms, chatRooms);
    // The join notices are kept between pages, because one may belong among posts that haven't
    // been loaded yet. The lists passed with later pages are ignored.
    m_userJoinInfo = userJoinInfo;
  }
  // Adds one system row. It writes the cleaned name back into the shared record, and cleans the
  // finished sentence once more.
  const auto joined = [&](const Ptr<structure::GuildUserJoinInfo>& join) {
    join->name = InputFieldExt::WithoutInvalid(join->name, true);
    rows.push_back(MakePtr<SNSTweetItem>(SNSTweetItem{
        .date = join->last_join_date,
        .content = InputFieldExt::WithoutInvalid(
            Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_GUILD_TIMELINE_JOIN_MEMBER")),
                   join->name),
            true),
        .guildIconItem = Community::UserGuild::GuildIconItem(guildIconId, false, guildRankGrade),
        .timeLineType = ETimeLineType::Guild,
        .itemType = EItemType::System}));
  };
  std::vector<Ptr<structure::GuildTweetInfo>> posts;
  for (const auto& tweet : tweetList) {
    // Null posts are dropped before sorting, since the sort reads each post's date through its
    // pointer.
    if (tweet) posts.push_back(tweet);
  }
  std::ranges::stable_sort(posts, std::greater{}, &structure::GuildTweetInfo::date);
  for (const auto& tweet : posts) {
    // Emits and forgets each notice at least as new as this post, so it stands above the post and
    // appears once. With joins at 50 and 30 and posts at 40 and 20, the rows run join 50, post 40,
    // join 30, post 20. Several joins that fall before the same post keep the order of the stored
    // list.
    std::erase_if(m_userJoinInfo, [&](const Ptr<structure::GuildUserJoinInfo>& join) {
      if (!join || join->last_join_date < tweet->date) return false;
      joined(join);
      return true;
    });
    const Ptr<SNSTweetItem> post = PostRow(*tweet);
    rows.push_back(post);
    auto replies = tweet->reply;
    // Replies are sorted oldest first in a copy, so the record stays as received and the newest
    // reply comes last, where the reply button goes.
    std::ranges::stable_sort(replies, {}, &structure::GuildTweetInfo::GuildTweetReply::date);
    for (size_t i = 0; i < replies.size(); ++i) {
      if (replies[i]) rows.push_back(ReplyRow(*post, replies[i], i + 1 == replies.size()));
    }
  }
  // What remains is older than every post loaded, or there were no posts at all, so it goes to the
  // very bottom. On earlier pages it has to wait for the posts still to come.
  if (aIsLastRequest) {
    for (const auto& join : m_userJoinInfo) {
      if (join) joined(join);
    }
    m_userJoinInfo.clear();
  }
  if (aIsFirstRequest) {
    SetNewItems(std::move(rows));
  } else {
    DataSource().AddRange(rows);
  }
}

void FollowList::InsertReply(int64_t threadId, Ptr<SNSTweetItem> reply) {
  ItemList<Ptr<SNSTweetItem>>& rows = DataSource();
  // Searching from the bottom finds the thread's last row, whether that is a reply or the post
  // itself. With rows post 7, reply 7, post 5, a reply to thread 7 matches index 1 and goes in at
  // index 2. If the thread isn't loaded, nothing is added.
  for (int i = rows.Count() - 1; i >= 0; --i) {
    Ptr<SNSTweetItem>& row = rows.At(i);
    if (row->tweetId != threadId || row->itemType == EItemType::System) continue;
    rows.BeginUpdate();
    // The old last row gives up its button to the new one. This comes before the insertion because
    // row refers to a place in the list whose contents the insertion shifts.
    row->replyButton = false;
    rows.Insert(i + 1, std::move(reply));
    rows.EndUpdate();
    ScrollToAnim(i + 1, true);
    return;
  }
}

void FollowList::AddNewTweet(const structure::TweetInfo& tweet, bool isReply) {
  const Ptr<SNSTweetItem> post = PostRow(tweet);
  // A new post goes to the very top, above the invitations as well.
  if (!isReply) return DataSource().Insert(0, post);
  if (tweet.reply.empty() || !tweet.reply.front()) return;
  // For a reply, the record describes the thread's post and carries the new reply as its first
  // entry. The post row built above isn't listed; it only serves as the pattern for the reply row.
  InsertReply(tweet.id, ReplyRow(*post, tweet.reply.front(), true));
}

void FollowList::AddNewTweet(const structure::GuildTweetInfo& tweet, bool isReply) {
  const Ptr<SNSTweetItem> post = PostRow(tweet);
  if (!isReply) return DataSource().Insert(0, post);
  if (tweet.reply.empty() || !tweet.reply.front()) return;
  InsertReply(tweet.seq, ReplyRow(*post, tweet.reply.front(), true));
}

// The room id's type selects the overload: 32 bits for battle rooms, 64 bits for lounges. The
// invite type is compared too, since an arena, a custom room and a tournament could share a
// number.
void FollowList::RemoveInviteItem(ETweetType aTweetType, int32_t aRoomId) {
  DataSource().RemoveAll([&](const Ptr<SNSTweetItem>& row) {
    return row->m_BattleRoom && row->m_BattleRoom->inviteType == static_cast<int>(aTweetType) &&
           row->m_BattleRoom->roomId == aRoomId;
  });
}

void FollowList::RemoveInviteItem(ETweetType aTweetType, int64_t aRoomId) {
  DataSource().RemoveAll([&](const Ptr<SNSTweetItem>& row) {
    return row->m_ChatRoom && row->m_ChatRoom->inviteType == static_cast<int>(aTweetType) &&
           row->m_ChatRoom->roomId == aRoomId;
  });
}

void FollowList::OnFollowComplete(const SNSTweetItem&) {
  // One player may have several rows on screen, so every visible cell is refreshed, not just the
  // pressed one. Rows out of view read the current state when SetData next shows them.
  for (const Ref<SNSTweetComponent>& cell : VisibleRows()) cell->UpdateFollowView();
}

void FollowList::Describe(Schema<FollowList>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(m_timeLineType);
}
VARNEX_COMPONENT(FollowList);

void SNSTweetTagComponent::Describe(Schema<SNSTweetTagComponent>& schema) {
  schema.VARNEX_FIELD(m_Root).Required();
  schema.VARNEX_FIELD(m_Button).Required();
  schema.VARNEX_FIELD(m_Text).Required();
  schema.VARNEX_FIELD(m_ImageColor).Required();
}
VARNEX_COMPONENT(SNSTweetTagComponent);

}  // namespace varnex::Main::Sns::Follow
