#include "tutorial/battle_manager_tutorial.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/settings/config_menue_window.h"
#include "battle/ai/battle_hero_ai_bt.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_dash_attack.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/components/practice_aids.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hud/markers/battle_hero_target_ui.h"
#include "battle/hud/notices/battle_gui_game_call_manager.h"
#include "battle/hud/notices/battle_gui_level_up_manager.h"
#include "battle/hud/panels/battle_gui_ally_hero_manager.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/hud/plates/battle_gui_stage_land_name.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/hud/plates/hud_keep_clear.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/players/cards/battle_card_deck_system.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/results/battle_gui_result_calls.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/land/stage_land.h"
#include "core/app.h"
#include "core/time/game_timer.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tweens.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/io/screen.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/words_box.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/world/hero.h"
#include "outgame/home/world/hero_manager.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "support/battle/hero_bounds.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/monkey_rounds.h"
#include "support/signed_in_client.h"
#include "tutorial/lessons/lesson_kit.h"
#include "tutorial/lessons/team_lessons.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_hud_clearance.h"
#include "tutorial/widgets/tutorial_progress_bar.h"
#include "tutorial/widgets/tutorial_ui_object.h"

namespace varnex {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Text(const Rect& box) {
  return fmt::format("({}, {}) {} x {}", box.x, box.y, box.width, box.height);
}

// Where the hero's head is, and a distance from it that no camera behind the hero comes within.
constexpr float kHeadHeight = 1.5f;
constexpr float kFarFromTheHead = 3;

class TutorialBattleTest : public HomeTest {
 protected:
  void EnterFromTheSettings() {
    Do({"home", "tap MenuButton", "wait BattleTutorial 10", "tap BattleTutorial/Go",
        "wait-scene Game 30", "wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 60"});
  }

  // Plays a scenario up to the line that begins a lesson's task, and returns there.
  static void PlayUpTo(const char* file, std::string_view task, int occurrence) {
    std::ifstream script(file);
    ASSERT_TRUE(script);
    for (std::string line; std::getline(script, line);) {
      if (line == task && --occurrence == 0) return;
      if (!line.empty() && line.front() != '#') drive::Execute(line);
    }
    FAIL() << "the script has no line " << task;
  }

  static void PlaySettingsTutorialUpTo(std::string_view task, int occurrence = 1) {
    PlayUpTo("tests/scenarios/long_settings_tutorial.drive", task, occurrence);
  }

  // The lines as they stand, with no time between them.
  static void Run(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) drive::Execute(line);
  }

  static Vec3 HeroPosition() { return AcBattleController::GetManualPlayer()->Position(); }

  static std::string TaskWindow() {
    return drive::Execute("tree TutorialWindowTop(Clone)/Frame/Message");
  }

  // Turns the hero and its camera away from the land, then pushes the stick straight up in short
  // strokes, as a player who follows the camera would, until the hero stands in the land.
  static void ExpectToReachTheLandStraightAhead(std::string_view task) {
    Run({"seconds 1"});
    ASSERT_THAT(TaskWindow(), HasSubstr(task));
    AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
    const Ref<AcStageLand> land = AcBattleController::GetAllLandPoint().at(0);
    const Quat away = LookRotation(Normalize(WithY(hero.Position() - land->Position(), 0)));
    hero.Warp(hero.Position(), away, false);
    AcBattleController::SetBattleCameraTargetRotation(away);
    const auto arrived = [&] {
      return hero.Hero()->IsLandCapturing() || land->GroupId() == hero.Hero()->GroupId();
    };
    for (int stroke = 0; stroke < 12 && !arrived(); ++stroke) {
      Run({"seconds 0.5", "press 540 740", "move 540 900", "seconds 0.8", "release"});
    }
    EXPECT_TRUE(arrived()) << Distance(hero.Position(), land->Position());
  }

  // Where the last steps begin: the hero `shortOf` short of the first land's capture area, or, with
  // none, with its body over the circle that the land draws round its pillar, its middle just
  // outside it, where a player who believes the hero on the land lets go of the stick.
  static float OnTheLand(const AcStageLand& land, const AcBattleHeroControl& hero,
                         std::optional<float> shortOf) {
    const float edges = land.CaptureArea()->Radius() + hero.Hero()->Radius();
    return shortOf ? edges + *shortOf : land.MinAreaSize() + hero.Hero()->Radius() * 0.75f;
  }

  // Sets the hero on the first land, where `OnTheLand` says, facing it, with the stick let go, and
  // expects it to stay there until the player has walked in the task. After a stroke of the stick,
  // set with its body clear of the drawn circle, it stays; set back on the land, facing past the
  // pillar, it is in the area and capturing within three seconds, its bar full.
  static void ExpectTheLastStepFromTheLand(std::string_view task, std::optional<float> shortOf) {
    Run({"seconds 1"});
    ASSERT_THAT(TaskWindow(), HasSubstr(task));
    AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
    const AcStageLand& land = *AcBattleController::GetAllLandPoint().at(0);
    const AcStageLandArea& area = *land.CaptureArea();
    const Vec3 centre = area.Object().Position();
    const Vec3 from = Normalize(WithY(hero.Position() - centre, 0));
    const auto fromTheCentre = [&] {
      return Distance(WithY(hero.Position(), 0), WithY(centre, 0));
    };
    AcBattleController::SetBattleCameraTargetRotation(LookRotation(-from));
    const float onTheLand = OnTheLand(land, hero, shortOf);
    hero.Warp(centre + from * onTheLand, LookRotation(-from), false);
    Run({"frames 20"});
    EXPECT_FALSE(hero.Hero()->IsLandCapturing()) << "the hero walked before the player did";
    // Off the drawn circle, the hero stays where it was let go.
    const float off = land.MinAreaSize() + hero.Hero()->Radius() + 0.2f;
    hero.Warp(centre + from * off, LookRotation(-from), false);
    Run({"press 540 740", "move 540 680", "frames 3", "release", "frames 5"});
    hero.Warp(centre + from * off, LookRotation(-from), false);
    Run({"frames 20"});
    EXPECT_NEAR(fromTheCentre(), off, 0.01f);
    // As a player who walked up beside the pillar: facing some 40 degrees off it.
    const Vec3 beside = Normalize(-from + Cross(from, Vec3(0, 1, 0)) * 0.85f);
    AcBattleController::SetBattleCameraTargetRotation(LookRotation(beside));
    hero.Warp(centre + from * onTheLand, LookRotation(beside), false);
    std::string shown;
    for (int frame = 0; frame < 90 && !hero.Hero()->IsLandCapturing(); ++frame) {
      Run({"frames 1"});
      if (drive::FindObject("TutorialWindowTop(Clone)/Frame/Progress/Value")) {
        shown = drive::Execute("tree TutorialWindowTop(Clone)/Frame/Progress/Value");
      }
    }
    EXPECT_TRUE(hero.Hero()->IsLandCapturing()) << "the bar stayed at " << shown;
    EXPECT_THAT(shown, HasSubstr("\"100\""));
    EXPECT_LT(fromTheCentre(), onTheLand);
  }

  // Sets the hero 12 units short of the dummy and `side` off the line through it, faces it and its
  // camera along `ahead`, walks it that way with W, and lets go `stop` short of the dummy along
  // that way, as a player who believes it there. Returns the frames from letting go until the hero
  // swings, or -1 if it stands for two seconds.
  static int WalkTowardsTheDummyAndLetGo(Vec3 ahead, Vec3 side, float stop) {
    AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
    const AcBattleHeroControl& dummy = Dummy();
    const Quat facing = LookRotation(ahead);
    hero.Warp(dummy.Position() + side - ahead * 12.0f, facing, false);
    AcBattleController::SetBattleCameraTargetRotation(facing);
    Run({"seconds 1", "key W down"});
    for (int frame = 0; frame < 150 && Dot(dummy.Position() + side - hero.Position(), ahead) > stop;
         ++frame) {
      Run({"frames 1"});
    }
    Run({"key W up"});
    for (int frame = 0; frame < 60; ++frame) {
      if (hero.Hero()->IsAttacking()) return frame;
      Run({"frames 1"});
    }
    return -1;
  }

  static const AcBattleHeroControl& Dummy() {
    for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
      if (other.Get() != AcBattleController::GetManualPlayer().Get()) return *other;
    }
    throw std::runtime_error("no dummy");
  }

  static void ExpectTheTaskWindowToLeaveTheTurnButtonsAndTheLandsMarkerFree() {
    const Rect window =
        UiRect::Of(drive::RequireObject("TutorialWindowTop(Clone)/Frame")).ScreenRect();
    for (const char* button : {"Turn/Left", "Turn/Right"}) {
      const Rect turn = UiRect::Of(drive::RequireObject(button)).ScreenRect();
      EXPECT_FALSE(turn.IsEmpty()) << button;
      EXPECT_FALSE(window.Overlaps(turn)) << button;
    }
    const UiRect* marker = AcTutorialManager::GetLandNameImage();
    ASSERT_TRUE(marker);
    const Rect mark = marker->ScreenRect();
    EXPECT_FALSE(window.Overlaps(mark))
        << "the window " << Text(window) << ", the marker " << Text(mark);
  }

  // Plays a scenario until the predicate holds after one of its lines.
  static void PlayUntil(const char* file, const std::function<bool()>& isThere) {
    std::ifstream script(file);
    ASSERT_TRUE(script);
    for (std::string line; std::getline(script, line);) {
      if (!line.empty() && line.front() != '#') drive::Execute(line);
      if (isThere()) return;
    }
    FAIL() << "the scenario ended first";
  }

  // Plays a scenario's lines from `from` up to `until`, its waits and pauses a frame at a time,
  // calling `afterEach` after every frame.
  static void PlayFrameByFrame(const char* file, std::string_view from, std::string_view until,
                               const std::function<void()>& afterEach) {
    std::ifstream script(file);
    ASSERT_TRUE(script);
    bool started = false;
    for (std::string line; std::getline(script, line) && line != until;) {
      started = started || line == from;
      if (line.empty() || line.front() == '#') continue;
      if (!started) {
        drive::Execute(line);
        continue;
      }
      std::istringstream words(line);
      std::string command;
      std::string path;
      float seconds = 0;
      words >> command;
      if (command == "seconds" && words >> seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 30); ++frame) {
          Run({"frames 1"});
          afterEach();
        }
      } else if (command == "wait" && words >> path >> seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 30) && !drive::FindObject(path); ++frame) {
          Run({"frames 1"});
          afterEach();
        }
        drive::Execute(line);
      } else {
        drive::Execute(line);
        afterEach();
      }
    }
  }

  static void PlayFirstRunUntil(const std::function<bool()>& isThere) {
    PlayUntil("tests/scenarios/tutorial_first_run.drive", isThere);
  }

  // What the scoreboard after a battle's banner shows of the lands: its count blocks and the held
  // lands' icons, as drawn.
  struct ScoreboardLands {
    std::string verdict;  // the whole board
    std::string lands;
    int counts = 0;
    int icons = 0;
  };
  static ScoreboardLands OpenScoreboard() {
    // The lesson's windows over the reward come first, each read and closed.
    constexpr std::array<std::string_view, 2> kOks{"TutorialWindowTop(Clone)/Frame/Buttons/Ok",
                                                   "TutorialWindowFull(Clone)/Frame/Buttons/Ok"};
    for (int frame = 0; frame < 3600 && !drive::FindObject("Scoreboard/Ways/Exit"); ++frame) {
      const auto ok = std::ranges::find_if(
          kOks, [](std::string_view path) { return drive::FindObject(path) != nullptr; });
      if (ok == kOks.end()) {
        Run({"frames 1"});
      } else {
        Run({"seconds 0.4", fmt::format("tap {}", *ok), "seconds 0.4"});
      }
    }
    Run({"wait Scoreboard/Ways/Exit 1", "frames 2"});
    ScoreboardLands shown{.verdict = drive::Execute("tree Scoreboard"),
                          .lands = drive::Execute("tree Scoreboard/Lands")};
    static const std::regex kCount(R"(^ *(Blue|Red)Count\b)", std::regex::multiline);
    static const std::regex kIcon(R"(^ *Land[A-I]\b)", std::regex::multiline);
    const auto count = [&shown](const std::regex& pattern) {
      return ToInt(
          std::distance(std::sregex_iterator(shown.lands.begin(), shown.lands.end(), pattern), {}));
    };
    shown.counts = count(kCount);
    shown.icons = count(kIcon);
    return shown;
  }

  // Whether the top tutorial window shows these words.
  static bool Shows(std::string_view words) {
    const SceneObject* message = drive::FindObject("TutorialWindowTop(Clone)/Frame/Message");
    return message && message->IsActive() &&
           drive::ShownText(*message->GetComponent<UiText>()).find(words) != std::string::npos;
  }

  // The heroes whose own decisions are off, that scripts drive.
  static int64_t ScriptedHeroes() {
    return std::ranges::count_if(FindComponents<AcBattleHeroAIBt>(),
                                 [](const auto* ai) { return ai->IsScriptControllableAI(); });
  }

  // Steps while the hero is held or the battle runs, up to 600 frames, calling `whileRun` on each
  // frame that the battle runs: a skill lesson lets the battle run on under its box while the hero
  // is held in what takes no skill, and stops it again once the hero is free. Expects the battle
  // to have run and to stand stopped again, and returns the frames that it ran.
  static int StepUntilStoppedAgain(
      const std::function<bool()>& isHeld, const std::function<void()>& whileRun = [] {}) {
    int ran = 0;
    int frames = 0;
    for (; frames < 600 && (isHeld() || !AcGameTimer::IsStopTime()); ++frames) {
      if (!AcGameTimer::IsStopTime()) {
        ++ran;
        whileRun();
      }
      Run({"frames 1"});
    }
    EXPECT_GT(ran, 0) << "the battle stood still with the hero held";
    EXPECT_TRUE(AcGameTimer::IsStopTime()) << "after " << frames << " frames";
    return ran;
  }

  // Plays the first run's scenario, looking at the screen after each of its lines.
  static void PlayFirstRun(const std::function<void()>& afterEach = [] {}) {
    std::ifstream script("tests/scenarios/tutorial_first_run.drive");
    ASSERT_TRUE(script);
    for (std::string line; std::getline(script, line);) {
      if (line.empty() || line.front() == '#') continue;
      drive::Execute(line);
      afterEach();
    }
  }
};

// The move lesson's bar shows the distance walked out of the template's 40 units, in whole
// hundredths rounded down; each warp counts as a walk.
TEST_F(TutorialBattleTest, TheMoveLessonsBarFillsByTheDistanceWalkedOutOfForty) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down");
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const AcTutorialProgressBar& bar = *FindComponent<AcTutorialProgressBar>();
  const Vec3 start = hero.Position();
  const Vec3 way = Normalize(WithY(hero.Object().Forward(), 0));
  // Where the hero is set on its way, the bar's progress and its figure: the walks add up to 10,
  // 20 and 30, and the walk's last unit is the next test's.
  const std::tuple<float, float, const char*> cases[] = {
      {10, 0.25f, "25"}, {0, 0.5f, "50"}, {10, 0.75f, "75"}};
  for (const auto& [along, progress, figure] : cases) {
    hero.Warp(start + way * along, false);
    Run({"frames 2"});
    EXPECT_NEAR(bar.TargetProgress(), progress, 0.0005f) << along;
    EXPECT_THAT(drive::Execute("tree TutorialWindowTop(Clone)/Frame/Progress/Value"),
                HasSubstr(fmt::format("\"{}\"", figure)));
  }
}

// The bar reads 97 to 99, and looks full, for the walk's last unit. A player who lets go of the
// stick there does not wait short of full for a drag more: the hero walks the rest, the bar reads
// 100 and the lesson counts the walk done. A player who lets go before walks no further.
TEST_F(TutorialBattleTest, TheMoveLessonsHeroLetGoAShortStepBeforeTheEndWalksTheRest) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down");
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const Vec3 start = hero.Position();
  const Vec3 way = Normalize(WithY(hero.Object().Forward(), 0));
  const auto value = [] {
    return drive::FindObject("TutorialWindowTop(Clone)/Frame/Progress/Value")
               ? drive::Execute("tree TutorialWindowTop(Clone)/Frame/Progress/Value")
               : std::string();
  };
  // Walks of 10, 10, 10 and 8.9: the walk stands at 38.9 of 40, 1.1 short, let go.
  for (const float along : {10.0f, 0.0f, 10.0f, 1.1f}) {
    hero.Warp(start + way * along, false);
    Run({"frames 1"});
  }
  Run({"frames 10"});
  EXPECT_THAT(value(), HasSubstr("\"97\""));
  EXPECT_LT(Distance(hero.Position(), start + way * 1.1f), 0.01f) << "the hero stands";
  // A walk of 0.3 more: 39.2, which the bar shows as 98.
  hero.Warp(start + way * 0.8f, false);
  Run({"frames 1"});
  EXPECT_THAT(value(), HasSubstr("\"98\""));
  std::string last;
  for (int frame = 0; frame < 30 && !Shows("Well walked"); ++frame) {
    if (!value().empty()) last = value();
    Run({"frames 1"});
  }
  EXPECT_TRUE(Shows("Well walked")) << "the bar stayed at " << last;
  EXPECT_THAT(last, HasSubstr("\"100\""));
  EXPECT_LT(Distance(hero.Position(), start + way * 0.8f), 1.5f) << "the hero walked the rest";
}

// The move lesson ends with the white cover, and the attack lesson waits two seconds with its
// dummy before its first window: the screen opens on the dummy as soon as it stands there, so the
// player looks at the stage, not at the white, while the lesson waits.
// A hero that walked past the dummy just outside its reach and was let go turns round to it, and
// the camera that follows its heading comes round after it, a turn of some 150 degrees: the hero
// turned at once and the camera swung up to 31 degrees in a frame, where it goes round over half a
// second. (A hero held on within its reach of the dummy stays there.)
TEST_F(TutorialBattleTest, TheAttackLessonsCameraComesRoundToTheDummyWithoutASwing) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down", 2);
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const AcBattleHeroControl& dummy = Dummy();
  const Vec3 ahead = Normalize(WithY(dummy.Position() - HeroPosition(), 0));
  const Vec3 side = Cross(kUp, ahead) * 1.8f;
  hero.Warp(dummy.Position() + side - ahead * 12.0f, LookRotation(ahead), false);
  AcBattleController::SetBattleCameraTargetRotation(LookRotation(ahead));
  Run({"seconds 1", "key W down"});
  for (int frame = 0; frame < 150 && Dot(dummy.Position() + side - hero.Position(), ahead) > -3;
       ++frame) {
    Run({"frames 1"});
  }
  Run({"key W up"});
  const auto looking = [] { return Normalize(WithY(App::MainCamera()->Object().Forward(), 0)); };
  float most = 0;
  float whole = 0;
  int struck = -1;
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 before = looking();
    Run({"frames 1"});
    const float turn = glm::degrees(std::acos(std::clamp(Dot(looking(), before), -1.0f, 1.0f)));
    most = std::max(most, turn);
    whole += turn;
    if (struck < 0 && hero.Hero()->IsAttacking()) struck = frame;
  }
  EXPECT_GT(whole, 120);
  EXPECT_LT(most, 15);
  EXPECT_THAT(struck, testing::AllOf(testing::Ge(0), testing::Le(30)));
}

