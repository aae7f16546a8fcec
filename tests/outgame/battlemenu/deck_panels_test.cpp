#include "data/card_level.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/main_view_args.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Battle::Common {
namespace {

using Main::CacheData::ObservableUserData;

class DeckPanelsTest : public HomeTest {
 protected:
  DeckPanelsTest() {
    Do({"home"});
    Await(ObservableUserData::GetCard(true));
    Await(ObservableUserData::GetDeck(true));
    Await(ObservableUserData::GetHero(true));
  }

  static void Open(Main::Common::BattleViewMode mode, int heroId = 0) {
    Main::Common::MainViewArgs& arguments = *Main::Common::MainViewArgs::Instance();
    arguments.BattleViewMode = mode;
    arguments.HeroId = heroId != 0 ? heroId : ObservableUserData::User()->mainHeroId;
    drive::Execute("view MenuDeckList");
    drive::Execute("wait MenuDeckList 20");
    StepSeconds(1);
  }
  static SceneObject& Row(int index) {
    return drive::RequireObject("MenuDeckList/Body/Decks/Content/Row" + std::to_string(index));
  }
};

TEST_F(DeckPanelsTest, TheLimitBreakFrameShowsOnlyForALimitBreak) {
  const int cardId = ObservableUserData::Deck().List().at(0)->card1;
  ObservableUserData::Card().Get(cardId)->limitBreak = 1;
  Open(Main::Common::BattleViewMode::ARENA);
  const SceneObject& first = *Row(0).FindChild("Cards/Card0/LimitBreak");
  EXPECT_TRUE(first.IsActiveSelf());
  EXPECT_EQ(first.GetComponentInChildren<UiText>()->Text(), "1");
  EXPECT_FALSE(Row(0).FindChild("Cards/Card1/LimitBreak")->IsActiveSelf());
  EXPECT_NE(Row(0).FindChild("Params/Attack/Value")->GetComponent<UiText>()->Text(), "0");
}

// The held cards' rows at their levels, added up and each figure times the hero's own level-1
// figure, of which the whole part shows; a bar is that sum against the tunable maximum. The
// defender's figures all differ. The list says what its figures add up, which the Cards tab's and
// the Decks list's differ from.
TEST_F(DeckPanelsTest, TheFiguresAddTheHeldCardsAtTheirLevelsTimesTheHero) {
  const int defender = MASTER_HERO_ID::TK_JT00;
  Open(Main::Common::BattleViewMode::ARENA, defender);
  EXPECT_THAT(drive::Execute("tree MenuDeckList/Body/Note"),
              testing::HasSubstr("at their levels, times your hero's"));
  LayoutChecks::ExpectWhole("MenuDeckList/Body/Note");
  if (const char* folder = std::getenv("VARNEX_SHOTS")) {
    Do({fmt::format("shot {}/battle_deck_list.png", folder)});
  }
  const structure::DeckInfo& deck = *ObservableUserData::Deck().List().at(0);
  AcMasterDataCard::CardParam sum;
  for (const int cardId : {deck.card1, deck.card2, deck.card3, deck.card4}) {
    const Ptr<structure::CardInfo> held = ObservableUserData::Card().Get(cardId);
    if (!held) continue;
    const auto row = AcMasterDataCard::GetParamById(cardId).at(CardLevelOf(*held).level);
    sum.Attack += row.Attack;
    sum.Defence += row.Defence;
    sum.Life += row.Life;
    sum.MoveSpeed += row.MoveSpeed;
  }
  const auto hero = AcMasterDataUtility::GetHeroParam(defender);
  ASSERT_NE(hero.Attack, hero.Defence);
  ASSERT_NE(hero.Defence, hero.Life);
  ASSERT_NE(hero.MoveSpeed, 1);
  const struct {
    const char* part;
    std::string shown;
  } figures[] = {{"Attack", std::to_string(static_cast<int>(sum.Attack * hero.Attack))},
                 {"Guard", std::to_string(static_cast<int>(sum.Defence * hero.Defence))},
                 {"Life", std::to_string(static_cast<int>(sum.Life * hero.Life))},
                 {"Speed", Format("{0:0.00}", sum.MoveSpeed * hero.MoveSpeed)}};
  ASSERT_GT(sum.Attack * hero.Attack, 0);
  ASSERT_GT(sum.Defence * hero.Defence, 0);
  for (const auto& [part, shown] : figures) {
    const std::string path = fmt::format("Params/{}/Value", part);
    EXPECT_EQ(Row(0).FindChild(path)->GetComponent<UiText>()->Text(), shown) << part;
  }
  // Each bar against its own most: attack param1, guard param2, life param3.
  const struct {
    const char* part;
    float figure;
    int param;
  } bars[] = {{"Attack", sum.Attack * hero.Attack, 1},
              {"Guard", sum.Defence * hero.Defence, 2},
              {"Life", sum.Life * hero.Life, 3}};
  for (const auto& [part, figure, param] : bars) {
    const std::string path = fmt::format("Params/{}/Bar/Min", part);
    EXPECT_FLOAT_EQ(Row(0).FindChild(path)->GetComponent<UiImage>()->FillAmount(),
                    std::min(figure / TunableOf({"HOME_DECK_PARAM_MAX", param}), 1.0f))
        << part;
  }
}

// The whole figures keep the whole part of the total, as the battle counts its hero's life, and the
// speed rounds to hundredths. The first card of the deck carries halves; the others add nothing;
// the hero's own figures are all 1.
TEST_F(DeckPanelsTest, TheWholeFiguresKeepTheWholePartOfTheTotal) {
  const int hero = MASTER_HERO_ID::AT_CG00;
  const structure::DeckInfo& deck = *ObservableUserData::Deck().List().at(0);
  AcMasterDataCard::List cards = AcMasterDataCard::GetList();
  for (auto& card : cards) {
    const bool isFirst = card->id == deck.card1;
    if (!isFirst && card->id != deck.card2 && card->id != deck.card3 && card->id != deck.card4) {
      continue;
    }
    auto halves = MakePtr<AcMasterDataCardRecord>(*card);
    halves->at_min = halves->at_max = isFirst ? 2.5f : 0;
    halves->def_min = halves->def_max = isFirst ? 4.5f : 0;
    halves->life_min = halves->life_max = isFirst ? 6.5f : 0;
    halves->mv_speed_min = halves->mv_speed_max = isFirst ? 0.125f : 0;
    card = halves;
  }
  AcMasterDataCard::Instance()->SetRecords(cards);
  const auto own = AcMasterDataUtility::GetHeroParam(hero);
  ASSERT_EQ(own.Attack, 1);
  ASSERT_EQ(own.Defence, 1);
  ASSERT_EQ(own.Life, 1);
  ASSERT_EQ(own.MoveSpeed, 1);
  ASSERT_TRUE(ObservableUserData::Card().Get(deck.card1));
  Open(Main::Common::BattleViewMode::ARENA, hero);
  const auto shown = [](const char* part) {
    return Row(0).FindChild(fmt::format("Params/{}/Value", part))->GetComponent<UiText>()->Text();
  };
  EXPECT_EQ(shown("Attack"), "2");
  EXPECT_EQ(shown("Guard"), "4");
  EXPECT_EQ(shown("Life"), "6");
  EXPECT_EQ(shown("Speed"), "0.13");
}

// Cards at level 7 give the deck totals whose fractions pass a half. The challenge's deck chooser
// shows the hero's attack, defence and life as the battle's status panel shows them once the battle
// runs, where the chooser showed one more of each.
TEST_F(DeckPanelsTest, TheChallengesDeckChooserShowsWhatTheBattleGivesTheHero) {
  Do({"standin card-level 7", "tap ButtonBattle", "wait NetworkError 10",
      "tap NetworkError/Frame/Body/Object/Close", "wait ButtonBattle 30", "tap ButtonBattle",
      "wait MenuListView 20", "tap Challenges", "wait MenuSingle 20",
      "tap MenuSingle/Body/Heroes/Content/Row0/Tile", "wait MenuSingleBoard 20",
      "tap MenuSingleBoard/Body/Holder/Board/Cell0/Challenge", "wait MenuSingleInfo 10",
      "tap Start", "wait MenuDeckList 10"});
  const auto text = [](const std::string& path) {
    return drive::ShownText(*drive::RequireObject(path).GetComponent<UiText>());
  };
  const std::string chooser = "MenuDeckList/Body/Decks/Content/Row0/Params/";
  const std::string shown[] = {text(chooser + "Attack/Value"), text(chooser + "Guard/Value"),
                               text(chooser + "Life/Value")};
  Do({"tap MenuDeckList/Body/Decks/Content/Row0/Head/Use", "wait MenuFriendDecks 10",
      "tap MenuFriendDecks/Body/Friends/Content/Row0/Head/Use",
      "tap MenuFriendDecks/Body/Friends/Content/Row1/Head/Use",
      "tap MenuFriendDecks/Body/Foot/Start", "wait-scene Game 60",
      "wait ChallengeStart(Clone)/Frame 60", "tap Start", "seconds 2"});
  EXPECT_EQ(text("Status/Attack/Value"), shown[0]);
  EXPECT_EQ(text("Status/Defence/Value"), shown[1]);
  EXPECT_EQ(text("Status/Life/Value"), shown[2]);
}

TEST_F(DeckPanelsTest, WithoutABattleModeAChoiceOnlyStoresTheDeck) {
  Open(Main::Common::BattleViewMode::NONE);
  Do({"tap MenuDeckList/Body/Decks/Content/Row1/Head/Use"});
  EXPECT_EQ(Main::Common::MainViewArgs::Instance()->DeckIndex, 1);
  EXPECT_EQ(View(), "MenuDeckList");
}

}  // namespace
}  // namespace varnex::Main::Battle::Common
