#include "outgame/community/timeline/timeline_view.h"

#include <fmt/format.h>

#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "engine/device/device.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/community/timeline/timeline_panels.h"
#include "outgame/community/timeline/timeline_rows.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/screen_requests.h"
#include "outgame/windows/profile_rows.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/guild.h"
#include "protocol/message/highlight.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/guild_timeline.h"
#include "protocol/structure/timeline.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using testing::HasSubstr;
using testing::Not;

struct LostPage {
  const char* name;
  std::string fault;  // Loses the first page of the follow timeline.
  std::string told;
};

const LostPage kLostPages[] = {
    {"Refused", "refuse reqGetTweet", "could not handle the request"},
    {"TimedOut", "unanswered reqGetTweet", "took too long to answer"},
};

class TimelineViewTest : public HomeTest, public testing::WithParamInterface<LostPage> {};

// The screen opens without its rows, and a pull from the top asks for them again.
TEST_P(TimelineViewTest, AFirstPageThatIsLostStillOpensTheTimeline) {
  const LostPage& lost = GetParam();
  Do({"home", "standin fault " + lost.fault, "wait TimeLine/Face 20", "tap TimeLine/Face",
      "wait NetworkError 60"});
  EXPECT_THAT(Do({"tree NetworkError"}), HasSubstr(lost.told));
  Do({"tap NetworkError/Close", "wait TimeLineView 10"});
  EXPECT_EQ(View(), "TimeLineView");
  EXPECT_EQ(Blocks(), 0);
  EXPECT_THAT(Do({"tree TimeLineView/Body/Follow"}), Not(HasSubstr("Suggestions")));
  Do({"standin fault " + lost.fault.substr(0, lost.fault.find(' ')) + " off",
      "swipe 0 -700 TimeLineView/Body/Follow/List",
      "wait TimeLineView/Body/Follow/Suggestions 10"});
}

class TimelineDatesTest : public HomeTest {};

// A post tells its age in days up to and including the seventh, and its date from the eighth day
// on, whatever the hour: the player posts, and looks again as the clock moves on.
TEST_F(TimelineDatesTest, APostShowsItsDaysForAWeekAndThenItsDate) {
  using Network::WebSocket::DateTimeExt;
  using Network::WebSocket::ServerDateTime;
  constexpr int kDay = 24 * 60 * 60;
  constexpr const char* kDate = "TimeLineView/Follow/List/Row0/Tweet/Card/Head/Texts/Date";
  Do({"home", "tap TimeLine/Face", "wait TimeLineView/Follow/Bar/Post 10",
      "tap TimeLineView/Follow/Bar/Post", "tap TweetInput/Text", "type A week from now",
      "tap TweetInput/Send", "wait TimeLineView/Follow/List/Row0 10"});
  const auto page = Await(Network::WebSocket::ObservableSocket::Request(message::ReqGetTweet{}));
  ASSERT_EQ(page->tweetInfo.size(), 1u);
  const int posted = page->tweetInfo[0]->date;
  const std::string date = DateTimeExt::Format09(ServerDateTime::FromUnixTime(posted));
  const struct {
    int age;
    std::string shown;
  } ages[] = {{7 * kDay, "7" + AcTextSetter::GetDayText()},
              {8 * kDay - 60, "7" + AcTextSetter::GetDayText()},
              {8 * kDay, date}};
  for (const auto& [age, shown] : ages) {
    SCOPED_TRACE(age);
    Do({fmt::format("standin clock hold {}", posted + age),
        "swipe 0 -700 TimeLineView/Body/Follow/List", "wait " + std::string(kDate) + " 10"});
    const auto shownDate = [] {
      return drive::ShownText(drive::RequireObject(kDate).RequireComponent<UiText>());
    };
    EXPECT_TRUE(StepUntil([&] { return shownDate() == shown; }, 5)) << shownDate();
  }
}

class GuildTimelineRoadTest : public HomeTest {};

