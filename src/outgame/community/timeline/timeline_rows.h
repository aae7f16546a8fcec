#pragma once

#include <functional>

#include "engine/ui/rect.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/list_views.h"
#include "outgame/windows/tweet_type.h"
#include "protocol/common/official_player.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiLayout;
class UiText;
}  // namespace varnex

// The rows of a timeline: invitations, posts with their replies, and a guild's member-joined lines.
namespace varnex::Main::Sns::Highlight {

// An invitation to a battle room, as the timeline lists it.
struct BattleRoomItem {
  int date = 0;
  int userId = 0;
  std::string userName;
  int userIcon = 0;
  common::OfficialPlayer official{};
  std::string userMessage;
  int inviteType = 0;
  int arenaType = 0;
  int arenaId = 0;
  int roomId = 0;
  Ref<UiButton> btnJump;
  bool isNeedPassword = false;
};

// An invitation to a lounge, as the timeline lists it.
struct ChatRoomItem {
  int date = 0;
  int userId = 0;
  std::string userName;
  int userIcon = 0;
  common::OfficialPlayer official{};
  std::string userMessage;
  int inviteType = 0;
  int chatType = 0;
  int64_t roomId = 0;
  std::string roomName;
  int serverId = 0;
  int hostUserId = 0;
  Ref<UiButton> btnJump;
  bool isNeedPassword = false;
};

// The timeline's cells of the two invitations. They keep their record and draw nothing of it.
class BattleRoomComponent final : public Common::FixedListPanelComponent<BattleRoomItem> {
 public:
  void SetData(const BattleRoomItem&) override {}
};

class ChatRoomComponent final : public Common::FixedListPanelComponent<ChatRoomItem> {
 public:
  void SetData(const ChatRoomItem&) override {}
};

}  // namespace varnex::Main::Sns::Highlight

namespace varnex::Main::Sns::Follow {

class TimeLineView;

enum class ETimeLineType : int32_t { General, Guild };

// Shared with the list, so that a cell may change what its row shows.
struct SNSTweetItem {
  enum class EItemType { Tweet, Reply, InviteBattle, System, InviteChat };

  bool IsMine() const;
  bool IsFollow() const;

  int64_t tweetId = 0;
  int userId = 0;
  int guildId = 0;
  int date = 0;
  std::string name;
  int iconNo = 0;
  common::OfficialPlayer official{};
  std::string content;
  std::vector<int> hashTag;
  // The last row of its thread carries the reply button.
  bool replyButton = false;
  std::function<void(const SNSTweetItem&)> OnFollowComplete;
  float Height = 0;
  Ptr<Highlight::BattleRoomItem> m_BattleRoom;
  Ptr<Highlight::ChatRoomItem> m_ChatRoom;
  Community::UserGuild::GuildIconItem guildIconItem;
  ETimeLineType timeLineType = ETimeLineType::General;
  EItemType itemType = EItemType::Tweet;
};

// One row in one of five layouts: post, reply, battle invitation, lounge invitation, system line.
class SNSTweetComponent final : public Common::CustomListViewItem<Ptr<SNSTweetItem>> {
 public:
  static void Describe(Schema<SNSTweetComponent>& schema);

  void OnCreate() override;
  void OnStart() override;
  void SetData(const Ptr<SNSTweetItem>& item) override;
  void UpdateFollowView();
  void OnFollowButton();

 private:
  // The author's date, face, official mark and name in the header of the row's layout.
  void ShowAuthor(bool isReply, int date, int iconNo, common::OfficialPlayer official,
                  const std::string& name);
  void OnReply();
  void JoinBattle(const Highlight::BattleRoomItem& room);
  void MoveToArenaRoom(const Highlight::BattleRoomItem& room) const;
  void RemoveFromTimeline(const Highlight::BattleRoomItem& room) const;

