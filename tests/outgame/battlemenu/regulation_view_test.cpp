#include <fmt/format.h>

#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "engine/base/paths.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/toggle.h"
#include "net/server/observable_socket.h"
#include "protocol/common/regulation.h"
#include "protocol/message/competition.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Battle {
namespace {

using Type = common::BattleRegulation::RegulationType;

class RegulationViewTest : public HomeTest {
 protected:
  void OpenRules() {
    Do({"home", "tap ButtonBattle", "wait MenuListView 20",
        "tap MenuListView/List/Content/Custom/Buttons/Rooms/Create", "wait MenuCustomStage",
        "tap Stage0", "wait MenuRegulation"});
  }
  // Switches the hero ban and the ban of card kinds on, and bans every hero and every kind that
  // the editor shows, or all but the first of each: the largest list that it makes, or that leaves
  // something to play. Gives how many options the two rules hold.
  int BanEverything(bool leavesSome = false) {
    const std::string rules = "MenuRegulation/Rules/Content/";
    Do({"tap " + rules + "Rule206/Head/Available", "tap " + rules + "Rule104/Head/Available"});
    for (const char* grid : {"Rule206/Heroes/Grid", "Rule104/Kinds"}) {
      std::vector<std::string> cells;
      for (const SceneObject* cell : drive::RequireObject(rules + grid).Children()) {
        if (cell->IsActive()) cells.push_back(cell->Path());
      }
      if (leavesSome) cells.erase(cells.begin());
      for (const std::string& cell : cells) Do({"tap " + cell});
    }
    size_t options = 0;
    for (const Type type : {Type::HERO_LIMITED, Type::CARD_TYPE}) options += OptionsOf(type).size();
    return static_cast<int>(options);
  }
  static const std::vector<int>& OptionsOf(Type type) {
    return CacheData::ObservableUserData::GetBattleRegulationByType(static_cast<int>(type))
        ->options;
  }
  static bool BattleTimeIsOn() {
    return drive::RequireObject("MenuRegulation/Rules/Content/Rule2/Head/Available")
        .GetComponent<UiToggle>()
        ->IsOn();
  }

