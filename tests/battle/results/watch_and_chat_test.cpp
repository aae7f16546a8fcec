#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "app/game_status.h"
#include "app/settings/config_menue_window.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/battle_card_system.h"
#include "battle/players/cards/card_real.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/results/battle_gui_battle_watch.h"
#include "battle/results/battle_gui_battle_watch_ar.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "battle/results/battle_gui_jubb_chat_message_manager.h"
#include "battle/results/battle_gui_result_info.h"
#include "battle/results/watch/battle_gui_replay_player_info.h"
#include "battle/results/watch/watch_widgets.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/object/attack_param.h"
#include "battle/stage/land/stage_land.h"
#include "core/time/game_timer.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/json.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/tunables/tunables_table.h"
#include "platform/ar/ar_manager.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/text_assets.h"
#include "support/layout_checks.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using drive::Execute;
using testing::HasSubstr;
using testing::Not;
using Comments = AcBattleGuiJubbChatMessageManager;
using Watch = AcBattleGuiBattleWatch;

constexpr int kBlue = 1;
constexpr int kRed = 2;

class WatchTest : public BattleTest {
 protected:
  // Watches a battle that is played here, in place of a recorded one.
  void StartWatching() {
    StartBattle({.allies = {{}}, .enemies = {{}, {}, {}}});
    AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Replay;
    Watch::Instance()->OnStart();
    Watch::BindPlayers(AcBattlePlayerManager::GetTeamMemberList(kBlue),
                       AcBattlePlayerManager::GetTeamMemberList(kRed));
    Watch::SelectInitialPlayer(0, 1);
    Watch::Show(true);
  }
};

int WatchedUserId() {
  for (const auto& list : {Watch::BlueTeamInfoList(), Watch::RedTeamInfoList()}) {
    for (const auto& entry : list) {
      if (entry->IsSelected()) return entry->GetPlayer()->HeroControlLink()->UserId();
    }
  }
  return 0;
}

// The menu's way out ends a battle for one who plays it, and only stops the watching of a replay.
std::string MenusWayOut() {
  AcConfigMenueWindow::Open();
  StepSeconds(0.5f);
  return Execute("tree ConfigMenu/Menu/Panel/Rows/Content/Body/Leave");
}

TEST_F(WatchTest, TheMenusWayOutEndsTheBattleOfOneWhoPlays) {
  StartBattle({.enemies = {{}}});
  const std::string shown = MenusWayOut();
  EXPECT_THAT(shown, HasSubstr("Ends this battle for you"));
  EXPECT_THAT(shown, Not(HasSubstr("Stops watching")));
}

TEST_F(WatchTest, TheMenusWayOutStopsTheWatchingOfAReplay) {
  StartWatching();
  const std::string shown = MenusWayOut();
  EXPECT_THAT(shown, HasSubstr("Stops watching and goes back"));
  EXPECT_THAT(shown, Not(HasSubstr("Ends this battle")));
}

// The capture banners of a watched battle lie between the top bar's buttons and the camera's tabs
// and tools, with the top bar where the layout puts it and lowered for the phone's banners.
TEST_F(WatchTest, CaptureBannersClearTheTurnButtonsAndTheCameraTabs) {
  struct Restore {
    ~Restore() { AcConfigParam::SetBannerNotificationOffset(0); }
  } restore;
  StartWatching();
  const auto& lands = AcBattleController::GetAllLandPoint();
  for (const int setting : {0, 1}) {
    SCOPED_TRACE(setting);
    AcConfigParam::SetBannerNotificationOffset(setting);
    StepFrames();
    lands.at(setting * 2)->CaptureLand(&Own());
    lands.at(setting * 2 + 1)->CaptureLand(&Enemy());
    ASSERT_TRUE(StepUntil([] { return SceneObject::Find("Capture2/Banner") != nullptr; }, 10));
    StepSeconds(0.5f);
    LayoutChecks::ExpectApart({"Capture1/Banner", "Capture2/Banner", "Header/Bar/Minimap",
                               "Header/Bar/Buttons", "BattleWatch/Cameras", "BattleWatch/Tools"});
    StepSeconds(4);
  }
}