// The guild top reached from the Battle tab opens its timeline over the home tab, once the home's
// own view is current, with the guild's tab chosen.
TEST_F(GuildTimelineRoadTest, AGuildTopOnAnotherTabOpensItsTimelineOverTheHome) {
  using Main::CacheData::ObservableUserData;
  using Main::Common::MainContentViewManager;
  Do({"home Ann"});
  Await(Network::WebSocket::ObservableSocket::Request(message::ReqCreateGuild{
      .guild = MakePtr<structure::Guild>(structure::Guild{
          .name = "Owls", .shortName = "OWL", .joinType = structure::Guild::JoinType::FREE})}));
  Await(ObservableUserData::GetGuildList());
  Do({"tap ButtonBattle", "wait MenuListView 60", "seconds 1"});
  std::vector<std::string> views;
  const Subscription watch =
      MainContentViewManager::Instance()->OnViewChangedAsObservable().Subscribe(
          [&](const auto& view) { views.push_back(view ? view->Object().Name() : ""); });
  Main::Common::OpenScreen(
      Main::Common::GuildTop{.guild = ObservableUserData::User()->guildList.at(0)});
  Do({"wait GuildTopView/Timeline 20", "tap GuildTopView/Timeline",
      "wait TimeLineView/Body/Guild 20"});
  EXPECT_THAT(views,
              testing::ElementsAre("MenuListView", "GuildTopView", "SNSMenu", "TimeLineView"));
  EXPECT_THAT(drive::Execute("tree TimeLineView/Body/Guild/Header"), HasSubstr("\"Owls\""));
  // A guild with no notice shows no empty bar for it, and the main guild's tag is as wide as its
  // word, not as its column.
  EXPECT_FALSE(drive::RequireObject("TimeLineView/Body/Guild").FindChild("Notice")->IsActiveSelf());
  SceneObject& texts = drive::RequireObject("TimeLineView/Body/Guild/Header/Texts");
  EXPECT_LT(UiRect::Of(*texts.FindDescendant("Main")).Size().x, UiRect::Of(texts).Size().x / 2);
}

class TimelineInvitesTest : public HomeTest {};

// A follow invitation whose room has gone leaves the summary with only the guilds' invitations,
// each once, and no mark on the follow tab.
TEST_F(TimelineInvitesTest, AGoneFollowInvitationLeavesTheGuildsInvitationsAlone) {
  Do({"home", "wait TimeLine/Face 20", "tap TimeLine/Face", "wait TimeLineView 20"});
  using structure::RoomInfo;
  const Ptr<message::ResGetHighlight>& summary = Main::CacheData::ObservableUserData::Highlight();
  ASSERT_TRUE(summary);
  summary->arenaRoom = {MakePtr<RoomInfo>(RoomInfo{.roomId = 5, .guildId = 0}),
                        MakePtr<RoomInfo>(RoomInfo{.roomId = 6, .guildId = 7})};
  summary->customRoom = {MakePtr<RoomInfo>(RoomInfo{.roomId = 8, .guildId = 7})};
  auto& view = *FindComponent<Main::Sns::Follow::TimeLineView>(Inactive::Include);
  view.RemoveFollowInvite(Main::Sns::ETweetType::InviteArena, int32_t{5});
  ASSERT_EQ(summary->arenaRoom.size(), 1u);
  EXPECT_EQ(summary->arenaRoom[0]->roomId, 6);
  EXPECT_EQ(summary->customRoom.size(), 1u);
}

class TimelineTabsTest : public HomeTest {
 protected:
  void SetUp() override {
    Do({"home", "wait TimeLine/Face 20", "tap TimeLine/Face", "wait TimeLineView 20"});
    summary = Data::Highlight();
    ASSERT_TRUE(summary);
    summary->arenaRoom.clear();
    summary->customRoom.clear();
    summary->tweetInfo.clear();
    summary->guildTweetInfo.clear();
    Data::SetJoinedChatRoom(MakePtr<message::ResCheckJoinedChatRoom>());
  }

  // The row as the screen builds it again when a view above it closes.
  std::vector<Main::Sns::Follow::TimeLineTabItem> Tabs() {
    FindComponent<Main::Sns::Follow::TimeLineView>(Inactive::Include)->BeforeDisplayOnBack(nullptr);
    return FindComponent<Main::Sns::Follow::TimeLineTabList>(Inactive::Include)->DataSource();
  }

  static Ptr<structure::Guild> MakeGuild(int id, const char* name,
                                         structure::Guild::JoinStatus status) {
    auto guild = MakePtr<structure::Guild>(structure::Guild{.guildId = id, .shortName = name});
    guild->joinStatus = status;
    return guild;
  }

  using Data = Main::CacheData::ObservableUserData;
  Ptr<message::ResGetHighlight> summary;
};