TEST_F(TutorialBattleTest, TheAttackLessonOpensTheWhiteCoverOnceItsDummyStands) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo(
      "# Attacking: up to the dummy, and the hero strikes by itself once the "
      "stick is let go.");
  const AcSceneManager& cover = *AcSceneManager::Instance();
  int coveredFrames = 0;
  int framesWithTheDummy = 0;
  for (int frame = 0; frame < 600 && !drive::FindObject("TutorialWindowTop(Clone)"); ++frame) {
    Run({"frames 1"});
    if (cover.IsClosed()) ++coveredFrames;
    if (Flow().GetAllPlayer().size() > 1) ++framesWithTheDummy;
  }
  ASSERT_TRUE(drive::FindObject("TutorialWindowTop(Clone)"));
  EXPECT_TRUE(cover.IsOpened());
  // The frames of 1/30 s that the cover stood closed: the lesson's template and its dummy's hero
  // were loaded over the move lesson's last window, and what is left is placing them. Loading them
  // under the cover kept it closed 11, the hero's cut-ins waited for one after another 8, and
  // looked for in the frame after they came 7.
  EXPECT_LE(coveredFrames, 6);
  // The dummy's two seconds, whole, before the first window.
  EXPECT_GE(framesWithTheDummy, 60);
}

// A draw's flash rises over the draw's page, and the screen of its stage takes over under the full
// flash: the home behind them shows at no frame, nor the page over the stage as the flash goes.
TEST_F(TutorialBattleTest, TheDrawsPageStaysUnderTheRisingFlashAndGoesUnderTheFullOne) {
  Launch({.seed = 3});
  const auto isShown = [](const char* path) {
    const SceneObject* view = drive::FindObject(path);
    return view && view->IsActive();
  };
  const std::map<std::string, const char*> stages = {
      {"tap CardGachaList/Content/GachaList/{gacha 90}/Buttons/Button1", "SingleGachaStartRoot"},
      {"tap HeroGachaList/Content/GachaList/{Welcome hero}/Play", "HeroGachaStartRoot"}};
  std::ifstream script("tests/scenarios/tutorial_first_run.drive");
  ASSERT_TRUE(script);
  size_t draws = 0;
  for (std::string line; draws < stages.size() && std::getline(script, line);) {
    if (line.empty() || line.front() == '#') continue;
    drive::Execute(line);
    const auto stage = stages.find(line);
    if (stage == stages.end()) continue;
    ++draws;
    const SceneObject& cover = *HomeTransitionEffect::Instance()->Object().FindChild("Cover");
    const auto& flash = cover.RequireComponent<AlphaTween>();
    int bare = 0;
    int pageOverTheStage = 0;
    bool wasUp = false;
    for (int frame = 0; frame < 300 && !(wasUp && !cover.IsActive()); ++frame) {
      Run({"frames 1"});
      if (!cover.IsActive()) continue;
      wasUp = true;
      const bool isRising = flash.Direction() == TweenDirection::Forward && flash.Value() < 1;
      if (isRising && !isShown("MenuGacha")) ++bare;
      if (flash.Direction() == TweenDirection::Reverse && isShown("MenuGacha")) ++pageOverTheStage;
    }
    EXPECT_TRUE(isShown(stage->second) && !cover.IsActive()) << stage->second;
    // Frames of 1/30 s; with the stage's screen shown at the draw's answer, 12 of the rise's 17.
    EXPECT_EQ(bare, 0) << stage->second;
    EXPECT_EQ(pageOverTheStage, 0) << stage->second;
  }
  EXPECT_EQ(draws, stages.size());
}

// The card draw's stage hands the home back under its flash, and the reveal's screen takes over
// there at once: the card comes as the flash falls, with the bare home behind it for a frame at
// most.
TEST_F(TutorialBattleTest, TheCardDrawsRevealBeginsUnderTheFullFlash) {
  Launch({.seed = 3});
  const char* swipe = "swipe 0 600 SingleGachaStartRoot/CardButtonRoot/CardButton00";
  PlayUpTo("tests/scenarios/tutorial_first_run.drive", swipe, 1);
  Run({swipe});
  const SceneObject& cover = *HomeTransitionEffect::Instance()->Object().FindChild("Cover");
  const auto& flash = cover.RequireComponent<AlphaTween>();
  const auto isRevealed = [] {
    const SceneObject* caption = drive::FindObject("GachaCardViewRoot/Top/Caption/Picture");
    return caption && caption->IsActive();
  };
  int bare = 0;
  bool hasFallen = false;
  for (int frame = 0; frame < 300 && !isRevealed(); ++frame) {
    Run({"frames 1"});
    if (cover.IsActive() && flash.Direction() == TweenDirection::Reverse) {
      hasFallen = true;
      if (!isRevealed()) ++bare;
    }
  }
  ASSERT_TRUE(isRevealed());
  EXPECT_TRUE(hasFallen);
  // Frames of 1/30 s; with the screen's slide under the flash, 7.
  EXPECT_LE(bare, 1);
}

// The first run's hero draw flashes white over the home while the capsule's stage is set: the
// stage's clips and effects and the drawn hero's model load while the flash rises, and the flash
// stands full only while they are placed.
TEST_F(TutorialBattleTest, TheHeroDrawsFlashStandsFullOnlyWhileItsStageIsPlaced) {
  Launch({.seed = 3});
  const char* draw = "tap HeroGachaList/Content/GachaList/{Welcome hero}/Play";
  PlayUpTo("tests/scenarios/tutorial_first_run.drive", draw, 1);
  Run({draw});
  const SceneObject& cover = *HomeTransitionEffect::Instance()->Object().FindChild("Cover");
  const auto& flash = cover.RequireComponent<AlphaTween>();
  int fullFrames = 0;
  bool wasUp = false;
  for (int frame = 0; frame < 300 && !(wasUp && !cover.IsActive()); ++frame) {
    wasUp = wasUp || cover.IsActive();
    Run({"frames 1"});
    if (cover.IsActive() && flash.Value() >= 1) ++fullFrames;
  }
  ASSERT_FALSE(cover.IsActive()) << "the flash stayed";
  EXPECT_TRUE(drive::RequireObject("HeroGachaStartRoot").IsActive());
  // Frames of 1/30 s; loading all of it under the full flash held it 13, and the drawn hero's
  // voices loaded under it 7.
  EXPECT_LE(fullFrames, 6);
}

// The capture lesson ends with the white cover, under which the team lesson brings in its five bots
// one after another. Their heroes were loaded over the capture lesson's last windows, so the cover
// stands closed only while they are placed, and opens on all six heroes.
TEST_F(TutorialBattleTest, TheTeamLessonOpensTheWhiteCoverOnItsBotsLoadedAhead) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo(
      "# The team battle, on autoplay: a level, the first card, the hero skill.");
  const AcSceneManager& cover = *AcSceneManager::Instance();
  int coveredFrames = 0;
  size_t heroesAtTheOpening = 0;
  for (int frame = 0; frame < 600 && !drive::FindObject("TutorialWindowTop(Clone)"); ++frame) {
    Run({"frames 1"});
    if (cover.IsClosed()) {
      ++coveredFrames;
    } else if (coveredFrames > 0 && heroesAtTheOpening == 0) {
      heroesAtTheOpening = Flow().GetAllPlayer().size();
    }
  }
  ASSERT_TRUE(drive::FindObject("TutorialWindowTop(Clone)"));
  EXPECT_EQ(heroesAtTheOpening, 6);
  // Five bots placed one at a time, two frames each: the frame in which the battle HUD hands their
  // cut-ins over from memory, at whose end the factory finds them, and the battle manager's.
  // Loading them too under the cover took 31; waiting for each cut-in in turn, and the lesson
  // looking for each bot a frame after it came, five frames a bot, 28; the factory looking for the
  // cut-ins in the frame after they came, 18.
  EXPECT_LE(coveredFrames, 13);
}

// The land lesson ends with the white cover, and the capture lesson's dummy, whose hero the attack
// lesson's dummy left in memory, takes its place under it before the cover opens.
TEST_F(TutorialBattleTest, TheCaptureLessonOpensTheWhiteCoverOnceItsDummyIsPlaced) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo(
      "# Capturing: a dummy takes the land; the hero covers the distance and takes it back.");
  const AcSceneManager& cover = *AcSceneManager::Instance();
  int coveredFrames = 0;
  for (int frame = 0; frame < 600 && !(coveredFrames > 0 && cover.IsOpened()); ++frame) {
    Run({"frames 1"});
    if (cover.IsClosed()) ++coveredFrames;
  }
  EXPECT_TRUE(cover.IsOpened());
  EXPECT_EQ(Flow().GetAllPlayer().size(), 2);
  // Frames of 1/30 s; with the dummy's cut-ins waited for one after another, 10; looked for in the
  // frame after they came, 9.
  EXPECT_LE(coveredFrames, 8);
}

// A window that stays up while the player plays, its OK hidden until the lesson's task is done,
// leaves the play behind it undimmed: the levels lesson's wait for a level, played on autoplay,
// stood whole under the windows' black of a third, and so did every walk to a bar's end. A window
// that waits for its OK still dims the stopped play behind it, as each lesson leaves its
// background.
TEST_F(TutorialBattleTest, TheWindowsThatStandOverThePlayLeaveItUndimmed) {
  Launch({.seed = 3});
  std::ifstream script("tests/scenarios/long_settings_tutorial.drive");
  ASSERT_TRUE(script);
  std::map<std::string, int> overThePlay;
  std::set<std::string> toRead;
  int dimmed = 0;
  std::set<std::string> toReadUndimmed;
  const auto look = [&] {
    for (const std::string name : {"TutorialWindowFull(Clone)", "TutorialWindowTop(Clone)",
                                   "TutorialWindowMid(Clone)", "TutorialWindowBot(Clone)"}) {
      const SceneObject* window = drive::FindObject(name);
      if (!window) continue;
      const auto& header = drive::RequireObject(name + "/Frame/Header").RequireComponent<UiText>();
      const bool isDimming = window->FindChild("Background")->IsActive();
      if (drive::FindObject(name + "/Frame/Buttons/Ok")) {
        toRead.insert(drive::ShownText(header));
        if (!isDimming) toReadUndimmed.insert(drive::ShownText(header));
        continue;
      }
      ++overThePlay[drive::ShownText(header)];
      if (isDimming) ++dimmed;
    }
  };
  for (std::string line; std::getline(script, line) && !line.starts_with("# The data chip");) {
    if (line.empty() || line.front() == '#') continue;
    // Frame by frame, where the lessons' tasks are done.
    std::istringstream words(line);
    std::string command;
    std::string path;
    float seconds = 0;
    words >> command;
    if (command == "seconds") {
      words >> seconds;
    } else if (command == "wait") {
      words >> path >> seconds;
    } else {
      drive::Execute(line);
      look();
      continue;
    }
    for (int frame = 0; frame < seconds * 30 && (path.empty() || !drive::FindObject(path));
         ++frame) {
      Run({"frames 1"});
      look();
    }
  }
  // The walks, the dummy's approach and fall, the lands, the dash, the capture, the level, the
  // enemy close in front, the lands for the hero skill.
  EXPECT_GE(overThePlay.size(), 7);
  EXPECT_THAT(overThePlay, testing::Contains(testing::Key(HasSubstr("Level"))));
  EXPECT_EQ(dimmed, 0);
  EXPECT_GE(toRead.size(), 7);
  EXPECT_THAT(toReadUndimmed, testing::IsEmpty());
}

// A hero that walks past the dummy can stand with its back to it, out of its own swing: once the
// stick is let go it turns round and strikes, and the lesson goes on.
TEST_F(TutorialBattleTest, TheAttackLessonGoesOnForAHeroThatWalkedPastTheDummy) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down", 2);
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other.Get() == &hero) continue;
    const Vec3 away = Normalize(WithY(other->Position() - hero.Position(), 0));
    hero.Warp(other->Position() + away * 1.2f, LookRotation(away), false);
  }
  Run({"seconds 3"});
  EXPECT_THAT(TaskWindow(), HasSubstr("Your hero is attacking"));
}

// The approach's bar in whole hundredths as shown, or -1 with no bar in sight.
int ApproachBar() {
  const char* path = "TutorialWindowTop(Clone)/Frame/Progress/Value";
  std::smatch figure;
  const std::string shown =
      drive::FindObject(path) ? drive::Execute(fmt::format("tree {}", path)) : std::string();
  return std::regex_search(shown, figure, std::regex("\"(\\d+)\"")) ? std::stoi(figure[1]) : -1;
}

// A hero walked straight at the dummy with the stick held stops against it, the two bodies side by
// side, never in one another; the bar, full once the dummy stands in the hero's ring, stays full
// while the player pushes on. Let go there, the hero strikes.
TEST_F(TutorialBattleTest, TheAttackLessonsHeroWalkedIntoTheDummyStopsAgainstIt) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down", 2);
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const AcBattleHeroControl& dummy = Dummy();
  const Vec3 line = Normalize(WithY(dummy.Position() - HeroPosition(), 0));
  const float touching = hero.Hero()->DischargeRadius() + dummy.Hero()->DischargeRadius();
  const auto apart = [&] { return Length(WithY(dummy.Position() - HeroPosition(), 0)); };
  const float start = apart();
  Run({"press 540 740", "move 540 820", "move 540 900"});
  float nearest = start;
  float behind = 0;
  int fullFrames = 0;
  int fellBack = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Run({"frames 1"});
    nearest = std::min(nearest, apart());
    behind = std::min(behind, Dot(WithY(dummy.Position() - HeroPosition(), 0), line));
    const int bar = ApproachBar();
    if (bar == 100) ++fullFrames;
    if (fullFrames > 0 && bar >= 0 && bar < 100) ++fellBack;
  }
  EXPECT_FALSE(hero.Hero()->IsAttacking()) << "the stick is held";
  EXPECT_GE(nearest, touching - 0.05f) << "from " << start;
  EXPECT_LT(nearest, touching + 0.3f) << "the hero stopped short";
  EXPECT_EQ(behind, 0) << "the hero walked past the dummy";
  EXPECT_GT(fullFrames, 30);
  EXPECT_EQ(fellBack, 0);
  Run({"release"});
  for (int frame = 0; frame < 30 && !hero.Hero()->IsAttacking(); ++frame) Run({"frames 1"});
  EXPECT_TRUE(hero.Hero()->IsAttacking());
}

// Walked with W nearly straight at the dummy, the hero stops against it; the stick then pushed 60
// degrees aside, it walks round the dummy to its far side. It comes into the dummy neither time.
TEST_F(TutorialBattleTest, TheAttackLessonsHeroPushedAsideAtTheDummyWalksRoundIt) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down", 2);
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const AcBattleHeroControl& dummy = Dummy();
  const Vec3 line = Normalize(WithY(dummy.Position() - HeroPosition(), 0));
  const float touching = hero.Hero()->DischargeRadius() + dummy.Hero()->DischargeRadius();
  const auto ahead = [&] { return Dot(WithY(dummy.Position() - HeroPosition(), 0), line); };
  float nearest = std::numeric_limits<float>::max();
  const auto walk = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Run({"frames 1"});
      nearest = std::min(nearest, Length(WithY(dummy.Position() - HeroPosition(), 0)));
    }
  };
  hero.Warp(dummy.Position() + Cross(kUp, line) * 0.3f - line * 6.0f, LookRotation(line), false);
  AcBattleController::SetBattleCameraTargetRotation(LookRotation(line));
  AcBattleController::SkipPlyaerCameraInterporlation();
  Run({"key W down"});
  walk(60);
  EXPECT_GE(nearest, touching - 0.05f);
  EXPECT_GT(ahead(), 0.5f) << "the hero stopped against the dummy";
  Run({"key W up", "press 540 740", "move 670 815"});
  walk(60);
  Run({"release"});
  EXPECT_GE(nearest, touching - 0.05f);
  EXPECT_LT(ahead(), 0) << "the hero went round the dummy";
}

// The stick pressed where the newcomer pressed it and dragged 170 pixels, `degrees` clockwise from
// straight up.
constexpr Vec2 kStickPressed(540, 640);
Vec2 StickDragged(float degrees) {
  const float turn = glm::radians(degrees);
  return kStickPressed + Vec2(std::sin(turn), std::cos(turn)) * 170.0f;
}
void DragTheStick(float degrees) {
  const Vec2 to = StickDragged(degrees);
  drive::Execute(fmt::format("press {} {}", kStickPressed.x, kStickPressed.y));
  drive::Execute(
      fmt::format("move {} {}", (kStickPressed.x + to.x) / 2, (kStickPressed.y + to.y) / 2));
  drive::Execute(fmt::format("move {} {}", to.x, to.y));
}

// The bar as shown after each frame of the stick held on, and the frames from letting go until
// the hero swings, or -1 if it stands for two seconds.
struct HeldDrag {
  std::vector<int> bars;
  int struck = -1;
};
HeldDrag HoldAndLetGo(int frames) {
  HeldDrag held;
  for (int frame = 0; frame < frames; ++frame) {
    drive::Execute("frames 1");
    held.bars.push_back(ApproachBar());
  }
  drive::Execute("release");
  const AcBattleHero& hero = *AcBattleController::GetManualPlayer()->Hero();
  for (int frame = 0; frame < 60 && held.struck < 0; ++frame) {
    if (hero.IsAttacking()) held.struck = frame;
    drive::Execute("frames 1");
  }
  return held;
}

// The frames at which a bar once full showed less, as "frame:figure"; a bar at 0 shows no figure.
std::string FallsFromFull(const std::vector<int>& bars, bool full = false) {
  std::string falls;
  for (size_t frame = 0; frame < bars.size(); ++frame) {
    if (full && bars[frame] < 100) falls += fmt::format("{}:{} ", frame, bars[frame]);
    if (bars[frame] == 100) full = true;
  }
  return falls;
}

// A newcomer held the stick a little left of straight up, the dummy ahead and to the right, for
// 3.6 seconds: the bar filled as the hero came beside the dummy, and the hero then walked round it
// and on past it, the bar falling 99, 89, 80 ... 44 with no strike.
TEST_F(TutorialBattleTest, TheAttackLessonsBarStaysFullForAStickHeldPastTheDummy) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down", 2);
  DragTheStick(-5.4f);
  const HeldDrag held = HoldAndLetGo(108);
  EXPECT_THAT(held.bars, testing::Contains(100));
  EXPECT_EQ(FallsFromFull(held.bars), "");
  EXPECT_THAT(held.struck, testing::AllOf(testing::Ge(0), testing::Le(30)));
}

// From the lesson's starting place the stick pushed straight up walks the hero at the dummy; once
// the bar is full the finger slides round to each direction of the circle, 15 degrees apart, and
// holds there three seconds: the bar never falls back, and the hero let go strikes.
class AttackLessonHeldDrag : public TutorialBattleTest, public testing::WithParamInterface<int> {};

TEST_P(AttackLessonHeldDrag, TheBarOnceFullStaysFullAndTheHeroLetGoStrikes) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down", 2);
  DragTheStick(0);
  for (int frame = 0; frame < 150 && ApproachBar() != 100; ++frame) drive::Execute("frames 1");
  ASSERT_EQ(ApproachBar(), 100);
  const Vec2 to = StickDragged(static_cast<float>(GetParam()));
  drive::Execute(fmt::format("move {} {}", to.x, to.y));
  const HeldDrag held = HoldAndLetGo(90);
  EXPECT_EQ(FallsFromFull(held.bars, true), "");
  EXPECT_THAT(held.struck, testing::AllOf(testing::Ge(0), testing::Le(30)));
}