TEST_F(WatchTest, TheViewerSwitchesHeroCameraAndOverlay) {
  StartWatching();
  EXPECT_EQ(Watch::GetSelectedGroupId(), kBlue);
  // The driver's tap waits for a control that can be operated, which an empty seat never is.
  const Vec2 emptySeat =
      UiRect::Of(drive::RequireObject("BattleWatch/Heroes/Blue3")).ScreenRect().Center();
  InputFeed::Press(0, emptySeat);
  StepFrames();
  InputFeed::Release(0);
  StepFrames(2);
  EXPECT_EQ(Watch::GetSelectedGroupId(), kBlue) << "that seat is empty";
  Execute("tap BattleWatch/Heroes/Red2");
  EXPECT_EQ(Watch::GetSelectedGroupId(), kRed);
  EXPECT_TRUE(drive::FindObject("BattleWatch/RedDetail"));

  Execute("tap BattleWatch/Pull");
  StepSeconds(0.5f);
  Execute("tap BattleWatch/Players/Blue2");
  EXPECT_EQ(Watch::GetSelectedGroupId(), kBlue);
  Watch::ToggleSpeedControlSlider();
  StepSeconds(0.5f);
  EXPECT_FALSE(drive::FindObject("BattleWatch/Heroes"));
  Execute("tap BattleWatch/SpeedControl/Speed");
  EXPECT_LT(AcBattleTimeScaleManager::ReplaySpeedRatio(), 1);
  Watch::ToggleSpeedControlSlider();

  Execute("tap BattleWatch/Cameras/Overhead");
  EXPECT_EQ(AcBattleController::GetCameraMode(), EBattleCameraMode::Overhead);
  Execute("tap BattleWatch/Overlay");
  Execute("expect BattleWatch/Overlay All hidden");
  EXPECT_FALSE(drive::FindObject("BattleWatch/Cameras"));
}

// The watched hero's card counts a card's cool-down in tenths and pulses its art meanwhile.
// A tap on the open stage brings up the speed control, and the stop for twice plays twice as fast.
TEST_F(WatchTest, ATapOnTheStageShowsTheSpeedControl) {
  StartWatching();
  const auto tapStage = [] {
    InputFeed::Press(0, Screen::Size() * Vec2(0.5f, 0.6f));
    StepFrames();
    InputFeed::Release(0);
    StepSeconds(0.5f);
  };
  tapStage();
  ASSERT_TRUE(Watch::IsShowSpeedControl());
  ASSERT_TRUE(drive::FindObject("BattleWatch/SpeedControl/Speed"));
  drive::RequireObject("BattleWatch/SpeedControl/Speed").GetComponent<UiSlider>()->SetValue(6);
  const float before = Flow().GameTimer();
  StepSeconds(2);
  EXPECT_NEAR(before - Flow().GameTimer(), 4, 0.2f);
  tapStage();
  EXPECT_FALSE(Watch::IsShowSpeedControl());
}

TEST_F(WatchTest, TheDetailCardCountsACardsCoolDown) {
  StartWatching();
  StepFrames(2);
  Execute("expect BattleWatch/BlueDetail/Params/Name " + PlayerOf(Own()).GetName());
  const auto& card = *PlayerOf(Own()).GetCardReal(0)->BattleCardSystem();
  SceneObject& slot = *Ref(drive::RequireObject("BattleWatch/BlueDetail").FindDescendant("Card1"));
  const auto& count = slot.FindChild("Cooldown")->RequireComponent<UiText>();
  const auto& pulse = slot.FindChild("Art")->RequireComponent<AlphaTween>();
  ASSERT_TRUE(Own().SkillAttack(0, 0, false));
  ASSERT_TRUE(StepUntil([&] { return card.IsCoolDown(); }, 3));
  StepFrames();
  const int tenths = ToInt(card.GetCoolDownTime() * 10);
  EXPECT_EQ(count.Text(), fmt::format("{}.{}", tenths / 10, tenths % 10));
  EXPECT_TRUE(count.IsEnabled());
  EXPECT_TRUE(pulse.IsEnabled());

  ASSERT_TRUE(StepUntil([&] { return !card.IsCoolDown(); }, 30));
  StepFrames();
  EXPECT_FALSE(count.IsEnabled());
  EXPECT_FALSE(pulse.IsEnabled());
}

