/*
 * Checks how a player picks whom to watch in a tournament: the order of the rows, which members
 * get a row and with what crowd level, and how the window stores the choice. The first fixture
 * calls Compare and BuildRows directly with a fixed clock. The second opens the real window, taps
 * its rows and reads the result from the WatchInfo of the shared CompeTopState. There SelectedWait
 * with a user id means that member, SelectedWait with id 0 means anyone, and Unselected means no
 * choice.
 */
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/tournaments/list/compe_watch_player_list.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_watch_select_player.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/common/competition.h"
#include "protocol/common/competition_battle.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/structure/user.h"
#include "support/master_data.h"

namespace varnex::Main::Competition {
namespace {

using common::BattleRank;
using common::CompeMemberProfile;

constexpr int kMe = 1;
// A fixed instant, passed to BuildRows and used to date the entries, so the ten-minute limit can
// be tested to the exact minute.
const DateTime kNow = DateTime::FromUnixSeconds(1'800'000'000);

class CompeWatchTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    // Listed after a battle entry within 10 minutes; crowd levels 1 and 2 from 5 and 8 watchers.
    SetTunable("COMPE_WATCH_PARAM", {1, 10, 5, 8});
    CacheData::ObservableUserData::SetUser(
        MakePtr<structure::User>(structure::User{.userId = kMe}));
  }

  static Ptr<CompeMemberProfile> Member(int userId, const std::string& name, BattleRank rank) {
    return MakePtr<CompeMemberProfile>(
        CompeMemberProfile{.userId = userId, .name = name, .battleRank = rank});
  }
  static CompeWatchPlayerItem Row(int userId, const std::string& name, BattleRank rank,
                                  bool selected = false) {
    return CompeWatchPlayerItem(Member(userId, name, rank), selected, 0);
  }
  static int UnixMinutesAgo(double minutes) {
    return Network::WebSocket::DateTimeExt::ToUnixTime(kNow.AddMinutes(-minutes));
  }
};

TEST_F(CompeWatchTest, TheChoiceComesFirstThenAnyoneThenRankNameAndId) {
  const CompeWatchPlayerItem anyone(false);
  // The lowly name and rank F are there so that only the selection can put this row first.
  const CompeWatchPlayerItem chosen = Row(9, "Zed", BattleRank::BATTLE_RANK_F, true);
  EXPECT_LT(CompeWatchPlayerList::Compare(chosen, anyone), 0);
  // Two selected rows tie, even when one stands for anyone and the other for a player.
  EXPECT_EQ(CompeWatchPlayerList::Compare(CompeWatchPlayerItem(true), chosen), 0);
  EXPECT_EQ(CompeWatchPlayerList::Compare(anyone, CompeWatchPlayerItem(false)), 0);
  // An unselected anyone row still precedes a player of rank S9.
  EXPECT_LT(CompeWatchPlayerList::Compare(anyone, Row(2, "Ann", BattleRank::BATTLE_RANK_S9)), 0);
  // The difference of the ranks, higher first.
  EXPECT_EQ(CompeWatchPlayerList::Compare(Row(2, "Ann", BattleRank::BATTLE_RANK_C),
                                          Row(3, "Bob", BattleRank::BATTLE_RANK_A)),
            2);
  // Equal ranks fall through to the name. Lower-case "ann" must precede "Bob", which a plain byte
  // comparison would reverse, and the ids 5 and 4 would also give the opposite order.
  EXPECT_LT(CompeWatchPlayerList::Compare(Row(5, "ann", BattleRank::BATTLE_RANK_C),
                                          Row(4, "Bob", BattleRank::BATTLE_RANK_C)),
            0);
  // With rank and name equal, the result is the difference of the ids, 4 - 7 = -3, so the lower id
  // comes first.
  EXPECT_EQ(CompeWatchPlayerList::Compare(Row(4, "Cid", BattleRank::BATTLE_RANK_C),
                                          Row(7, "Cid", BattleRank::BATTLE_RANK_C)),
            -3);
}

TEST_F(CompeWatchTest, ListsRecentPlayersWithTheirCrowd) {
  auto info = MakePtr<message::ResGetCompetitionInfo>();
  for (int id : {kMe, 2, 3, 4, 5, 6}) {
    info->memberList.push_back(Member(id, "P" + std::to_string(id), BattleRank::BATTLE_RANK_C));
  }
  CompeTopState state;
  state.Init(info, common::CompeUserStatus::STATUS_NONE);
  // A member is already chosen before the rows are built, so the row of user 3 must come out
  // selected and the anyone row must not.
  state.WatchInfo->State = ECompeWatchState::SelectedWait;
  state.WatchInfo->UserId = 3;
  message::ResGetCompeBattleAudience audience;
  // Pairs of user id and minutes since the entry. User 3 at nine minutes is still listed, user 4
  // at ten is not, and user 6 gets no entry at all.
  for (const auto& [id, minutes] : {std::pair{kMe, 1}, {2, 1}, {3, 9}, {4, 10}, {5, 2}}) {
    audience.entryInfoList.push_back(MakePtr<common::CompeBattleEntryInfo>(
        common::CompeBattleEntryInfo{id, UnixMinutesAgo(minutes)}));
  }
  // Pairs of user id and watchers, set around the thresholds: 4 gives level 0, 5 gives level 1 and
  // 8 gives level 2.
  for (const auto& [id, count] : {std::pair{2, 4}, {3, 5}, {5, 8}}) {
    audience.audienceList.push_back(
        MakePtr<common::CompeAudienceInfo>(common::CompeAudienceInfo{id, count}));
  }
  // The rows come back in member order behind the anyone row: the chosen user 3 stays after user
  // 2, so BuildRows does not itself apply the order of Compare.
  const auto rows = Windows::CompeWatchSelectPlayer::BuildRows(state, audience, kNow);
  // Anyone; not the player, not 4 (exactly ten minutes ago), not 6 (no entry).
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_FALSE(rows[0]->IsPlayer);
  EXPECT_FALSE(rows[0]->IsSelect);
  std::vector<std::tuple<int, int, bool>> members;
  for (size_t i = 1; i < rows.size(); ++i) {
    members.emplace_back(rows[i]->Profile->userId, rows[i]->CongestionIndex, rows[i]->IsSelect);
  }
  EXPECT_EQ(members,
            (std::vector<std::tuple<int, int, bool>>{{2, 0, false}, {3, 1, true}, {5, 2, false}}));
}

// A room without its screen: the window keeps the choice and asks no queue of it.
// Ann, signed in, and the players whom she may watch, whose rows ask the stand-in for their
// heroes' costumes.
class CompeWatchWindowTest : public WindowsTest {
 protected:
  CompeWatchWindowTest() {
    bob = client.SignUp("Bob");
    cid = client.SignUp("Cid");
    // Ann signs in last, after the other two accounts exist; her id is the one left out of the
    // rows.
    me = client.SignIn("Ann");
  }

