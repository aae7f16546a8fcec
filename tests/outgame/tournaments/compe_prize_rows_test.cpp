#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/tournaments/list/compe_detail_view.h"
#include "outgame/tournaments/list/compe_prize_list.h"
#include "outgame/tournaments/list/compe_prize_winners_view.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition_battle.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionReward;
using common::CompetitionTeam;
using Kind = CompePrizeItem::ECompePrizeItemType;

// The sample table: basic 1 (everybody) and 2 (the winning team); top 3, 4, 5; role 6 to 9;
// personal 10; special 11.
class CompePrizeRowsTest : public testing::Test {
 public:
  void SetUp() override { LoadMasterData(); }

  static std::vector<Ptr<CompetitionReward>> Rewards(
      std::initializer_list<std::pair<int, int>> prizes) {
    std::vector<Ptr<CompetitionReward>> rewards;
    for (const auto& [id, index] : prizes) rewards.push_back(MakePtr<CompetitionReward>(id, index));
    return rewards;
  }
  static std::string Title(std::string_view key) {
    return AcMasterDataText::GetText(TEXT_ID_MAIN(key));
  }
  static Ptr<common::CompeMemberProfile> Member(int userId, CompetitionTeam team) {
    return MakePtr<common::CompeMemberProfile>(
        common::CompeMemberProfile{.userId = userId, .name = "P", .mainHeroId = 40, .team = team});
  }
};

TEST_F(CompePrizeRowsTest, TheDetailGroupsPrizesByKindInTheirOrder) {
  const auto rows =
      CompeDetailView::_createPrizeList(Rewards({{11, 0}, {5, 1}, {99, 0}, {3, 12}, {2, 1}}));
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0]->Title, Title("TX_COMPE_PRIZE_BASIC"));
  EXPECT_EQ(rows[1]->CompeRewardRecord->id, 2);
  EXPECT_EQ(rows[2]->Title, Title("TX_COMPE_PRIZE_TOP"));
  // Within a kind the tournament's order holds; a slot outside 0 to 9 gives no reward.
  EXPECT_EQ(rows[3]->CompeRewardRecord->id, 5);
  EXPECT_EQ(rows[4]->CompeRewardRecord->id, 3);
  EXPECT_EQ(rows[4]->SelectedReward->RewardId, 0);
  EXPECT_EQ(rows[5]->Type, Kind::Title);
  EXPECT_EQ(rows[5]->Title, Title("TX_COMPE_PRIZE_SPECIAL"));
  EXPECT_EQ(rows[6]->CompeRewardRecord->id, 11);
  for (const auto& row : rows) EXPECT_FALSE(row->Editable);
}

TEST_F(CompePrizeRowsTest, WinnersShowTheWinningTeamPlayersAndPrizesNobodyWon) {
  common::CompetitionRoom room{.rewardList =
                                   Rewards({{4, 0}, {99, 0}, {3, 0}, {1, 0}, {2, 0}, {10, 0}})};
  message::ResGetCompetitionResult result{.winTeam = CompetitionTeam::TEAM_NONE};
  const auto won = [&](int id, const Ptr<common::CompeMemberProfile>& member) {
    result.prizeWinnerList.push_back(MakePtr<common::CompePrizeWinner>(
        common::CompePrizeWinner{.reward = MakePtr<CompetitionReward>(id, 0), .member = member}));
  };
  won(4, Member(8, CompetitionTeam::TEAM_BLUE));
  won(4, Member(9, CompetitionTeam::TEAM_RED));
  won(10, Member(8, CompetitionTeam::TEAM_BLUE));

  const auto rows = CompePrizeWinnersView::BuildRows(room, &result);
  // Basic title, everybody, the team; top title, first place (by order) unwon, second place.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1]->WinnerName, Title("TX_COMPE_PRIZE_WINNER_ALL"));
  EXPECT_EQ(rows[1]->Type, Kind::Reward);
  // A draw: the winning team's prize went to nobody.
  EXPECT_EQ(rows[2]->Type, Kind::RewardNoWinner);
  EXPECT_EQ(rows[2]->WinnerName, "");
  result.winTeam = CompetitionTeam::TEAM_RED;
  const auto redWon = CompePrizeWinnersView::BuildRows(room, &result);
  EXPECT_EQ(redWon[2]->WinnerName, Title("TX_COMPE_PRIZE_WINNER_RED_TEAM"));
  EXPECT_EQ(redWon[2]->WinnerImagePath, Title("TX_COMPE_IMAGE_KEY_RED"));
  EXPECT_EQ(redWon[2]->Type, Kind::Reward);
  result.winTeam = CompetitionTeam::TEAM_NONE;
  EXPECT_EQ(rows[4]->CompeReward->id, 3);
  EXPECT_EQ(rows[4]->Type, Kind::RewardNoWinner);
  EXPECT_EQ(rows[4]->Profile, nullptr);
  // Of two winners of one prize the first is shown, and the row opens that player's profile.
  EXPECT_EQ(rows[5]->Type, Kind::Reward);
  ASSERT_NE(rows[5]->Profile, nullptr);
  EXPECT_EQ(rows[5]->Profile->userId, 8);
  EXPECT_EQ(rows[5]->Team, CompetitionTeam::TEAM_BLUE);

  EXPECT_TRUE(CompePrizeWinnersView::BuildRows(room, nullptr).empty());
  const common::CompetitionRoom personal{.rewardList = Rewards({{10, 0}})};
  EXPECT_TRUE(CompePrizeWinnersView::BuildRows(personal, &result).empty());
}