// With the clock held, the count shows the seconds left to a tenth, cut rather than rounded.
TEST_F(WatchTest, TheCoolDownCountCutsToATenth) {
  StartWatching();
  StepFrames(2);
  auto& card = *PlayerOf(Own()).GetCardReal(0)->BattleCardSystem();
  SceneObject& slot = *Ref(drive::RequireObject("BattleWatch/BlueDetail").FindDescendant("Card1"));
  const auto& count = slot.FindChild("Cooldown")->RequireComponent<UiText>();
  AcGameTimer::StopTime();
  for (const auto& [seconds, shown] : {std::pair{12.34f, "12.3"}, {0.05f, "0.0"}, {9.99f, "9.9"}}) {
    card.SetCoolDownTime(seconds);
    StepFrames();
    EXPECT_EQ(count.Text(), shown) << seconds;
  }
}

// An unbound card shows that nobody is there, and its toggle no longer selects.
TEST_F(WatchTest, APanelCardWithoutAPlayerShowsNoData) {
  StartWatching();
  Execute("tap BattleWatch/Pull");
  StepSeconds(0.5f);
  SceneObject& seat = drive::RequireObject("BattleWatch/Players/Blue2");
  auto& card = seat.RequireComponent<AcBattleGuiReplayPlayerInfo>();
  ASSERT_NE(card.GroupIndex(), -1);
  card.SetPlayer(nullptr);
  EXPECT_EQ(card.GroupId(), 0);
  EXPECT_EQ(card.GroupIndex(), -1);
  EXPECT_TRUE(seat.FindChild("NoData")->IsActiveSelf());
  EXPECT_FALSE(seat.FindChild("Params")->IsActiveSelf());
  EXPECT_FALSE(seat.RequireComponent<UiToggle>().IsEnabled());
}

// Speeds 2, 0, 4, 0, 0, 0 give the stops 1, 2 and 4; the end of the game brings back 1.
TEST_F(WatchTest, TheSpeedButtonCyclesTheTabledSpeedsAndReturnsToOneAtTheEnd) {
  StartBattle({.seconds = 3, .enemies = {{}}});
  SetTunable("BATTLE_REPLAY_SPEED_RATIO", {2, 0, 4, 0, 0, 0});
  SceneObject& speed = Spawn(
      "canvas: 0\ncomponents: [{AcBattleGuiReplaySpeedButton: {m_txtSpeedRatio: Label}}]\n"
      "children: [{use: widgets/label, name: Label}]");
  StepFrames();
  ASSERT_FALSE(speed.IsActiveSelf());
  speed.SetActive(true);
  auto& button = speed.RequireComponent<AcBattleGuiReplaySpeedButton>();
  button.StartRoutine(button.SetupSpeedRatio());
  StepFrames();
  const auto& label = speed.FindChild("Label")->RequireComponent<UiText>();
  std::vector<std::pair<std::string, float>> stops;
  for (int press = 0; press < 3; ++press) {
    button.OnButton();
    stops.emplace_back(label.Text(), AcBattleTimeScaleManager::ReplaySpeedRatio());
  }
  EXPECT_EQ(stops,
            (std::vector<std::pair<std::string, float>>{{"×2.0", 2}, {"×4.0", 4}, {"×1.0", 1}}));
  button.OnButton();
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameEnded(); }, 4));
  StepFrames();
  EXPECT_EQ(label.Text(), "×1.0");
  button.OnButton();
  EXPECT_EQ(button.SpeedRatio(), 1);
  EXPECT_EQ(AcBattleTimeScaleManager::ReplaySpeedRatio(), 1);
}

// A replay's scoreboard fills the next replay's button over seven seconds of allowed follows.
TEST_F(WatchTest, AReplaysScoreboardCountsDownToTheNextReplay) {
  StartWatching();
  // Players of the recording, whom the scoreboard offers to follow.
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    player->PlayerInfoLink()->isBot = false;
  }
  ASSERT_TRUE(AcBattleGuiResultInfo::OpenResult());
  StepFrames();
  const auto& delay =
      drive::RequireObject("Scoreboard/Replay/NextReplay/Delay").RequireComponent<UiImage>();
  const float start = delay.FillAmount();
  StepSeconds(3.5f);
  EXPECT_NEAR(delay.FillAmount() - start, 0.5f, 0.02f);

  // Too many follows chosen hold the count until some are let go.
  AcGameStatus::Instance()->user->followNum = 29;
  Execute("tap Scoreboard/Next");
  Execute("tap Scoreboard/FollowAll");
  ASSERT_TRUE(drive::FindObject("Scoreboard/FollowLimit"));
  const float held = delay.FillAmount();
  StepSeconds(2);
  EXPECT_FLOAT_EQ(delay.FillAmount(), held);
  Execute("tap Scoreboard/FollowAll");
  StepSeconds(4);
  EXPECT_FLOAT_EQ(delay.FillAmount(), 1);
}