INSTANTIATE_TEST_SUITE_P(EveryFifteenDegrees, AttackLessonHeldDrag, testing::Range(0, 360, 15));

// The bar shows how far the dummy is from the hero's ring as the walk closes it: walked back from
// afar, it climbs, and it is full with the dummy on the ring's edge; the swing keeps it full.
TEST_F(TutorialBattleTest, TheAttackLessonsBarFillsAsTheRingReachesTheDummy) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down", 2);
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const Vec3 line = Normalize(WithY(Dummy().Position() - HeroPosition(), 0));
  AcBattleController::SetBattleCameraTargetRotation(LookRotation(line));
  Run({"seconds 1", "key W down"});
  hero.Warp(Dummy().Position() - line * 8.0f, LookRotation(line), false);
  const auto gap = [&] {
    const AcBattleHeroTargetUI& ring = *hero.TargetUI().As<AcBattleHeroTargetUI>();
    return Distance(Dummy().Position(), ring.Object().Position()) - ring.SearchRangeAreaUIRadius() -
           Dummy().Hero()->Radius();
  };
  int last = 0;
  int fellBack = 0;
  int fullOutOfRing = 0;
  for (int frame = 0; frame < 90 && !hero.Hero()->IsAttacking(); ++frame) {
    Run({"frames 1"});
    const int bar = ApproachBar();
    if (bar < 0) continue;
    if (bar < last) ++fellBack;
    if (bar == 100 && gap() > 0.05f) ++fullOutOfRing;
    last = bar;
  }
  Run({"key W up"});
  EXPECT_EQ(fellBack, 0);
  EXPECT_EQ(fullOutOfRing, 0);
  EXPECT_EQ(last, 100) << "gap " << gap();
  std::string shown;
  for (int frame = 0; frame < 60 && !Shows("Your hero is attacking"); ++frame) {
    if (ApproachBar() >= 0) shown = std::to_string(ApproachBar());
    Run({"frames 1"});
  }
  EXPECT_TRUE(Shows("Your hero is attacking"));
  EXPECT_EQ(shown, "100");
}

// From behind the hero a dummy a step beyond its reach looks touched: a hero let go there strikes
// within a second, as one let go beside the dummy, outside its swing.
TEST_F(TutorialBattleTest, TheAttackLessonsHeroStrikesADummyThatItWalkedStraightUpTo) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down", 2);
  const Vec3 line = Normalize(WithY(Dummy().Position() - HeroPosition(), 0));
  const int frames = WalkTowardsTheDummyAndLetGo(line, kZero, 4.2f);
  EXPECT_THAT(frames, testing::AllOf(testing::Ge(0), testing::Le(30)))
      << Distance(HeroPosition(), Dummy().Position());
}

TEST_F(TutorialBattleTest, TheAttackLessonsHeroStrikesADummyThatItStoppedBeside) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key W down", 2);
  const Vec3 line = Normalize(WithY(Dummy().Position() - HeroPosition(), 0));
  const int frames = WalkTowardsTheDummyAndLetGo(line, Cross(kUp, line) * 1.6f, 2.9f);
  EXPECT_THAT(frames, testing::AllOf(testing::Ge(0), testing::Le(30)))
      << Distance(HeroPosition(), Dummy().Position());
}

// Only the dash moves the hero in the dash lesson: a drag leaves it where it is, and the stick held
// still and then steered sideways, and Space with A, each carry it part of the way.
TEST_F(TutorialBattleTest, TheDashLessonIsPassedByTheDashAlone) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key space down");
  const Vec3 start = HeroPosition();
  Run({"press 540 740", "move 540 900", "seconds 2", "release", "seconds 0.5"});
  EXPECT_LT(Distance(HeroPosition(), start), 0.5f) << "a walk is not a dash";

  Run({"press 540 740", "seconds 0.5", "move 640 740", "seconds 1", "release", "seconds 0.5"});
  const Vec3 halfWay = HeroPosition();
  EXPECT_GT(Distance(halfWay, start), 2);
  EXPECT_THAT(TaskWindow(), HasSubstr("Dash until the bar is full"));

  Run({"key space down", "seconds 0.5", "key a down", "seconds 1"});
  EXPECT_GT(Distance(HeroPosition(), halfWay), 2);
  Run({"seconds 3", "key a up", "key space up"});
  drive::Execute("wait TutorialWindowMid(Clone)/Frame/Buttons/Ok 5");
}

// The dash lesson's stick held still, as a new player holds it, dashes the hero straight at the
// land that the next task sends it into, and stops it in sight of the land, short of its pillar.
TEST_F(TutorialBattleTest, TheDashLessonsHoldCarriesTheHeroStraightAtTheLand) {
  Launch({.seed = 3});
  PlayUpTo("tests/scenarios/tutorial_first_run.drive", "press 540 740", 4);
  ASSERT_THAT(TaskWindow(), HasSubstr("Dash until the bar is full"));
  const AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const Vec3 land = AcBattleController::GetAllLandPoint().at(0)->Position();
  const Vec3 start = WithY(HeroPosition(), 0);
  const Vec3 way = Normalize(WithY(hero.Object().Forward(), 0));
  ASSERT_GT(Dot(way, Normalize(WithY(land, 0) - start)), 0.99f)
      << "the hero starts facing the land";
  float widest = 0;
  Run({"press 540 740"});
  for (int frame = 0; frame < 240 && drive::FindObject("TutorialWindowTop(Clone)"); ++frame) {
    Run({"frames 1"});
    const Vec3 off = WithY(HeroPosition(), 0) - start;
    widest = std::max(widest, Length(off - way * Dot(off, way)));
  }
  Run({"release", "seconds 1"});
  EXPECT_THAT(drive::Execute("tree TutorialWindowMid(Clone)/Frame/Message"),
              HasSubstr("A dash is fast"));
  EXPECT_LT(widest, 1) << "the dash strays from its line";
  const float left = Distance(WithY(HeroPosition(), 0), WithY(land, 0));
  EXPECT_GT(left, 3.5f) << "the dash ends in the land's capture area";
  EXPECT_LT(left, 8) << "the dash ends short of the land";
  const Camera& camera = *Ref(App::MainCamera());
  const Vec3 seen = camera.WorldToViewportPoint(land);
  EXPECT_TRUE(seen.z > 0 && seen.x > 0.2f && seen.x < 0.8f) << seen.x << " " << seen.z;
}

// The two lessons that send the hero to the first land: the land lesson, at its third stroke of the
// stick, and the capture lesson, after the dash; each by the line that begins its task and the
// words of its task window.
struct LandLesson {
  const char* name;
  std::string_view upTo;
  int occurrence;
  std::string_view task;
};

constexpr LandLesson kLandLessons[] = {
    {"Land", "key W down", 3, "Step onto the ring"},
    {"Capture", "autoplay on", 1, "Walk onto the ring round the land's pillar"},
};

class TutorialLandLesson : public TutorialBattleTest,
                           public testing::WithParamInterface<LandLesson> {
 protected:
  void PlayUpToTheTask() {
    Launch({.seed = 3});
    PlaySettingsTutorialUpTo(GetParam().upTo, GetParam().occurrence);
  }
};

// A hero that walked past the land's pillar, or that the dash left with the land to take back
// beside or behind it, would not see the land, and walks round it as the camera swings behind it:
// once the stick is let go the hero and the camera turn the way to the land.
TEST_P(TutorialLandLesson, TheHeroAndTheCameraTurnToTheLandToTake) {
  PlayUpToTheTask();
  ExpectToReachTheLandStraightAhead(GetParam().task);
}

// Seen from behind, a hero half a unit short of a land's capture area stands on the ring round its
// pillar, where the land and capture lessons send it, and its bar reads 97 or so; one two units
// short stands beside the pillar inside the circle that the land draws, and its bar reads 89 or so.
// A player who lets go of the stick on the land does not wait short of full: the hero takes the
// last steps itself, the bar fills and the capture that the lesson waits for begins.
TEST_P(TutorialLandLesson, TheHeroLetGoOnTheRingTakesTheLastStep) {
  PlayUpToTheTask();
  ExpectTheLastStepFromTheLand(GetParam().task, 0.5f);
}

TEST_P(TutorialLandLesson, TheHeroLetGoBesideThePillarWalksOntoTheRing) {
  PlayUpToTheTask();
  ExpectTheLastStepFromTheLand(GetParam().task, 2);
}

// A hero whose feet stand on the drawn circle, its middle outside it, stands on the land as a
// player sees it: there the bar read 84 and stayed.
TEST_P(TutorialLandLesson, TheHeroLetGoOnTheDrawnCircleWalksOntoTheRing) {
  PlayUpToTheTask();
  ExpectTheLastStepFromTheLand(GetParam().task, std::nullopt);
}

// The stick pushed up and to the right, as a player aims at the land, turns the hero; the camera
// keeps the land in the middle of the view instead of turning with the hero, so that the push
// does not swing the pillar out of sight.
TEST_P(TutorialLandLesson, AStickPushedAsideKeepsTheLandInTheMiddleOfTheView) {
  PlayUpToTheTask();
  Run({"seconds 1"});
  ASSERT_THAT(TaskWindow(), HasSubstr(GetParam().task));
  const Vec3 land = AcBattleController::GetAllLandPoint().at(0)->Position();
  Run({"press 540 740", "move 660 800"});
  float farthest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Run({"frames 1"});
    const Vec3 seen = Ref(App::MainCamera())->WorldToViewportPoint(land);
    ASSERT_GT(seen.z, 0);
    farthest = std::max(farthest, std::abs(seen.x - 0.5f));
  }
  Run({"release"});
  EXPECT_LT(farthest, 0.15f) << "the land swung off the middle of the view";
}

INSTANTIATE_TEST_SUITE_P(LandAndCapture, TutorialLandLesson, testing::ValuesIn(kLandLessons),
                         [](const auto& info) { return std::string(info.param.name); });

// The capture lesson's last bar counts the red land's shrinking; it reads full only once the land
// is the team's, not while the hero's capture still plays on a land that is red.
TEST_F(TutorialBattleTest, TheCaptureLessonsBarIsFullOnlyOnceTheLandIsTaken) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("autoplay on");
  Run({"seconds 1"});
  ASSERT_THAT(TaskWindow(), HasSubstr("Walk onto the ring"));
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const AcStageLand& land = *AcBattleController::GetAllLandPoint().at(0);
  const AcStageLandArea& area = *land.CaptureArea();
  const Vec3 centre = area.Object().Position();
  const Vec3 from = Normalize(WithY(hero.Position() - centre, 0));
  hero.Warp(centre + from * (area.Radius() + hero.Hero()->Radius() - 0.3f), LookRotation(-from),
            false);
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10", "seconds 0.4",
       "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok"});
  for (int frame = 0; frame < 60 && !Shows("Stay on the ring"); ++frame) Run({"frames 1"});
  ASSERT_TRUE(Shows("Stay on the ring")) << TaskWindow();
  // The land shows the team that completed its capture.
  const int blue = static_cast<int>(EGroupId::Blue);
  bool full = false;
  for (int frame = 0; frame < 600 && !Shows("Captured!"); ++frame) {
    Run({"frames 1"});
    const SceneObject* value = drive::FindObject("TutorialWindowTop(Clone)/Frame/Progress/Value");
    if (!value || value->RequireComponent<UiText>().Text() != "100") continue;
    full = true;
    ASSERT_EQ(land.CompleteGroupId(), blue) << "the bar read 100 on a red land";
  }
  EXPECT_TRUE(Shows("Captured!"));
  EXPECT_TRUE(full);
}

// A dash that ends with the hero on the land's ring, or on its edge, meets words that say so, and
// the task's words follow the hero as it walks: they asked it onto the ring where it stood.
TEST_F(TutorialBattleTest, TheCaptureLessonsRingWordsFollowWhereTheDashLeftTheHero) {
  Launch({.seed = 3});
  const auto mid = [](std::string_view words) {
    const SceneObject* message = drive::FindObject("TutorialWindowMid(Clone)/Frame/Message");
    return message && message->IsActive() &&
           drive::ShownText(*message->GetComponent<UiText>()).find(words) != std::string::npos;
  };
  PlayFirstRunUntil([&] { return mid("A dash is fast but tiring"); });
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const Ref<AcStageLand> land = AcBattleController::GetAllLandPoint().at(0);
  const Vec3 centre = land->CaptureArea()->Object().Position();
  const Vec3 from = Normalize(WithY(hero.Position() - centre, 0));
  // Its body over the circle that the land draws, its middle just outside it.
  const Vec3 edge = centre + from * (land->MinAreaSize() + hero.Hero()->Radius() * 0.75f);
  // The dash's stick let go, as the first run lets it go under the window.
  Run({"release", "seconds 0.4", "tap TutorialWindowMid(Clone)/Frame/Buttons/Ok"});
  hero.Warp(edge, LookRotation(-from), false);
  AcBattleController::SetBattleCameraTargetRotation(LookRotation(-from));
  for (int frame = 0; frame < 90 && (mid("A dash is fast") || !mid("")); ++frame) {
    Run({"frames 1"});
  }
  Run({"seconds 0.4"});
  EXPECT_TRUE(mid("to the edge of the ring")) << drive::Execute("tree TutorialWindowMid(Clone)");
  Run({"tap TutorialWindowMid(Clone)/Frame/Buttons/Ok", "wait TutorialWindowTop(Clone) 10",
       "seconds 0.5"});
  EXPECT_THAT(TaskWindow(), HasSubstr("Walk in towards the land's pillar"));
  // Walked off the land, the task asks it onto the ring again; back in the area, to stay.
  hero.Warp(centre + from * (land->MinAreaSize() + 3), LookRotation(-from), false);
  Run({"frames 2"});
  EXPECT_THAT(TaskWindow(), HasSubstr("Walk onto the ring round the land's pillar"));
  Run({"press 540 740", "move 540 680", "frames 2"});
  hero.Warp(centre + from * land->CaptureArea()->Radius() * 0.5f, LookRotation(-from), false);
  Run({"frames 2"});
  EXPECT_THAT(TaskWindow(), HasSubstr("Let go of the stick and stay on the ring"));
  Run({"release"});
  for (int frame = 0; frame < 60 && !hero.Hero()->IsLandCapturing(); ++frame) Run({"frames 1"});
  EXPECT_TRUE(hero.Hero()->IsLandCapturing());
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10"});
  EXPECT_TRUE(Shows("Your hero is capturing the land"));
}

// The dash that ends on the ring itself: the capture begins with the task.
TEST_F(TutorialBattleTest, TheCaptureLessonsDashOntoTheRingIsToldSo) {
  Launch({.seed = 3});
  const auto mid = [](std::string_view words) {
    const SceneObject* message = drive::FindObject("TutorialWindowMid(Clone)/Frame/Message");
    return message && message->IsActive() &&
           drive::ShownText(*message->GetComponent<UiText>()).find(words) != std::string::npos;
  };
  PlayFirstRunUntil([&] { return mid("A dash is fast but tiring"); });
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const Ref<AcStageLand> land = AcBattleController::GetAllLandPoint().at(0);
  const Vec3 centre = land->CaptureArea()->Object().Position();
  const Vec3 from = Normalize(WithY(hero.Position() - centre, 0));
  Run({"release", "seconds 0.4", "tap TutorialWindowMid(Clone)/Frame/Buttons/Ok"});
  hero.Warp(centre + from * land->CaptureArea()->Radius() * 0.5f, LookRotation(-from), false);
  for (int frame = 0; frame < 90 && (mid("A dash is fast") || !mid("")); ++frame) {
    Run({"frames 1"});
  }
  Run({"seconds 0.4"});
  EXPECT_TRUE(mid("Your dash took you onto the ring"))
      << drive::Execute("tree TutorialWindowMid(Clone)");
  Run({"tap TutorialWindowMid(Clone)/Frame/Buttons/Ok"});
  for (int frame = 0; frame < 60 && !hero.Hero()->IsLandCapturing(); ++frame) Run({"frames 1"});
  EXPECT_TRUE(hero.Hero()->IsLandCapturing());
}

// A dash in the capture lesson steered aside, towards the blocks, and the camera stays behind the
// hero at its record's distance, through the blocks, from the dash until the next task is read: it
// never comes down into the hero's head.
TEST_F(TutorialBattleTest, TheCameraKeepsItsDistanceFromTheHeroThroughTheFirstRunsDash) {
  Launch({.seed = 3});
  PlayUpTo("tests/scenarios/tutorial_first_run.drive", "press 540 740", 4);
  Run({"press 540 740", "seconds 0.5"});
  const AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const Camera& camera = *Ref(App::MainCamera());
  float nearest = std::numeric_limits<float>::max();
  const auto watch = [&](std::string_view line) {
    Run({std::string(line)});
    const Vec3 head = hero.Position() + kUp * kHeadHeight;
    nearest = std::min(nearest, Distance(camera.Object().Position(), head));
  };
  watch("move 640 740");
  for (int frame = 0; frame < 90; ++frame) watch("frames 1");
  watch("release");
  for (int frame = 0; frame < 60; ++frame) watch("frames 1");
  ASSERT_THAT(drive::Execute("tree TutorialWindowMid(Clone)/Frame/Message"),
              HasSubstr("A dash is fast"));
  EXPECT_GT(nearest, kFarFromTheHead);
}

// The level lesson's square frames the level star of the player's own plate, also where a hero
// stands in front of the player's, between it and the camera, and the plates make room.
TEST_F(TutorialBattleTest, TheLevelLessonsSquareFramesTheOwnLevelStar) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] {
    const SceneObject* message = drive::FindObject("TutorialWindowTop(Clone)/Frame/Message");
    return message && message->IsActive() &&
           drive::ShownText(*message->GetComponent<UiText>()).find("level has risen") !=
               std::string::npos;
  });
  const UiRect* level = AcTutorialManager::GetPlayerLevelTrans();
  ASSERT_TRUE(level);
  const UiRect& star = UiRect::Of(*level->Object().Parent()->FindChild("Star"));
  const UiRect& square = UiRect::Of(*FindComponent<AcTutorialGuide>()->Object().FindChild("Root"));
  const auto framesTheStar = [&](std::string_view where) {
    const Rect frame = square.ScreenRect();
    const Rect box = star.ScreenRect();
    EXPECT_TRUE(frame.Contains(box.Min()) && frame.Contains(box.Max()))
        << where << ": the square " << Text(frame) << ", the star " << Text(box);
  };
  Run({"frames 2"});
  framesTheStar("alone");
  // Another hero steps in front of the player's, between it and the camera.
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const Vec3 toCamera =
      Normalize(WithY(Ref(App::MainCamera())->Object().Position() - hero.Position(), 0));
  AcBattleHeroControl& other = const_cast<AcBattleHeroControl&>(Dummy());
  other.Warp(hero.Position() + toCamera * 1.0f, hero.Object().Rotation(), false);
  Run({"frames 2"});
  framesTheStar("behind another");
}