  Ref<UiLayout> m_verticalLayout;
  std::vector<Ref<SceneObject>> goTweetObjects;
  Ref<SceneObject> goSystemRoot;
  Ref<SceneObject> imgLeft00;
  Ref<SceneObject> imgHeader00;
  Ref<SceneObject> imgLeft01;
  Ref<SceneObject> imgHeader01;
  Ref<SceneObject> imgReply;
  Ref<SceneObject> imgLastReply;
  Ref<SceneObject> imgBattle;
  Ref<SceneObject> imgLounge;
  Ref<UiText> textDate0;
  Ref<UiImage> imgIcon0;
  Ref<UiImage> imgOfficial0;
  Ref<UiText> textName0;
  Ref<SceneObject> imgNotFollow0;
  Ref<UiText> textDate1;
  Ref<UiImage> imgIcon1;
  Ref<UiImage> imgOfficial1;
  Ref<UiText> textName1;
  Ref<SceneObject> imgNotFollow1;
  Ref<UiText> textComment;
  Ref<UiButton> btnReply;
  Ref<UiText> btnReplyText;
  std::vector<Ref<UiButton>> btnFollows;
  Ref<UiImage> followType;
  Ref<UiText> textSystemMsg;
  Ref<Community::UserGuild::GuildIconComponent> guildIcon;
  // The layout's margins as the scene sets them, and none for a system line.
  Insets defaultPadding;
  Insets emptyPadding;
};

class FollowList final : public Common::CustomListViewHeight<SNSTweetComponent, Ptr<SNSTweetItem>> {
 public:
  static void Describe(Schema<FollowList>& schema);

  void LoadPanelData(const std::vector<Ptr<structure::TweetInfo>>& tweetList,
                     const std::vector<Ptr<structure::RoomInfo>>& arenaRooms,
                     const std::vector<Ptr<structure::RoomInfo>>& customRooms,
                     const std::vector<Ptr<structure::RoomInfo>>& chatRooms, bool aIsFirstRequest);
  void LoadPanelData(const std::vector<Ptr<structure::GuildTweetInfo>>& tweetList,
                     const std::vector<Ptr<structure::RoomInfo>>& arenaRooms,
                     const std::vector<Ptr<structure::RoomInfo>>& customRooms,
                     const std::vector<Ptr<structure::RoomInfo>>& chatRooms,
                     const std::vector<Ptr<structure::GuildUserJoinInfo>>& userJoinInfo,
                     int guildIconId, int guildRankGrade, bool aIsFirstRequest,
                     bool aIsLastRequest);
  void AddNewTweet(const structure::TweetInfo& tweet, bool isReply);
  void AddNewTweet(const structure::GuildTweetInfo& tweet, bool isReply);
  // The overloads keep battle rooms (int32) and lounges (int64) apart.
  void RemoveInviteItem(ETweetType aTweetType, int32_t aRoomId);
  void RemoveInviteItem(ETweetType aTweetType, int64_t aRoomId);
  void OnFollowComplete(const SNSTweetItem& item);
  using CustomListView::SetData;

 private:
  void AddInvitations(std::vector<Ptr<SNSTweetItem>>& rows,
                      const std::vector<Ptr<structure::RoomInfo>>& arenaRooms,
                      const std::vector<Ptr<structure::RoomInfo>>& customRooms,
                      const std::vector<Ptr<structure::RoomInfo>>& chatRooms) const;
  Ptr<SNSTweetItem> PostRow(const structure::TweetInfo& tweet) const;
  Ptr<SNSTweetItem> PostRow(const structure::GuildTweetInfo& tweet) const;
  // A post's row as this list keeps it: the follow window's answer comes back to the list.
  Ptr<SNSTweetItem> ListedRow(SNSTweetItem row) const;
  void InsertReply(int64_t threadId, Ptr<SNSTweetItem> reply);

  ETimeLineType m_timeLineType = ETimeLineType::General;
  std::vector<Ptr<structure::GuildUserJoinInfo>> m_userJoinInfo;
};

// A post tag chip of the post input.
class SNSTweetTagComponent final : public Component {
 public:
  static void Describe(Schema<SNSTweetTagComponent>& schema);

  Ref<SceneObject> m_Root;
  Ref<UiButton> m_Button;
  Ref<UiText> m_Text;
  Ref<SceneObject> m_ImageColor;
  Ptr<const AcMasterDataExItemTweetTagRecord> Data;
  bool Enable = false;
};

}  // namespace varnex::Main::Sns::Follow
