#include "app/entry_point.h"
#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/analyze/analyze_views.h"
#include "outgame/home/main_view_args.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/score_totals.h"
#include "protocol/structure/score_totals.h"
#include "protocol/structure/tutorial.h"
#include "protocol/structure/user.h"
#include "support/battle/relay_end.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Account::Analyze {
namespace {

using Network::WebSocket::ObservableSocket;

// Fields not named here keep their defaults. The result is a shared object, so a test can still
// set a distance or a kill count on it afterwards.
Ptr<structure::BattleScoreTotal> Total(int heroId, int battles, int wins, int deaths) {
  return MakePtr<structure::BattleScoreTotal>(structure::BattleScoreTotal{
      .heroId = heroId, .battleCount = battles, .winCount = wins, .deathCount = deaths});
}

// Hero 0 stands for all heroes, so value 13 adds the deaths 1 + 4 = 5. A hero without a total,
// such as 99, gives zeros rather than an error. The distance 12.6 is shown as 13.
TEST(RecordValues, SumOneHeroOrAllAndRoundTheDistances) {
  auto first = Total(40, 3, 2, 1);
  first->movingDistance = 12.6f;
  const auto second = Total(41, 2, 0, 4);
  const std::vector totals{first, second};
  EXPECT_EQ(RecordValues(totals, 40).at(0), "3");
  EXPECT_EQ(RecordValues(totals, 40).at(11), "13");
  EXPECT_EQ(RecordValues(totals, 0).at(13), "5");
  EXPECT_EQ(RecordValues(totals, 99).at(0), "0");
}

class HeroReportTest : public testing::Test {
 protected:
  // The offline start comes first because the hero table is read right after it. The first four
  // heroes on display become the items.
  void SetUp() override {
    EntryPoint::StartOffline();
    for (const auto& hero : AcMasterDataHero::GetRecordListForDisplay()) {
      items.push_back({.hero = hero});
      if (items.size() == 4) break;
    }
  }
  // Reads the items in their present order, so after a sort the same index can name another hero.
  int IdAt(int i) const { return items.at(i).hero->Id(); }