// A hero struck down while the level lesson waits, its level risen meanwhile by a mate's kill,
// is back on its feet when the lesson's boxes stop the battle: the respawn drops it from above,
// and a stop in that drop held it in the air over its shadow through all four boxes.
TEST_F(TutorialBattleTest, TheLevelLessonsBoxesHoldARespawnedHeroOnTheGround) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("It starts now"); });
  Run({"seconds 0.4", "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok"});
  int frames = 0;
  for (; frames < 300 && !Shows("Fight beside your team"); ++frames) Run({"frames 1"});
  ASSERT_TRUE(Shows("Fight beside your team"));
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  AcBattleHero& body = *hero.Hero();
  body.SetHp(0);
  for (frames = 0; frames < 60 && !hero.IsDead(); ++frames) Run({"frames 1"});
  ASSERT_TRUE(hero.IsDead());
  ASSERT_TRUE(hero.BattlePlayer()->BattleHeroReal()->AddHeroLevel(1));
  for (frames = 0; frames < 600 && !AcGameTimer::IsStopTime(); ++frames) Run({"frames 1"});
  ASSERT_TRUE(AcGameTimer::IsStopTime()) << "after " << frames << " frames";
  ASSERT_TRUE(body.Model());
  const SceneObject* feet = body.Model()->FindDescendant("Character1_Reference");
  ASSERT_TRUE(feet);
  const auto standing = [&] {
    return fmt::format("respawning {}, on the ground {}, feet {:.2f} over the body",
                       body.IsRespawning(), body.IsGround(),
                       feet->Position().y - body.Position().y);
  };
  EXPECT_EQ(standing(), "respawning false, on the ground true, feet 0.00 over the body");
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10", "seconds 0.5"});
  EXPECT_TRUE(Shows("level has risen"));
  EXPECT_EQ(standing(), "respawning false, on the ground true, feet 0.00 over the body");
}

// A lesson box at the top of the team battle leaves the team mates' faces and the banners of lands
// and heroes down in sight, under it, and they are back where they stand whenever no box is open.
TEST_F(TutorialBattleTest, TheTeamLessonsBoxesLeaveTheTeamMatesAndTheBannersInSight) {
  Launch({.seed = 3});
  const char* hud[] = {"Allies", "Capture1", "Capture2", "Death1", "Death2", "Skill1", "Skill2"};
  int banners = 0;
  std::set<std::string> alliesWithoutABox;
  PlayFirstRun([&] {
    SceneObject* allies = SceneObject::Find("Allies");
    if (!allies || !allies->IsActive()) return;
    SceneObject* frame = drive::FindObject("TutorialWindowTop(Clone)/Frame");
    if (!frame) {
      // Against the top bar, which slides in and out on its own.
      const Rect row = UiRect::Of(*allies).ScreenRect();
      const Rect bar = UiRect::Of(*allies->Parent()).ScreenRect();
      if (!row.IsEmpty()) alliesWithoutABox.insert(fmt::format("{}", bar.Max().y - row.Max().y));
      return;
    }
    // Once it has opened: it opens from nothing in a fifth of a second.
    if (frame->LocalScale().x < 1) return;
    const Rect box = UiRect::Of(*frame).ScreenRect();
    for (const char* name : hud) {
      SceneObject* object = SceneObject::Find(name);
      if (!object || !object->IsActive()) continue;
      const Rect rect = UiRect::Of(*object).ScreenRect();
      EXPECT_FALSE(LayoutChecks::Meet(box, rect))
          << name << " " << Text(rect) << " under the box " << Text(box);
      if (name != std::string_view("Allies")) ++banners;
    }
  });
  EXPECT_GT(banners, 0) << "no banner came while a box was open";
  std::string places;
  for (const std::string& place : alliesWithoutABox) places += place + "; ";
  EXPECT_EQ(alliesWithoutABox.size(), 1u) << places;
}

// The last battle's box moves the team mates' faces down under it, where the "30 SECONDS" band
// comes across the screen: they go on under the band while it shows, and back under the box after.
TEST_F(TutorialBattleTest, TheLastBattlesBoxLeavesTheFacesClearOfTheThirtySecondsBand) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("Hold as many lands"); });
  Run({"seconds 0.5"});
  const Rect underTheBox = UiRect::Of(*SceneObject::Find("Allies")).ScreenRect();
  ASSERT_TRUE(AcBattleGuiGameCallManager::CallLast30sec());
  Run({"frames 5"});
  SceneObject& calls = FindComponent<AcBattleGuiGameCallManager>()->Object();
  ASSERT_EQ(calls.Children().size(), 1u);
  const Rect band = UiRect::Of(*calls.Children().front()).ScreenRect();
  const Rect faces = UiRect::Of(*SceneObject::Find("Allies")).ScreenRect();
  EXPECT_FALSE(LayoutChecks::Meet(band, faces))
      << "the faces " << Text(faces) << " under the band " << Text(band);
  EXPECT_LT(faces.Max().y, band.y);
  // The band fades and goes; the faces come back up to the box.
  Run({"seconds 2.5"});
  EXPECT_EQ(Text(UiRect::Of(*SceneObject::Find("Allies")).ScreenRect()), Text(underTheBox));
}

// The middle boxes of the land and capture lessons leave the player's hero in sight, its head, its
// middle and its name plate, and the marker and pillar of each land that shows, which the boxes
// tell of ("The marker above the land"), wherever the camera stands.
TEST_F(TutorialBattleTest, TheMiddleBoxesLeaveTheHeroAndTheLandsPillarsAndMarkersInSight) {
  Launch({.seed = 3});
  std::ifstream script("tests/scenarios/long_settings_tutorial.drive");
  ASSERT_TRUE(script);
  int boxes = 0;
  for (std::string line; std::getline(script, line) && line != "key space down";) {
    if (line.empty() || line.front() == '#') continue;
    drive::Execute(line);
    SceneObject* frame = drive::FindObject("TutorialWindowMid(Clone)/Frame");
    if (!frame || frame->LocalScale().x < 1) continue;
    ++boxes;
    const Rect box = UiRect::Of(*frame).ScreenRect();
    const AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
    const Camera& camera = *App::MainCamera();
    for (const float up : {0.5f, 1.0f}) {
      const Vec3 point =
          camera.WorldToScreenPoint(hero.Position() + Vec3(0, hero.Hero()->Height() * up, 0));
      EXPECT_FALSE(box.Contains(Vec2(point))) << "the hero at " << up << " under " << Text(box);
    }
    const UiRect* plate = AcTutorialManager::GetPlayerNameTrans();
    ASSERT_TRUE(plate);
    EXPECT_FALSE(box.Overlaps(plate->ScreenRect()))
        << "the plate " << Text(plate->ScreenRect()) << " under " << Text(box);
    for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
      const UiRect* marker =
          AcBattleGuiStageLandNameManager::GetLandIconRectTransform(land->LandId());
      if (!marker || !marker->Object().IsActive()) continue;
      EXPECT_FALSE(box.Overlaps(marker->ScreenRect()))
          << "the marker " << Text(marker->ScreenRect()) << " under " << Text(box);
      // The pillar below the marker, from its plinth to its gem, where it stands in the picture.
      for (const float up : {0.5f, 1.5f, 2.5f, 3.5f}) {
        const Vec3 point = camera.WorldToScreenPoint(land->Position() + Vec3(0, up, 0));
        if (point.z <= 0) continue;
        EXPECT_FALSE(box.Contains(Vec2(point)))
            << "the pillar of land " << land->LandId() << " at " << up << " under " << Text(box);
      }
    }
  }
  EXPECT_GE(boxes, 8);
}

// Frame by frame, from the first frame that shows one, the middle boxes of the land and capture
// lessons leave the hero's head and middle in sight, and the camera's turn buttons, which the top
// boxes leave too: where the box stands high, it stands under them.
TEST_F(TutorialBattleTest, EachFrameOfTheMiddleBoxesLeavesTheHeroAndTheTurnButtonsInSight) {
  Launch({.seed = 3});
  int shown = 0;
  PlayFrameByFrame("tests/scenarios/long_settings_tutorial.drive",
                   "# Lands: onto the land until it is blue.", "key space down", [&] {
                     SceneObject* frame = drive::FindObject("TutorialWindowMid(Clone)/Frame");
                     if (!frame || !frame->IsActive()) return;
                     ++shown;
                     const Rect box = UiRect::Of(*frame).ScreenRect();
                     const AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
                     const Camera& camera = *App::MainCamera();
                     for (const float up : {0.5f, 1.0f}) {
                       const Vec3 point = camera.WorldToScreenPoint(
                           hero.Position() + Vec3(0, hero.Hero()->Height() * up, 0));
                       EXPECT_FALSE(box.Contains(Vec2(point)))
                           << "frame " << shown << ": the hero at " << up << " under " << Text(box);
                     }
                     for (const char* button : {"Turn/Left", "Turn/Right"}) {
                       const Rect turn = UiRect::Of(drive::RequireObject(button)).ScreenRect();
                       EXPECT_FALSE(box.Overlaps(turn))
                           << "frame " << shown << ": " << button << " under " << Text(box);
                     }
                   });
  EXPECT_GT(shown, 100);
}

// The land and capture lessons' top boxes, frame by frame as a newcomer walks to the lands and
// takes them, leave the camera's turn buttons in sight, and the marker of the land that the guide
// rings, also once the hero stands at the pillar, where the marker rose into the box.
TEST_F(TutorialBattleTest, TheLandLessonsWindowsLeaveTheTurnButtonsAndTheLandsMarkerFree) {
  Launch({.seed = 3});
  int frames = 0;
  PlayFrameByFrame("tests/scenarios/tutorial_first_run.drive",
                   "# Lands: onto the land until it is blue.",
                   "# The team battle: the hero fights "
                   "whoever comes to it by itself, for a level, then walks up to",
                   [&] {
                     SceneObject* frame = drive::FindObject("TutorialWindowTop(Clone)/Frame");
                     if (!frame || !frame->IsActive() || frame->LocalScale().x < 1) return;
                     const UiRect* marker = AcTutorialManager::GetLandNameImage();
                     if (!marker || !marker->Object().IsActive()) return;
                     ++frames;
                     SCOPED_TRACE(frames);
                     ExpectTheTaskWindowToLeaveTheTurnButtonsAndTheLandsMarkerFree();
                   });
  EXPECT_GT(frames, 300);
}

// The lessons' pages with a picture, which fill the middle of the battle's screen, leave the
// camera's turn buttons whole above them, where a page's top lay over their lower half.
TEST_F(TutorialBattleTest, ThePicturePagesLeaveTheTurnButtonsAboveThem) {
  Launch({.seed = 3});
  int frames = 0;
  PlayFrameByFrame("tests/scenarios/tutorial_first_run.drive",
                   "# Moving: a close look, then a walk on the stick until the bar is full.",
                   "# The team battle: the hero fights "
                   "whoever comes to it by itself, for a level, then walks up to",
                   [&] {
                     SceneObject* frame = drive::FindObject("TutorialWindowFull(Clone)/Frame");
                     if (!frame || !frame->IsActive() || frame->LocalScale().x < 1) return;
                     ++frames;
                     const Rect page = UiRect::Of(*frame).ScreenRect();
                     for (const char* button : {"Turn/Left", "Turn/Right"}) {
                       const Rect turn = UiRect::Of(drive::RequireObject(button)).ScreenRect();
                       EXPECT_FALSE(page.Overlaps(turn))
                           << "frame " << frames << ": " << button << " under " << Text(page);
                     }
                   });
  EXPECT_GT(frames, 20);
}

// A top box in the battle moves a land's marker that stands out under it down clear of it, no
// farther than the marker's height, its arrow and words with it, and the gap, and leaves one that
// it hides wholly where its land puts it, where such a marker stood alone under the box, far from
// its land.
TEST_F(TutorialBattleTest, TheTopBoxesMoveALandsMarkerOnlyAsFarAsItStandsOutUnderThem) {
  Launch({.seed = 4});
  constexpr float kGap = 16;
  const auto shownRect = [](const UiRect& marker) {
    Rect shown = marker.ScreenRect();
    for (const SceneObject* part : marker.Object().Children()) {
      const auto* rect = part->IsActive() ? part->GetComponent<UiRect>() : nullptr;
      if (!rect) continue;
      const Rect box = rect->ScreenRect();
      shown = Rect::FromMinMax(glm::min(shown.Min(), box.Min()), glm::max(shown.Max(), box.Max()));
    }
    return shown;
  };
  int moved = 0;
  PlayFrameByFrame(
      "tests/scenarios/tutorial_first_run.drive", "# Lands: onto the land until it is blue.",
      "# The data chip battle runs to its end, and its chip is explained over the results.", [&] {
        SceneObject* frame = drive::FindObject("TutorialWindowTop(Clone)/Frame");
        if (!frame || !frame->IsActive()) return;
        const Rect box = UiRect::Of(*frame).ScreenRect();
        for (AcBattleGuiStageLandName* plate : FindComponents<AcBattleGuiStageLandName>()) {
          UiRect& marker = plate->ContentsRect();
          if (!marker.Object().IsActive()) continue;
          const float placed = marker.ScreenRect().y;
          // Where its land puts it, as the plate places it anew.
          plate->OnLateUpdate();
          const float drop = marker.ScreenRect().y - placed;
          const Rect home = shownRect(marker);
          if (drop <= 0.5f) continue;
          ++moved;
          EXPECT_LE(drop, home.height + kGap) << Text(home) << " under " << Text(box);
          EXPECT_LT(home.y, box.y) << "a hidden marker moved from " << Text(home);
        }
      });
  EXPECT_GT(moved, 0);
}

// What a lesson box covers of the battle's HUD, frame by frame: each kind of meeting counted, with
// the first frame that showed it.
struct BoxMeetings {
  std::map<std::string, int> counts;
  std::map<std::string, std::string> first;
  int frames = 0;

  void Note(const std::string& what, const std::string& how) {
    if (counts[what]++ == 0) first[what] = fmt::format("frame {}: {}", frames, how);
  }
  std::string Text() const {
    std::string all;
    for (const auto& [what, count] : counts) {
      all += fmt::format("{} x{} ({})\n", what, count, first.at(what));
    }
    return all;
  }
};

// Whether it is drawn: active, and not faded out, as a banner that waits for its next call is.
bool IsSeen(const SceneObject& object) {
  if (!object.IsActive()) return false;
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    const auto* group = at->GetComponent<UiGroup>();
    if (group && group->Alpha() <= 0) return false;
  }
  return true;
}

// A part that pops in from nothing, as a land's shield does, is placed by the size it has as it
// starts; only its drawn size is its own after that.
bool IsPoppingIn(const SceneObject& part) {
  const auto* pop = part.GetComponent<ScaleTween>();
  return pop && pop->IsEnabled() && pop->from.x == 0 && part.LocalScale().x < 1;
}

// The box as drawn, from its first frame, against what shows of the lands' markers (letters,
// arrows, shields and the words "Under attack"), of the banners and of the call of a new level; and
// each warning against the team mates' faces, which the top box moves down.
void LookAtTheBox(BoxMeetings& seen, const char* path) {
  SceneObject* frame = drive::FindObject(path);
  if (!frame || !frame->IsActive() || !FindComponent<AcBattleGuiLevelUpManager>()) return;
  ++seen.frames;
  const Rect box = UiRect::Of(*frame).ScreenRect();
  const auto note = [&](const std::string& what, const Rect& rect) {
    seen.Note(fmt::format("{} under {}", what, path), Text(rect) + " under " + Text(box));
  };
  std::vector<Rect> faces;
  for (SceneObject* face : SceneObject::Find("Allies")->Children()) {
    if (face->IsActive()) faces.push_back(UiRect::Of(*face).ScreenRect());
  }
  for (AcBattleGuiStageLandName* plate : FindComponents<AcBattleGuiStageLandName>()) {
    SceneObject& marker = plate->ContentsRect().Object();
    if (!marker.IsActive()) continue;
    for (SceneObject* part : marker.Children()) {
      if (!IsSeen(*part) || IsPoppingIn(*part)) continue;
      auto* words = part->GetComponent<UiText>();
      const Rect rect = words ? WordsScreenRect(*words) : UiRect::Of(*part).ScreenRect();
      if (LayoutChecks::Meet(box, rect)) note("a marker's " + part->Name(), rect);
      for (const Rect& face : words ? faces : std::vector<Rect>()) {
        if (LayoutChecks::Meet(face, rect)) {
          seen.Note("a warning on a face", Text(rect) + " on " + Text(face));
        }
      }
    }
  }
  for (const char* name : {"Capture1", "Capture2", "Death1", "Death2", "Skill1", "Skill2"}) {
    for (SceneObject* part : SceneObject::Find(name)->Children()) {
      const Rect rect = UiRect::Of(*part).ScreenRect();
      if (IsSeen(*part) && LayoutChecks::Meet(box, rect)) note(name, rect);
    }
  }
  SceneObject& stars = *FindComponent<AcBattleGuiLevelUpManager>()->Object().FindChild("Stars");
  const Rect call = UiRect::Of(stars).ScreenRect();
  if (IsSeen(stars) && LayoutChecks::Meet(box, call)) note("TEAM LEVEL UP", call);
}

struct BoxRun {
  uint64_t seed;
  bool isRoomForBanners;
};

class TutorialBoxesOverTheHud : public TutorialBattleTest,
                                public testing::WithParamInterface<BoxRun> {};

