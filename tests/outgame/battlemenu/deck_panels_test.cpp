#include "data/card_level.h"
#include "data/observable_user_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/main_view_args.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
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

  static void Open(Main::Common::BattleViewMode mode) {
    Main::Common::MainViewArgs& arguments = *Main::Common::MainViewArgs::Instance();
    arguments.BattleViewMode = mode;
    arguments.HeroId = ObservableUserData::User()->mainHeroId;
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

// The held cards' rows at their levels, added up and times the hero's level-1 figures; a bar is
// that sum against the tunable maximum.
TEST_F(DeckPanelsTest, TheFiguresAddTheHeldCardsAtTheirLevelsTimesTheHero) {
  Open(Main::Common::BattleViewMode::ARENA);
  const structure::DeckInfo& deck = *ObservableUserData::Deck().List().at(0);
  float attack = 0;
  float life = 0;
  for (const int cardId : {deck.card1, deck.card2, deck.card3, deck.card4}) {
    const Ptr<structure::CardInfo> held = ObservableUserData::Card().Get(cardId);
    if (!held) continue;
    const auto row = AcMasterDataCard::GetParamById(cardId).at(CardLevelOf(*held).level);
    attack += row.Attack;
    life += row.Life;
  }
  const auto hero = AcMasterDataUtility::GetHeroParam(ObservableUserData::User()->mainHeroId);
  ASSERT_GT(attack * hero.Attack, 0);
  const auto text = [](const SceneObject& row, const char* path) {
    return row.FindChild(path)->GetComponent<UiText>()->Text();
  };
  EXPECT_EQ(text(Row(0), "Params/Attack/Value"), fmt::format("{:.0f}", attack * hero.Attack));
  EXPECT_EQ(text(Row(0), "Params/Life/Value"), fmt::format("{:.0f}", life * hero.Life));
  const float maximum = AcMasterDataAll::GetById("HOME_DECK_PARAM_MAX")->GetParamByIndex(0);
  EXPECT_FLOAT_EQ(Row(0).FindChild("Params/Attack/Bar/Min")->GetComponent<UiImage>()->FillAmount(),
                  std::min(attack * hero.Attack / maximum, 1.0f));
}

TEST_F(DeckPanelsTest, WithoutABattleModeAChoiceOnlyStoresTheDeck) {
  Open(Main::Common::BattleViewMode::NONE);
  Do({"tap MenuDeckList/Body/Decks/Content/Row1/Head/Use"});
  EXPECT_EQ(Main::Common::MainViewArgs::Instance()->DeckIndex, 1);
  EXPECT_EQ(View(), "MenuDeckList");
}

}  // namespace
}  // namespace varnex::Main::Battle::Common