  std::vector<HeroReportItem> items;
};

TEST_F(HeroReportTest, FiguresMarkEveryBestAndDeathsRankTheFewestFirst) {
  // Two wins in three battles; a hero with a total of no battles takes part with zeros.
  const std::vector totals{Total(IdAt(0), 3, 2, 3), Total(IdAt(1), 3, 2, 1),
                           Total(IdAt(2), 0, 0, 0)};
  InitData(items, totals, 0);
  // Both heroes won 2 of 3 battles, 66.67 percent, and a shared best is marked on both.
  EXPECT_NEAR(*items[0].data[0].values[HeroReportView::WIN], 66.67f, 0.01f);
  EXPECT_TRUE(items[0].data[0].bestFlags[HeroReportView::WIN]);
  EXPECT_TRUE(items[1].data[0].bestFlags[HeroReportView::WIN]);
  // A total of no battles gives a real 0, which is the best figure for deaths. The fourth hero has
  // no total at all, so its value is empty instead of 0.
  EXPECT_EQ(*items[2].data[0].values[HeroReportView::DEATH], 0);
  EXPECT_TRUE(items[2].data[0].bestFlags[HeroReportView::DEATH]);
  EXPECT_FALSE(items[3].data[0].values[HeroReportView::ACTIBITY].has_value());

  // The ids are taken before the sort, since IdAt follows the items as they move.
  const int none = IdAt(2);
  const int one = IdAt(1);
  // Deaths for each battle are 0 for the third hero, 1 / 3 for the second and 3 / 3 for the first.
  SortRecords(items, HeroReportView::DEATH, 0);
  EXPECT_EQ(items[0].hero->Id(), none);
  EXPECT_EQ(items[1].hero->Id(), one);
  // No total ranks last.
  EXPECT_FALSE(items[3].data[0].values[HeroReportView::DEATH].has_value());
}

// Equal figures go by the share of battles, then keep the list's order; no total ranks last.
TEST_F(HeroReportTest, TiesGoByTheShareOfBattlesThenByTheListsOrder) {
  // The fixture holds four heroes, and this ranking needs a fifth.
  items.push_back({.hero = AcMasterDataHero::GetRecordListForDisplay().at(4)});
  const std::vector totals{Total(IdAt(1), 2, 1, 0), Total(IdAt(2), 4, 2, 0),
                           Total(IdAt(3), 2, 1, 0), Total(IdAt(4), 1, 1, 0)};
  // Hero 4 won its only battle. Heroes 1, 2 and 3 each won half, so their shares of the 9 battles
  // decide: 4 / 9 puts hero 2 ahead, while 1 and 3 tie at 2 / 9 and keep the list's order. Hero 0
  // has no total. The order is written down before the sort, because IdAt changes with it.
  const std::vector order{IdAt(4), IdAt(2), IdAt(1), IdAt(3), IdAt(0)};
  InitData(items, totals, 0);
  EXPECT_NEAR(*items[2].data[0].values[HeroReportView::ACTIBITY], 44.44f, 0.01f);
  SortRecords(items, HeroReportView::WIN, 0);
  std::vector<int> ranked;
  for (const HeroReportItem& item : items) ranked.push_back(item.hero->Id());
  EXPECT_EQ(ranked, order);
  EXPECT_TRUE(items[0].data[0].bestFlags[HeroReportView::WIN]);
  EXPECT_FALSE(items[1].data[0].bestFlags[HeroReportView::WIN]);
}

TEST(ScoreTotals, TheStandInSumsReportedBattlesForLifeAndTheWeek) {
  SignedInClient client;
  const int me = AcGameStatus::Instance()->userId;
  const int hero = CacheData::ObservableUserData::User()->mainHeroId;
  // Two wins with two kills and team rank 1 each, which give the 4 kills and the 2 best player
  // counts expected below.
  for (const char* room : {"r1", "r2"}) {
    client.Command(
        fmt::format("room {} {} {}:{},b11:40,b12:40 b13:40,b14:40,b15:40", room, me, me, hero));
    EndRelayBattle(room, me);
    client.Ask(message::ReqFinishBattle{
        .roomId = room,
        .result = common::BattleResult::BATTLE_RESULT_WIN,
        .score = MakePtr<common::BattleScore>(common::BattleScore{.killCount = 2}),
        .teamRank = 1,
        .useHeroId = hero});
  }
  // Taken as seconds, this is 8 x 86400, or eight days: enough to move the first two battles out
  // of the recent week while the lifetime totals keep them.
  client.Command("step 691200");
  client.Command(fmt::format("room r3 {} {}:{},b11:40,b12:40 b13:40,b14:40,b15:40", me, me, hero));
  EndRelayBattle("r3", me, {.winner = 2});
  client.Ask(message::ReqFinishBattle{.roomId = "r3",
                                      .result = common::BattleResult::BATTLE_RESULT_LOSE,
                                      .score = MakePtr<common::BattleScore>(),
                                      .useHeroId = hero});
  // Both lists hold a single entry because all three battles used the same hero. Lifetime counts 3
  // battles, recent only the last one.
  const auto totals = client.Ask(message::ReqGetBattleScoreTotal{});
  ASSERT_EQ(totals->battleScoreTotals.size(), 1u);
  EXPECT_EQ(totals->battleScoreTotals[0]->battleCount, 3);
  EXPECT_EQ(totals->battleScoreTotals[0]->winCount, 2);
  EXPECT_EQ(totals->battleScoreTotals[0]->killCount, 4);
  EXPECT_EQ(totals->battleScoreTotals[0]->bestPlayerCount, 2);
  ASSERT_EQ(totals->battleScoreRecent.size(), 1u);
  EXPECT_EQ(totals->battleScoreRecent[0]->battleCount, 1);
}

}  // namespace
}  // namespace varnex::Main::Account::Analyze