// Frame by frame through a newcomer's lessons, from the first frame of each box as its opening
// scales it, a box at the top or in the middle covers no marker of a land, no banner and no call
// of a new level, and a land's "Under attack" at the screen's edge stands off the team mates'
// faces that the top box moved down: where a box came over the call, the call stayed under it
// through the level lesson's four boxes, the banners stood under a box's first frame, a marker
// that the box hid whole stayed under it with its warning, and one moved under the box went onto
// the faces. Also with the top bar lowered for the phone's banners.
TEST_P(TutorialBoxesOverTheHud, EachFrameOfTheBoxesLeavesTheMarkersBannersAndCallsInSight) {
  Launch({.seed = GetParam().seed});
  AcConfigParam::SetBannerNotificationOffset(GetParam().isRoomForBanners ? 1 : 0);
  struct Restore {
    ~Restore() { AcConfigParam::SetBannerNotificationOffset(0); }
  } restore;
  BoxMeetings seen;
  PlayFrameByFrame(
      "tests/scenarios/tutorial_first_run.drive",
      "# Moving: a close look, then a walk on the stick until the bar is full.",
      "# The notification tour, then the chip's: its slot, its analysis and its opening.", [&] {
        LookAtTheBox(seen, "TutorialWindowTop(Clone)/Frame");
        LookAtTheBox(seen, "TutorialWindowMid(Clone)/Frame");
      });
  EXPECT_GT(seen.frames, 3000);
  EXPECT_EQ(seen.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialBoxesOverTheHud,
                         testing::Values(BoxRun{3, false}, BoxRun{5, false}, BoxRun{6, false},
                                         BoxRun{4, true}),
                         [](const auto& info) {
                           return fmt::format("Seed{}{}", info.param.seed,
                                              info.param.isRoomForBanners ? "RoomForBanners" : "");
                         });

// The chip tour's finger on the home's Data chips, frame by frame from the first that shows it,
// lies on none of the box's words and points inside the box, beside its words, a fifth of the
// box's height inside its edges, where it stood on the rim under the box and, in its first frame,
// over the chip's time.
TEST_F(TutorialBattleTest, TheChipToursFingerPointsInsideTheDataChipsFromItsFirstFrame) {
  Launch({.seed = 3});
  int frames = 0;
  PlayFrameByFrame(
      "tests/scenarios/tutorial_first_run.drive",
      "# The notification tour, then the chip's: its slot, its analysis and its opening.",
      "tap LoungeLayout/TimeReward", [&] {
        const std::vector<AcTutorialUIObject*> hints = FindComponents<AcTutorialUIObject>();
        SceneObject* box = drive::FindObject("LoungeLayout/TimeReward");
        if (hints.size() != 1 || !box || !hints.front()->Object().IsActive()) return;
        ++frames;
        SCOPED_TRACE(frames);
        const Rect finger =
            UiRect::Of(*Ref(hints.front()->Object().FindChild("Finger"))).ScreenRect();
        for (UiText* label : box->GetComponentsInChildren<UiText>()) {
          EXPECT_FALSE(LayoutChecks::Meet(finger, WordsScreenRect(*label)))
              << "the finger lies on \"" << label->Text() << "\"";
        }
        const bool turned = hints.front()->Object().LocalScale().y < 0;
        const Vec2 tip(
            finger.x + 0.45f * finger.width,
            turned ? finger.y + 0.07f * finger.height : finger.Max().y - 0.07f * finger.height);
        const Rect aim = UiRect::Of(*box).ScreenRect();
        const float inside = aim.height * 0.2f - 1;
        EXPECT_TRUE(aim.x + inside <= tip.x && tip.x <= aim.Max().x - inside &&
                    aim.y + inside <= tip.y && tip.y <= aim.Max().y - inside)
            << "the tip " << tip.x - aim.x << ", " << tip.y - aim.y << " in " << Text(aim);
      });
  EXPECT_GT(frames, 10);
}

// A player who keeps away from the enemies' lands still gets the fight that the level lesson
// waits on, and a skip gives the coming enemy its own decisions back. The team mates are held at
// their base, so that they defeat nobody for the player meanwhile.
TEST_F(TutorialBattleTest, AnEnemyComesToAHeroThatMetNoneAndASkipLetsItGo) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("autoplay on", 2);
  const AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other.Get() == &hero || other->Hero()->GroupId() != hero.Hero()->GroupId()) continue;
    other->SetIsScriptControllableAI(true);
    const int index = other->BattlePlayer()->PlayerInfoLink()->groupIndex;
    other->Warp(AcBattleController::GetRespawnPoint(hero.Hero()->GroupId(), index)->Position(),
                false);
  }
  const int64_t held = ScriptedHeroes();
  const auto walking = [] { return FindComponents<AcBattleHeroMoveToPosition>().size(); };
  float waited = 0;
  for (; waited < 40 && walking() == 0; waited += 0.5f) Run({"seconds 0.5"});
  EXPECT_GE(waited, 20) << "the enemies keep to their lands at first";
  ASSERT_EQ(walking(), 1);
  EXPECT_EQ(ScriptedHeroes(), held + 1);
  AcTutorialManager::Instance()->SkipBattleTutorial();
  Run({"seconds 1"});
  EXPECT_EQ(walking(), 0);
  for (const AcBattleHeroAIBt* ai : FindComponents<AcBattleHeroAIBt>()) {
    const AcBattleHeroControl* control = ai->Object().GetComponentInParent<AcBattleHeroControl>();
    if (control && control->Hero()->GroupId() != hero.Hero()->GroupId()) {
      EXPECT_FALSE(ai->IsScriptControllableAI()) << "an enemy is still held";
    }
  }
}

// The hero skill lesson stops the battle under its windows. A team mate that walks with the
// player's hero and stands in it then, as it comes to the same land, and an enemy brought down
// beside it, which waits there for its return until the battle goes on, its plate and skull on the
// hero's, are first set clear of the hero, so that neither waits inside it through the windows.
TEST_F(TutorialBattleTest, TheHeroSkillLessonStopsTheBattleWithNoHeroInsideTheHero) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("From now on all four cards are yours to use"); });
  // The lesson begins with every land free, whatever the battle before it took.
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    land->ResetCaptureLand();
  }
  Run({"seconds 0.4", "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok", "seconds 1"});
  ASSERT_TRUE(Shows("Once it holds"));
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  AcBattleHeroControl* mate = nullptr;
  AcBattleHeroControl* enemy = nullptr;
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other.Get() == &hero) continue;
    (other->Hero()->GroupId() == hero.Hero()->GroupId() ? mate : enemy) = other.Get();
  }
  ASSERT_TRUE(mate && enemy);
  enemy->Warp(hero.Position() + hero.Object().Forward() * 0.6f, false);
  Run({"frames 2"});
  AttackParam blow;
  blow.sender = *hero.Hero();
  blow.owner = *hero.Hero();
  blow.power = enemy->Hero()->MaxHp() * 2;
  AcBattleController::NotifyDamageObject(*enemy->Hero(), blow, false, false);
  Run({"frames 10"});
  ASSERT_TRUE(enemy->Hero()->IsDead());
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    land->CaptureLand(hero.Hero()->GroupId());
  }
  // The mate keeps walking into the hero until the battle stops.
  for (int frame = 0; frame < 180 && !Shows("Your team holds many lands"); ++frame) {
    if (!AcGameTimer::IsStopTime())
      mate->Warp(hero.Position() + hero.Object().Right() * 0.3f, false);
    Run({"frames 1"});
  }
  ASSERT_TRUE(Shows("Your team holds many lands"));
  Run({"seconds 1"});
  ASSERT_TRUE(enemy->Hero()->IsDead()) << "it waits through the windows";
  for (const AcBattleHeroControl* other : {mate, enemy}) {
    EXPECT_GE(Distance(WithY(other->Position(), 0), WithY(hero.Position(), 0)),
              LessonKit::kCloseShotRoom - 0.01f)
        << (other == mate ? "the mate" : "the enemy");
  }
}

// The hero skill's close shot films the player's hero from in front: no other hero stands between
// it and the camera, as an enemy that the lesson held by the hero did, its back filling half the
// shot.
TEST_F(TutorialBattleTest, TheHeroSkillsCloseShotHasNoHeroBeforeThePlayersHero) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key q");
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  Run({"key q"});
  for (int frame = 0; frame < 300 && !hero.Hero()->IsSpecialAttaking(); ++frame) Run({"frames 1"});
  ASSERT_TRUE(hero.Hero()->IsSpecialAttaking());
  const Camera& camera = *App::MainCamera();
  std::set<std::string> before;
  for (int frame = 0; frame < 600 && hero.Hero()->IsSpecialAttaking(); ++frame) {
    Run({"frames 1"});
    const Vec3 eye = camera.Object().Position();
    for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
      if (other.Get() == &hero || other->Hero()->IsDead()) continue;
      const Vec3 chest = other->Position() + kUp * other->Hero()->Height() * 0.5f;
      const Vec3 seen = camera.WorldToScreenPoint(chest);
      const bool isInView =
          seen.z > 0 && Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(Vec2(seen));
      if (isInView && Distance(eye, chest) < Distance(eye, hero.Position())) {
        before.insert(other->BattlePlayer()->PlayerInfoLink()->user->name);
      }
    }
  }
  std::string names;
  for (const std::string& name : before) names += name + " ";
  EXPECT_EQ(names, "");
}

// The hero skill's close shot hides the name plates from its first frame: the player's own plate
// faded out over the shot's first fifth of a second, standing faint behind the hero.
TEST_F(TutorialBattleTest, TheHeroSkillsCloseShotShowsNoPlateFromItsFirstFrame) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key q");
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  SceneObject* icon = AcBattleGuiPlayerNameManager::GetAttributeIconTransformOwner();
  const AlphaTween* fade = icon ? icon->GetComponentInParent<AlphaTween>() : nullptr;
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->Value(), 1.0f);
  Run({"key q"});
  for (int frame = 0; frame < 300 && !hero.Hero()->IsSpecialAttaking(); ++frame) Run({"frames 1"});
  ASSERT_TRUE(hero.Hero()->IsSpecialAttaking());
  // The shot's frames are those with the camera within its room of the hero.
  const Camera& camera = *App::MainCamera();
  std::vector<float> inTheShot;
  for (int frame = 0; frame < 600 && hero.Hero()->IsSpecialAttaking(); ++frame) {
    if (Distance(camera.Object().Position(), hero.Position()) < LessonKit::kCloseShotRoom)
      inTheShot.push_back(fade->Value());
    Run({"frames 1"});
  }
  ASSERT_GT(inTheShot.size(), 10u);
  EXPECT_EQ(inTheShot, std::vector<float>(inTheShot.size(), 0.0f));
}

// The stop under the hero skill lesson's windows sets the heroes near the player's a close shot's
// room off it; wherever round it they stand then, none comes nearer while the skill plays, as a
// team mate that follows the hero walked in from 4.5 to 1.3.
TEST_F(TutorialBattleTest, TheHeroSkillLessonHoldsEveryHeroWhereTheStopSetItUntilTheSkillIsOver) {
  Launch({.seed = 3});
  PlayUntil("tests/scenarios/long_settings_tutorial.drive",
            [] { return Shows("Your team holds many lands"); });
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  std::vector<AcBattleHeroControl*> others;
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other.Get() != &hero && !other->Hero()->IsDead()) others.push_back(other.Get());
  }
  ASSERT_GE(others.size(), 3u);
  // The living ones evenly round the hero, as the stop may leave them from another start, each
  // turned on to the nearest ground where a wall or an edge takes its place; the first 15 off, or
  // 13 or 11, beyond the reach of the stop, as a mate that follows the hero from afar stood.
  for (size_t i = 0; i < others.size(); ++i) {
    const float even = 360.0f / static_cast<float>(others.size()) * static_cast<float>(i);
    std::optional<Vec3> ground;
    for (int step = 0; step < 3 && !ground; ++step) {
      const float off = i == 0 ? 15.0f - 2.0f * static_cast<float>(step) : 4.5f;
      for (int turn = 0; turn < 24 && !ground; ++turn) {
        const float degrees =
            even + 15.0f * static_cast<float>((turn + 1) / 2) * (turn % 2 ? 1 : -1);
        const Vec3 place =
            hero.Position() + AngleAxis(degrees, kUp) * hero.Object().Forward() * off;
        ground = Navigation::SamplePosition(place, 0.3f);
      }
    }
    ASSERT_TRUE(ground) << even;
    others[i]->Warp(*ground, false);
  }
  // The lesson's four windows, its gauge and the skill's window, as a player reads them.
  for (int window = 0; window < 4; ++window) {
    Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 120", "seconds 0.4",
         "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok", "seconds 0.4"});
  }
  Run({"seconds 1", "wait TutorialWindowTop(Clone)/Frame/Message 60", "seconds 1", "key q"});
  for (int frame = 0; frame < 300 && !hero.Hero()->IsSpecialAttaking(); ++frame) {
    Run({"frames 1"});
  }
  ASSERT_TRUE(hero.Hero()->IsSpecialAttaking());
  // From where the hero stands as the skill begins: the skill itself takes it a step on.
  const Vec3 centre = WithY(hero.Position(), 0);
  const auto apart = [centre](const AcBattleHeroControl& other) {
    return Distance(WithY(other.Position(), 0), centre);
  };
  // A swing that a hero had begun as the stop came plays to its end, with the step that it takes:
  // the hold is of the hero's own decisions, so such a one is measured from where it comes to rest.
  std::vector<float> set;
  std::vector<bool> swings;
  std::vector<Vec3> were;
  for (const AcBattleHeroControl* other : others) {
    set.push_back(apart(*other));
    swings.push_back(other->Hero()->IsAnyAttacking());
    were.push_back(other->Position());
  }
  float closest = 0;
  for (int frame = 0; frame < 600 && hero.Hero()->IsSpecialAttaking(); ++frame) {
    Run({"frames 1"});
    for (size_t i = 0; i < others.size(); ++i) {
      if (others[i]->Hero()->IsDead()) continue;
      const bool moved = Distance(std::exchange(were[i], others[i]->Position()), were[i]) > 0.001f;
      swings[i] = swings[i] && (moved || others[i]->Hero()->IsAnyAttacking());
      if (swings[i]) {
        set[i] = std::min(set[i], apart(*others[i]));
      } else {
        closest = std::max(closest, set[i] - apart(*others[i]));
      }
    }
  }
  // Within a tenth of where they were set; a mate that followed the hero came 1.0 nearer.
  EXPECT_LE(closest, 0.1f);
}

// Until the team holds three lands the hero skill lesson keeps a box up that says so and counts the
// lands that the team holds; the lesson's first window takes its place.
TEST_F(TutorialBattleTest, TheHeroSkillLessonSaysItWaitsForThreeLandsAndCountsThem) {
  Launch({.seed = 3});
  PlayUntil("tests/scenarios/long_settings_tutorial.drive",
            [] { return Shows("From now on all four cards are yours to use"); });
  // The lesson begins with every land free, whatever the battle before it took.
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    land->ResetCaptureLand();
  }
  Run({"seconds 0.4", "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok", "seconds 1"});
  ASSERT_THAT(TaskWindow(), HasSubstr("Once it holds 3 of them"));
  EXPECT_FALSE(drive::FindObject("TutorialWindowTop(Clone)/Frame/Buttons/Ok"));
  const auto held = [] {
    return std::ranges::count_if(AcBattleController::GetAllLandPoint(), [](const auto& land) {
      return land->CompleteGroupId() == static_cast<int>(EGroupId::Blue);
    });
  };
  const auto shown = [] {
    return drive::RequireObject("TutorialWindowTop(Clone)/Frame/Progress/Value")
        .RequireComponent<UiText>()
        .Text();
  };
  std::set<std::string> counts;
  for (int second = 0; second < 240 && !AcGameTimer::IsStopTime(); ++second) {
    ASSERT_EQ(shown(), std::to_string(held()));
    counts.insert(shown());
    Run({"seconds 1"});
  }
  ASSERT_TRUE(AcGameTimer::IsStopTime());
  EXPECT_GE(held(), 3);
  EXPECT_GE(counts.size(), 2);
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10"});
  EXPECT_THAT(TaskWindow(), HasSubstr("Your team holds many lands"));
}

// While the level lesson waits for the team to defeat an enemy, a box says so and shows the hero's
// level against the one it waits for; while the card lesson waits for an enemy close in front, a
// box without a bar says that. Each box closes when its wait ends, for the lesson's first window.
TEST_F(TutorialBattleTest, TheLevelAndCardLessonsSayWhatTheyWaitFor) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("autoplay on", 2);
  Run({"autoplay on", "wait TutorialWindowTop(Clone)/Frame/Message 10", "seconds 0.5"});
  const auto level = [] {
    return AcBattleController::GetManualPlayer()->BattlePlayer()->BattleHeroReal()->HeroLevel();
  };
  const auto shown = [](const char* part) {
    return drive::RequireObject(fmt::format("TutorialWindowTop(Clone)/Frame/Progress/{}", part))
        .RequireComponent<UiText>()
        .Text();
  };
  const int start = level();
  ASSERT_THAT(TaskWindow(), HasSubstr("When one of you defeats an enemy"));
  EXPECT_FALSE(drive::FindObject("TutorialWindowTop(Clone)/Frame/Buttons/Ok"));
  EXPECT_EQ(shown("OutOf/Max"), std::to_string(start + 1));
  bool sawRisen = false;
  for (int step = 0; step < 480 && !AcGameTimer::IsStopTime(); ++step) {
    ASSERT_THAT(TaskWindow(), HasSubstr("When one of you defeats an enemy"));
    if (level() == start) ASSERT_EQ(shown("Value"), std::to_string(start));
    sawRisen = sawRisen || shown("Value") == std::to_string(start + 1);
    Run({"seconds 0.25"});
  }
  ASSERT_TRUE(AcGameTimer::IsStopTime());
  EXPECT_GT(level(), start);
  EXPECT_TRUE(sawRisen) << "the box counts the risen level until the hero is back";
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10"});
  EXPECT_THAT(TaskWindow(), HasSubstr("level has risen"));
  // Every hero at its base, so that no enemy stands close in front of the hero yet as the card
  // lesson begins, and its box is up while the battle goes on.
  AcBattleTeamTutorial::ResetPlayerPosition();
  for (int page = 0; page < 4; ++page) {
    Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10", "seconds 0.4",
         "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok", "seconds 0.4"});
  }
  const auto asksForAnEnemy = [] {
    const SceneObject* message = drive::FindObject("TutorialWindowTop(Clone)/Frame/Message");
    return message &&
           drive::ShownText(*message->GetComponent<UiText>()).find("close in front of you: then") !=
               std::string::npos;
  };
  int frames = 0;
  for (; frames < 600 && !asksForAnEnemy(); ++frames) Run({"frames 1"});
  ASSERT_TRUE(asksForAnEnemy()) << "after " << frames << " frames";
  ASSERT_FALSE(AcGameTimer::IsStopTime());
  EXPECT_FALSE(drive::FindObject("TutorialWindowTop(Clone)/Frame/Progress"));
  EXPECT_FALSE(drive::FindObject("TutorialWindowTop(Clone)/Frame/Buttons/Ok"));
  for (int step = 0; step < 480 && !AcGameTimer::IsStopTime(); ++step) {
    ASSERT_TRUE(asksForAnEnemy());
    Run({"seconds 0.25"});
  }
  ASSERT_TRUE(AcGameTimer::IsStopTime());
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10"});
  EXPECT_THAT(TaskWindow(), HasSubstr("An enemy is close in front of you"));
}

// Lesson 6 can end in the middle of a fight, the hero worn down and an enemy at its back. The
// card lesson begins with the hero whole and that enemy waiting: while the player reads the box,
// the hero loses nothing, and once it turns round the enemy is close in front and the lesson's
// windows come.
TEST_F(TutorialBattleTest, TheCardLessonBeginsWithTheHeroSafeFromTheEnemyAtItsBack) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("Keep it higher than the enemy's"); });
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  AcBattleHero& body = *hero.Hero();
  AcBattleHeroControl* enemy = nullptr;
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other->Hero()->GroupId() != body.GroupId() && other->Hero()->Hp() > 0) enemy = other.Get();
  }
  ASSERT_TRUE(enemy);
  // Under lesson 6's last window, with the battle frozen: the hero stands in the enemy's reach,
  // its back to the enemy, with 30 % of its health. The other enemies go back to their base, so
  // that none walks up in front of the hero in the five seconds, which would stop the battle
  // as the lesson asks.
  hero.Warp(enemy->Position() + enemy->Object().Forward() * 2.5f, enemy->Object().Rotation(),
            false);
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other->Hero()->GroupId() != body.GroupId() && other.Get() != enemy) {
      LessonKit::WarpToRespawnPoint(*other);
    }
  }
  body.SetHp(body.MaxHp() * 3 / 10);
  Run({"seconds 0.4", "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok"});
  int frames = 0;
  for (; frames < 300 && !Shows("close in front of you: then"); ++frames) Run({"frames 1"});
  ASSERT_TRUE(Shows("close in front of you: then")) << "after " << frames << " frames";
  EXPECT_EQ(body.Hp(), body.MaxHp()) << "the card lesson begins with the hero whole";
  // Five seconds with the stick let go, in which the enemy struck the hero down.
  int lost = 0;
  for (frames = 0; frames < 150 && !AcGameTimer::IsStopTime(); ++frames) {
    const int before = body.Hp();
    Run({"frames 1"});
    lost += std::max(0, before - body.Hp());
  }
  EXPECT_FALSE(AcGameTimer::IsStopTime()) << "the enemy at the hero's back is not in front of it";
  EXPECT_EQ(lost, 0) << "an enemy hurt the hero while the box was read";
  // It waited at the hero's back all along, in reach of it.
  const Vec3 toEnemy = WithY(enemy->Position() - hero.Position(), 0);
  EXPECT_LT(Length(toEnemy), 3.0f);
  EXPECT_LT(Dot(Normalize(toEnemy), hero.Object().Forward()), 0.0f);
  const Quat facing = LookRotation(Normalize(WithY(enemy->Position() - hero.Position(), 0)));
  hero.Warp(hero.Position(), facing, false);
  for (frames = 0; frames < 30 && !AcGameTimer::IsStopTime(); ++frames) Run({"frames 1"});
  EXPECT_TRUE(AcGameTimer::IsStopTime()) << Distance(enemy->Position(), hero.Position());
  EXPECT_EQ(ScriptedHeroes(), 0) << "the enemies fight for themselves again";
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10"});
  EXPECT_TRUE(Shows("An enemy is close in front of you"));
}

