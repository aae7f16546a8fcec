#include <string>
#include <vector>

#include "app/game_status.h"
#include "drive/driver.h"
#include "engine/base/files.h"
#include "protocol/structure/tutorial.h"
#include "support/home_test.h"

namespace varnex::Main {
namespace {

using enum structure::TutorialId;

constexpr const char* kCard = "TutorialWindowFull(Clone)";
const std::string kOk = std::string(kCard) + "/Frame/Buttons/Ok";
constexpr const char* kCardList =
    "MenuCard/SceneObject/BodyWindow/CardRoot/ListView/ScrollRect/ViewPort/Content";
constexpr const char* kCardButtons = "MenuCardSpecRoot/InfoRoot00/InfoPanel/ButtonRoot";
// The card detail of a UR card, levelled to its cap and broken, which brings its
// first-visit card.
const std::vector<std::string> kToLimitBreak = {
    "tap ButtonCard",
    fmt::format("wait {}/DeckInfoPanel/DeckInfoPanel/CardListRoot 20", kCardList),
    "tap MenuCard/SceneObject/TitleBar/Filter",
    "wait CardFilter/Frame/Body/Scroll/Content/Rarity/Values/Rare4/Toggle",
    "tap CardFilter/Frame/Body/Scroll/Content/Rarity/Values/Rare4/Toggle",
    "tap CardFilter/Frame/Body/Buttons/Submit",
    fmt::format("tap {}/{{card 400001}}", kCardList),
    fmt::format("tap {}/CardEditWindow/CardEditButton", kCardList),
    fmt::format("wait {}/LvUPMaxButton 10", kCardButtons),
    "seconds 1",
    fmt::format("tap {}/LvUPMaxButton", kCardButtons),
    "wait ConfirmDialog 5",
    "tap ConfirmDialog/Ok",
    fmt::format("wait {}/LimitBreakButton 30", kCardButtons),
    fmt::format("tap {}/LimitBreakButton", kCardButtons)};
// Ann, at a rank that opens every screen and with a card to level and break, back at the home with
// every tutorial seen.
class BackKeyTest : public HomeTest {
 protected:
  BackKeyTest() {
    Launch({{.profile = m_profile.Location()}});
    Do({"home Ann", "standin rank 5", "standin card 400001 15", "standin battle-exp 200000"});
    Quit();
    Launch({{.profile = m_profile.Location()}});
    Do({"home Ann"});
  }
  static bool IsCardUp() { return drive::FindObject(kCard) != nullptr; }
  static void Forget(structure::TutorialId id) {
    std::erase(AcGameStatus::Instance()->tutorials, static_cast<int>(id));
  }
  // From wherever a case ends, a question to quit included.
  void GoHome() {
    if (drive::FindObject("Dialogs/ConfirmDialog")) Do({"key Escape", "seconds 1"});
    if (View() != "SNSMenu") Do({"tap ButtonHome", "seconds 1"});
  }
  varnex::TemporaryFolder m_profile;
};

// While a screen's first-visit card is up, the back key does what the card does with it and
// nothing else: the cards with a picture close, the others stay, and the screen behind stays.
// Once the card is gone, the key is the screen's again.
TEST_F(BackKeyTest, WhileAFirstVisitCardIsUpTheKeyIsTheCardsAlone) {
  const std::vector<std::string> toBattleMenu = {"tap ButtonBattle", "wait MenuListView 20"};
  const auto then = [](std::vector<std::string> lines, const std::string& line) {
    lines.push_back(line);
    return lines;
  };
  struct Case {
    structure::TutorialId id;
    std::vector<std::string> open;
    std::string screen;  // Behind the card, while the key leaves it up.
    std::string next;    // Once the card has closed.
    std::string back;    // After the next press.
    int pages = 1;
  };
  const Case cases[] = {
      {TUTORIAL_ID_HOME_COMPETITION,
       then(toBattleMenu, "tap MenuListView/List/Content/Compe/Buttons/Entrance"), "MenuCompeList",
       "MenuCompeList", "MenuListView"},
      {TUTORIAL_ID_HOME_BATTLE_2ON2,
       then(toBattleMenu, "tap MenuListView/List/Content/Enjoy2on2/Buttons/Rooms/Join"),
       "MenuListView", "MenuInputRoomId", "MenuListView"},
      {TUTORIAL_ID_HOME_PRESENT_BOX,
       {"tap Present/Face"},
       "RewardBoxView",
       "RewardBoxView",
       "SNSMenu"},
      {TUTORIAL_ID_HOME_MISSION, {"tap Mission/Face"}, "MissionView", "MissionView", "SNSMenu"},
      {TUTORIAL_ID_HOME_HERO_RANKING_RECENT,
       {"view HeroReportView", "tap HeroReportView/Controls/Recent"},
       "HeroReportView",
       "HeroReportView",
       "SNSMenu"},
      {TUTORIAL_ID_HOME_HERO_CUSTOM,
       {"tap ButtonHero", "wait MenuHero/HeroList 20", "tap MenuHero/Chosen/Info/Buttons/Custom"},
       "HeroProfile",
       "HeroProfile",
       "MenuHero"},
      {TUTORIAL_ID_HOME_CHALLENGE_BATTLE,
       then(toBattleMenu, "tap MenuListView/List/Content/Single/Buttons/Challenges"),
       "MenuListView", "MenuSingle", "MenuListView"},
      {TUTORIAL_ID_HOME_LIMIT_BREAK, kToLimitBreak, "MenuCardSpecRoot", "MenuCardSpecRoot",
       "MenuCard"},
      {TUTORIAL_ID_HOME_BATTLE_ARENA,
       then(toBattleMenu, "tap MenuListView/List/Content/Rank/Buttons/Rooms/Join"), "MenuListView",
       "MenuInputRoomId", "MenuListView", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    const bool keyCloses =
        c.id == TUTORIAL_ID_HOME_COMPETITION || c.id == TUTORIAL_ID_HOME_BATTLE_2ON2;
    Forget(c.id);
    for (const std::string& command : c.open) Do({command});
    for (int page = 0; page < c.pages; ++page) {
      // Pressed once the screen has settled behind the card, as a player would.
      Do({"wait " + kOk + " 10"});
      ASSERT_TRUE(StepUntil([] { return Blocks() == 0; }, 10)) << page;
      Do({"key Escape", "seconds 1"});
      EXPECT_EQ(IsCardUp(), !keyCloses) << page;
      if (keyCloses) continue;
      EXPECT_EQ(View(), c.screen) << page;
      Do({"tap " + kOk, "seconds 1"});
    }
    EXPECT_FALSE(IsCardUp());
    EXPECT_EQ(View(), c.next);
    Do({"key Escape", "seconds 1"});
    EXPECT_EQ(View(), c.back);
    GoHome();
  }
}

}  // namespace
}  // namespace varnex::Main