TEST_F(WatchTest, AnArReplayWaitsUntilItsStageIsPlaced) {
  using WatchAr = AcBattleGuiBattleWatchAr;
  StartBattle({.enemies = {{}}});
  AcAudioManager::PlayBgm("bgm_main01");
  Execute("wait-music bgm_main01 10");
  AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::ARReplay;
  WatchAr::Instance()->OnStart();
  ARManager::Instance()->Initialize();
  AcBattleController::SetARCamera(kBlue);
  WatchAr::Initialize();
  WatchAr::SetSettingPanelVisibility(true);
  WatchAr::SetAllowWaitingAnchorTimer();
  Execute("expect BattleWatchAr/Description surface.");
  const Ref<IARPlatform> platform = ARManager::Instance()->CurrentPlatform();
  ASSERT_TRUE(StepUntil([&] { return platform->Status() == ARStatus::Tracking; }));
  StepFrames();
  EXPECT_EQ(AcBattleTimeScaleManager::ReplaySpeedRatio(), 0);

  Execute("tap BattleWatchAr/Start");
  EXPECT_EQ(AcBattleTimeScaleManager::ReplaySpeedRatio(), 1);
  StepSeconds(0.5f);
  EXPECT_EQ(drive::GatherStats()["music"]["name"].TextOr(""), "bgm_main01")
      << "a recording that names no music keeps what plays";
  // The back key opens the menu of the control panel's gear.
  Execute("key Escape");
  EXPECT_TRUE(AcConfigMenueWindow::IsOpen());
  Execute("key Escape");
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen());
  Execute("tap BattleWatchAr/Reset");
  EXPECT_FALSE(WatchAr::IsStartButtonClicked());
  EXPECT_EQ(AcBattleTimeScaleManager::ReplaySpeedRatio(), 0);
  EXPECT_TRUE(StepUntil([&] { return platform->Status() == ARStatus::Tracking; }));
}

TEST_F(WatchTest, TheAutomaticCameraKeepsToTheChosenTeam) {
  StartWatching();
  StepSeconds(1);
  EXPECT_EQ(Watch::GetSelectedGroupId(), kBlue);
  AcConfigParam::SetCameraAutoSwitching(static_cast<int>(CameraAutoSwitch::Setting::RED));
  StepFrames();
  EXPECT_EQ(Watch::GetSelectedGroupId(), kRed);
}

// With the switch on, the living killer of the watched hero takes the camera at once, even while a
// choice of the viewer's holds it against better scores; a dead killer does not.
TEST_F(WatchTest, TheAutomaticCameraFollowsTheLivingKillerOfTheWatchedHero) {
  for (const bool killerDies : {false, true}) {
    SCOPED_TRACE(killerDies ? "the killer dies too" : "the killer lives");
    StartBattle({.allies = {{}}, .enemies = {{}, {}, {}}});
    const auto kill = [](AcBattleHeroControl& victim, AcBattleHeroControl& killer) {
      PlaceFacing(victim, killer, 8);
      AttackParam hit = AcBattleUtility::CreateSelfAttack(*killer.Hero());
      hit.attr = battle::ATK_ATTR::PENETRATION;
      hit.attr_ratio = 1;
      hit.power = victim.Hero()->Hp();
      victim.Hero()->SendAttack(hit);
      ASSERT_TRUE(StepUntil([&] { return victim.IsDead(); }, 1));
    };
    kill(Own(), Enemy(1));
    if (killerDies) kill(Enemy(1), Ally());
    ASSERT_TRUE(Own().IsDead()) << "the respawn came too soon";
    AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Replay;
    Watch::Instance()->OnStart();
    Watch::BindPlayers(AcBattlePlayerManager::GetTeamMemberList(kBlue),
                       AcBattlePlayerManager::GetTeamMemberList(kRed));
    Watch::SelectInitialPlayer(kBlue, PlayerOf(Own()).PlayerInfoLink()->groupIndex);
    AcConfigParam::SetCameraAutoSwitching(static_cast<int>(CameraAutoSwitch::Setting::ON));
    Watch::Show(true);
    StepFrames(2);
    EXPECT_EQ(WatchedUserId(), (killerDies ? Own() : Enemy(1)).UserId());
  }
}