// An enemy close in front of the hero but across a block, of which the camera shows only the
// plate over the block, is not the one that the card lesson's box tells of: the battle goes on
// until the hero faces one in sight.
TEST_F(TutorialBattleTest, TheCardLessonsEnemyCloseInFrontIsOneInSight) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("Walk up to an enemy"); });
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  std::vector<AcBattleHeroControl*> enemies;
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other->Hero()->GroupId() != hero.Hero()->GroupId() && other->Hero()->Hp() > 0)
      enemies.push_back(other.Get());
  }
  ASSERT_FALSE(enemies.empty());
  AcBattleHeroControl& enemy = *enemies.front();
  const auto othersAway = [&] {
    for (AcBattleHeroControl* other : enemies) {
      if (other != &enemy) LessonKit::WarpToRespawnPoint(*other);
    }
  };
  // Where the camera stands from the hero, turned with it.
  const Vec3 cameraFromHero = hero.Object().InverseTransformDirection(
      App::MainCamera()->Object().Position() - hero.Position());
  const Physics::Filter solids{LayerMask::Of({"Default"}), Physics::Triggers::Ignore};
  const auto blocked = [&](const Vec3& from, const Vec3& to) {
    return std::ranges::any_of(
        Physics::RaycastAll(from, to - from, Distance(from, to), solids),
        [](const RayHit& hit) { return !hit.collider->Object().GetComponent<Body>(); });
  };
  // A place 3 to 4.5 ahead of a spot of the middle, across a block that hides it from the camera.
  std::optional<std::pair<Vec3, Vec3>> across;
  for (float x = -24; x <= 24 && !across; x += 3) {
    for (float z = -24; z <= 24 && !across; z += 3) {
      const std::optional<Vec3> spot = Navigation::SamplePosition(Vec3(x, 0, z), 0.5f);
      if (!spot) continue;
      for (int turn = 0; turn < 24 && !across; ++turn) {
        const Quat facing = AngleAxis(15.0f * static_cast<float>(turn), kUp);
        const Vec3 eye = *spot + facing * cameraFromHero;
        for (float ahead = 3; ahead <= 4.5f && !across; ahead += 0.5f) {
          const std::optional<Vec3> place =
              Navigation::SamplePosition(*spot + facing * Vec3(0, 0, ahead), 0.3f);
          const Vec3 side = facing * Vec3(0.5f, 0, 0);
          const auto hidden = [&](const Vec3& at) {
            return std::ranges::all_of(std::array{0.4f, 0.8f, 1.5f}, [&](float height) {
              return blocked(eye, at + kUp * height - side) && blocked(eye, at + kUp * height) &&
                     blocked(eye, at + kUp * height + side);
            });
          };
          if (place && hidden(*place) && !blocked(eye, *spot + kUp * 0.8f) &&
              Distance(*place, *spot) < 4.8f) {
            across = std::pair(*spot, *place);
          }
        }
      }
    }
  }
  ASSERT_TRUE(across) << "no block on the stage hides a place close ahead";
  const auto [spot, place] = *across;
  const Quat facing = LookRotation(Normalize(WithY(place - spot, 0)));
  hero.Warp(spot, facing, false);
  AcBattleController::SetBattleCameraTargetRotation(facing);
  enemy.Warp(place, false);
  int frames = 0;
  for (; frames < 90 && !AcGameTimer::IsStopTime(); ++frames) {
    othersAway();
    enemy.Warp(place, false);
    Run({"frames 1"});
  }
  EXPECT_FALSE(AcGameTimer::IsStopTime()) << "the box told of an enemy behind a block";
  EXPECT_FALSE(LessonKit::IsInCameraSight(enemy));
  // The same enemy on this side of the block, in sight, with the hero turned to it.
  std::optional<Vec3> inSight;
  for (int turn = 0; turn < 36 && !inSight; ++turn) {
    const Vec3 ahead = AngleAxis(10.0f * static_cast<float>(turn), kUp) * Vec3(0, 0, 2.5f);
    const std::optional<Vec3> ground = Navigation::SamplePosition(spot + ahead, 0.3f);
    if (ground && !blocked(spot + kUp * 0.8f, *ground + kUp * 0.8f)) inSight = ground;
  }
  ASSERT_TRUE(inSight);
  const Quat toIt = LookRotation(Normalize(WithY(*inSight - spot, 0)));
  hero.Warp(spot, toIt, false);
  AcBattleController::SetBattleCameraTargetRotation(toIt);
  for (frames = 0; frames < 90 && !AcGameTimer::IsStopTime(); ++frames) {
    othersAway();
    enemy.Warp(*inSight, false);
    Run({"frames 1"});
  }
  EXPECT_TRUE(AcGameTimer::IsStopTime());
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10"});
  EXPECT_TRUE(Shows("An enemy is close in front of you"));
}

// An enemy close and within the hero's facing, but beside it past the screen's side, where the
// camera behind the hero does not show it, is not the one that the card lesson's box tells of as
// close in front: the battle goes on until the hero faces it and the screen shows it.
TEST_F(TutorialBattleTest, TheCardLessonsEnemyCloseInFrontIsOneOnTheScreen) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("Walk up to an enemy"); });
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  std::vector<AcBattleHeroControl*> enemies;
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other->Hero()->GroupId() != hero.Hero()->GroupId() && other->Hero()->Hp() > 0)
      enemies.push_back(other.Get());
  }
  ASSERT_FALSE(enemies.empty());
  AcBattleHeroControl& enemy = *enemies.front();
  const Vec3 spot = hero.Position();
  const Quat ahead = hero.Object().Rotation();
  // The hero held where it stands, facing as it does, and the camera come to rest behind it.
  const auto hold = [&](const Quat& facing, const std::optional<Vec3>& enemyAt) {
    for (AcBattleHeroControl* other : enemies) {
      if (other != &enemy || !enemyAt) LessonKit::WarpToRespawnPoint(*other);
    }
    if (enemyAt) enemy.Warp(*enemyAt, false);
    hero.Warp(spot, facing, false);
    AcBattleController::SetBattleCameraTargetRotation(facing);
    Run({"frames 1"});
  };
  for (int frame = 0; frame < 60; ++frame) hold(ahead, std::nullopt);
  ASSERT_FALSE(AcGameTimer::IsStopTime());
  const Camera& camera = *App::MainCamera();
  const auto onTheScreen = [&camera](const Vec3& place) {
    return std::ranges::any_of(std::array{0.8f, 1.5f}, [&](float height) {
      const Vec3 seen = camera.WorldToViewportPoint(place + kUp * height);
      return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    });
  };
  // Within the lesson's reach of 6 and its facing of 50 degrees, its middle and head past the side.
  std::optional<Vec3> beside;
  for (float degrees = 48; degrees >= 30 && !beside; degrees -= 2) {
    for (float apart = 5.8f; apart >= 5 && !beside; apart -= 0.2f) {
      const Vec3 way = AngleAxis(degrees, kUp) * hero.Object().Forward();
      const std::optional<Vec3> place = Navigation::SamplePosition(spot + way * apart, 0.2f);
      if (place && Distance(*place, spot) < 5.9f && !onTheScreen(*place) &&
          Dot(Normalize(*place - spot), hero.Object().Forward()) > std::cos(glm::radians(49.0f)))
        beside = place;
    }
  }
  ASSERT_TRUE(beside) << "no ground beside the hero past the screen's side";
  for (int frame = 0; frame < 90 && !AcGameTimer::IsStopTime(); ++frame) hold(ahead, beside);
  EXPECT_FALSE(AcGameTimer::IsStopTime()) << "the box told of an enemy past the screen's side";
  EXPECT_FALSE(onTheScreen(enemy.Position()));
  const Quat toIt = LookRotation(Normalize(WithY(*beside - spot, 0)));
  for (int frame = 0; frame < 90 && !AcGameTimer::IsStopTime(); ++frame) hold(toIt, beside);
  EXPECT_TRUE(AcGameTimer::IsStopTime());
  EXPECT_TRUE(onTheScreen(enemy.Position()));
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10"});
  EXPECT_TRUE(Shows("An enemy is close in front of you"));
}

// A hero that faces away from the enemies, as one by a wall does, and stands: the enemy that comes
// after a while arrives behind it, and the hero, let go of, turns to it, so that the lesson goes
// on. When its box says that the enemy is close in front, the camera has come round behind the
// hero, both in sight.
TEST_F(TutorialBattleTest, TheCardLessonsHeroTurnsToTheEnemyThatComesUpBehindIt) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("Walk up to an enemy"); });
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const Quat away = LookRotation(Normalize(WithY(hero.Position(), 0)));
  hero.Warp(hero.Position(), away, false);
  AcBattleController::SetBattleCameraTargetRotation(away);
  float waited = 0;
  for (; waited < 45 && !Shows("An enemy is close"); waited += 0.1f) Run({"seconds 0.1"});
  ASSERT_TRUE(Shows("An enemy is close")) << "waited " << waited;
  const Camera& camera = *App::MainCamera();
  const Vec3 eye = camera.Object().Position();
  const Vec3 fromCamera = Normalize(WithY(hero.Position() - eye, 0));
  EXPECT_GT(Dot(fromCamera, hero.Object().Forward()), 0.9f) << "the camera is not behind the hero";
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other->Hero()->GroupId() == hero.Hero()->GroupId()) continue;
    if (Distance(other->Position(), hero.Position()) > 5) continue;
    const Vec3 seen = camera.WorldToScreenPoint(other->Position() + kUp);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    EXPECT_TRUE(seen.z > 0 && screen.Contains(Vec2(seen))) << "the close enemy is out of sight";
  }
}

// A hero on autoplay may use the first card in the frames between the enemy's finding and the
// freeze, and its cooldown then stands still with the battle: the lesson hands the card back
// ready, so that the swipe that its box asks for plays the skill and the lesson goes on.
TEST_F(TutorialBattleTest, TheCardLessonsFirstCardIsReadyThoughTheHeroUsedItJustBefore) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("An enemy is close in front of you"); });
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  ASSERT_TRUE(AcGameTimer::IsStopTime());
  AcBattleCardDeckSystem& deck = *hero.BattlePlayer()->CardDeckLink()->BattleCardDeckSystem();
  deck.SetCardSkillCoolDown(0, 12);
  for (int page = 0; page < 4; ++page) {
    Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10", "seconds 0.4",
         "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok", "seconds 0.4"});
  }
  Run({"wait TutorialWindowTop(Clone)/Frame/Message 10", "seconds 0.5"});
  ASSERT_TRUE(AcGameTimer::IsStopTime());
  EXPECT_FALSE(deck.IsCoolDown(0));
  Run({"swipe 0 120 Deck/Card1"});
  int frames = 0;
  const auto playsTheSkill = [&hero] {
    return !AcGameTimer::IsStopTime() && hero.Hero()->IsSkillAttacking();
  };
  for (; frames < 120 && !playsTheSkill(); ++frames) Run({"frames 1"});
  EXPECT_TRUE(playsTheSkill()) << "after " << frames << " frames";
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 20"});
}

// A hero on autoplay may begin a dash attack at the enemy close in front in the frames between the
// card lesson's last look at it and the stop, or under the stop, which then holds it in the dash
// attack, where it takes no card: the battle runs on under the box, the others held and the hero
// unhurt, until the dash attack is over, and stops again, and the card's drag plays its skill.
TEST_F(TutorialBattleTest, TheCardLessonAnswersTheDragThoughTheHeroWasInADashAttack) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("An enemy is close in front of you"); });
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  for (int page = 0; page < 4; ++page) {
    Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10", "seconds 0.4",
         "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok", "seconds 0.4"});
  }
  Run({"wait TutorialWindowTop(Clone)/Frame/Message 10", "seconds 0.5"});
  ASSERT_TRUE(Shows("Drag the first card up"));
  ASSERT_TRUE(AcGameTimer::IsStopTime());
  const AcBattleHeroControl* enemy = nullptr;
  int others = 0;
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other.Get() == &hero || other->Hero()->Hp() <= 0) continue;
    ++others;
    if (other->Hero()->GroupId() == hero.Hero()->GroupId()) continue;
    if (!enemy || Distance(other->Position(), hero.Position()) <
                      Distance(enemy->Position(), hero.Position())) {
      enemy = other.Get();
    }
  }
  ASSERT_TRUE(enemy);
  // As the hero's bot dashes into it.
  hero.Targeting().SetTargetObj(enemy->Hero().Get());
  hero.Dash().DashAttack();
  Run({"frames 2"});
  ASSERT_TRUE(hero.Hero()->IsDashAttacking());
  const int hp = hero.Hero()->Hp();
  StepUntilStoppedAgain([&hero] { return hero.Hero()->IsDashAttacking(); },
                        [others] {
                          EXPECT_EQ(ScriptedHeroes(), others)
                              << "a hero went its own way while the battle ran";
                        });
  EXPECT_EQ(hero.Hero()->Hp(), hp);
  ASSERT_TRUE(Shows("Drag the first card up"));
  Run({"swipe 0 120 Deck/Card1"});
  int frames = 0;
  for (; frames < 5 && AcGameTimer::IsStopTime(); ++frames) Run({"frames 1"});
  EXPECT_FALSE(AcGameTimer::IsStopTime());
  for (frames = 0; frames < 120 && !hero.Hero()->IsSkillAttacking(); ++frames) Run({"frames 1"});
  EXPECT_TRUE(hero.Hero()->IsSkillAttacking());
  EXPECT_TRUE(hero.BattlePlayer()->CardDeckLink()->BattleCardDeckSystem()->IsCoolDown(0));
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 30"});
  EXPECT_TRUE(Shows("That was a card skill"));
}

// A skip while the card lesson's enemies wait gives them their own decisions back.
TEST_F(TutorialBattleTest, ASkipLetsTheCardLessonsWaitingEnemiesGo) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("Keep it higher than the enemy's"); });
  // Every hero at its base, so that no enemy stands close in front of the hero yet.
  AcBattleTeamTutorial::ResetPlayerPosition();
  Run({"seconds 0.4", "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok"});
  for (int frame = 0; frame < 300 && !Shows("close in front of you: then"); ++frame) {
    Run({"frames 1"});
  }
  ASSERT_TRUE(Shows("close in front of you: then"));
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other->Hero()->GroupId() == hero.Hero()->GroupId() || other->Hero()->Hp() <= 0) continue;
    other->Warp(hero.Position() - hero.Object().Forward() * 3.0f, hero.Object().Rotation(), true);
    break;
  }
  Run({"frames 2"});
  ASSERT_FALSE(AcGameTimer::IsStopTime());
  EXPECT_EQ(ScriptedHeroes(), 1) << "the enemy behind the hero waits";
  AcTutorialManager::Instance()->SkipBattleTutorial();
  Run({"seconds 1"});
  EXPECT_EQ(ScriptedHeroes(), 0);
  EXPECT_TRUE(FindComponents<AcBattleHeroMoveToPosition>().empty());
}

// The card lesson ends in its fight: under its last window the hero may stand worn down between
// two enemies. The hero skill lesson begins with the hero whole and those enemies waiting, so that
// the player reading its box loses nothing; once the hero walks away they fight for themselves.
TEST_F(TutorialBattleTest, TheHeroSkillLessonBeginsWithTheHeroSafeFromTheCardLessonsFight) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("From now on all four cards are yours to use"); });
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  AcBattleHero& body = *hero.Hero();
  int placed = 0;
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other->Hero()->GroupId() == body.GroupId() || other->Hero()->Hp() <= 0) continue;
    const float side = placed++ == 0 ? 2.0f : -2.0f;
    other->Warp(hero.Position() + hero.Object().Right() * side, hero.Object().Rotation(), true);
    if (placed == 2) break;
  }
  ASSERT_EQ(placed, 2);
  body.SetHp(body.MaxHp() * 3 / 10);
  Run({"seconds 0.4", "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok"});
  int frames = 0;
  for (; frames < 300 && !Shows("Once it holds"); ++frames) Run({"frames 1"});
  ASSERT_TRUE(Shows("Once it holds")) << "after " << frames << " frames";
  EXPECT_EQ(body.Hp(), body.MaxHp()) << "the lesson begins with the hero whole";
  int lost = 0;
  for (frames = 0; frames < 150; ++frames) {
    const int before = body.Hp();
    Run({"frames 1"});
    lost += std::max(0, before - body.Hp());
  }
  EXPECT_EQ(lost, 0) << "the enemies beside the hero hurt it while the box was read";
  // Home to the team's base, well away from them wherever the battle left the hero.
  const Vec3 base = AcBattleController::GetRespawnPoint(
                        body.GroupId(), hero.BattlePlayer()->PlayerInfoLink()->groupIndex)
                        ->Position();
  Run({fmt::format("walk {} {} 20", base.x, base.z)});
  EXPECT_EQ(ScriptedHeroes(), 0) << "the enemies fight for themselves again";
}

// An enemy that comes up to the hero after its skill, straight before it as the camera looks, waits
// through the lesson's last windows beside it, in sight, where it stood inside the hero's outline
// with only its plate over the hero's.
class TutorialEnemyBehindTheHero : public TutorialBattleTest,
                                   public testing::WithParamInterface<float> {};

TEST_P(TutorialEnemyBehindTheHero, TheHeroSkillLessonsLastWindowsShowItBesideTheHero) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key q");
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  Run({"key q"});
  int frames = 0;
  for (; frames < 300 && !hero.Hero()->IsSpecialAttaking(); ++frames) Run({"frames 1"});
  for (frames = 0; frames < 600 && hero.Hero()->IsSpecialAttaking(); ++frames) Run({"frames 1"});
  ASSERT_FALSE(hero.Hero()->IsSpecialAttaking());
  const Camera& camera = *App::MainCamera();
  // On each frame until the stop, a living enemy beyond the hero on the camera's line, facing it:
  // one that the skill's blow finishes is dead before the stop. Nearer, its middle stands behind
  // the hero's body; farther, its body behind the hero's head, its face over it.
  AcBattleHeroControl* enemy = nullptr;
  for (frames = 0; frames < 120 && !AcGameTimer::IsStopTime(); ++frames) {
    if (!enemy || enemy->Hero()->IsDead()) {
      enemy = nullptr;
      for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
        if (other->Hero()->GroupId() != hero.Hero()->GroupId() && !other->Hero()->IsDead())
          enemy = other.Get();
      }
    }
    ASSERT_TRUE(enemy);
    const Vec3 along = Normalize(WithY(hero.Position() - camera.Object().Position(), 0));
    if (const std::optional<Vec3> behind =
            Navigation::SamplePosition(hero.Position() + along * GetParam(), 0.3f)) {
      enemy->Warp(*behind, LookRotation(-along), false);
    }
    Run({"frames 1"});
  }
  ASSERT_TRUE(AcGameTimer::IsStopTime());
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10"});
  ASSERT_TRUE(Shows("That was the hero skill"));
  // Its middle clear of the hero's body on the screen, the hero's half width and its own apart.
  const Vec3 middle = camera.WorldToScreenPoint(hero.Position() + kUp * 0.8f);
  const float halfWidth = Distance(
      camera.WorldToScreenPoint(hero.Position() + kUp * 0.8f + camera.Object().Right() * 0.55f),
      middle);
  const Vec3 seen = camera.WorldToScreenPoint(enemy->Position() + kUp * 0.8f);
  EXPECT_GT(std::abs(seen.x - middle.x), halfWidth * 1.3f)
      << "the enemy at " << seen.x << " behind the hero at " << middle.x << ", "
      << Distance(WithY(enemy->Position(), 0), WithY(hero.Position(), 0)) << " from it";
}

