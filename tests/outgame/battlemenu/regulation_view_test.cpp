#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "engine/base/paths.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/arena/custom_rule_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/main_view_args.h"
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
  static const common::BattleRegulation& Rule(int type) {
    return *CacheData::ObservableUserData::GetBattleRegulationByType(type);
  }
  // The value rows of the editor that step through their rule's values, by rule type: every row
  // with a stepper, the team size aside, which the stage sets.
  static std::map<int, std::string> Steppers() {
    std::map<int, std::string> rows;
    for (const auto& record : AcMasterDataCustomRule::GetRecordList()) {
      const std::string name = fmt::format("Rule{}", record->type);
      const SceneObject* head =
          drive::RequireObject("MenuRegulation/Rules/Content").FindDescendant(name);
      const SceneObject* up = head ? head->FindChild("Head/Up") : nullptr;
      if (up && up->IsActive() && record->type != static_cast<int>(Type::TEAM_MEMBERS))
        rows[record->type] = head->Path() + "/Head/";
    }
    return rows;
  }
  // Opens a room to watch with the rules as they stand and leaves it again: whether the stand-in
  // opened it with every rule.
  bool WatchOpens() {
    Do({"tap MenuRegulation/Foot/Watch"});
    if (!StepUntil([] { return View() == "MenuCustomRoom"; }, 10)) return false;
    const std::string rooms = Do({"standin rooms"});
    Do({"key Escape", "wait MenuRegulation 10"});
    return rooms.find("audience 1 rules 45") != std::string::npos;
  }
  static bool CanTap(const std::string& path) {
    return drive::RequireObject(path).GetComponent<UiButton>()->IsInteractable();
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

// In a custom room the team size is its stage's: shown, switched on and stored so, and not to be
// changed, whichever stage was chosen.
TEST_F(RegulationViewTest, ACustomRoomsTeamSizeIsItsStagesAndFixed) {
  const std::string size = "MenuRegulation/Rules/Content/Rule9/Head";
  OpenRules();
  bool sawTwo = false;
  for (int stage = 0; stage < 4; ++stage) {
    if (stage > 0) Do({"key Escape", fmt::format("tap Stage{}", stage), "wait MenuRegulation"});
    const auto record =
        AcMasterDataArenaStageInfo::GetRecordById(Common::MainViewArgs::Instance()->StageId);
    ASSERT_TRUE(record) << stage;
    sawTwo = sawTwo || record->team_members == 2;
    Do({fmt::format("expect {}/Value {}", size, record->team_members)});
    const std::string head = drive::Execute("tree " + size);
    EXPECT_THAT(head, testing::HasSubstr("Available [on] [locked]")) << stage;
    EXPECT_THAT(head, testing::HasSubstr("Up [locked]")) << stage;
    EXPECT_THAT(head, testing::HasSubstr("Down [locked]")) << stage;
    const common::BattleRegulation& rule = Rule(static_cast<int>(Type::TEAM_MEMBERS));
    EXPECT_TRUE(rule.enabled);
    EXPECT_EQ(BattleRegulation_Extensions::ToFloatValue(rule), record->team_members) << stage;
  }
  EXPECT_TRUE(sawTwo);
}

// Each tab keeps where its list was scrolled to; a tab not yet looked at starts at the top.
TEST_F(RegulationViewTest, EachTabKeepsItsOwnScrollPosition) {
  OpenRules();
  UiScrollView& rules =
      drive::RequireObject("MenuRegulation/Rules").RequireComponent<UiScrollView>();
  const auto position = [&] { return rules.VerticalPosition(); };
  ASSERT_GT(rules.MaxOffset(), 0);
  EXPECT_FLOAT_EQ(position(), 1);
  rules.SetVerticalPosition(0);
  Do({"tap MenuRegulation/Tabs/Tab1"});
  EXPECT_FLOAT_EQ(position(), 1);
  rules.SetVerticalPosition(0.5f);
  Do({"tap MenuRegulation/Tabs/Tab0"});
  EXPECT_NEAR(position(), 0, 1e-4);
  Do({"tap MenuRegulation/Tabs/Tab1"});
  EXPECT_NEAR(position(), 0.5f, 1e-3);
  Do({"tap MenuRegulation/Tabs/Tab2"});
  EXPECT_FLOAT_EQ(position(), 1);
}

// Every value that a rule's stepper offers is one that the stand-in opens a room with: every rule
// on, the rooms go from every rule at its first value, a step at a time, to every rule at its last,
// and the steppers pass through each of their rules' values on the way. The official preset and
// a stage of two a team, whose team size the editor sets, open rooms too.
TEST_F(RegulationViewTest, ARoomOpensAtEveryValueThatTheSteppersOffer) {
  OpenRules();
  for (const char* group : {"Attackers", "Tanks", "Sprinters", "Gunners"})
    Do({fmt::format("tap MenuRegulation/Rules/Content/{}/Header", group)});
  for (const auto& record : AcMasterDataCustomRule::GetRecordList()) {
    const std::string available =
        fmt::format("MenuRegulation/Rules/Content/Rule{}/Head/Available", record->type);
    if (!Rule(record->type).enabled) drive::Execute("tap " + available);
    EXPECT_TRUE(Rule(record->type).enabled) << record->type;
  }
  const std::map<int, std::string> steppers = Steppers();
  ASSERT_GE(steppers.size(), 30u);
  for (const auto& [type, head] : steppers) {
    while (CanTap(head + "Down")) drive::Execute("tap " + head + "Down");
  }
  std::map<int, std::vector<float>> offered;
  for (bool stepped = true; stepped;) {
    for (const auto& [type, head] : steppers)
      offered[type].push_back(BattleRegulation_Extensions::ToFloatValue(Rule(type)));
    ASSERT_TRUE(WatchOpens()) << offered.begin()->second.size() - 1 << " steps up";
    stepped = false;
    for (const auto& [type, head] : steppers) {
      if (!CanTap(head + "Up")) continue;
      drive::Execute("tap " + head + "Up");
      stepped = true;
    }
  }
  for (const auto& [type, head] : steppers) {
    std::vector<float> values = offered[type];
    values.erase(std::unique(values.begin(), values.end()), values.end());
    EXPECT_EQ(values, AcMasterDataCustomRule::GetRecordByType(type)->ValueList()) << type;
  }
  Do({"tap MenuRegulation/Tabs/Tab4"});
  EXPECT_TRUE(WatchOpens()) << "the official preset";
  Do({"key Escape", "wait MenuCustomStage 10", "tap Stage1", "wait MenuRegulation 10"});
  EXPECT_EQ(Rule(static_cast<int>(Type::TEAM_MEMBERS)).valueInt, 2);
  EXPECT_TRUE(WatchOpens()) << "a team of two";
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