// Joined guilds fill the slots in list order; a guild only applied to takes none. A guild post
// is new only after the last look, an invitation hides the new mark, and a tournament room
// invites only from its rank on.
TEST_F(TimelineTabsTest, GuildsFillTheSlotsAndTheMarksFollowTheLooksAndTheRanks) {
  using structure::Guild;
  using structure::RoomInfo;
  Data::User()->guildList = {MakeGuild(1, "A", Guild::JoinStatus::JOINED),
                             MakeGuild(2, "B", Guild::JoinStatus::JOIN_REQUEST),
                             MakeGuild(3, "C", Guild::JoinStatus::JOINED)};
  auto tabs = Tabs();
  ASSERT_EQ(tabs.size(), 6u) << "the follow tab and five slots";
  EXPECT_EQ(tabs[1].name, "A");
  EXPECT_EQ(tabs[2].name, "C");
  EXPECT_TRUE(tabs[3].isLocked && tabs[5].isLocked && !tabs[2].isLocked);

  AcSave::SaveHomeValue(ESaveId::HomeLastCheckDateTimeLine, 100);
  AcSave::SaveHomeLastCheckDateGuildTimeLine(1, 200);
  summary->tweetInfo = {MakePtr<structure::TweetInfo>(structure::TweetInfo{
      .date = 90,
      .reply = {MakePtr<structure::TweetInfo::Reply>(structure::TweetInfo::Reply{.date = 101})}})};
  summary->guildTweetInfo = {
      MakePtr<structure::GuildTweetInfo>(structure::GuildTweetInfo{.guildId = 1, .date = 200})};
  tabs = Tabs();
  EXPECT_TRUE(tabs[0].isNew) << "a reply after the last look";
  EXPECT_FALSE(tabs[1].isNew) << "a post at the very time of the last look";
  summary->guildTweetInfo[0]->date = 201;
  EXPECT_TRUE(Tabs()[1].isNew);

  Data::User()->mostBattleRank = structure::BattleRank::BATTLE_RANK_D;
  summary->arenaRoom = {MakePtr<RoomInfo>(RoomInfo{.roomId = 5, .roomType = 2})};
  tabs = Tabs();
  EXPECT_FALSE(tabs[0].isInvite);
  EXPECT_TRUE(tabs[0].isNew);
  Data::User()->mostBattleRank = structure::BattleRank::BATTLE_RANK_C;
  tabs = Tabs();
  EXPECT_TRUE(tabs[0].isInvite);
  EXPECT_FALSE(tabs[0].isNew);

  Data::User()->mostBattleRank = structure::BattleRank::BATTLE_RANK_D;
  summary->customRoom = {MakePtr<RoomInfo>(RoomInfo{.roomId = 6, .guildId = 3})};
  Data::JoinedChatRoom()->invitedInfoList = {MakePtr<message::ResCheckJoinedChatRoom::InviteInfo>(
      message::ResCheckJoinedChatRoom::InviteInfo{.roomId = 9, .inviteGuildId = 3})};
  tabs = Tabs();
  EXPECT_TRUE(tabs[2].isInvite && tabs[2].isInviteLounge);
  const std::string drawn = Do({"tree TimeLineView/Body/Tabs/Tab2"});
  EXPECT_THAT(drawn, HasSubstr("Invite"));
  EXPECT_THAT(drawn, Not(HasSubstr("Lounge"))) << "a battle invitation hides the lounge's";
}

// The tab of the followed players says "Following" at its full size with room on either side,
// beside five guild slots, each with a short name of the longest the guild form takes.
TEST_F(TimelineTabsTest, TheFollowedPlayersTabHoldsItsWordWithRoomBeside) {
  constexpr float kRoom = 16;
  using structure::Guild;
  Data::User()->guildList = {MakeGuild(1, "MMMM", Guild::JoinStatus::JOINED),
                             MakeGuild(2, "WWWW", Guild::JoinStatus::JOINED)};
  Tabs();
  Do({"frames 2"});
  for (const char* tab : {"Tabs/Tab0", "Tabs/Tab1", "Tabs/Tab2"}) {
    SceneObject& cell = drive::RequireObject(std::string("TimeLineView/Body/") + tab);
    auto& label = drive::RequireObject(cell.Path() + "/Label").RequireComponent<UiText>();
    EXPECT_LE(label.PreferredWidth() + 2 * kRoom, UiRect::Of(cell).Width())
        << drive::ShownText(label);
  }
}

