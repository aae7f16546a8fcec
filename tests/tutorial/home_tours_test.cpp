#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/ui/controls/scroll_view.h"
#include "masterdata/card/card_exp_table.h"
#include "outgame/collection/deckedit/deck_slots.h"
#include "outgame/home/widgets/pointer_triggers.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {
namespace {

using enum structure::TutorialId;
using Main::CacheData::ObservableUserData;

constexpr const char* kOk = "TutorialWindowMid(Clone)/Frame/Buttons/Ok";
constexpr const char* kFirstDeckCard = "DeckInfoPanel/CardListRoot/Card0";
constexpr const char* kDetailsButton = "CardEditWindow/CardInfo/ParamWindow/CardEditButton";
constexpr const char* kLevelUpButton =
    "MenuCardSpecRoot/InfoRoot00/InfoPanel/ButtonRoot/LvUPButton";

// A player at home, past everything but the tour under test, which plays as the home start would.
class HomeToursTest : public HomeTest {
 protected:
  HomeToursTest() { Do({"home"}); }

  void Play(structure::TutorialId id) {
    std::erase(AcGameStatus::Instance()->tutorials, static_cast<int>(id));
    m_tour = AcTutorialManager::Instance()->PlayTutorialAsObservable(id).Subscribe(
        [this](Unit) { m_ended = true; }, [this](const StreamError&) { m_failed = true; });
    StepSeconds(1);
  }

  void ReadWindows(int count) {
    for (int i = 0; i < count; ++i) Do({std::string("tap ") + kOk});
  }

  // The server's and the cache's, as the chip of the tutorial battle would.
  void GiveBattleExp(int points) {
    Do({fmt::format("standin battle-exp {}", points)});
    ObservableUserData::User()->battleExp += points;
  }

  static int FirstDeckCardLevel() {
    const int cardId = ObservableUserData::Deck().List().front()->card1;
    return AcMasterDataCardExp::GetLevelByExp(cardId, ObservableUserData::Card().Get(cardId)->exp);
  }

  bool m_ended = false;
  bool m_failed = false;
  Subscription m_tour;
};

TEST_F(HomeToursTest, TheLevelUpTourHoldsTheButtonForExactlyOneLevel) {
  GiveBattleExp(500);
  Play(TUTORIAL_ID_HOME_02_CARD_LEVEL_UP);
  ReadWindows(1);
  Do({"tap ButtonCard"});
  const int before = FirstDeckCardLevel();
  Do({std::string("tap ") + kFirstDeckCard, std::string("tap ") + kDetailsButton});
  // Held long enough for several levels, the charge still stops after one.
  Do({std::string("long-press 6 ") + kLevelUpButton});
  EXPECT_EQ(FirstDeckCardLevel(), before + 1);
  ReadWindows(4);
  Do({"tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose", "tap ButtonHome"});
  EXPECT_TRUE(m_ended);
  EXPECT_TRUE(AcTutorialManager::IsFinished(TUTORIAL_ID_HOME_02_CARD_LEVEL_UP));
  EXPECT_EQ(View(), "SNSMenu");
}

}  // namespace
}  // namespace varnex