INSTANTIATE_TEST_SUITE_P(Apart, TutorialEnemyBehindTheHero, testing::Values(1.6f, 2.4f));

// The hero skill is pressed under the frozen battle with its gauge full: time runs again, and the
// closing windows wait for two seconds of game time after the skill has ended.
TEST_F(TutorialBattleTest, TheHeroSkillLessonsLastWindowsWaitTwoSecondsAfterTheSkill) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key q");
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  EXPECT_TRUE(AcGameTimer::IsStopTime());
  EXPECT_FLOAT_EQ(hero.BattlePlayer()->BattlePlayerSkillGauge()->GetFillRatio(), 1);
  ASSERT_TRUE(drive::FindObject("TutorialWindowTop(Clone)"));
  EXPECT_FALSE(drive::FindObject("TutorialWindowTop(Clone)/Frame/Buttons/Ok"));
  Run({"key q"});
  int frames = 0;
  // The press reaches the lesson through the hero's input in a frame or two.
  for (; frames < 5 && AcGameTimer::IsStopTime(); ++frames) Run({"frames 1"});
  EXPECT_FALSE(AcGameTimer::IsStopTime());
  for (; frames < 300 && !hero.Hero()->IsSpecialAttaking(); ++frames) Run({"frames 1"});
  ASSERT_TRUE(hero.Hero()->IsSpecialAttaking());
  for (frames = 0; frames < 600 && hero.Hero()->IsSpecialAttaking(); ++frames) {
    Run({"frames 1"});
    EXPECT_FALSE(drive::FindObject("TutorialWindowTop(Clone)/Frame/Buttons/Ok"));
  }
  const float ended = AcGameTimer::Game().time();
  for (frames = 0; frames < 300 && !drive::FindObject("TutorialWindowTop(Clone)/Frame/Buttons/Ok");
       ++frames) {
    Run({"frames 1"});
  }
  ASSERT_TRUE(drive::FindObject("TutorialWindowTop(Clone)/Frame/Buttons/Ok"));
  EXPECT_NEAR(AcGameTimer::Game().time() - ended, 2, 0.2);
}

// A hero on autoplay may start a card's skill in the frames between the hero skill lesson's last
// look at it and the stop, which then holds it in that skill, where it takes no hero skill: the
// battle runs on until the skill is over and stops again, and the button's drag plays the hero
// skill.
TEST_F(TutorialBattleTest, TheHeroSkillLessonAnswersTheDragThoughTheHeroWasInACardsSkill) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key q");
  AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  Run({"autoplay off"});
  ASSERT_TRUE(AcGameTimer::IsStopTime());
  // As the hero's bot plays a card, past the blocked card slots.
  ASSERT_TRUE(hero.SkillAttack(0, 0, false));
  Run({"frames 2"});
  ASSERT_TRUE(hero.Hero()->IsSkillAttacking());
  StepUntilStoppedAgain([&hero] { return hero.Hero()->IsSkillAttacking(); });
  ASSERT_TRUE(Shows("Drag the hero skill button up"));
  Run({"swipe 0 120 HeroButton"});
  int frames = 0;
  for (; frames < 5 && AcGameTimer::IsStopTime(); ++frames) Run({"frames 1"});
  EXPECT_FALSE(AcGameTimer::IsStopTime());
  for (frames = 0; frames < 300 && !hero.Hero()->IsSpecialAttaking(); ++frames) Run({"frames 1"});
  EXPECT_TRUE(hero.Hero()->IsSpecialAttaking());
  Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 30"});
  EXPECT_TRUE(Shows("That was the hero skill"));
}

// The hero skill lesson can end with the hero worn down among the enemies that it struck, the
// battle frozen under its last box: the last battle begins with the hero whole.
TEST_F(TutorialBattleTest, TheLastBattleBeginsWithTheHeroWhole) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key q");
  Run({"key q"});
  // The skill's own windows, up to the last one.
  for (int window = 0; window < 5; ++window) {
    Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 60", "seconds 0.4"});
    if (Shows("Now finish the battle")) break;
    Run({"tap TutorialWindowTop(Clone)/Frame/Buttons/Ok", "frames 1"});
  }
  ASSERT_TRUE(Shows("Now finish the battle")) << TaskWindow();
  AcBattleHero& body = *AcBattleController::GetManualPlayer()->Hero();
  body.SetHp(body.MaxHp() / 10);
  Run({"tap TutorialWindowTop(Clone)/Frame/Buttons/Ok"});
  const Ref<AcBattleManagerTutorial> manager = AcBattleManagerTutorial::Current();
  int frames = 0;
  for (; frames < 300 && (AcGameTimer::IsStopTime() || manager->GameTimer() <= 0); ++frames) {
    Run({"frames 1"});
  }
  ASSERT_GT(manager->GameTimer(), 0) << "the last battle runs";
  EXPECT_EQ(body.Hp(), body.MaxHp());
}

// A team that holds every land as the last battle begins has a battle to fight all the same: the
// lands end it only once the team has taken them all, after one of them was out of its hands.
TEST_F(TutorialBattleTest, TheLastBattleBegunOnEveryLandIsWonByTakingThemAllAgain) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("key q");
  // The team takes the rest while the hero skill plays, and the enemies keep off the lands, so
  // that only the test takes them.
  const auto holdTheEnemiesAtTheirBase = [] {
    for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
      if (other->Hero()->GroupId() != static_cast<int>(EGroupId::Red)) continue;
      other->SetIsScriptControllableAI(true);
      const Ptr<structure::Player>& info = other->BattlePlayer()->PlayerInfoLink();
      const Ref<SceneObject> base =
          AcBattleController::GetRespawnPoint(static_cast<int>(EGroupId::Red), info->groupIndex);
      other->Warp(base->Position(), false);
      // It stands there, as a lesson holds an enemy, rather than walk on to where it was going.
      other->Object().AddComponent<AcBattleHeroMoveToPosition>().TargetPosition = base->Position();
      // One that was taking a land takes it no more from there.
      AcBattleController::LeaveEnteredBattleObjectArea(other);
    }
  };
  Run({"key q"});
  holdTheEnemiesAtTheirBase();
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  for (const Ref<AcStageLand>& land : lands) land->CaptureLand(static_cast<int>(EGroupId::Blue));
  for (int window = 0; window < 5; ++window) {
    Run({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 60", "seconds 0.4"});
    if (Shows("Now finish the battle")) break;
    Run({"tap TutorialWindowTop(Clone)/Frame/Buttons/Ok", "frames 1"});
  }
  ASSERT_TRUE(Shows("Now finish the battle")) << TaskWindow();
  for (const Ref<AcStageLand>& land : lands) {
    ASSERT_EQ(land->CompleteGroupId(), static_cast<int>(EGroupId::Blue)) << land->LandId();
  }
  Run({"tap TutorialWindowTop(Clone)/Frame/Buttons/Ok", "seconds 3"});
  const Ref<AcBattleManagerTutorial> manager = AcBattleManagerTutorial::Current();
  EXPECT_FALSE(Flow().IsGameEnded());
  EXPECT_GT(manager->GameTimer(), 50) << "the last battle runs";
  ASSERT_TRUE(Shows("Hold as many lands as you can"));
  holdTheEnemiesAtTheirBase();
  // Any that they took meanwhile is the team's again.
  for (const Ref<AcStageLand>& land : lands) {
    if (land->GroupId() != static_cast<int>(EGroupId::Blue))
      land->CaptureLand(static_cast<int>(EGroupId::Blue));
  }
  const auto heldBy = [&](EGroupId group) {
    for (int frame = 0; frame < 60 && lands[0]->CompleteGroupId() != static_cast<int>(group);
         ++frame) {
      Run({"frames 1"});
    }
    Run({"frames 2"});
    return lands[0]->CompleteGroupId() == static_cast<int>(group);
  };
  lands[0]->CaptureLand(static_cast<int>(EGroupId::Red));
  ASSERT_TRUE(heldBy(EGroupId::Red));
  EXPECT_FALSE(Flow().IsGameEnded());
  lands[0]->CaptureLand(static_cast<int>(EGroupId::Blue));
  ASSERT_TRUE(heldBy(EGroupId::Blue));
  EXPECT_TRUE(Flow().IsGameEnded());
}

// The tutorial's result leads home under the white cover, which opens on the home hero: its model,
// its effects and its voices load side by side, so that the cover stands closed while the slowest
// of them loads and the build's two frames pass. The pictures under the closed cover draw the cover
// and what lies over it alone: the home's first frame, with every view still shown, takes a
// software renderer a third of a second.
TEST_F(TutorialBattleTest, TheHomeOpensOnItsHeroSoonAfterTheTutorialsResult) {
  Launch({.seed = 3});
  PlayUpTo("tests/scenarios/tutorial_first_run.drive", "tap Exit", 1);
  Run({"tap Exit"});
  const AcSceneManager& cover = *AcSceneManager::Instance();
  int closedFrames = 0;
  int mostCoveredCalls = 0;
  for (int frame = 0; frame < 300 && !(closedFrames > 0 && !cover.IsClosed()); ++frame) {
    Run({"frames 1"});
    if (!cover.IsClosed()) continue;
    ++closedFrames;
    Graphics::Draw();
    mostCoveredCalls = std::max(mostCoveredCalls, Graphics::LastStats().drawCalls);
  }
  // The cover, the loading tips and the marks over them; the home's first frame drew 117.
  EXPECT_LE(mostCoveredCalls, 12);
  ASSERT_TRUE(Main::World::HeroManager::IsValid());
  const Ptr<Main::World::Hero>& hero = Main::World::HeroManager::Instance()->CurrentHomeHero();
  ASSERT_TRUE(hero && hero->GetHeroObject());
  EXPECT_TRUE(AcAudioManager::IsLoadVoiceComplete(
      AcMasterDataHero::GetVoiceFile(Main::CacheData::ObservableUserData::User()->mainHeroId)));
  // Frames of 1/30 s; with the three loaded one after another, 12.
  EXPECT_LE(closedFrames, 7);
}

// The finish call's transition covers the cut to the winners in white: it is full as the win or
// lose call comes at the soonest, and the cut takes it away.
TEST_F(TutorialBattleTest, TheFinishCallsWhiteStandsFullOnlyForTheCutToTheWinners) {
  Launch({.seed = 3});
  PlayUpTo("tests/scenarios/tutorial_first_run.drive", "wait-end 120", 1);
  Run({"wait-end 120"});
  int whiteFrames = 0;
  bool isSeen = false;
  for (int frame = 0; frame < 300; ++frame) {
    Run({"frames 1"});
    const SceneObject* cover = drive::FindObject("GameCallBattleTransitionL(Clone)");
    if (!cover) {
      if (isSeen) break;
      continue;
    }
    isSeen = true;
    if (cover->RequireComponent<AlphaTween>().Value() >= 0.9f) ++whiteFrames;
  }
  ASSERT_TRUE(isSeen);
  EXPECT_TRUE(Flow().IsGameResultCutting()) << "the white went before the cut";
  // Frames of 1/30 s at nine tenths white or more; full from 4 s after the finish on, 16.
  EXPECT_LE(whiteFrames, 8);
}

// The last battle runs on the clock under a box of its own, which says how it ends and counts the
// lands that the team holds out of all five, and which goes when the battle ends.
TEST_F(TutorialBattleTest, TheLastBattleSaysHowItIsWonAndCountsTheLands) {
  Launch({.seed = 3});
  PlayUpTo("tests/scenarios/tutorial_first_run.drive", "wait-end 120", 1);
  Run({"seconds 1"});
  ASSERT_THAT(TaskWindow(), HasSubstr("Hold as many lands as you can"));
  EXPECT_FALSE(drive::FindObject("TutorialWindowTop(Clone)/Frame/Buttons/Ok"));
  const auto shown = [](const char* part) {
    return drive::RequireObject(std::string("TutorialWindowTop(Clone)/Frame/Progress/") + part)
        .RequireComponent<UiText>()
        .Text();
  };
  EXPECT_EQ(shown("OutOf/Max"), "5");
  const Ref<AcBattleManagerTutorial> manager = AcBattleManagerTutorial::Current();
  ASSERT_GT(manager->GameTimer(), 1) << "the clock runs under the box";
  for (int second = 0; second < 5; ++second) {
    const auto held = std::ranges::count_if(AcBattleController::GetAllLandPoint(), [](auto& land) {
      return land->CompleteGroupId() == static_cast<int>(EGroupId::Blue);
    });
    EXPECT_EQ(shown("Value"), std::to_string(held));
    Run({"seconds 1"});
  }
  // The clock's last second, and the end that it brings.
  manager->SetGameTimer(1);
  Run({"wait-end 120", "seconds 1"});
  EXPECT_THAT(drive::Execute("tree"), Not(HasSubstr("Hold as many lands as you can")));
}

// The last battle's win shows its chip, "You got a bronze data chip!", until it fades by itself,
// and the lesson's first box comes only then, over the victory; the team mates' faces, gone with
// the battle's top bar, stay gone under that box.
TEST_F(TutorialBattleTest, TheFirstChipsBoxComesOnceTheChipsCallHasGone) {
  Launch({.seed = 3});
  PlayUpTo("tests/scenarios/tutorial_first_run.drive", "wait-end 120", 1);
  AcBattleManagerTutorial::Current()->SetGameTimer(0.5f);
  const auto chipShown = [] {
    const auto* call = FindComponent<AcBattleGuiResultTimeReward>();
    const auto* group = call ? call->Object().GetComponent<UiGroup>() : nullptr;
    return call && call->Object().IsActive() && (!group || group->Alpha() > 0);
  };
  const auto facesInSight = [] {
    const auto* faces = FindComponent<AcBattleGuiAllyHeroManager>();
    if (!faces || !faces->Object().IsActive()) return false;
    const Rect face = UiRect::Of(faces->Object()).ScreenRect();
    return face.Overlaps(Rect::FromMinMax(Vec2(0), Screen::Size()));
  };
  int chipFrames = 0;
  int boxOverTheChip = 0;
  int facesInTheWin = 0;
  int frame = 0;
  for (; frame < 900 && !Shows("You won and got your first data chip"); ++frame) {
    Run({"frames 1"});
    if (!FindComponent<AcBattleGuiResultTimeReward>()) continue;
    const bool box = drive::FindObject("TutorialWindowTop(Clone)/Frame") != nullptr;
    if (chipShown()) ++chipFrames;
    if (chipShown() && box) ++boxOverTheChip;
    if (facesInSight()) ++facesInTheWin;
  }
  ASSERT_TRUE(Shows("You won and got your first data chip")) << "after " << frame << " frames";
  EXPECT_GT(chipFrames, 30) << "the chip's call shows";
  for (int more = 0; more < 30; ++more) {
    Run({"frames 1"});
    if (chipShown()) ++boxOverTheChip;
    if (facesInSight()) ++facesInTheWin;
  }
  EXPECT_EQ(boxOverTheChip, 0);
  EXPECT_EQ(facesInTheWin, 0);
}

// The last battle always ends in the player's win, which is given as it is: a clock that runs out
// on the other team's lead ends the battle at once, and the lands stay as they stood.
TEST_F(TutorialBattleTest, TheLastBattlesWinIsGivenWhenItsClockRunsOut) {
  Launch({.seed = 3});
  PlaySettingsTutorialUpTo("wait-end 120");
  Run({"seconds 3"});
  const Ref<AcBattleManagerTutorial> manager = AcBattleManagerTutorial::Current();
  ASSERT_GT(manager->GameTimer(), 1) << "the last battle runs";
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  ASSERT_EQ(lands.size(), 5);
  // Nobody stands on a land to take it back before the clock runs out.
  AcBattleTeamTutorial::ResetPlayerPosition();
  for (const Ref<AcStageLand>& land : lands) {
    land->CaptureLand(static_cast<int>(land == lands[0] ? EGroupId::Blue : EGroupId::Red));
  }
  manager->SetGameTimer(0.5f);
  Run({"seconds 0.6"});
  ASSERT_TRUE(Flow().IsGameEnded());
  EXPECT_THAT(drive::Execute("stats"), HasSubstr("\"winner\":1"));
  for (const Ref<AcStageLand>& land : lands) {
    const EGroupId held = land == lands[0] ? EGroupId::Blue : EGroupId::Red;
    EXPECT_EQ(land->GroupId(), static_cast<int>(held)) << land->LandId();
  }
  // The banner says the win that the battle gives, and no land score of 1 to 4 beneath it; nor
  // does the scoreboard that follows, by its counts or by its lands' colours.
  Run({"wait GameCallWinLose(Clone) 20", "frames 2"});
  const std::string shown = drive::Execute("tree GameCallWinLose(Clone)");
  EXPECT_THAT(shown, HasSubstr("VICTORY"));
  EXPECT_THAT(shown, Not(HasSubstr("Blue"))) << shown;
  const ScoreboardLands board = OpenScoreboard();
  EXPECT_THAT(board.verdict, HasSubstr("VICTORY"));
  EXPECT_EQ(board.counts, 0) << board.lands;
  EXPECT_EQ(board.icons, 0) << board.lands;
  EXPECT_THAT(board.lands, HasSubstr("Time")) << "the battle's clock stays";
}

// A newcomer who plays the last battle, here its hero played as the plainest bot plays, wins it on
// the lands too: the enemies are the plainest bots, the friends sharper ones, and no two heroes
// carry one name.
class TutorialLastBattle : public TutorialBattleTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialLastBattle, ANewcomerWhoPlaysSeesTheWinAndNoScoreThatSaysOtherwise) {
  Launch({.seed = static_cast<uint32_t>(GetParam())});
  PlaySettingsTutorialUpTo("wait-end 120");
  std::set<std::string> names;
  for (const Ref<AcBattleHeroControl>& hero : Flow().GetAllPlayer()) {
    EXPECT_TRUE(names.insert(hero->BattlePlayer()->PlayerInfoLink()->user->name).second)
        << hero->BattlePlayer()->PlayerInfoLink()->user->name;
  }
  AcBattleHeroAIBt& own =
      *AcBattleController::GetManualPlayer()->Object().GetComponent<AcBattleHeroAIBt>();
  ASSERT_TRUE(own.Tree());
  own.Tree()->Variables().Set("I_AI_LEVEL", 1);
  Run({"autoplay on", "wait-end 120"});
  const auto held = [](EGroupId group) {
    return std::ranges::count_if(AcBattleController::GetAllLandPoint(), [group](const auto& land) {
      return land->GroupId() == static_cast<int>(group);
    });
  };
  // The battle is the player's win; its banner shows the lands' score only where they say so too.
  Run({"wait GameCallWinLose(Clone) 20", "frames 2"});
  const std::string shown = drive::Execute("tree GameCallWinLose(Clone)");
  EXPECT_THAT(shown, HasSubstr("VICTORY"));
  const bool isAhead = held(EGroupId::Blue) > held(EGroupId::Red);
  EXPECT_EQ(shown.find("Blue") != std::string::npos, isAhead)
      << held(EGroupId::Blue) << " to " << held(EGroupId::Red) << "\n"
      << shown;
  // So does the scoreboard after it: both counts and every held land's icon, or none of them.
  const ScoreboardLands board = OpenScoreboard();
  EXPECT_THAT(board.verdict, HasSubstr("VICTORY"));
  EXPECT_EQ(board.counts, isAhead ? 2 : 0) << board.lands;
  EXPECT_EQ(board.icons, isAhead ? held(EGroupId::Blue) + held(EGroupId::Red) : 0) << board.lands;
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialLastBattle, testing::Values(1, 2, 3, 4));