// A slot without a guild shows a locked guild's mark, without a caption, and takes only its room,
// so that a player in no guild sees "Following" and five locked guild slots, not five tabs of one
// name nor five bare padlocks; a tap says what a slot is for. A guild's tab shows its own name.
TEST_F(TimelineTabsTest, AnEmptyGuildSlotIsALockedGuildMarkThatSaysAtATapWhatItIsFor) {
  using structure::Guild;
  Data::User()->guildList = {MakeGuild(1, "MMMM", Guild::JoinStatus::JOINED)};
  Tabs();
  Do({"frames 2"});
  const std::string guildTab = Do({"tree TimeLineView/Body/Tabs/Tab1"});
  EXPECT_THAT(guildTab, HasSubstr("MMMM"));
  const float guildWidth = UiRect::Of(drive::RequireObject("TimeLineView/Body/Tabs/Tab1")).Width();
  for (const char* slot : {"Tab2", "Tab5"}) {
    SceneObject& cell = drive::RequireObject(std::string("TimeLineView/Body/Tabs/") + slot);
    SceneObject& lock = drive::RequireObject(cell.Path() + "/Lock");
    ASSERT_TRUE(lock.IsActive()) << slot;
    EXPECT_TRUE(drive::RequireObject(cell.Path() + "/Lock/Emblem").IsActive()) << slot;
    EXPECT_LE(UiRect::Of(lock).Height(), UiRect::Of(cell).Height()) << slot;
    EXPECT_EQ(
        drive::ShownText(drive::RequireObject(cell.Path() + "/Label").RequireComponent<UiText>()),
        "")
        << slot;
    EXPECT_LE(UiRect::Of(lock).Width(), UiRect::Of(cell).Width()) << slot;
    EXPECT_LT(UiRect::Of(cell).Width(), guildWidth) << slot;
  }
  Do({"tap TimeLineView/Body/Tabs/Tab3", "frames 2"});
  EXPECT_THAT(Device::CurrentToast().value_or(""), HasSubstr("Join one, and its posts show here"));
}

// Looking on at an empty timeline suggests nobody, not even the players an earlier visit did.
TEST_F(TimelineTabsTest, AnEmptyTimelineLookedOnShowsNoSuggestions) {
  auto& panel = *FindComponent<Main::Sns::Follow::FollowPanel>(Inactive::Include);
  auto& suggestions =
      *panel.GetComponentInChildren<Main::Community::RecommendList>(Inactive::Include);
  suggestions.SetDataSource({{.type = 1, .profile = MakePtr<structure::Profile>()}});
  Main::Common::MainViewArgs::Instance()->TimeLineViewMode = true;
  Await(panel.ReloadTweet(true));
  EXPECT_TRUE(suggestions.Object().IsActive());
  EXPECT_TRUE(suggestions.DataSource().empty());
  Main::Common::MainViewArgs::Instance()->TimeLineViewMode = false;
}

// Invitations lead a first follow page, each reply goes under its post and only a thread's last
// row offers a reply; a guild page places its members' joins among the posts by date, and the
// joins older than every post only once the last page is in.
TEST_F(TimelineTabsTest, RowsComeInTheirOrderAndJoinsWaitForTheLastPage) {
  using Main::Sns::Follow::FollowList;
  using structure::RoomInfo;
  using structure::TweetInfo;
  const auto kinds = [](FollowList& list) {
    std::string text;
    for (const auto& row : list.DataSource().Items()) {
      text += fmt::format("{}{}{} ", static_cast<int>(row->itemType), row->date,
                          row->replyButton ? "r" : "");
    }
    return text;
  };
  const auto room = [](int id, int type) {
    return MakePtr<RoomInfo>(RoomInfo{.roomId = id, .roomType = type});
  };
  const auto post = [](int64_t id, int date) {
    return MakePtr<TweetInfo>(TweetInfo{.id = id, .date = date});
  };
  const auto reply = [](int64_t id, int date) {
    return MakePtr<TweetInfo::Reply>(TweetInfo::Reply{.id = id, .date = date});
  };
  auto& follow = *FindComponent<Main::Sns::Follow::FollowPanel>(Inactive::Include)
                      ->GetComponentInChildren<FollowList>(Inactive::Include);
  std::vector<Ptr<TweetInfo>> posts = {post(1, 30), post(2, 20), post(3, 10)};
  posts[1]->reply = {reply(4, 21), reply(5, 22)};
  follow.LoadPanelData(posts, {room(7, 0), room(8, 1)}, {room(9, 0)}, {room(10, 0)}, true);
  EXPECT_EQ(kinds(follow), "20 20 20 40 030r 020 121 122r 010r ");

  using structure::GuildTweetInfo;
  using structure::GuildUserJoinInfo;
  auto& guild = *FindComponent<Main::Sns::Follow::GuildTimeLinePanel>(Inactive::Include)
                     ->GetComponentInChildren<FollowList>(Inactive::Include);
  const auto guildPost = [](int64_t seq, int date) {
    return MakePtr<GuildTweetInfo>(GuildTweetInfo{.seq = seq, .date = date});
  };
  const auto joined = [](int date) {
    return MakePtr<GuildUserJoinInfo>(GuildUserJoinInfo{.userId = date, .last_join_date = date});
  };
  guild.LoadPanelData({guildPost(1, 100), guildPost(2, 300), guildPost(3, 200)}, {}, {}, {},
                      {joined(250), joined(50)}, 0, 0, true, false);
  EXPECT_EQ(kinds(guild), "0300r 3250 0200r 0100r ");
  guild.LoadPanelData({guildPost(4, 90)}, {}, {}, {}, {}, 0, 0, false, true);
  EXPECT_EQ(kinds(guild), "0300r 3250 0200r 0100r 090r 350 ");
}

