/*
 * Takes the screens on the way into a rank match, the hero list, the deck figures and the deck
 * list, and compares what they show with figures worked out in the test from the same master data.
 * The first two tests open the hero list directly by a view command, the third builds a bare
 * figures panel from markup, and the last goes by taps from the battle menu to the waiting view.
 * That last one ends at MainViewArgs, the shared object in which the chosen hero and deck are
 * looked up.
 */
#include "outgame/battlemenu/rooms/rank_pickers.h"

#include <fmt/format.h>

#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/main_view_args.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Battle {
namespace {

class RankPickersTest : public HomeTest {};

TEST_F(RankPickersTest, HeroesThatThePlayerLacksAreListedLocked) {
  Do({"home", "view MenuRankHeroList", "seconds 1"});
  const std::string first = drive::Execute("tree MenuRankHeroList/Heroes/Content/Hero0");
  EXPECT_THAT(first, testing::HasSubstr("Hero0 [locked]"));
  EXPECT_THAT(first, testing::HasSubstr("Locked"));
}

// Each hero's bars are its level-1 figures against the mosts of HOME_HERO_PARAM_MAX: attack against
// param1, guard param2, life param3 and speed param5; param4 serves no bar.
TEST_F(RankPickersTest, EachHerosBarsAreItsFiguresAgainstTheirMosts) {
  Do({"home"});
  // Set before the view opens, so that the cells fill their bars from these values. The mosts all
  // differ, so a bar measured against a neighbour's entry gives another fill unless both reach the
  // cap; the tiny 0.01 of param4 would fill almost any bar at once.
  SetTunable("HOME_HERO_PARAM_MAX", {3, 5, 7, 0.01f, 11, 13});
  Do({"view MenuRankHeroList", "seconds 1"});
  const auto cells = FindComponents<Rank::HeroListPanelComponent>();
  // Without a cell the loop below would check nothing and the test would still pass.
  ASSERT_FALSE(cells.empty());
  for (const Rank::HeroListPanelComponent* cell : cells) {
    const auto figures = AcMasterDataUtility::GetHeroParam(cell->Item.record->Id());
    // A speed of 0 would leave the bar empty whatever it was divided by, so the speed check would
    // prove nothing.
    ASSERT_GT(figures.MoveSpeed, 0);
    const auto fill = [&](const char* bar) {
      return drive::RequireObject(fmt::format("{}/Figures/{}/Bar/Fill", cell->Object().Path(), bar))
          .RequireComponent<UiImage>()
          .FillAmount();
    };
    // A figure above its most gives a full bar and no more: 1.5 against 3 is 0.5, while 6 against
    // 3 is held at 1.
    const auto share = [](float figure, float most) { return std::min(figure / most, 1.0f); };
    EXPECT_FLOAT_EQ(fill("Attack"), share(figures.Attack, 3)) << cell->Object().Name();
    EXPECT_FLOAT_EQ(fill("Guard"), share(figures.Defence, 5)) << cell->Object().Name();
    EXPECT_FLOAT_EQ(fill("Life"), share(figures.Life, 7)) << cell->Object().Name();
    EXPECT_FLOAT_EQ(fill("Speed"), share(figures.MoveSpeed, 11)) << cell->Object().Name();
  }
}

// The hero's level-1 figures times each card's row at level 1, against the same with each card at
// the top level.
TEST_F(RankPickersTest, TheFiguresMultiplyTheHeroByTheCardsAtLevelOneAgainstTheTopLevel) {
  Do({"home"});
  // The decks must have arrived before the first of them is read below.
  Await(CacheData::ObservableUserData::GetDeck(true));
  std::string parts;
  for (const char* figure : {"Attack", "Guard", "Life", "Speed"}) {
    // Each pass adds a label and two pictures, for example Attack, AttackMin and AttackMax, which
    // are the names that the panel's fields refer to below. Doubled braces come out of fmt as
    // single ones.
    parts += fmt::format(
        "{{use: widgets/label, name: {0}, text: \" \"}}, {{name: {0}Min, use: "
        "widgets/picture}}, {{name: {0}Max, use: widgets/picture}}, ",
        figure);
  }
  SceneObject& made = Spawn(
      "canvas: 0\ncomponents: [{RankDeckParamPanel: {attack: Attack, imgAttackMin: AttackMin, "
      "imgAttackMax: AttackMax, guard: Guard, imgGuardMin: GuardMin, imgGuardMax: GuardMax, "
      "life: Life, imgLifeMin: LifeMin, imgLifeMax: LifeMax, speed: Speed, imgSpeedMin: "
      "SpeedMin, imgSpeedMax: SpeedMax}}]\nchildren: [" +
      parts + "]");
  auto& panel = *made.GetComponent<Rank::DeckParamPanel>();
  const int heroId = CacheData::ObservableUserData::User()->mainHeroId;
  const int cardId = CacheData::ObservableUserData::Deck().List().at(0)->card1;
  // SetData is given card ids alone, so the hero has to be in Item before it runs.
  panel.Item.heroId = heroId;
  panel.SetData(std::vector<int>{cardId});
  const auto rows = AcMasterDataCard::GetParamById(cardId);
  const auto hero = AcMasterDataUtility::GetHeroParam(heroId);
  // With a hero's attack of 2 and card rows of 1.5 at level 1 and 3 at the top level, the label
  // would read 3 and the bar would stand at 3 / 6 = 0.5.
  const float shown = hero.Attack * rows.at(1).Attack;
  const float top = hero.Attack * rows.at(AcMasterDataAll::GetCardLevelMax()).Attack;
  ASSERT_GT(shown, 0);
  EXPECT_EQ(made.FindChild("Attack")->GetComponent<UiText>()->Text(), Format("{0:0}", shown));
  // Speed is shown with two decimals, where attack is rounded to a whole number.
  EXPECT_EQ(made.FindChild("Speed")->GetComponent<UiText>()->Text(),
            Format("{0:0.00}", hero.MoveSpeed * rows.at(1).MoveSpeed));
  EXPECT_FLOAT_EQ(made.FindChild("AttackMin")->GetComponent<UiImage>()->FillAmount(), shown / top);
  // Every figure's two bars, each against its own figure at the top level.
  const auto& first = rows.at(1);
  const auto& last = rows.at(AcMasterDataAll::GetCardLevelMax());
  const struct {
    const char* part;
    float atFirst;
    float atTop;
  } bars[] = {{"Attack", hero.Attack * first.Attack, hero.Attack * last.Attack},
              {"Guard", hero.Defence * first.Defence, hero.Defence * last.Defence},
              {"Life", hero.Life * first.Life, hero.Life * last.Life},
              {"Speed", hero.MoveSpeed * first.MoveSpeed, hero.MoveSpeed * last.MoveSpeed}};
  for (const auto& [part, atFirst, atTop] : bars) {
    // A top figure of 0 would make the expected fill a division by zero.
    ASSERT_GT(atTop, 0) << part;
    // Both pictures of a figure are expected at the same fill, so Max is not simply a full bar.
    for (const char* end : {"Min", "Max"}) {
      const std::string bar = std::string(part) + end;
      EXPECT_FLOAT_EQ(made.FindChild(bar)->GetComponent<UiImage>()->FillAmount(),
                      std::min(atFirst / atTop, 1.0f))
          << bar;
    }
  }
}

// The battle menu's pick leads through the full chip slots, whose chips the warning shows, to the
// deck list, whose hero the hero list changes; the deck used then takes both into the match.
TEST_F(RankPickersTest, TheRankMatchTakesTheHeroAndDeckPickedFromTheBattleMenu) {
  Do({"home Ann", "standin grant 202", "standin grant 31", "standin grant 31", "standin grant 31",
      "standin grant 31", "tap ButtonBattle", "tap Close", "wait-scene Main 60", "seconds 5",
      "tap ButtonBattle", "wait MenuListView 30", "tap Rank/Buttons/Pick", "wait NoDataSlot 10",
      "tap NoDataSlot/Chips", "wait TimeRewardWindow 10"});
  EXPECT_THAT(drive::Execute("tree TimeRewardWindow/Frame/Body"), testing::HasSubstr("Slot3"));
  // The Chips button led aside to the reward window, so the pick is tapped anew and this time goes
  // on by Battle.
  Do({"key Escape", "tap Rank/Buttons/Pick", "wait NoDataSlot 10", "tap NoDataSlot/Battle",
      "wait MenuRankDeckList 20", "tap MenuRankDeckList/Hero/Change", "wait MenuRankHeroList 20",
      "tap \"Jotun Vale\""});
  // The tap went by the hero's name and this check goes by cell, so it holds only while Jotun Vale
  // stands first in the list.
  EXPECT_THAT(drive::Execute("tree MenuRankHeroList/Heroes/Content/Hero0"),
              testing::HasSubstr("Selected"));
  // Choosing a hero does not leave the list; the deck list comes back only by the back button.
  Do({"tap MenuCloseButtons/Deeper/ButtonBack", "wait MenuRankDeckList 20"});
  EXPECT_THAT(drive::Execute("tree MenuRankDeckList/Hero"),
              testing::HasSubstr("Name \"Jotun Vale\""));
  Do({"tap MenuRankDeckList/Decks/Content/Row1/Head/Use", "wait WaitingRankMatch 20"});
  const Main::Common::MainViewArgs& args = *Main::Common::MainViewArgs::Instance();
  const auto hero = AcMasterDataHero::GetById(args.HeroId);
  // Stops here if the id names no hero, as the next line dereferences the record.
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->Name(), "Jotun Vale");
  // Deck rows count from 0, so Row1 is index 1.
  EXPECT_EQ(args.DeckIndex, 1);
  EXPECT_EQ(args.VariationNo, 0);
}

}  // namespace
}  // namespace varnex::Main::Battle