// A basic section whose prizes are for neither the winning team nor everybody keeps its title
// alone; within a section the prizes go by their order.
TEST_F(CompePrizeRowsTest, ABasicSectionOfOtherConditionsKeepsItsTitleAlone) {
  AddRows<AcMasterDataCompeReward>(
      "id,order,type,condition,name\n71,1,10,30,TX_COMPE_PRIZE_EACH_WIN\n"
      "72,9,20,0,TX_COMPE_PRIZE_EACH_WIN\n73,8,20,0,TX_COMPE_PRIZE_EACH_WIN");
  const common::CompetitionRoom room{.rewardList = Rewards({{71, 0}, {72, 0}, {73, 0}})};
  const message::ResGetCompetitionResult result{.winTeam = CompetitionTeam::TEAM_BLUE};
  const auto rows = CompePrizeWinnersView::BuildRows(room, &result);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->Title, Title("TX_COMPE_PRIZE_BASIC"));
  EXPECT_EQ(rows[1]->Title, Title("TX_COMPE_PRIZE_TOP"));
  EXPECT_EQ(rows[2]->CompeReward->id, 73);
  EXPECT_EQ(rows[3]->CompeReward->id, 72);
}

// Ann, signed in, and Bob, whose hero the winner's row asks the stand-in for.
class CompePrizeWinnerRowTest : public WindowsTest {
 protected:
  CompePrizeWinnerRowTest() {
    bob = client.SignUp("Bob");
    client.SignIn("Ann");
  }

  int bob = 0;
};

// A row drawn: a prize nobody won shows the no-winner mark and neither name nor team colour; a
// winner shows the name, the hero picture and the team's colour; the winning team's prize shows
// the team's key and no hero picture.
TEST_F(CompePrizeWinnerRowTest, ARowShowsItsWinnerOrTheNoWinnerMark) {
  SceneObject& root = Spawn(
      "canvas: 0\nsize: [1080, 1600]\nchildren:\n  - use: widgets/scroll\n    name: List\n"
      "    components: [CompePrizeWinnerList]\n    column: [{use: Compe/widgets/winner_row, "
      "name: Row}]\n");
  StepFrames(2);
  const common::CompetitionRoom room{.rewardList =
                                         CompePrizeRowsTest::Rewards({{2, 0}, {3, 0}, {4, 0}})};
  message::ResGetCompetitionResult result{.winTeam = CompetitionTeam::TEAM_BLUE};
  result.prizeWinnerList.push_back(MakePtr<common::CompePrizeWinner>(common::CompePrizeWinner{
      .reward = MakePtr<CompetitionReward>(4, 0),
      .member = CompePrizeRowsTest::Member(bob, CompetitionTeam::TEAM_RED)}));
  const auto rows = CompePrizeWinnersView::BuildRows(room, &result);
  root.GetComponentInChildren<CompePrizeWinnerList>()->SetData(rows);
  StepFrames(2);
  const auto shown = [](int row, const std::string& part) {
    return drive::FindObject(fmt::format("List/Content/Row{}/Prize/{}", row, part)) != nullptr;
  };
  std::map<int, int> rowOf;
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (rows[i]->CompeReward) rowOf[rows[i]->CompeReward->id] = i;
  }
  const int team = rowOf.at(2);
  EXPECT_TRUE(shown(team, "Faces/Key"));
  EXPECT_FALSE(shown(team, "Faces/Hero"));
  EXPECT_FALSE(shown(team, "Team"));
  EXPECT_FALSE(shown(team, "Body/None"));
  const int nobody = rowOf.at(3);
  EXPECT_TRUE(shown(nobody, "Body/None"));
  EXPECT_FALSE(shown(nobody, "Body/Winner"));
  EXPECT_FALSE(shown(nobody, "Team"));
  EXPECT_FALSE(shown(nobody, "Faces"));
  const int won = rowOf.at(4);
  EXPECT_TRUE(shown(won, "Body/Winner"));
  EXPECT_TRUE(shown(won, "Faces/Hero"));
  EXPECT_FALSE(shown(won, "Faces/Key"));
  EXPECT_FALSE(shown(won, "Body/None"));
  ASSERT_TRUE(shown(won, "Team"));
  EXPECT_EQ(drive::RequireObject(fmt::format("List/Content/Row{}/Prize/Team", won))
                .GetComponent<UiImage>()
                ->GetColor(),
            *ParseColor("#ff4f5e"));
  EXPECT_EQ(drive::RequireObject(fmt::format("List/Content/Row{}/Prize/Body/Winner/Name", won))
                .GetComponent<UiText>()
                ->Text(),
            "P");
}

}  // namespace
}  // namespace varnex::Main::Competition