namespace varnex::Main::Account::Analyze {
namespace {

class BattleRecordViewTest : public HomeTest {
 protected:
  // Options follow the heroes' display order, with "all heroes" after the last of them.
  static int Option() {
    return drive::RequireObject("BattleRecordView/Hero").RequireComponent<UiDropdown>().Value();
  }
  static std::string Battles() {
    return drive::Execute("tree BattleRecordView/Rows/Content/Row0/Value");
  }
  // Both heroes are set before the view opens, because it chooses its option from them on opening.
  // An id of 0 stands for no hero.
  void Open(int confirmedHero, int mainHero) {
    Common::MainViewArgs::Instance()->ConfirmHeroId = confirmedHero;
    CacheData::ObservableUserData::User()->mainHeroId = mainHero;
    Do({"view BattleRecordView", "seconds 1"});
  }
};

// The record opens on the hero last confirmed, else on the main hero, else on all heroes; a hero
// that the list does not show has its own record under the first option.
TEST_F(BattleRecordViewTest, TheRecordOpensOnTheConfirmedHeroThenTheMainHeroThenAll) {
  Do({"home"});
  const auto shown = AcMasterDataHero::GetRecordListForDisplay();
  const int first = shown.at(0)->Id();
  const int second = shown.at(1)->Id();
  constexpr int kUnlisted = 987654;
  auto& totals = CacheData::ObservableUserData::BattleScoreTotal();
  // Clearing first means that the figures below come from these three entries alone: 3 + 5 + 7 =
  // 15 for all heroes.
  totals.Clear();
  totals.SetLastUpdate(Network::WebSocket::ServerDateTime::Now());
  for (const auto& [hero, battles] : {std::pair{first, 3}, {second, 5}, {kUnlisted, 7}})
    totals.Add(Total(hero, battles, 0, 0));
  const int all = static_cast<int>(shown.size());
  // The last case tells the option from the record: the unlisted hero leaves the control on option
  // 0, yet the row shows its own 7 battles and not the 3 of the first hero.
  const struct {
    int confirmed, main, option;
    const char* battles;
  } opens[] = {
      {second, first, 1, "5"}, {0, first, 0, "3"}, {0, 0, all, "15"}, {kUnlisted, first, 0, "7"}};
  for (const auto& open : opens) {
    Open(open.confirmed, open.main);
    EXPECT_EQ(Option(), open.option) << open.confirmed << " " << open.main;
    EXPECT_EQ(Battles(), fmt::format("Value \"{}\"\n", open.battles));
    // Leaves the view, so that the next case opens it again and the choice is made afresh.
    Do({"key Escape"});
  }
}

class HeroReportViewTest : public HomeTest {};

// The recent toggle ranks by the last seven days: another hero leads, and one without a recent
// total shows dashes.
TEST_F(HeroReportViewTest, TheRecentToggleRanksTheRecentTotals) {
  Do({"home"});
  const auto shown = AcMasterDataHero::GetRecordListForDisplay();
  auto& life = CacheData::ObservableUserData::BattleScoreTotal();
  auto& recent = CacheData::ObservableUserData::BattleScoreRecent();
  for (auto* cache : {&life, &recent}) {
    cache->Clear();
    cache->SetLastUpdate(Network::WebSocket::ServerDateTime::Now());
  }
  // Over the lifetime the first hero leads with 2 of 3 battles won, and the other follows with 0
  // of 1. In the recent totals only the second hero appears, with 1 of 1, so the row below it
  // belongs to a hero without a total.
  life.Add(Total(shown[3]->Id(), 3, 2, 1));
  life.Add(Total(shown[5]->Id(), 1, 0, 0));
  recent.Add(Total(shown[5]->Id(), 1, 1, 0));
  // These lambdas query the tree on each call, so the same ones serve before and after the toggle.
  const auto leader = [] { return drive::Execute("tree HeroReportView/Head/Info/Hero"); };
  const auto row = [](int index) {
    return drive::Execute(fmt::format("tree HeroReportView/Body/Rows/Content/Row{}/Value1", index));
  };
  Do({"view HeroReportView", "seconds 1"});
  EXPECT_EQ(leader(), fmt::format("Hero \"{}\"\n", shown[3]->Name()));
  EXPECT_EQ(row(0), "Value1\n  Text \"66.67\"\n");
  EXPECT_EQ(row(1), "Value1\n  Text \"0.00\"\n");
  Do({"tap HeroReportView/Controls/Recent"});
  EXPECT_EQ(leader(), fmt::format("Hero \"{}\"\n", shown[5]->Name()));
  EXPECT_EQ(row(0), "Value1\n  Text \"100.00\"\n");
  EXPECT_EQ(row(1), "Value1\n  Text \"-\"\n");
}

// The figures show two decimals whose halves round away from zero: nine kills and five deaths in
// eight battles are 1.125 and 0.625 a battle.
TEST_F(HeroReportViewTest, TheFiguresRoundTheirHalvesUp) {
  Do({"home"});
  const auto shown = AcMasterDataHero::GetRecordListForDisplay();
  auto& life = CacheData::ObservableUserData::BattleScoreTotal();
  life.Clear();
  life.SetLastUpdate(Network::WebSocket::ServerDateTime::Now());
  // 9 / 8 and 5 / 8 are exact in binary, so both are true halves at the third decimal. Rounding
  // halves to even would give 1.12 and 0.62, and the test would notice.
  auto total = Total(shown[3]->Id(), 8, 1, 5);
  total->killCount = 9;
  life.Add(total);
  const auto value = [](int figure) {
    return drive::Execute(
        fmt::format("tree HeroReportView/Body/Rows/Content/Row0/Value{}", figure));
  };
  Do({"view HeroReportView", "seconds 1"});
  EXPECT_EQ(value(2), "Value2\n  Text \"1.13\"\n");
  EXPECT_EQ(value(3), "Value3\n  Text \"0.63\"\n");
}

// The first switch to the recent totals explains them once, and the window's OK marks it played.
TEST_F(HeroReportViewTest, TheRecentToggleExplainsItselfTheFirstTimeOnly) {
  constexpr auto kOk = "TutorialWindowFull(Clone)/Frame/Buttons/Ok";
  Do({"home"});
  // With its id removed from the list of tutorials, the explanation counts as not yet played,
  // whatever the account started with.
  std::erase(AcGameStatus::Instance()->tutorials,
             static_cast<int>(structure::TutorialId::TUTORIAL_ID_HOME_HERO_RANKING_RECENT));
  Do({"view HeroReportView", "seconds 1", "tap HeroReportView/Controls/Recent", "seconds 2"});
  ASSERT_NE(drive::FindObject(kOk), nullptr);
  Do({"standin commands", "tap " + std::string(kOk), "seconds 2"});
  EXPECT_THAT(drive::Execute("standin commands"), testing::HasSubstr("reqSetTutorial SUCCESS"));
  // The first pass switches back to the lifetime totals and the second to the recent ones again,
  // so the window is shown to stay away in both directions.
  for (int again = 0; again < 2; ++again) {
    Do({"tap HeroReportView/Controls/Recent", "seconds 2"});
    EXPECT_EQ(drive::FindObject(kOk), nullptr) << again;
  }
}

// Each hero's option wears its type's icon, the same for two heroes of one type; "all heroes" has
// none. The control shows the chosen option's icon.
TEST_F(BattleRecordViewTest, TheHeroChoiceShowsEachHerosTypeIcon) {
  Do({"home", "view BattleRecordView", "tap BattleRecordView/Hero"});
  const UiDropdown& heroes =
      drive::RequireObject("BattleRecordView/Hero").RequireComponent<UiDropdown>();
  const auto shown = AcMasterDataHero::GetRecordListForDisplay();
  ASSERT_EQ(heroes.Options().size(), shown.size() + 1);
  std::map<int, const Texture*> iconOfType;
  for (size_t i = 0; i < shown.size(); ++i) {
    const Texture* icon = heroes.ImageOf(static_cast<int>(i)).get();
    ASSERT_NE(icon, nullptr) << shown[i]->Name();
    // emplace keeps the first icon stored for a type and returns that entry, so a later hero of
    // the same type is compared with the first one's icon.
    EXPECT_EQ(iconOfType.emplace(shown[i]->hero_type, icon).first->second, icon);
  }
  EXPECT_GE(iconOfType.size(), 2u);
  // The option after the last hero is "all heroes", which has no image.
  EXPECT_EQ(heroes.ImageOf(static_cast<int>(shown.size())), nullptr);
  const std::string rows = drive::Execute("tree BattleRecordView/Hero/Popup/List/Content");
  EXPECT_THAT(rows, testing::HasSubstr("Option0 [tap]\n    Icon"));
  EXPECT_THAT(rows, testing::Not(
                        testing::HasSubstr(fmt::format("Option{} [tap]\n    Icon", shown.size()))));

  // The popup is still open from the tap at the start of the test.
  Do({"tap BattleRecordView/Hero/Popup/List/Content/Option1"});
  const auto* caption = drive::RequireObject("BattleRecordView/Hero/Icon").GetComponent<UiImage>();
  EXPECT_EQ(caption->Sprite(), heroes.ImageOf(1));
}

// The hero list opens on its chosen row, whether the view chose it or the player: with rows 96 high
// and 6.5 of them in sight (624), a row up to the fifth keeps the list at its top, a later row v
// scrolls it by (v + 3) x 96 - 624, so that two rows show below it.
TEST_F(BattleRecordViewTest, TheHeroListOpensOnItsChosenRow) {
  Do({"home"});
  const auto shown = AcMasterDataHero::GetRecordListForDisplay();
  // Fourteen heroes and the "all heroes" option make 15 rows, 1440 high. The list can then scroll
  // by 1440 - 624 = 816, just what row 12 needs below.
  ASSERT_GE(shown.size(), 14u);
  const auto list = [] {
    return drive::RequireObject("BattleRecordView/Hero").RequireComponent<UiDropdown>().List();
  };
  const auto openList = [&] {
    Do({"tap BattleRecordView/Hero"});
    return list()->Offset();
  };
  // Row 8 gives (8 + 3) x 96 - 624 = 432. The main hero is row 0, so this offset can only come
  // from the confirmed hero.
  Open(shown.at(8)->Id(), shown.at(0)->Id());
  EXPECT_FLOAT_EQ(openList(), 432);
  // Index 4 is the fifth row and stays at the top, although the formula alone would give 48; index
  // 5 gives 144. Each pass ends with the popup open, which the next pass needs for its pick.
  for (const auto [scrolled, pick, offset] :
       {std::tuple(0.0f, 3, 0.0f), {0.0f, 4, 0.0f}, {0.0f, 5, 144.0f}, {720.0f, 12, 816.0f}}) {
    // Brings the option into sight for the tap: at 720 the list shows 720 to 1344, and row 12 lies
    // at 1152 to 1248.
    list()->SetOffset(scrolled);
    Do({fmt::format("tap BattleRecordView/Hero/Popup/List/Content/Option{}", pick)});
    EXPECT_EQ(Option(), pick);
    EXPECT_FLOAT_EQ(openList(), offset) << pick;
  }
  // The last pass left the popup open, so it is closed before Escape leaves the view.
  list()->SetOffset(0);
  drive::RequireObject("BattleRecordView/Hero").RequireComponent<UiDropdown>().Close();
  Do({"key Escape"});
  // A fresh opening on row 6 gives (6 + 3) x 96 - 624 = 240, with nothing left over from the
  // offsets set before.
  Open(shown.at(6)->Id(), shown.at(0)->Id());
  EXPECT_FLOAT_EQ(openList(), 240);
}

}  // namespace
}  // namespace varnex::Main::Account::Analyze
