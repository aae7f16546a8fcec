#include "outgame/community/timeline/timeline_rows.h"

#include "app/ac_text_setter.h"
#include "assets/presentation/enume_ext.h"
#include "assets/ui/input_field_helpers.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/format.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/community_item_tables.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "net/server/server_date_time.h"
#include "outgame/community/timeline/tweet_text.h"
#include "outgame/home/main_view_args.h"
#include "outgame/hub/invite_links.h"
#include "outgame/windows/follow_window.h"
#include "outgame/windows/loaded_image.h"
#include "outgame/windows/tweet_input.h"
#include "outgame/windows/windows_manager.h"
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
  const auto& user = ObservableUserData::User();
  const int lowest = ToInt(AcMasterDataAll::GetOrZeros("COMPE_PARAM2").param3);
  return user && static_cast<int>(user->mostBattleRank) >= lowest;
}

std::string DateText(int date) {
  return Network::WebSocket::DateTimeExt::Format03(
      Network::WebSocket::ServerDateTime::FromUnixTime(date));
}

std::string TagsText(const std::vector<int>& tags) {
  std::string text;
  for (const int tag : tags) {
    const auto record = AcMasterDataExItemTweetTag::GetRecordById(tag);
    if (!record) continue;
    if (!text.empty()) text += " ";
    text += record->ViewText();
  }
  return text;
}

Ptr<SNSTweetItem> InvitationRow(const structure::RoomInfo& room, ETweetType type,
                                ETimeLineType timeline) {
  return MakePtr<SNSTweetItem>(
      SNSTweetItem{.userId = room.userId,
                   .guildId = room.guildId,
                   .date = room.time,
                   .name = InputFieldExt::WithoutInvalid(room.userName, true),
                   .iconNo = room.userIcon,
                   .official = room.official,
                   .content = ShownTweetText(room.userMessage),
                   .inviteType = type,
                   .roomId = room.roomId,
                   .chatRoomId = room.roomIdLong,
                   .roomName = room.roomName,
                   .timeLineType = timeline,
                   .itemType = type == ETweetType::InviteChatRoom ? EItemType::InviteChat
                                                                  : EItemType::InviteBattle});
}

}  // namespace

bool SNSTweetItem::IsMine() const {
  const auto& user = ObservableUserData::User();
  return user && user->userId == userId;
}

bool SNSTweetItem::IsFollow() const { return ObservableUserData::IsFollow(userId); }

void SNSTweetComponent::OnStart() {
  btnReply->Clicked().Subscribe(this, [this] { OnReply(); });
  for (const Ref<UiButton>& button : btnFollows) {
    button->Clicked().Subscribe(this, [this] { OnFollowButton(); });
  }
}

