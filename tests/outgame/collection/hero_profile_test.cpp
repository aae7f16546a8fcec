/*
 * Drives the hero profile by taps: the costume row, the medal slots, the change dialog and the
 * automatic run of changes. The fixture grants a costume and medals, fetches them into the cache
 * and opens the main hero's profile, so each test starts there with an empty command log. A
 * costume choice stays in the view until the player leaves, while each medal change is a request
 * of its own that spends one medal. Tests therefore compare the view with the server, the cached
 * stock and the number of logged requests. Some write the cache or the tables directly and then
 * make the view read them again.
 */
#include <set>

#include <fmt/format.h>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "data/observable_user_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/hero/hero_profile_view.h"
#include "outgame/collection/hero/medal_roll.h"
#include "protocol/message/hero.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/master_data.h"
#include "support/shown_picture.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Vavuze {
namespace {

using CacheData::ObservableUserData;

// A medal change takes two steps: Decide in the change dialog and then Ok in a confirm dialog,
// which stands under another root. Tests have to wait for each before tapping it.
constexpr const char* kDialog = "MedalChangeDialog/Frame/Body";
constexpr const char* kConfirm = "Dialogs/ConfirmDialog/Frame/Body/Buttons/Ok";

class HeroProfileTest : public HomeTest {
 protected:
  // The grants must be fetched before the profile opens, since the view works from the cache.
  HeroProfileTest() {
    Do({"home", "standin grant 201", "standin grant 1040"});
    Await(ObservableUserData::GetHero(false));
    Await(ObservableUserData::GetUserMedal(false));
    kaze = ObservableUserData::User()->mainHeroId;
    Do({"tap ButtonHero", "wait MenuHero/HeroList 20", "tap MenuHero/Chosen/Info/Buttons/Custom",
        "wait HeroProfile/Bottom/Medals/Slots/Slot0 20", "seconds 1"});
    // Throws away the commands logged so far, so that a test's first reading counts only its own
    // requests.
    drive::Execute("standin commands");
  }
  // Looks the view up afresh on each call, so no test holds a reference to it across leaving and
  // opening it again.
  static HeroProfileView& Profile() {
    return drive::RequireObject("HeroProfile").RequireComponent<HeroProfileView>();
  }
  // Asks the server for the hero as it is stored there, which sets a saved costume apart from one
  // that is only chosen in the view. Null if the hero is not in the answer.
  Ptr<structure::HeroInfo> ServerHero() {
    for (const auto& hero :
         Await(Network::WebSocket::ObservableSocket::Request(message::ReqGetHeroList{}))->hero) {
      if (hero->heroId == kaze) return hero;
    }
    return nullptr;
  }