  TemporaryFolder m_profile;
};

// The player's presets are saved on leaving; each tab keeps its own.
TEST_F(RegulationViewTest, APresetsEditSurvivesARestart) {
  Launch({{.profile = m_profile.Location()}});
  OpenRules();
  Do({"tap MenuRegulation/Tabs/Tab1", "tap MenuRegulation/Rules/Content/Rule2/Head/Available"});
  EXPECT_TRUE(BattleTimeIsOn());
  Do({"tap MenuRegulation/Tabs/Tab0"});
  EXPECT_FALSE(BattleTimeIsOn());
  Do({"key Escape"});
  Quit();

  Launch({{.profile = m_profile.Location()}});
  OpenRules();
  EXPECT_FALSE(BattleTimeIsOn());
  Do({"tap MenuRegulation/Tabs/Tab1"});
  EXPECT_TRUE(BattleTimeIsOn());
  // The team size is the stage's, and cannot be changed here.
  EXPECT_THAT(drive::Execute("tree MenuRegulation/Rules/Content/Rule9"),
              testing::HasSubstr("Available [on] [locked]"));
}

// Leaving with the rules as they were, on any tab, writes nothing. The first showing of a tab gives
// the stage's team size to its rules, which is a change.
TEST_F(RegulationViewTest, LeavingUnchangedWritesNothing) {
  constexpr ESaveId kRules = ESaveId::HomeBattleRegulationCustom;
  OpenRules();
  Do({"tap MenuRegulation/Tabs/Tab1", "tap MenuRegulation/Tabs/Tab0", "key Escape"});
  ASSERT_TRUE(AcSave::ExistsHome(kRules));
  AcSave::DeleteHomeValue(kRules);
  Do({"tap Stage0", "wait MenuRegulation", "tap MenuRegulation/Tabs/Tab1",
      "tap MenuRegulation/Tabs/Tab0", "key Escape"});
  EXPECT_EQ(View(), "MenuCustomStage");
  EXPECT_FALSE(AcSave::ExistsHome(kRules));
  Do({"tap Stage0", "wait MenuRegulation", "tap MenuRegulation/Rules/Content/Rule2/Head/Available",
      "key Escape"});
  EXPECT_TRUE(AcSave::ExistsHome(kRules));
}

// From the tournament form: one preset and no tabs, the tournament's own rules without those that
// no tournament has, and the team size free. Back keeps nothing; the submit button keeps the edits.
TEST_F(RegulationViewTest, ATournamentsRulesHaveNoTabsAndKeepOnlyWhatIsSubmitted) {
  constexpr ESaveId kRules = ESaveId::HomeBattleRegulationCompe;
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5"});
  Quit();
  Launch({{.profile = m_profile.Location()}});
  const auto openRules = [this] {
    Do({"tap MenuCompeCreate/Form/Content/Rules/Change", "wait MenuRegulation/Foot/Submit 10"});
  };
  Do({"home Ann", "tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20",
      "tap MenuCompeList/Bar/Create", "wait MenuCompeCreate 20"});
  openRules();
  EXPECT_EQ(drive::FindObject("MenuRegulation/Tabs"), nullptr);
  EXPECT_EQ(drive::FindObject("MenuRegulation/Foot/Start"), nullptr);
  EXPECT_EQ(drive::FindObject("MenuRegulation/Rules/Content/Rule301"), nullptr);
  EXPECT_NE(drive::FindObject("MenuRegulation/Rules/Content/Rule304"), nullptr);
  Do({"tap MenuRegulation/Rules/Content/Rule9/Head/Available",
      "tap MenuRegulation/Rules/Content/Rule9/Head/Down",
      "expect MenuRegulation/Rules/Content/Rule9/Head/Value 2",
      "tap MenuRegulation/Rules/Content/Rule2/Head/Available", "key Escape",
      "wait MenuCompeCreate 10", "expect MenuCompeCreate/Form/Content/Rules/State Standard rules"});
  EXPECT_FALSE(AcSave::ExistsHome(kRules));
  openRules();
  EXPECT_FALSE(BattleTimeIsOn());
  Do({"tap MenuRegulation/Rules/Content/Rule2/Head/Available", "tap MenuRegulation/Foot/Submit",
      "wait MenuCompeCreate 10", "expect MenuCompeCreate/Form/Content/Rules/State Custom rules"});
  EXPECT_TRUE(AcSave::ExistsHome(kRules));
  openRules();
  EXPECT_TRUE(BattleTimeIsOn());
}

// The stepper stops at either end of a rule's choices and with its switch off; the official preset
// lets only what a tournament may change be changed, and the ban rows have no stepper at all.
TEST_F(RegulationViewTest, TheStepperStopsAtItsEndsAndTheOfficialPresetLocksTheRest) {
  const std::string time = "MenuRegulation/Rules/Content/Rule2/Head";
  const auto head = [](const std::string& path) { return drive::Execute("tree " + path); };
  OpenRules();
  Do({"tap " + time + "/Available", "tap " + time + "/Up", "tap " + time + "/Up",
      "expect " + time + "/Value 300 s"});
  EXPECT_THAT(head(time), testing::HasSubstr("Up [locked]"));
  EXPECT_THAT(head(time), testing::HasSubstr("Down [tap]"));
  Do({"tap " + time + "/Down", "tap " + time + "/Down", "tap " + time + "/Down",
      "tap " + time + "/Down", "expect " + time + "/Value 60 s"});
  EXPECT_THAT(head(time), testing::HasSubstr("Down [locked]"));
  Do({"tap " + time + "/Available"});
  EXPECT_THAT(head(time), testing::AllOf(testing::HasSubstr("Down [locked]"),
                                         testing::HasSubstr("Up [locked]")));
  for (const char* ban : {"Rule104", "Rule206"}) {
    const std::string row = head(std::string("MenuRegulation/Rules/Content/") + ban + "/Head");
    EXPECT_THAT(row, testing::Not(testing::HasSubstr("Down"))) << ban;
    EXPECT_THAT(row, testing::Not(testing::HasSubstr("Up"))) << ban;
  }

  Do({"tap MenuRegulation/Tabs/Tab4", "expect MenuRegulation/Tabs/Tab4/Label Official"});
  EXPECT_THAT(head(time), testing::HasSubstr("Available [on] [locked]"));
  EXPECT_THAT(head(time), testing::HasSubstr("Up [locked]"));
}

// A room whose rules ban every hero and every kind of card, the largest list that the editor
// makes, as the client writes it: the stand-in opens it with that list.
TEST_F(RegulationViewTest, ARoomWithEveryBanThatTheEditorMakesOpens) {
  OpenRules();
  const int options = BanEverything();
  EXPECT_EQ(OptionsOf(Type::CARD_TYPE).size(), 11u);
  EXPECT_GT(OptionsOf(Type::HERO_LIMITED).size(), 30u);
  Do({"tap MenuRegulation/Foot/Watch", "wait MenuCustomRoom 10"});
  EXPECT_THAT(Do({"standin rooms"}),
              testing::HasSubstr(fmt::format("audience 1 rules 45 options {}", options)));
}

// The same list in a tournament's rules, made from its form, which refuses rules that leave no hero
// or no card to play.
TEST_F(RegulationViewTest, ATournamentWithTheMostBansThatItsFormTakesIsMade) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5", "standin charge 500"});
  Quit();
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20",
      "tap MenuCompeList/Bar/Create", "wait MenuCompeCreate 20",
      "tap MenuCompeCreate/Form/Content/Rules/Change", "wait MenuRegulation/Foot/Submit 10"});
  const int options = BanEverything(true);
  // Its owner only hosts it, as the rules may leave the owner no hero.
  Do({"tap MenuRegulation/Foot/Submit", "wait MenuCompeCreate 10",
      "tap MenuCompeCreate/Form/Content/JoinOwner/Choice", "tap Organiser only hosts",
      "tap MenuCompeCreate/Form/Content/Name/Input", "type Banned cup",
      "tap MenuCompeCreate/Form/Content/Prizes/Change", "tap CompeSelectPrize/Submit",
      "tap MenuCompeCreate/Create", "tap ConfirmDialog/Ok", "seconds 1",
      "expect InformationDialog The tournament was created.", "tap InformationDialog/Ok"});
  EXPECT_THAT(Do({"standin tournaments"}), testing::HasSubstr("Banned cup STATE_RECRUIT"));
  const auto list = Await(Network::WebSocket::ObservableSocket::Request(
      message::ReqSearchCompetition{.searchStr = "Banned cup"}));
  ASSERT_EQ(list->competitionRoomList.size(), 1u);
  size_t kept = 0;
  for (const auto& rule : list->competitionRoomList.front()->regulationList->regulations)
    kept += rule->options.size();
  EXPECT_EQ(kept, static_cast<size_t>(options));
}

}  // namespace
}  // namespace varnex::Main::Battle