void SNSTweetComponent::SetData(const Ptr<SNSTweetItem>& item) {
  const bool isSystem = item->itemType == EItemType::System;
  goTweetRoot->SetActive(!isSystem);
  goSystemRoot->SetActive(isSystem);
  if (isSystem) {
    textSystemMsg->SetText(item->content);
    guildIcon->SetData(item->guildIconItem);
    return;
  }
  const bool isInvite =
      item->itemType == EItemType::InviteBattle || item->itemType == EItemType::InviteChat;
  imgReply->SetActive(item->itemType == EItemType::Reply);
  imgBattle->SetActive(item->itemType == EItemType::InviteBattle);
  imgLounge->SetActive(item->itemType == EItemType::InviteChat);
  textDate0->SetText(DateText(item->date));
  LoadedImage::Load(*imgIcon0, AcMasterDataExItemIcon::Path(item->iconNo));
  Disposables()->Own(EnumeExt::SetOfficialIcon(item->official, *imgOfficial0));
  textName0->SetText(item->name);
  textComment->SetText(item->content);
  textTags->SetText(TagsText(item->hashTag));
  textTags->Object().SetActive(!item->hashTag.empty() && item->hashTag != std::vector{0});
  const bool isViewMode = Common::MainViewArgs::Instance()->TimeLineViewMode;
  for (const Ref<UiButton>& button : btnFollows)
    button->SetInteractable(!isViewMode && !item->IsMine());
  UpdateFollowView();
  btnReply->Object().SetActive(isInvite || item->replyButton);
  if (isInvite) {
    const bool isCompe = item->inviteType == ETweetType::InviteCompe;
    btnReplyText->SetText(AcMasterDataText::GetText(
        item->itemType == EItemType::InviteChat ? TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_JOIN_LOUNGE")
        : isCompe                               ? TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_JOIN_COMPE")
                  : TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_JOIN_BATTLE")));
    btnReply->SetInteractable(!isViewMode);
  } else {
    btnReplyText->SetText(AcTextSetter::GetComment());
    btnReply->SetInteractable(true);
  }
}

void SNSTweetComponent::UpdateFollowView() {
  if (!Item) return;
  imgNotFollow0->SetActive(!Item->IsMine() && !Item->IsFollow() &&
                           Item->itemType != EItemType::System);
}

// A reply opens the post input; an invitation takes the player towards its room.
void SNSTweetComponent::OnReply() {
  const Ptr<SNSTweetItem> item = Item;
  if (item->itemType == EItemType::Tweet || item->itemType == EItemType::Reply) {
    auto* input = Windows::WindowsManager::Instance()->Get<Windows::TweetInput>();
    input->PrentTweetId = item->tweetId;
    input->GuildId = item->guildId;
    Windows::WindowsManager::Instance()->Show<Windows::TweetInput>(item->timeLineType);
    return;
  }
  if (item->inviteType != ETweetType::InviteArena && item->inviteType != ETweetType::InviteCustom) {
    return;
  }
  Events::DetectionInviteBattle invitation;
  invitation.RoomId = item->roomId;
  invitation.BattleViewMode = item->inviteType == ETweetType::InviteCustom
                                  ? Common::BattleViewMode::CUSTOM
                                  : Common::BattleViewMode::ARENA;
  MessageBroker::Default().Publish(invitation);
}

void SNSTweetComponent::OnFollowButton() {
  const Ptr<SNSTweetItem> item = Item;
  if (item->IsMine()) return;
  const int userId = item->userId;
  Network::WebSocket::ObservableSocket::Request(message::ReqGetFriendDeck{.followUserId = {userId}})
      .CatchIgnore()
      .Subscribe(this, [item, userId](const Ptr<message::ResGetFriendDeck>& answer) {
        const auto deck = std::ranges::find_if(answer->deckList, [userId](const auto& each) {
          return each && each->profile && each->profile->userId == userId && each->deckInfo;
        });
        if (deck == answer->deckList.end()) return;
        const structure::BattleDeckInfo& cards = *(*deck)->deckInfo;
        using Context = Windows::FollowWindow::OpenContext;
        const auto context = MakePtr<Context>(
            Context{.type = item->IsFollow() ? Context::Type::RemoveFollow : Context::Type::Follow,
                    .user2 = (*deck)->profile,
                    .cardInfoList = {cards.card1, cards.card2, cards.card3, cards.card4},
                    .isFollowingAndFavorite = (*deck)->isFollowFavorite,
                    .isShowBadReputationMenu = true});
        Windows::WindowsManager::Instance()->Show<Windows::FollowWindow>(
            context, [item](const Ptr<structure::Profile>&) {
              if (item->OnFollowComplete) item->OnFollowComplete(*item);
            });
      });
}

void SNSTweetComponent::Describe(Schema<SNSTweetComponent>& schema) {
  schema.VARNEX_FIELD(goTweetRoot).Required();
  schema.VARNEX_FIELD(goSystemRoot).Required();
  schema.VARNEX_FIELD(imgReply).Required();
  schema.VARNEX_FIELD(imgBattle).Required();
  schema.VARNEX_FIELD(imgLounge).Required();
  schema.VARNEX_FIELD(textDate0).Required();
  schema.VARNEX_FIELD(imgIcon0).Required();
  schema.VARNEX_FIELD(imgOfficial0).Required();
  schema.VARNEX_FIELD(textName0).Required();
  schema.VARNEX_FIELD(imgNotFollow0).Required();
  schema.VARNEX_FIELD(textComment).Required();
  schema.VARNEX_FIELD(textTags).Required();
  schema.VARNEX_FIELD(btnReply).Required();
  schema.VARNEX_FIELD(btnReplyText).Required();
  schema.VARNEX_FIELD(btnFollows);
  schema.VARNEX_FIELD(textSystemMsg).Required();
  schema.VARNEX_FIELD(guildIcon).Required();
}
VARNEX_COMPONENT(SNSTweetComponent);

void FollowList::AddInvitations(std::vector<Ptr<SNSTweetItem>>& rows,
                                const std::vector<Ptr<structure::RoomInfo>>& arenaRooms,
                                const std::vector<Ptr<structure::RoomInfo>>& customRooms,
                                const std::vector<Ptr<structure::RoomInfo>>& chatRooms) const {
  for (const auto& room : arenaRooms) {
    if (!room) continue;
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
  const auto shared = MakePtr<structure::TweetInfo>(tweet);
  return MakePtr<SNSTweetItem>(
      SNSTweetItem{.tweetId = tweet.id,
                   .userId = tweet.userId,
                   .date = tweet.date,
                   .name = TweetInfo_Extensions::Name(shared),
                   .iconNo = tweet.icon,
                   .official = tweet.official,
                   .content = TweetInfo_Extensions::Message(shared),
                   .hashTag = tweet.hashTag,
                   .replyButton = tweet.reply.empty(),
                   .OnFollowComplete =
                       [self = Ref(const_cast<FollowList*>(this))](const SNSTweetItem& item) {
                         if (self) self->OnFollowComplete(item);
                       },
                   .timeLineType = m_timeLineType});
}

Ptr<SNSTweetItem> FollowList::PostRow(const structure::GuildTweetInfo& tweet) const {
  const auto shared = MakePtr<structure::GuildTweetInfo>(tweet);
  return MakePtr<SNSTweetItem>(
      SNSTweetItem{.tweetId = tweet.seq,
                   .userId = tweet.userId,
                   .guildId = tweet.guildId,
                   .date = tweet.date,
                   .name = GuildTweetInfo_Extensions::Name(shared),
                   .iconNo = tweet.icon,
                   .official = tweet.official,
                   .content = GuildTweetInfo_Extensions::Message(shared),
                   .hashTag = {0},
                   .replyButton = tweet.reply.empty(),
                   .OnFollowComplete =
                       [self = Ref(const_cast<FollowList*>(this))](const SNSTweetItem& item) {
                         if (self) self->OnFollowComplete(item);
                       },
                   .timeLineType = m_timeLineType});
}

namespace {

Ptr<SNSTweetItem> ReplyRow(const SNSTweetItem& post, const Ptr<structure::TweetInfo::Reply>& reply,
                           bool isLast) {
  auto row = MakePtr<SNSTweetItem>(post);
  row->userId = reply->userId;
  row->date = reply->date;
  row->name = TweetInfo_Extensions::Name(reply);
  row->iconNo = reply->icon;
  row->official = reply->official;
  row->content = TweetInfo_Extensions::Message(reply);
  row->hashTag = reply->hashTag;
  row->replyButton = isLast;
  row->itemType = EItemType::Reply;
  return row;
}

Ptr<SNSTweetItem> ReplyRow(const SNSTweetItem& post,
                           const Ptr<structure::GuildTweetInfo::GuildTweetReply>& reply,
                           bool isLast) {
  auto row = MakePtr<SNSTweetItem>(post);
  row->userId = reply->userId;
  row->date = reply->date;
  row->name = GuildTweetInfo_Extensions::Name(reply);
  row->iconNo = reply->icon;
  row->official = reply->official;
  row->content = GuildTweetInfo_Extensions::Message(reply);
  row->hashTag = {};
  row->replyButton = isLast;
  row->itemType = EItemType::Reply;
  return row;
}

}  // namespace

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
    m_userJoinInfo = userJoinInfo;
  }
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
    if (tweet) posts.push_back(tweet);
  }
  std::ranges::stable_sort(posts, std::greater{}, &structure::GuildTweetInfo::date);
  for (const auto& tweet : posts) {
    std::erase_if(m_userJoinInfo, [&](const Ptr<structure::GuildUserJoinInfo>& join) {
      if (!join || join->last_join_date < tweet->date) return false;
      joined(join);
      return true;
    });
    const Ptr<SNSTweetItem> post = PostRow(*tweet);
    rows.push_back(post);
    auto replies = tweet->reply;
    std::ranges::stable_sort(replies, {}, &structure::GuildTweetInfo::GuildTweetReply::date);
    for (size_t i = 0; i < replies.size(); ++i) {
      if (replies[i]) rows.push_back(ReplyRow(*post, replies[i], i + 1 == replies.size()));
    }
  }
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
  for (int i = rows.Count() - 1; i >= 0; --i) {
    Ptr<SNSTweetItem>& row = rows.At(i);
    if (row->tweetId != threadId || row->itemType == EItemType::System) continue;
    rows.BeginUpdate();
    row->replyButton = false;
    rows.Insert(i + 1, std::move(reply));
    rows.EndUpdate();
    ScrollToAnim(i + 1, true);
    return;
  }
}

