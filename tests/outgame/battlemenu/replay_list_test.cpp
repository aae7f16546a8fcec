/*
 * Drives the replay list of the battle menu through scripted taps and waits, then reads the scene
 * objects back by path. Except for the first two, the tests open the list and then hand made-up
 * replays to the latest list with SetData, so what a row shows depends on the test's own data and
 * not on the server's answer. The list must be open before SetData, because the components are
 * looked up in the live scene. Commands that the server side received, the saved home values and
 * AcGameStatus show what a tap led to.
 */
#include "protocol/structure/replay_list.h"

#include "app/game_status.h"
#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "engine/base/settings.h"
#include "engine/device/device.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/battlemenu/replay/replay_view.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

namespace varnex::Main::Battle::Replay {
namespace {

// GoogleTest builds a new fixture for each test, so each one begins by running the "home" command
// in the constructor, before its own taps.
class ReplayListTest : public HomeTest {
 protected:
  ReplayListTest() { Do({"home"}); }

  // Opens the list and shows one latest row, of a rank battle.
  void ShowRankRow(const std::string& battleId) {
    // Each wait lets a view come up before the next tap aims at an object inside it.
    Do({"tap ButtonBattle", "wait MenuListView 20", "tap Replays/Buttons/Replays",
        "wait MenuReplay 20"});
    // Only the id and the type are set. The row therefore has no players, which is enough for
    // tests that use just its head buttons.
    const auto replay = MakePtr<structure::BattleReplayInfo>(structure::BattleReplayInfo{
        .battleId = battleId, .battleType = common::BattleType::BATTLE_TYPE_RANKING});
    // Inactive lists are counted too, so index 1 stays the latest list even while a list is
    // hidden.
    FindComponents<ReplayList>(Inactive::Include).at(1)->SetData({replay});
  }
};

TEST_F(ReplayListTest, CustomBattlesLongerThanTheStandardTimeCannotBePlayed) {
  // The third rule value decides, and only for a custom battle: {1, 1, 240} is refused and {1, 1,
  // 180} is accepted. With two values there is no time to compare, so the replay stays playable,
  // and a battle that is not custom may carry 240 or no values at all.
  const struct {
    bool isCustom;
    std::vector<float> ruleValues;
    bool playable;
  } cases[] = {
      {true, {1, 1, 240}, false}, {true, {1, 1, 180}, true}, {true, {1, 1}, true},
      {false, {1, 1, 240}, true}, {false, {}, true},
  };
  for (const auto& [isCustom, ruleValues, playable] : cases) {
    const structure::BattleReplayInfo replay{.isCustom = isCustom, .ruleValues = ruleValues};
    EXPECT_EQ(ReplayComponent::_canPlayReplay(replay), playable)
        << isCustom << " " << ruleValues.size();
  }
}

TEST_F(ReplayListTest, AnEmptyListOpensAndTheARButtonFollowsItsTunable) {
  Do({"tap ButtonBattle", "wait MenuListView 20", "tap Replays/Buttons/Replays",
      "wait MenuReplay 20"});
  EXPECT_EQ(View(), "MenuReplay");
  // The request must have succeeded, so that the text checked next stands for an empty answer and
  // not for a failed request.
  EXPECT_THAT(drive::Execute("standin commands"), testing::HasSubstr("reqGetReplay SUCCESS"));
  Do({"expect MenuReplay/Body/NoReplays No battle has been recorded yet"});
  // A list's title shows only above rows, where two titles stood over nothing.
  const SceneObject& lists = drive::RequireObject("MenuReplay/Body/List/Content");
  for (const char* title : {"FeaturedTitle", "LatestTitle"}) {
    EXPECT_FALSE(lists.FindChild(title)->IsActiveSelf()) << title;
  }
  EXPECT_TRUE(ReplayComponent::IsARReplayEnabled());
}

TEST_F(ReplayListTest, ARowNamesItsKindAndFillsEachTeamToThree) {
  Do({"tap ButtonBattle", "wait MenuListView 20", "tap Replays/Buttons/Replays",
      "wait MenuReplay 20"});
  // The signed-in user's own id goes into the first blue place, which the taps at the end of this
  // test rely on.
  const int me = CacheData::ObservableUserData::User()->userId;
  const auto player = [](int userId, int groupId, const char* name) {
    return MakePtr<structure::BattleReplayPlayer>(
        structure::BattleReplayPlayer{.userId = userId, .groupId = groupId, .name = name});
  };
  // Group 1 has two players, so blue fills places 0 and 1 and leaves place 2 empty. Group 2 has
  // three and fills red. Group 3 belongs to neither team, so its player must not turn up in the
  // row.
  const auto replay = MakePtr<structure::BattleReplayInfo>(structure::BattleReplayInfo{
      .stageId = 2,
      .players = {player(me, 1, "Ann"), player(77, 1, "Kit"), player(78, 2, "Lu"),
                  player(79, 2, "Mo"), player(80, 2, "Ny"), player(81, 3, "Stray")},
      .battleType = common::BattleType::BATTLE_TYPE_ENJOY});
  FindComponents<ReplayList>(Inactive::Include).at(1)->SetData({replay});
  // Time is stepped before the scene is read, so that work which SetData starts has frames to
  // finish in.
  StepSeconds(0.2f);
  const SceneObject& lists = drive::RequireObject("MenuReplay/Body/List/Content");
  EXPECT_TRUE(lists.FindChild("LatestTitle")->IsActiveSelf());
  // Only the latest list was given data, so this shows that each title follows its own list.
  EXPECT_FALSE(lists.FindChild("FeaturedTitle")->IsActiveSelf());
  SceneObject& row = drive::RequireObject("MenuReplay/Body/List/Content/Latest/Replay0");
  // The label reads 2-on-2 although three players stand in red, so it is not a count of the
  // players on each side.
  EXPECT_EQ(row.FindChild("Head/Type")->GetComponentInChildren<UiText>()->Text(), "2-on-2");
  EXPECT_TRUE(row.FindChild("BlueTeam/Player2/NoData")->IsActiveSelf());
  EXPECT_FALSE(row.FindChild("BlueTeam/Player0/NoData")->IsActiveSelf());
  EXPECT_FALSE(row.FindChild("RedTeam/Player2/NoData")->IsActiveSelf());
  EXPECT_THAT(drive::Execute("tree MenuReplay/Body/List/Content/Latest"),
              testing::Not(testing::HasSubstr("Stray")));
  // An empty place takes its team's colours, as its team's players do, also in a row that the
  // list makes while hidden, as it is while the server's answer fills it.
  ReplayList& latest = *FindComponents<ReplayList>(Inactive::Include).at(1);
  // The order matters here: the list is hidden first, filled while hidden, and only then shown.
  // Replay0 had been shown before this, while Replay1 first appears with this call.
  latest.Object().SetActive(false);
  latest.SetData({replay, replay});
  latest.Object().SetActive(true);
  StepSeconds(0.2f);
  for (const char* name : {"Replay0", "Replay1"}) {
    // The row is looked up again after SetData, because a reference taken earlier might belong to
    // a row that has been replaced.
    SceneObject& shown =
        drive::RequireObject(fmt::format("MenuReplay/Body/List/Content/Latest/{}", name));
    const auto back = [&](const char* place) {
      return shown.FindChild(fmt::format("{}/Back", place))->GetComponent<UiImage>()->GetColor();
    };
    EXPECT_EQ(back("BlueTeam/Player2"), back("BlueTeam/Player0")) << name;
    // Without this check the one above would also pass if no place had been coloured and all backs
    // were alike.
    EXPECT_NE(back("BlueTeam/Player2"), back("RedTeam/Player0")) << name;
  }

  // One's own place and an empty one ask for nothing.
  drive::Execute("standin commands");
  // Player0 is Ann, who carries the signed-in user's id, and Player2 is the place that group 1
  // leaves empty.
  Do({"tap MenuReplay/Body/List/Content/Latest/Replay0/BlueTeam/Player0",
      "tap MenuReplay/Body/List/Content/Latest/Replay0/BlueTeam/Player2"});
  EXPECT_THAT(drive::Execute("standin commands"),
              testing::Not(testing::HasSubstr("reqGetFriendDeck")));
}

// Each player's place shows the hero that the player played in the costume that it wore, as the
// replay itself shows it.
TEST_F(ReplayListTest, APlayersPlaceShowsTheHeroInTheCostumeThatItWore) {
  // This call serves to open the list. Its row gives way to the one set below, so the id "b1" has
  // no part in the result.
  ShowRankRow("b1");
  // Both players get the same hero, so only the costume can make their pictures differ.
  const int hero = AcMasterDataHero::FAIL_SAFE_HERO_ID;
  const auto replay = MakePtr<structure::BattleReplayInfo>(structure::BattleReplayInfo{
      .players = {MakePtr<structure::BattleReplayPlayer>(structure::BattleReplayPlayer{
                      .userId = 77, .groupId = 1, .heroId = hero, .costumeNo = 2, .name = "Kit"}),
                  MakePtr<structure::BattleReplayPlayer>(structure::BattleReplayPlayer{
                      .userId = 78, .groupId = 2, .heroId = hero, .name = "Lu"})},
      .battleType = common::BattleType::BATTLE_TYPE_RANKING});
  FindComponents<ReplayList>(Inactive::Include).at(1)->SetData({replay});
  StepSeconds(0.2f);
  // The sprite is tested before its path is read, so a place without a picture fails the
  // comparison instead of following a null pointer.
  const auto picture = [](const char* place) {
    const Ptr<Texture>& sprite =
        drive::RequireObject(
            fmt::format("MenuReplay/Body/List/Content/Latest/Replay0/{}/Face/Hero", place))
            .RequireComponent<UiImage>()
            .Sprite();
    return sprite ? sprite->Path() : "";
  };
  EXPECT_EQ(picture("BlueTeam/Player0"), AcMasterDataHero::GetDeckIconFileById(hero, 2));
  // Lu's costumeNo is left unset, and the picture must then be that of costume 0.
  EXPECT_EQ(picture("RedTeam/Player0"), AcMasterDataHero::GetDeckIconFileById(hero, 0));
}

TEST_F(ReplayListTest, AnARReplayAsksForTheTermsOnceAndPlaysAfterThem) {
  ShowRankRow("b1");
  std::vector<std::string> opened;
  // The callback keeps a reference to the vector, which is declared first and so is destroyed
  // after the subscription.
  const Subscription listen =
      Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
  Do({"tap MenuReplay/Body/List/Content/Latest/Replay0/Head/AR"});
  // Opening the terms alone must save nothing; the value changes only after the tap on Agree.
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::HomeARCorePrivacy, 0), 0);
  // The privacy page is no agreement: the terms come again.
  Do({"tap Windows/ARCoreTermDialog/Frame/Body/Privacy"});
  // The whole vector is compared, so a second opening of the page would fail as well.
  EXPECT_EQ(opened, std::vector<std::string>{Settings::Text("ar_privacy_url")});
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::HomeARCorePrivacy, 0), 0);
  EXPECT_NE(AcGameStatus::Instance()->battleMode, AcGameStatus::EBattleMode::ARReplay);
  Do({"tap MenuReplay/Body/List/Content/Latest/Replay0/Head/AR"});
  Do({"tap Windows/ARCoreTermDialog/Frame/Body/Agree"});
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::HomeARCorePrivacy, 0),
            ReplayComponent::ARCORE_PRIVACY_POLICY_VALUE);
  const AcGameStatus& status = *AcGameStatus::Instance();
  EXPECT_EQ(status.battleMode, AcGameStatus::EBattleMode::ARReplay);
  // Stops the test here if no replay was started, since the next line follows this pointer.
  ASSERT_TRUE(status.replayGame);
  // The id is the one given to ShowRankRow, which ties the started replay to the row that was
  // tapped.
  EXPECT_EQ(status.replayGame->replayInfo->battleId, "b1");
}

// A row whose file the server no longer has, such as one that a bound removed after the list came:
// the replay says so, and its button leaves the battle scene.
TEST_F(ReplayListTest, ARowWhoseFileIsGoneSaysSoAndItsButtonLeaves) {
  ShowRankRow("gone");
  // The scene changes to Game before the failure is shown, so the dialog is awaited there. Its
  // button must lead back to Main, and the wait for ButtonBattle shows that the home menu is up
  // again.
  Do({"tap MenuReplay/Body/List/Content/Latest/Replay0/Head/Play", "wait-scene Game 60",
      "wait CommonDialog/Button(Clone) 30", "expect CommonDialog/Title Replay unavailable",
      "tap CommonDialog/Button(Clone)", "wait-scene Main 60", "wait ButtonBattle 60"});
}

}  // namespace
}  // namespace varnex::Main::Battle::Replay