  int kaze = 0;
};

// The view already has costume 1 while the server still has 0. Only the tap on Return sends the
// request, once, and brings the two together.
TEST_F(HeroProfileTest, ACostumeSwitchIsSavedWithTheHeroOnLeaving) {
  EXPECT_EQ(Profile().HeroId(), kaze);
  Do({"tap HeroProfile/Bottom/Costumes/Scroll/Content/Costume1", "seconds 2"});
  EXPECT_EQ(Profile().CostumeNo(), 1);
  EXPECT_EQ(ServerHero()->costumeNo, 0);
  Do({"tap HeroProfile/Head/Return", "seconds 2"});
  EXPECT_EQ(View(), "MenuHero");
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqSetHeroList"), 1);
  EXPECT_EQ(ServerHero()->costumeNo, 1);
}

// Only the costumes listed and open by now stand in the row, in their listed order.
TEST_F(HeroProfileTest, TheCostumeRowFollowsTheCostumeTable) {
  AcMasterDataHeroVariation::List rows = AcMasterDataHeroVariation::GetList();
  for (auto& row : rows) {
    if (row->hero_id != kaze) continue;
    // Each changed row is a copy put in the place of the original, so the records that the table
    // handed out stay as they were.
    auto changed = MakePtr<HeroVariationRow>(*row);
    if (row->costume_id == 1) changed->display_order = 3;
    if (row->costume_id == 2) changed->display_order = 2;
    // A date far in the future, so this costume is not open yet. The shift is done on a DateTicks
    // because a plain 32-bit int cannot be shifted by 61.
    if (row->costume_id == 3) changed->open_date = DateTicks(1) << 61;
    if (row->costume_id == 4) changed->display_flag = 0;
    row = changed;
  }
  AcMasterDataHeroVariation::Instance()->SetRecords(rows);
  // The profile is left and opened again so that it builds its row from the changed table.
  Do({"tap HeroProfile/Head/Return", "wait MenuHero/HeroList 20",
      "tap MenuHero/Chosen/Info/Buttons/Custom", "wait HeroProfile/Bottom/Medals/Slots/Slot0 20"});
  std::vector<std::string> row;
  for (const SceneObject* icon :
       drive::RequireObject("HeroProfile/Bottom/Costumes/Scroll/Content").Children()) {
    // Icons that are not active are passed over, so the list holds what the player sees, in the
    // order of the row.
    if (icon->IsActive()) row.push_back(icon->Name());
  }
  // Costume 2 now has order 2 and costume 1 order 3, so they change places; 3 is not open yet and
  // 4 is not displayed. Costumes 0 and 5 keep their own rows.
  EXPECT_EQ(row, (std::vector<std::string>{"Costume0", "Costume2", "Costume1", "Costume5"}));
}

// A change by hand sounds its roll and then its medal's level; a tap during the roll reveals it.
TEST_F(HeroProfileTest, AChangeByHandSoundsItsLevelAndATapJumpsToTheReveal) {
  // Ends with the tap on Ok and does not wait for the roll, so the caller can watch it from its
  // start.
  const auto change = [this] {
    Do({"tap HeroProfile/Bottom/Medals/Slots/Slot1",
        std::string("wait ") + kDialog + "/Buttons/Decide",
        std::string("tap ") + kDialog + "/Buttons/Decide", std::string("wait ") + kConfirm});
    drive::Execute(std::string("tap ") + kConfirm);
  };
  change();
  std::set<std::string> heard;
  // The condition also does the listening: at each check it notes the clips that are playing, as a
  // short sound may be over by the time the run ends. The set drops the repeats.
  ASSERT_TRUE(StepUntil(
      [&heard] {
        for (const AcAudioPlayer* player : AcAudioManager::Instance()->AudioSePlayers()) {
          if (player->IsPlaying()) heard.insert(player->Source->Clip()->Name());
        }
        return !Profile().IsRunning();
      },
      10));
  const auto shown = Profile().CurrentHeroMedalInfos();
  ASSERT_EQ(shown.size(), 1u);
  // The sounds are numbered from 0 and the levels from 1, so a medal of level 4 is expected to
  // sound "se_ui_heromedal_result03". Other sounds heard on the way do no harm, because only a
  // superset is asked for.
  const int level = AcMasterDataHeroMedal::GetRecord(shown.front()->medalId)->level;
  EXPECT_THAT(heard,
              testing::IsSupersetOf({std::string("se_ui_heromedal_effect00"),
                                     fmt::format("se_ui_heromedal_result{:02}", level - 1)}));

  // The second change goes into the same slot, so it is this slot's animator that rolls.
  change();
  const MedalRoll& roll = *drive::RequireObject("HeroProfile/Bottom/Medals/Slots/Slot1")
                               .RequireComponent<HeroMedalSlot>()
                               .m_Animator;
  // Waits until the roll is visibly under way, so that the press falls within it. The next check
  // makes sure that it has not ended by itself.
  ASSERT_TRUE(StepUntil([&roll] { return roll.NormalizedTime() > 0.1f; }, 5));
  ASSERT_TRUE(Profile().IsRunning());
  drive::Execute("press 540 300");
  drive::Execute("release");
  // One frame is enough for the view to take the tap, so the run must be over at once and not
  // merely a little sooner.
  StepFrames(1);
  EXPECT_FALSE(Profile().IsRunning());
  EXPECT_GE(roll.NormalizedTime(), roll.SkipPoint());
}

// A slot of the worn costume that holds no medal shows the empty slot's picture, a place to put one
// in, and no icon; a medal rolled into it shows its colour's plate, and the others stay empty.
TEST_F(HeroProfileTest, AnEmptySlotShowsThePlaceOfAMedalUntilOneIsRolledIntoIt) {
  // Gives the picture that a slot's image shows, or an empty string when it shows none, as for the
  // icon of an empty slot.
  const auto shown = [](const char* slot, const char* image) {
    return ShownPicture(fmt::format("HeroProfile/Bottom/Medals/Slots/{}/{}", slot, image));
  };
  for (const char* slot : {"Slot0", "Slot1", "Slot2"}) {
    EXPECT_EQ(shown(slot, "Base"), "Medal/MedalEmpty") << slot;
    EXPECT_EQ(shown(slot, "Icon"), "") << slot;
  }
  Do({"tap HeroProfile/Bottom/Medals/Slots/Slot1",
      std::string("wait ") + kDialog + "/Buttons/Decide",
      std::string("tap ") + kDialog + "/Buttons/Decide", std::string("wait ") + kConfirm,
      std::string("tap ") + kConfirm});
  ASSERT_TRUE(StepUntil([] { return !Profile().IsRunning(); }, 10));
  const auto medals = Profile().CurrentHeroMedalInfos();
  ASSERT_EQ(medals.size(), 1u);
  // The colour is drawn by chance, so the expected plate is taken from the medal that came.
  EXPECT_EQ(shown("Slot1", "Base"),
            AcMasterDataHeroMedalRecord::GetFilePathColor(medals.front()->medalColor));
  EXPECT_EQ(shown("Slot0", "Base"), "Medal/MedalEmpty");
}

// Two medals of one colour on the worn costume both show the link; one of another colour does not,
// and changing one of the pair ends it on both. A slot whose medal the tables lack stays empty,
// without the link.
TEST_F(HeroProfileTest, MedalsOfOneColourShowTheirLinkTogether) {
  // An id taken from the table itself, so these medals count as real ones. The last case uses id 1
  // as one that the table does not have.
  const int known = AcMasterDataHeroMedal::GetList().front()->id;
  const auto medal = [this](int slot, structure::HeroMedalInfo::Color color, int medalId) {
    return MakePtr<structure::HeroMedalInfo>(structure::HeroMedalInfo{.heroId = kaze,
                                                                      .costumeNo = 0,
                                                                      .medalIndex = slot,
                                                                      .medalColor = color,
                                                                      .medalId = medalId});
  };
  using enum structure::HeroMedalInfo::Color;
  // A reference to the cached list, so the assignments below change what the view reads without
  // any request to the server.
  auto& medals = ObservableUserData::HeroMedalInfos().List();
  // Has the view draw its slots again from the cache and then reads the link of each, in slot
  // order.
  const auto linked = [] {
    Profile().UpdateTop();
    std::vector<bool> shown;
    for (const char* slot : {"Slot0", "Slot1", "Slot2"}) {
      shown.push_back(drive::RequireObject(std::string("HeroProfile/Bottom/Medals/Slots/") + slot)
                          .FindDescendant("Link")
                          ->IsActiveSelf());
    }
    return shown;
  };
  medals = {medal(0, BLUE, known), medal(1, BLUE, known), medal(2, GREEN, known)};
  EXPECT_THAT(linked(), testing::ElementsAre(true, true, false));
  // Slot 0 has not changed, yet its link must go out too, because no other blue medal is left.
  medals[1]->medalColor = YELLOW;
  EXPECT_THAT(linked(), testing::ElementsAre(false, false, false));
  // All three are blue here, so by colour alone slot 2 would be linked as well. Its unknown medal
  // keeps it out, while the other two still form a pair.
  medals = {medal(0, BLUE, known), medal(1, BLUE, known), medal(2, BLUE, 1)};
  EXPECT_THAT(linked(), testing::ElementsAre(true, true, false));
}

// A change is offered from one medal of either kind, and the automatic run from a stock of the
// tables' count, own and common medals together; below it the toggle is locked and off, and an
// opening with too few turns off one left on.
TEST_F(HeroProfileTest, TheAutomaticRunNeedsAStockOfTheTablesCount) {
  const int needed = ToInt(TunableOf({"MEDAL_CHANGE_CAN_AUTO_CHANGE_COUNT", 1}));
  // With less than 2 the table below would break down: needed - 2 would be negative, and needed -
  // 1 would leave no medal for a change that is expected to be possible.
  ASSERT_GE(needed, 2);
  struct Case {
    int own, common;
    bool changes, runs;
  };
  // If 10 were needed, 9 + 1 would allow the run and 1 + 8 would not. The order matters too: each
  // stock that allows the run is followed by one that does not, which must turn off the toggle
  // left on. That is why it can be expected off at every opening.
  const Case cases[] = {
      {needed, 0, true, true},      {needed - 1, 0, true, false}, {1, needed - 1, true, true},
      {0, needed - 1, true, false}, {needed - 1, 1, true, true},  {1, needed - 2, true, false},
      {0, 0, false, false},         {1, 0, true, false},          {0, 1, true, false}};
  const std::string toggle = std::string(kDialog) + "/Auto/Toggle";
  for (const Case& stock : cases) {
    // The whole list is replaced, so nothing of the granted stock is left. Type 0 holds the common
    // medals and the hero's id its own.
    ObservableUserData::UserMedalInfos().List() = {
        MakePtr<structure::UserMedalInfo>(kaze, stock.own),
        MakePtr<structure::UserMedalInfo>(0, stock.common)};
    Do({"tap HeroProfile/Bottom/Medals/Slots/Slot0", "wait " + toggle});
    const std::string what = fmt::format("{} + {}", stock.own, stock.common);
    const UiToggle& shown = *drive::RequireObject(toggle).GetComponentInChildren<UiToggle>();
    EXPECT_EQ(shown.IsInteractable(), stock.runs) << what;
    EXPECT_FALSE(shown.IsOn()) << what;
    EXPECT_EQ(drive::RequireObject(std::string(kDialog) + "/Buttons/Decide")
                  .GetComponent<UiButton>()
                  ->IsInteractable(),
              stock.changes)
        << what;
    EXPECT_EQ(drive::FindObject(std::string(kDialog) + "/NotEnough") != nullptr, !stock.changes)
        << what;
    // Leaves the toggle on for the next case, whose stock is too small and has to turn it off.
    if (stock.runs) {
      Do({"tap " + toggle});
      EXPECT_TRUE(shown.IsOn()) << what;
    }
    // The dialog must be gone before the next case, or the wait for its toggle would find the old
    // opening.
    Do({"key Escape", "wait-gone " + toggle});
  }
}

// The toggle keeps its state from one opening to the next, and is off again at the first opening
// after the view was left and shown anew.
TEST_F(HeroProfileTest, TheAutomaticRunsToggleIsOffAgainAfterTheViewIsShownAnew) {
  const std::string toggle = std::string(kDialog) + "/Auto/Toggle";
  const auto isOn = [&] {
    return drive::RequireObject(toggle).GetComponentInChildren<UiToggle>()->IsOn();
  };
  // With a smaller stock the toggle would be locked and the taps below could not turn it on.
  ASSERT_GE(Profile().TotalMedalCount(),
            ToInt(TunableOf({"MEDAL_CHANGE_CAN_AUTO_CHANGE_COUNT", 1})));
  // Turned on from slot 0 and found on from slot 1, so the state does not belong to a single slot.
  Do({"tap HeroProfile/Bottom/Medals/Slots/Slot0", "wait " + toggle, "tap " + toggle, "key Escape",
      "wait-gone " + toggle, "tap HeroProfile/Bottom/Medals/Slots/Slot1", "wait " + toggle});
  EXPECT_TRUE(isOn());
  Do({"key Escape", "wait-gone " + toggle, "tap HeroProfile/Head/Return",
      "wait MenuHero/HeroList 20", "tap MenuHero/Chosen/Info/Buttons/Custom",
      "wait HeroProfile/Bottom/Medals/Slots/Slot0 20", "seconds 1",
      "tap HeroProfile/Bottom/Medals/Slots/Slot0", "wait " + toggle});
  EXPECT_FALSE(isOn());
}

// The run's length depends on the medals drawn, so the test counts the requests and holds the
// stock to that number: a run of 4 changes must leave 4 medals fewer.
TEST_F(HeroProfileTest, AnAutomaticRunSpendsOneMedalAChangeAndStopsByItsCondition) {
  const int stock = Profile().TotalMedalCount();
  ASSERT_GE(stock, 3);
  Do({"tap HeroProfile/Bottom/Medals/Slots/Slot2",
      std::string("wait ") + kDialog + "/Buttons/Decide",
      std::string("tap ") + kDialog + "/Auto/Toggle",
      std::string("tap ") + kDialog + "/Buttons/Decide", std::string("wait ") + kConfirm,
      std::string("tap ") + kConfirm});
  ASSERT_TRUE(StepUntil([] { return !Profile().IsRunning(); }, 60));
  const int changes = CountOf(drive::Execute("standin commands"), "reqSetHeroMedal");
  EXPECT_GE(changes, 1);
  EXPECT_EQ(Profile().TotalMedalCount(), stock - changes);
  const auto shown = Profile().CurrentHeroMedalInfos();
  // All the changes went into slot 2, each medal taking the place of the last, so one is left
  // however long the run was.
  ASSERT_EQ(shown.size(), 1u);
  // The level 4 and the count 10 below go with the tables' own stop condition, which this test
  // does not set. If those figures change, these must follow.
  const int level = AcMasterDataHeroMedal::GetRecord(shown.front()->medalId)->level;
  // It stops at a good enough medal, at its count, or when the stock runs out.
  EXPECT_TRUE(level >= 4 || changes == 10 || changes == stock)
      << changes << " changes, level " << level;
  EXPECT_TRUE(
      drive::RequireObject("HeroProfile/Head/Return").GetComponent<UiButton>()->IsInteractable());
  Do({"tap HeroProfile/Head/Return", "seconds 2"});
  EXPECT_EQ(View(), "MenuHero");
}

// An automatic run stops once a change brings a medal of "MEDAL_CHANGE_AUTO_STOP_CONDITION"
// param1's level or better, or after param2 changes. With a level beyond every medal it runs its
// three changes; with the lowest level it stops after the first.
TEST_F(HeroProfileTest, AnAutomaticRunStopsAtTheTablesLevelOrCount) {
  const struct {
    float level;
    float count;
    int changes;
  } cases[] = {{99, 3, 3}, {1, 3, 1}};
  for (const auto& [level, count, changes] : cases) {
    SCOPED_TRACE(fmt::format("level {}, count {}", level, count));
    SetTunable("MEDAL_CHANGE_AUTO_STOP_CONDITION", {level, count});
    const int stock = Profile().TotalMedalCount();
    // The stock must be larger than the run, or running out of medals could end it and hide a
    // condition that does not work.
    ASSERT_GT(stock, changes);
    const std::string toggle = std::string(kDialog) + "/Auto/Toggle";
    // The log is read first to empty it, so that each case counts only its own changes.
    Do({"standin commands", "tap HeroProfile/Bottom/Medals/Slots/Slot2", "wait " + toggle});
    // The toggle keeps its state from the last opening.
    const UiToggle& isAuto = *drive::RequireObject(toggle).GetComponentInChildren<UiToggle>();
    // A tap turns the toggle over, so it is given only when the toggle is off. In the second case
    // it is still on from the first, and a tap would end in a single change by hand.
    if (!isAuto.IsOn()) Do({"tap " + toggle});
    ASSERT_TRUE(isAuto.IsOn());
    Do({std::string("tap ") + kDialog + "/Buttons/Decide", std::string("wait ") + kConfirm,
        std::string("tap ") + kConfirm});
    ASSERT_TRUE(StepUntil([] { return !Profile().IsRunning(); }, 60));
    EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqSetHeroMedal"), changes);
    EXPECT_EQ(Profile().TotalMedalCount(), stock - changes);
  }
}

// The server refuses the change and the error message is closed. The run must then be over and
// Return usable again, since a run still marked as going would keep the player in the profile.
TEST_F(HeroProfileTest, AFailedChangeEndsTheRunSoThatThePlayerCanLeave) {
  Do({"standin fault refuse reqSetHeroMedal"});
  Do({"tap HeroProfile/Bottom/Medals/Slots/Slot0",
      std::string("wait ") + kDialog + "/Buttons/Decide",
      std::string("tap ") + kDialog + "/Buttons/Decide", std::string("wait ") + kConfirm,
      std::string("tap ") + kConfirm,
      "tap StaticSystem/ServerConnection/ConnectionCanvas/NetworkError/Frame/Body/Object/Close"});
  EXPECT_FALSE(Profile().IsRunning());
  EXPECT_TRUE(
      drive::RequireObject("HeroProfile/Head/Return").GetComponent<UiButton>()->IsInteractable());
  Do({"standin fault refuse off", "tap HeroProfile/Head/Return", "seconds 2"});
  EXPECT_EQ(View(), "MenuHero");
}

}  // namespace
}  // namespace varnex::Main::Vavuze