  int me = 0;
  int bob = 0;
  int cid = 0;
};

TEST_F(CompeWatchWindowTest, ClosingStoresTheChoice) {
  auto info = MakePtr<message::ResGetCompetitionInfo>();
  auto audience = MakePtr<message::ResGetCompeBattleAudience>();
  // Show takes no clock from the test, so the entries are dated from the server's current time
  // instead of kNow.
  const int recent = Network::WebSocket::DateTimeExt::ToUnixTime(
      Network::WebSocket::ServerDateTime::Now().AddMinutes(-1));
  // The player's own entry is recent too but gets no row, so Row0 is anyone and Row1 is Bob.
  for (int id : {me, bob}) {
    info->memberList.push_back(MakePtr<CompeMemberProfile>(
        CompeMemberProfile{.userId = id, .name = "Bob", .battleRank = BattleRank::BATTLE_RANK_C}));
    audience->entryInfoList.push_back(
        MakePtr<common::CompeBattleEntryInfo>(common::CompeBattleEntryInfo{id, recent}));
  }
  auto state = MakePtr<CompeTopState>();
  state->Init(info, common::CompeUserStatus::STATUS_NONE);
  // Each opening uses the same state, so a choice stored by one closing is what the next opening
  // starts from.
  const auto show = [&] {
    Windows().Show<Windows::CompeWatchSelectPlayer>(
        Windows::CompeWatchSelectPlayerItem{.State = state, .Audience = audience});
    StepSeconds(0.5f);
  };
  show();
  // The state is read only after Close, the step that stores the choice.
  Do({"tap CompeWatchSelectPlayer/Players/Content/Row1/Player",
      "tap CompeWatchSelectPlayer/Close"});
  EXPECT_EQ(state->WatchInfo->State, ECompeWatchState::SelectedWait);
  EXPECT_EQ(state->WatchInfo->UserId, bob);
  EXPECT_FALSE(Windows().IsActiveWindow());

  // The choice comes first when the window opens again; switching it off clears it.
  show();
  // Bob is now in Row0 ahead of anyone, so this tap hits the selected row and switches it off.
  Do({"tap CompeWatchSelectPlayer/Players/Content/Row0/Player",
      "tap CompeWatchSelectPlayer/Close"});
  EXPECT_EQ(state->WatchInfo->State, ECompeWatchState::Unselected);
  EXPECT_EQ(state->WatchInfo->UserId, 0);
  show();
  // With no choice stored, the anyone row is back at Row0. Choosing it also leaves UserId at 0, so
  // State alone tells it from the cleared choice above.
  Do({"tap CompeWatchSelectPlayer/Players/Content/Row0/Anyone",
      "tap CompeWatchSelectPlayer/Close"});
  EXPECT_EQ(state->WatchInfo->State, ECompeWatchState::SelectedWait);
  EXPECT_EQ(state->WatchInfo->UserId, 0);
}

// Choosing a second member moves the choice; a crowd level without its picture keeps the last one.
TEST_F(CompeWatchWindowTest, ASecondChoiceMovesItAndAnUnknownCrowdKeepsThePicture) {
  auto info = MakePtr<message::ResGetCompetitionInfo>();
  auto audience = MakePtr<message::ResGetCompeBattleAudience>();
  const int recent = Network::WebSocket::DateTimeExt::ToUnixTime(
      Network::WebSocket::ServerDateTime::Now().AddMinutes(-1));
  for (int id : {me, bob, cid}) {
    info->memberList.push_back(MakePtr<CompeMemberProfile>(
        CompeMemberProfile{.userId = id, .name = "Bob", .battleRank = BattleRank::BATTLE_RANK_C}));
    audience->entryInfoList.push_back(
        MakePtr<common::CompeBattleEntryInfo>(common::CompeBattleEntryInfo{id, recent}));
  }
  auto state = MakePtr<CompeTopState>();
  state->Init(info, common::CompeUserStatus::STATUS_NONE);
  Windows().Show<Windows::CompeWatchSelectPlayer>(
      Windows::CompeWatchSelectPlayerItem{.State = state, .Audience = audience});
  StepSeconds(0.5f);
  // The window is left open, so the choice is read from the rows themselves and not from the
  // state.
  Do({"tap CompeWatchSelectPlayer/Players/Content/Row1/Player",
      "tap CompeWatchSelectPlayer/Players/Content/Row2/Player"});
  auto& list = *FindComponent<CompeWatchPlayerList>(Inactive::Include);
  std::vector<bool> chosen;
  // Rows keep their places while the window is open: the chosen one stays at index 2 and moves up
  // only at a later opening.
  for (const auto& row : list.DataSource()) chosen.push_back(row->IsSelect);
  EXPECT_EQ(chosen, (std::vector<bool>{false, false, true}));

  // Three pictures, for the levels 0 to 2.
  UiImage& crowd = *drive::RequireObject("CompeWatchSelectPlayer/Players/Content/Row1/Player/Crowd")
                        .GetComponent<UiImage>();
  // Keeps the current picture for comparison. It must not be null, or the equality check below
  // could pass with no picture at all.
  const Ptr<Texture> shown = crowd.Sprite();
  ASSERT_NE(shown, nullptr);
  // One past the last level that has a picture. The row's data is edited in place and UpdateItems
  // redraws it.
  list.DataSource().At(1)->CongestionIndex = 3;
  list.UpdateItems();
  StepSeconds(0.5f);
  EXPECT_EQ(crowd.Sprite(), shown);
  // A level with a picture does change the image, which shows that the redraw reaches this row and
  // that the unchanged picture above was no missed update.
  list.DataSource().At(1)->CongestionIndex = 2;
  list.UpdateItems();
  StepSeconds(0.5f);
  EXPECT_NE(crowd.Sprite(), shown);
}

}  // namespace
}  // namespace varnex::Main::Competition
