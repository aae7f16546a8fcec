#include "data/observable_user_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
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

TEST_F(DeckPanelsTest, WithoutABattleModeAChoiceOnlyStoresTheDeck) {
  Open(Main::Common::BattleViewMode::NONE);
  Do({"tap MenuDeckList/Body/Decks/Content/Row1/Head/Use"});
  EXPECT_EQ(Main::Common::MainViewArgs::Instance()->DeckIndex, 1);
  EXPECT_EQ(View(), "MenuDeckList");
}

}  // namespace
}  // namespace varnex::Main::Battle::Common