// A post shows its known tags after its message, one blank before each; a thread's replies stand
// on its line, which ends at the last reply, the only one that offers a reply. A mutual follow
// marks the author.
TEST_F(TimelineTabsTest, APostsTagsFollowItsMessageAndTheThreadEndsAtItsLastReply) {
  using structure::TweetInfo;
  constexpr int kStranger = 900001;
  constexpr int kFriend = 900002;
  Data::FollowId().Add(kStranger);
  Data::FollowId().Add(kFriend);
  Data::FollowerId().Add(kFriend);
  auto post = MakePtr<TweetInfo>(
      TweetInfo{.id = 1, .userId = kStranger, .date = 30, .message = "Up for a match?"});
  post->hashTag = {3, 0, 99};
  const auto reply = [](int64_t id, int userId, const char* text) {
    return MakePtr<TweetInfo::Reply>(
        TweetInfo::Reply{.userId = userId, .id = id, .date = 31, .message = text});
  };
  post->reply = {reply(2, kFriend, "Count me in."), reply(3, kStranger, "See you there.")};
  auto& follow = *FindComponent<Main::Sns::Follow::FollowPanel>(Inactive::Include)
                      ->GetComponentInChildren<Main::Sns::Follow::FollowList>(Inactive::Include);
  follow.LoadPanelData({post}, {}, {}, {}, true);
  Do({"frames 3"});
  const auto row = [this](int index) { return Do({fmt::format("tree Follow/List/Row{}", index)}); };
  const std::string first = row(0);
  EXPECT_THAT(first, HasSubstr("Message \"Up for a match? #Guild\""));
  EXPECT_THAT(first, Not(HasSubstr("Reply "))) << "a post with replies is answered from its last";
  EXPECT_THAT(first, Not(HasSubstr("Thread")));
  EXPECT_THAT(first, Not(HasSubstr("Mutual"))) << "followed, but not following back";
  const std::string middle = row(1);
  EXPECT_THAT(middle, HasSubstr("Line"));
  EXPECT_THAT(middle, Not(HasSubstr("End")));
  EXPECT_THAT(middle, Not(HasSubstr("Reply ")));
  EXPECT_THAT(middle, HasSubstr("Mutual"));
  const std::string last = row(2);
  EXPECT_THAT(last, HasSubstr("End"));
  EXPECT_THAT(last, Not(HasSubstr("Line")));
  EXPECT_THAT(last, HasSubstr("Reply [tap]"));
}

// One tap on an arena invitation's Join by a player of these ranks.
struct RankedJoin {
  const char* name;
  int arenaType;  // 0 ranked, 1 casual
  int arenaId;
  structure::BattleRank best;
  structure::BattleRank now;
  const char* refusal;  // none when the player goes on to the room
};

using structure::BattleRank;