// The automatic camera sums, for each hero, closeness to the nearest enemy (the whole part of
// (100 - distance) / 100 x 100 points), a capture (100 points less a tenth for each unit of the
// land's size above 1) and 10 for each enemy aiming at it, by the tunables; the watched hero gives
// way to a greater sum. An ally capturing a fresh land of size 5 some 67 from the enemy makes
// 33 + 60: more than the watched hero 30 from an enemy, less than the watched hero 5 from one.
TEST_F(WatchTest, TheAutomaticCameraWeighsACaptureAgainstClosenessToTheEnemy) {
  const auto closeness = [](float distance) {
    return static_cast<int>(std::max(0.0f, (100 - distance) / 100 * 100));
  };
  const auto capture = [](float size) {
    return static_cast<int>(std::floor(std::max(0.0f, std::min(1.0f, (size - 1) / -10 + 1) * 100)));
  };
  const auto nearestEnemy = [](AcBattleHeroControl& hero) {
    float nearest = std::numeric_limits<float>::max();
    for (int enemy = 0; enemy < 3; ++enemy) {
      nearest = std::min(nearest, Distance(hero.Hero()->Object().Position(),
                                           Enemy(enemy).Hero()->Object().Position()));
    }
    return nearest;
  };
  const auto aimsAt = [](AcBattleHeroControl& hero) {
    int aims = 0;
    for (int enemy = 0; enemy < 3; ++enemy) {
      aims += PlayerOf(Enemy(enemy)).GetTargetBattleObject() == hero.Hero();
    }
    return aims;
  };
  struct Case {
    float ownToEnemy;
    bool toCapturer;
  };
  for (const Case c : {Case{30, true}, Case{5, false}}) {
    SCOPED_TRACE(c.ownToEnemy);
    AcConfigParam::SetCameraAutoSwitching(static_cast<int>(CameraAutoSwitch::Setting::OFF));
    StartBattle({.allies = {{}}, .enemies = {{}, {}, {}}});
    AcStageLand& land = *AcBattleController::GetLandPoint(11);
    Place(Ally(), land.Position() + kLeft * 1.6f);
    Place(Own(), Enemy().Hero()->Object().Position() + kLeft * c.ownToEnemy);
    ASSERT_TRUE(StepUntil([&] { return Ally().Hero()->IsLandCapturing(); }, 2));
    AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Replay;
    Watch::Instance()->OnStart();
    Watch::BindPlayers(AcBattlePlayerManager::GetTeamMemberList(kBlue),
                       AcBattlePlayerManager::GetTeamMemberList(kRed));
    Watch::SelectInitialPlayer(kBlue, PlayerOf(Own()).PlayerInfoLink()->groupIndex);
    Watch::Show(true);
    StepFrames();
    // No land is held, so the enemy land and the trailing team score the same for both.
    const int own = closeness(nearestEnemy(Own())) + 10 * aimsAt(Own());
    const int capturer =
        closeness(nearestEnemy(Ally())) + capture(land.AreaSize()) + 10 * aimsAt(Ally());
    ASSERT_EQ(capturer > own, c.toCapturer) << own << " against " << capturer;

    AcConfigParam::SetCameraAutoSwitching(static_cast<int>(CameraAutoSwitch::Setting::BLUE));
    StepFrames();
    ASSERT_TRUE(Ally().Hero()->IsLandCapturing());
    EXPECT_EQ(WatchedUserId(), (c.toCapturer ? Ally() : Own()).UserId());
  }
}

TEST_F(WatchTest, StrategyPhrasesReachAlliesAndViewersOnly) {
  StartBattle({.allies = {{}}, .enemies = {{}}});
  EXPECT_TRUE(Comments::Remark("9", false, Ally().UserId()));
  EXPECT_FALSE(Comments::Remark("9", false, Enemy().UserId()));
  EXPECT_TRUE(Comments::Remark("1", false, Enemy().UserId()));
  EXPECT_FALSE(Comments::Remark("hello", false, Ally().UserId()));
  AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Spectate;
  EXPECT_TRUE(Comments::Remark("9", false, Enemy().UserId()));
}

// A phrase without words still takes its line, so the next remark shows on the line after it.
TEST_F(WatchTest, APhraseWithoutWordsTakesALineAndShowsNothing) {
  AddRows<AcMasterDataExItemMessage>("id,init,hide,type,message_id\n90,1,0,10,");
  StartBattle({.allies = {{}}, .enemies = {{}}});
  EXPECT_TRUE(Comments::Remark("90", true, Ally().UserId()));
  EXPECT_TRUE(Comments::Remark("1", false, Ally().UserId()));
  Execute("expect Chat/Tweet_2 Good luck!");
}