void FollowList::AddNewTweet(const structure::TweetInfo& tweet, bool isReply) {
  const Ptr<SNSTweetItem> post = PostRow(tweet);
  if (!isReply) return DataSource().Insert(0, post);
  if (tweet.reply.empty() || !tweet.reply.front()) return;
  InsertReply(tweet.id, ReplyRow(*post, tweet.reply.front(), true));
}

void FollowList::AddNewTweet(const structure::GuildTweetInfo& tweet, bool isReply) {
  const Ptr<SNSTweetItem> post = PostRow(tweet);
  if (!isReply) return DataSource().Insert(0, post);
  if (tweet.reply.empty() || !tweet.reply.front()) return;
  InsertReply(tweet.seq, ReplyRow(*post, tweet.reply.front(), true));
}

void FollowList::RemoveInviteItem(ETweetType aTweetType, int32_t aRoomId) {
  DataSource().RemoveAll([&](const Ptr<SNSTweetItem>& row) {
    return row->itemType == EItemType::InviteBattle && row->inviteType == aTweetType &&
           row->roomId == aRoomId;
  });
}

void FollowList::RemoveInviteItem(ETweetType aTweetType, int64_t aRoomId) {
  DataSource().RemoveAll([&](const Ptr<SNSTweetItem>& row) {
    return row->itemType == EItemType::InviteChat && row->inviteType == aTweetType &&
           row->chatRoomId == aRoomId;
  });
}

void FollowList::OnFollowComplete(const SNSTweetItem&) {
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