// The casual arenas of the sample tables: 1 for teams of three, 2 for teams of two, which open at
// the best ranks E and D. The season below limits ranked rooms from rank C on.
const RankedJoin kRankedJoins[] = {
    {"CasualBelowItsRank", 1, 1, BattleRank::BATTLE_RANK_F, BattleRank::BATTLE_RANK_F,
     "The casual arena opens at a higher best rank."},
    {"CasualAtItsRank", 1, 1, BattleRank::BATTLE_RANK_E, BattleRank::BATTLE_RANK_F, nullptr},
    {"TwoOnTwoBelowItsRank", 1, 2, BattleRank::BATTLE_RANK_E, BattleRank::BATTLE_RANK_E,
     "The two-player casual arena opens at a higher best rank."},
    {"TwoOnTwoAtItsRank", 1, 2, BattleRank::BATTLE_RANK_D, BattleRank::BATTLE_RANK_F, nullptr},
    {"RankedAtTheSeasonsLimit", 0, 0, BattleRank::BATTLE_RANK_C, BattleRank::BATTLE_RANK_C,
     "Rooms are not open to your rank at the moment."},
    {"RankedBelowTheSeasonsLimit", 0, 0, BattleRank::BATTLE_RANK_S1, BattleRank::BATTLE_RANK_D,
     nullptr},
};

class ArenaInvitationTest : public TimelineTabsTest,
                            public testing::WithParamInterface<RankedJoin> {};

// A casual room lets in a player whose best rank has reached its arena's, a ranked room one whose
// present rank the season lets match as a team; anyone else is told why and stays.
TEST_P(ArenaInvitationTest, AnArenaInvitationLetsInTheRanksThatItsArenaIsOpenTo) {
  const RankedJoin& join = GetParam();
  SetRows<AcMasterDataSeason>(
      "id,start00,start01,end00,end01,end02,team_matching_limit,team_matching_limit_param,team_"
      "matching_limit_team\n1,2020-01-01,2199-12-01,2199-12-20,2199-12-21,2199-12-31,1,3,1");
  Data::User()->mostBattleRank = join.best;
  Data::User()->battleRank = join.now;
  auto& follow = *FindComponent<Main::Sns::Follow::FollowPanel>(Inactive::Include)
                      ->GetComponentInChildren<Main::Sns::Follow::FollowList>(Inactive::Include);
  follow.LoadPanelData({},
                       {MakePtr<structure::RoomInfo>(structure::RoomInfo{.userId = 900001,
                                                                         .userName = "Bob",
                                                                         .userMessage = "Come",
                                                                         .roomId = 4321,
                                                                         .roomType = join.arenaType,
                                                                         .arenaId = join.arenaId})},
                       {}, {}, true);
  Do({"frames 3", "tap Follow/List/Row0/Reply", "seconds 2"});
  if (join.refusal) {
    EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr(join.refusal));
    EXPECT_EQ(View(), "TimeLineView");
  } else {
    Do({"wait MenuInputRoomId 20"});
    EXPECT_THAT(Do({"tree MenuInputRoomId/Digits"}), testing::ContainsRegex("4.*3.*2.*1"));
  }
}

INSTANTIATE_TEST_SUITE_P(Ranks, ArenaInvitationTest, testing::ValuesIn(kRankedJoins),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Pages, TimelineViewTest, testing::ValuesIn(kLostPages),
                         [](const auto& info) { return std::string(info.param.name); });

// The filter list opens on its chosen row: with rows 96 high and 6.5 of them in sight (624), a row
// up to the fifth keeps the list at its top, a later one scrolls it by (v + 3) x 96 - 624, as far
// as its eight rows go (144), wherever the player had left it.
TEST_F(TimelineTabsTest, TheFilterListOpensOnItsChosenRow) {
  const std::string filter = "TimeLineView/Follow/Bar/Filter";
  const auto dropDown = [&]() -> UiDropdown& {
    return drive::RequireObject(filter).RequireComponent<UiDropdown>();
  };
  Do({"tap " + filter});
  ASSERT_EQ(dropDown().Options().size(), 8u);
  for (const auto [scrolled, pick, offset] :
       {std::tuple(0.0f, 5, 144.0f), {144.0f, 4, 0.0f}, {144.0f, 7, 144.0f}, {144.0f, 1, 0.0f}}) {
    dropDown().List()->SetOffset(scrolled);
    Do({fmt::format("tap {}/Popup/List/Content/Option{}", filter, pick)});
    EXPECT_EQ(dropDown().Value(), pick);
    Do({"tap " + filter});
    EXPECT_FLOAT_EQ(dropDown().List()->Offset(), offset) << pick;
  }
}

}  // namespace
}  // namespace varnex