// A newcomer's road through the team battle's lessons with the autoplay button, tapped at the boxes
// that begin with the words given, on, then off, then on: the first card dragged and the hero
// skill button swiped by hand, again while a box that asks for them stays, each box's OK tapped
// half a second after it shows, the card lesson's last `lastOkLate` frames later still, the lands
// of the hero skill lesson walked to by hand when autoplay is off, and from the last battle on by
// the first run's scenario, to `until` or its end, the home. No box waits for long over a stopped
// battle, and the button's picture says in every frame, stopped or not, whether the hero plays by
// its bot.
struct AutoplayRoad {
  const char* name;
  std::vector<std::string_view> switchedAt;
  int lastOkLate = 0;
  const char* until = nullptr;
  // Frames after a box shows that the button is tapped.
  int switchLate = 5;
  // The part of its swing's clip that the hero's bot has played, at least and less than, under the
  // card lesson's last box, as a newcomer met it; none asked where both are 0.
  float swingFrom = 0;
  float swingTo = 0;
};

class TutorialAutoplayRoadLong : public TutorialBattleTest,
                                 public testing::WithParamInterface<AutoplayRoad> {
 protected:
  static std::string Message() {
    const SceneObject* message = drive::FindObject("TutorialWindowTop(Clone)/Frame/Message");
    return message && message->IsActive() ? drive::ShownText(*message->GetComponent<UiText>())
                                          : std::string();
  }

  // The first run's scenario from `from` to `until`, or to its end.
  static void PlayFirstRunFrom(std::string_view from, const char* until) {
    std::ifstream script("tests/scenarios/tutorial_first_run.drive");
    ASSERT_TRUE(script);
    bool started = false;
    for (std::string line; std::getline(script, line);) {
      started = started || line == from;
      if (!started || line.empty() || line.front() == '#') continue;
      drive::Execute(line);
      if (until && line == until) return;
    }
  }
};

TEST_P(TutorialAutoplayRoadLong, EveryLessonAnswersAndTheRoadComesHome) {
  constexpr int kReadFrames = 15;
  constexpr int kDragFrames = 20;
  constexpr int kDragAgainFrames = 45;
  // A stopped battle's box that waits longer than this for what it asks is stuck.
  constexpr int kStuckFrames = 30 * 20;
  const AutoplayRoad& road = GetParam();
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("It starts now"); });
  Run({"seconds 0.4", "tap TutorialWindowTop(Clone)/Frame/Buttons/Ok"});
  const AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const auto& autoplayPicture = drive::RequireObject("AutoPlay/Icon").RequireComponent<UiImage>();
  size_t nextSwitch = 0;
  std::string shown;
  int shownFrames = 0;
  int stoppedFrames = 0;
  std::optional<float> swungAtTheLastCardBox;
  const auto inTheLastBattle = [&] {
    return shown.starts_with("Hold as many lands") && shownFrames > kReadFrames;
  };
  for (int frame = 0; frame < 30 * 600 && !inTheLastBattle(); ++frame) {
    Run({"frames 1"});
    const std::string now = Message();
    shownFrames = now == shown ? shownFrames + 1 : 0;
    stoppedFrames = AcGameTimer::IsStopTime() && shownFrames > 0 ? stoppedFrames + 1 : 0;
    shown = now;
    ASSERT_LT(stoppedFrames, kStuckFrames) << "stuck at \"" << shown << "\"";
    ASSERT_EQ(autoplayPicture.Sprite()->Path(), hero.IsEnableAI() ? "icons/bot" : "icons/gamepad")
        << "at \"" << shown << "\"" << (AcGameTimer::IsStopTime() ? ", stopped" : "");
    if (shownFrames == road.switchLate && nextSwitch < road.switchedAt.size() &&
        shown.starts_with(road.switchedAt[nextSwitch])) {
      Run({"tap AutoPlay"});
      ++nextSwitch;
    }
    const SceneObject* ok = drive::FindObject("TutorialWindowTop(Clone)/Frame/Buttons/Ok");
    const bool isLast = shown.starts_with("From now on all four cards");
    if (isLast && shownFrames == kReadFrames && hero.Hero()->IsAttacking())
      swungAtTheLastCardBox = hero.Hero()->GetAnimatonNormalizedTime();
    if (ok && ok->IsActive() && shownFrames == kReadFrames + (isLast ? road.lastOkLate : 0)) {
      Run({"tap TutorialWindowTop(Clone)/Frame/Buttons/Ok"});
    }
    const bool drags =
        shownFrames >= kDragFrames && (shownFrames - kDragFrames) % kDragAgainFrames == 0;
    if (drags && shown.starts_with("Drag the first card")) Run({"swipe 0 120 Deck/Card1"});
    if (drags && shown.starts_with("The gauge is full")) Run({"swipe 0 120 HeroButton"});
    if (shown.starts_with("Take lands") && !hero.IsEnableAI() && shownFrames > kReadFrames) {
      Run({"walk -27 -10 60", "seconds 6", "walk 10 -20 60", "seconds 10", "walk -14 20 60",
           "seconds 6"});
    }
  }
  ASSERT_TRUE(inTheLastBattle()) << "at \"" << shown << "\"";
  EXPECT_EQ(nextSwitch, road.switchedAt.size())
      << "the autoplay button was not tapped at every box";
  if (road.swingTo > 0) {
    ASSERT_TRUE(swungAtTheLastCardBox) << "the bot was in no swing under the last card box";
    EXPECT_GE(*swungAtTheLastCardBox, road.swingFrom);
    EXPECT_LT(*swungAtTheLastCardBox, road.swingTo);
  }
  PlayFirstRunFrom("wait-end 120", road.until);
}

const AutoplayRoad kAutoplayRoads[] = {
    // The newcomer's road, the bot in its swing under the card lesson's last box, its box tapped
    // then and later; then the bot early and late in the swing.
    {"OnFromTheLevels", {"Fight beside"}, 0, nullptr, 14, 0, 1},
    {"OnFromTheLevelsTheLastCardBoxLater", {"Fight beside"}, 8, "wait-scene Main 60", 14, 0, 1},
    {"OnFromTheLevelsEarlyInTheSwing", {"Fight beside"}, 0, "wait-scene Main 60", 19, 0, 0.5f},
    {"OnFromTheLevelsLateInTheSwing", {"Fight beside"}, 0, "wait-scene Main 60", 18, 0.5f, 1},
    {"OnInTheCardLesson", {"Walk up to an enemy", "Drag the first card"}, 0, "wait-end 120"},
    // The team may hold its three lands as the card lesson ends: the "Take lands" box then shows
    // for a frame, and the button is tapped in the frame that it shows.
    {"OnAtTheCardsDrag", {"Drag the first card", "Take lands"}, 0, "wait-end 120", 0},
    {"OnInTheHeroSkillLesson", {"Take lands", "The gauge is full"}, 0, "wait-end 120", 0},
    {"OnAtTheHeroSkillsDrag", {"The gauge is full", "Hold as many lands"}, 0, "wait-scene Main 60"},
    {"OnInTheLastBattle", {"Hold as many lands"}, 0, "wait-scene Main 60"},
};
INSTANTIATE_TEST_SUITE_P(Switches, TutorialAutoplayRoadLong, testing::ValuesIn(kAutoplayRoads),
                         [](const auto& info) { return std::string(info.param.name); });

// A lesson that freezes the clocks under its windows must not leave them frozen for the home.
TEST_F(TutorialBattleTest, LeavingByTheSettingsMenuLetsTimeRunAgain) {
  EnterFromTheSettings();
  AcGameTimer::StopTime();
  AcConfigMenueWindow::Open();
  Do({"tap Exit/Go", "wait-scene Main 30", "wait ButtonHome 60"});
  EXPECT_FALSE(AcGameTimer::IsStopTime());
  EXPECT_EQ(View(), "SNSMenu");
}

// The tutorial's long plays, left out under the sanitizers.
class TutorialBattleLong : public TutorialBattleTest {};

// The settings' tutorial replays every lesson but records none: its data chip battle ends the game,
// which reports nothing for a player who has finished the lessons.
TEST_F(TutorialBattleLong, TheSettingsTutorialPlaysEveryLessonAndRecordsNone) {
  Launch({.seed = 3});
  std::ifstream script("tests/scenarios/long_settings_tutorial.drive");
  ASSERT_TRUE(script);
  std::string sent;
  for (std::string line; std::getline(script, line);) {
    if (line.empty() || line.front() == '#') continue;
    drive::Execute(line);
    if (line == "wait-scene Game 30") Do({"standin commands"});
    if (line == "wait Exit 30") sent = drive::Execute("standin commands");
  }
  Do({"seconds 2"});
  EXPECT_THAT(sent, Not(HasSubstr("Tutorial")));
  EXPECT_EQ(View(), "SNSMenu");
}

// The paths by which the lessons and tours find the screens' controls.
TEST_F(TutorialBattleTest, TheLookupsFindTheirTargets) {
  Do({"home", "seconds 2"});
  for (const char* name : {"ButtonHome", "ButtonCard", "ButtonGacha", "ButtonHero"}) {
    EXPECT_TRUE(SceneObject::Find(
        std::string("MainUIRoot/Centor/Buttons/FooterRoot/Buttons/Buttons/") + name))
        << name;
  }
  EXPECT_TRUE(Await(AcTutorialManager::GetTimeRewardButton()));
  Do({"view MenuTimeReward"});
  EXPECT_TRUE(SceneObject::Find("MainUIRoot/Centor/SNSViewRoot/MenuTimeReward"));
  EXPECT_TRUE(Await(AcTutorialManager::GetCloseCommonButtonAsObservable()));

  Do({"view SNSMenu", "tap MenuButton", "wait BattleTutorial 10", "tap BattleTutorial/Go",
      "wait-scene Game 30", "wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 60"});
  EXPECT_TRUE(AcTutorialManager::GetStickRect());
  EXPECT_TRUE(AcTutorialManager::GetPlayerLevelTrans());
}

// A new player's road, by its scenario, played once for what it shows all along and at its end.
// Every lesson and tour is recorded once, the battle's end by its report, and the account holds
// both markers. The lessons' windows are headed in the content's words, which are English in the
// sample, over each lesson's pages. The tours scroll the Draw tab's lists to the tutorial's draws,
// late in them; the tab's first visit after the tours shows each page from its first draw.
TEST_F(TutorialBattleLong, ANewPlayerIsTaughtEverythingOnce) {
  Launch({.seed = 3});
  std::set<std::string> headers;
  PlayFirstRun([&headers] {
    for (const char* window :
         {"TutorialWindowTop(Clone)", "TutorialWindowMid(Clone)", "TutorialWindowFull(Clone)"}) {
      const SceneObject* header = drive::FindObject(std::string(window) + "/Frame/Header");
      if (header && header->IsActive()) {
        headers.insert(drive::ShownText(*header->GetComponent<UiText>()));
      }
    }
  });
  const std::string sent = drive::Execute("standin commands");
  const auto count = [&](std::string_view command) {
    int found = 0;
    for (size_t at = sent.find(command); at != std::string::npos; at = sent.find(command, at + 1)) {
      ++found;
    }
    return found;
  };
  // Lessons 10 to 90, tours 2001 to 2006, the end marker 3000 and tour 2999.
  EXPECT_EQ(count("reqSetTutorial SUCCESS"), 16);
  EXPECT_EQ(count("reqFinishTutorialBattle SUCCESS"), 1);
  const std::vector<int>& finished = AcGameStatus::Instance()->tutorials;
  for (const int id : {10, 20, 30, 50, 60, 70, 80, 90, 100, 1000, 2001, 2002, 2003, 2004, 2005,
                       2006, 2999, 3000}) {
    EXPECT_EQ(std::ranges::count(finished, id), 1) << id;
  }

  for (const std::string& header : headers) {
    EXPECT_TRUE(std::ranges::all_of(header, [](char c) { return (c & 0x80) == 0; })) << header;
  }
  for (const char* lesson : {"Moving", "Attacking", "Lands", "Capturing a land", "Your team",
                             "Levels", "Card skills", "The hero skill", "Your first data chip"}) {
    EXPECT_TRUE(std::ranges::any_of(headers, [&](const std::string& header) {
      return header.starts_with(lesson);
    })) << lesson;
  }

  // The scenario ends on the Draw tab's card page.
  for (const char* page : {"CardGachaList", "HeroGachaList"}) {
    if (std::string_view(page) == "HeroGachaList") Do({"tap MenuGacha/Buttons/HeroButton"});
    const SceneObject* list =
        drive::FindObject(fmt::format("MenuGacha/{}/Content/GachaList", page));
    ASSERT_TRUE(list) << page;
    const auto* scroll = list->GetComponentInParent<UiScrollView>();
    ASSERT_TRUE(scroll) << page;
    EXPECT_GT(scroll->MaxOffset(), 0) << page;
    EXPECT_EQ(scroll->Offset(), 0) << page;
  }
}

// What the lessons and tours held and let go of leaves the home free: random gestures after the
// first run, off the header (whose settings would replay the tutorial battle, which has no way out
// but its lessons), and through any battle they begin, leave no input blocked once the last window
// is closed.
TEST_F(TutorialBattleLong, AfterTheFirstRunThreeThousandGesturesLeaveNoBlockHeld) {
  const auto monkey = [](int gestures) {
    return fmt::format("monkey {} MainUIRoot/Centor/Header", gestures);
  };
  Launch({.seed = 3});
  PlayFirstRun();
  // The battle menu's own fade is still under way as its first button shows.
  StepSeconds(2);
  ASSERT_EQ(Blocks(), 0) << View();
  Do({monkey(3000)});
  ASSERT_TRUE(ComeHomeAfterMonkey(monkey(100))) << View();
  EXPECT_EQ(Blocks(), 0) << View();
}

// Walked backwards in the card lesson, the hero comes to the wall at the back of its base, the
// field's fence beyond. The camera stays back at the record's distance, beyond the fence, and
// shows the hero small over the wall, with the enemies before it, where it went on through the
// fence and into the wall and the hero's back filled the picture.
TEST_F(TutorialBattleTest, TheCameraStaysBackFromAHeroBackedToTheWall) {
  Launch({.seed = 3});
  PlayFirstRunUntil([] { return Shows("Walk up to an enemy"); });
  const AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
  const Camera& camera = *Ref(App::MainCamera());
  const auto inSight = [&](Vec3 point) {
    const Vec3 seen = camera.WorldToViewportPoint(point);
    return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
  };
  float nearest = std::numeric_limits<float>::max();
  float tallest = 0;
  const auto watch = [&] {
    const Vec3 feet = hero.Position();
    nearest = std::min(nearest, Distance(camera.Object().Position(), feet + kUp * 0.8f));
    const float height = camera.WorldToViewportPoint(feet + kUp * kHeadHeight).y -
                         camera.WorldToViewportPoint(feet).y;
    tallest = std::max(tallest, height);
  };
  Run({"key S down"});
  for (int frame = 0; frame < 36; ++frame) {
    Run({"frames 1"});
    watch();
  }
  Run({"key S up"});
  for (int frame = 0; frame < 30; ++frame) {
    Run({"frames 1"});
    watch();
  }
  ASSERT_LT(hero.Position().x, -45.5f) << "the hero is not at the wall";
  EXPECT_GT(nearest, 3 - 0.01f) << "the camera came so near the hero";
  EXPECT_LT(tallest, 0.3f) << "the hero stood so tall in the picture";
  EXPECT_TRUE(inSight(hero.Position() + kUp * 0.8f));
  int enemiesInSight = 0;
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    const bool isEnemy = other->Hero()->GroupId() != hero.Hero()->GroupId();
    enemiesInSight += isEnemy && inSight(other->Position() + kUp);
  }
  EXPECT_GT(enemiesInSight, 0);
}

// A hero thrown up by a blow leans back in the air with its head over its hips and under its
// plate. Walked by the stick into the last battle's enemies, as a newcomer plays it, the own hero
// is thrown; its flight lay it back past level, and seen from behind it hung upside down for the
// whole of it, its plate high over its feet.
TEST_F(TutorialBattleTest, AHeroThrownUpInTheLastBattleKeepsItsHeadUp) {
  // The most that a thrown figure leans from upright, in degrees, with a flinch on it.
  constexpr float kMostLeanInTheAir = 70;
  // A first run in which an enemy throws the own hero up in the last battle.
  Launch({.seed = 1});
  PlayUpTo("tests/scenarios/tutorial_first_run.drive", "wait-end 120", 1);
  AcBattleHeroControl& own = *AcBattleController::GetManualPlayer();
  int thrownFrames = 0;
  float mostLean = 0;
  float leastHeadroom = std::numeric_limits<float>::max();
  bool pressed = false;
  for (int frame = 0; frame < 900 && !Flow().IsGameEnded(); ++frame) {
    const AcBattleHeroControl* nearest = nullptr;
    for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
      if (other->Hero()->GroupId() == own.Hero()->GroupId() || other->Hero()->IsHpZero()) continue;
      if (!nearest || Distance(other->Position(), own.Position()) <
                          Distance(nearest->Position(), own.Position())) {
        nearest = other.Get();
      }
    }
    // The stick pushed towards the nearest enemy, and let go beside it so that the hero strikes.
    if (nearest && Distance(nearest->Position(), own.Position()) > 2.5f) {
      const Vec3 toward = Normalize(WithY(nearest->Position() - own.Position(), 0));
      const Quat camera = AcBattleController::GetBattleCameraTargetRotation();
      const float ahead = Dot(toward, Normalize(WithY(camera * kForward, 0)));
      const float aside = Dot(toward, Normalize(WithY(camera * kRight, 0)));
      if (!std::exchange(pressed, true)) Run({"press 540 740"});
      Run({fmt::format("move {} {}", 540 + RoundToInt(150 * aside),
                       740 + RoundToInt(150 * ahead))});
    } else if (std::exchange(pressed, false)) {
      Run({"release"});
    }
    Run({"frames 1"});
    for (const Ref<AcBattleHeroControl>& hero : Flow().GetAllPlayer()) {
      const AcBattleHero& body = *hero->Hero();
      if (!body.Model() || !body.IsUpperDamage() || body.IsGround()) continue;
      const FigureStance stance = StanceOf(body);
      mostLean = std::max(mostLean, stance.lean);
      leastHeadroom = std::min(leastHeadroom, stance.headUnderPlate);
      if (hero.Get() == &own) ++thrownFrames;
    }
  }
  ASSERT_GT(thrownFrames, 10) << "the own hero is thrown up";
  EXPECT_LE(mostLean, kMostLeanInTheAir);
  EXPECT_GT(leastHeadroom, 0);
}

}  // namespace
}  // namespace varnex