TEST_F(WatchTest, ATappedPhraseIsShownAndCoolsDown) {
  Main::CacheData::ObservableUserData::PhraseList().AddAll({9, 1, 2, 10, 3, 11, 4, 12, 5});
  StartBattle({.enemies = {{}}});
  StepSeconds(0.5f);
  Execute("tap Chat/Tab1/Button");
  Execute("expect Chat/Phrase5 Attack!");
  Execute("tap Chat/Phrase5");
  Execute("expect Chat/Tweet_1 Attack!");
  EXPECT_FALSE(AcBattleGuiChatManager::IsOpen());
  EXPECT_TRUE(AcBattleGuiChatManager::IsElementCooldown(9));
  StepSeconds(5);
  EXPECT_FALSE(AcBattleGuiChatManager::IsElementCooldown(9));
}

// A phrase cools for "CHAT_COOLDOWN_TIME" param1 seconds, which the sample holds at the 5 that the
// game takes without the table; here it is 3.
TEST_F(WatchTest, APhraseCoolsForTheTablesSeconds) {
  SetTunable("CHAT_COOLDOWN_TIME", {3});
  Main::CacheData::ObservableUserData::PhraseList().AddAll({9, 1, 2, 10, 3, 11, 4, 12, 5});
  StartBattle({.enemies = {{}}});
  StepSeconds(0.5f);
  Execute("tap Chat/Tab1/Button");
  Execute("tap Chat/Phrase5");
  StepSeconds(2.9f);
  EXPECT_TRUE(AcBattleGuiChatManager::IsElementCooldown(9));
  StepSeconds(0.2f);
  EXPECT_FALSE(AcBattleGuiChatManager::IsElementCooldown(9));
}

// The player's own remark comes in at the screen's right edge and flies across to the left, and
// in the middle of its flight the name and the whole phrase are on the screen at once.
TEST_F(WatchTest, AnOwnRemarkFliesAcrossTheScreenAndIsReadWholeOnTheWay) {
  Main::CacheData::ObservableUserData::PhraseList().AddAll({9, 1, 2, 10, 3, 11, 4, 12, 5});
  StartBattle({.enemies = {{}}});
  StepSeconds(0.5f);
  Execute("tap Chat/Tab1/Button");
  Execute("tap Chat/Phrase1");
  const UiRect& line = UiRect::Of(*Ref(drive::FindObject("Chat/Tweet_1/Line")));
  const float width = Screen::Size().x;
  std::vector<Rect> seen;
  for (int step = 0; step < 70 && line.Object().IsActive(); ++step) {
    seen.push_back(line.ScreenRect());
    StepSeconds(0.1f);
  }
  ASSERT_GT(seen.size(), 10u);
  EXPECT_GE(seen.front().Min().x, width * 0.9f) << "it comes in at the right edge";
  EXPECT_LT(seen.back().Center().x, seen.front().Center().x) << "it flies to the left";
  const auto whole = [&](const Rect& box) {
    return box.width > 100 && box.Min().x >= 0 && box.Max().x <= width;
  };
  EXPECT_GE(std::ranges::count_if(seen, whole), 10) << "a second of it is read whole";
}

// Skills tint the remarks that follow: pink and orange mix, and a mix stays a mix.
TEST_F(WatchTest, PinkAndOrangeMixAndStayMixed) {
  EXPECT_FALSE(Comments::Rematch());
  StartBattle({.enemies = {{}}});
  EXPECT_EQ(Comments::MixColor(EChatColor::Orange), EChatColor::Orange);
  Comments::SetChatColorPink();
  EXPECT_EQ(Comments::MixColor(EChatColor::Pink), EChatColor::Pink);
  EXPECT_EQ(Comments::MixColor(EChatColor::Orange), EChatColor::Mix_Pink_Orange);
  Comments::SetChatColorOrange();
  Comments::SetChatColorPink();
  EXPECT_EQ(Comments::MixColor(EChatColor::Pink), EChatColor::Mix_Pink_Orange);
  EXPECT_TRUE(Comments::Rematch());
  EXPECT_TRUE(Comments::EndBattle());
  EXPECT_TRUE(Comments::Remark("1", false, 0));
}

}  // namespace
}  // namespace varnex
