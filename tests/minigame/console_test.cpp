#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "app/save/save.h"
#include "drive/driver.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/color.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/paths.h"
#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/story/story_table.h"
#include "masterdata/text/text_table.h"
#include "minigame/cassette_select.h"
#include "minigame/mini_game_body.h"
#include "minigame/mini_game_manager.h"
#include "minigame/shooting/shooting_controller.h"
#include "minigame/shooting/shooting_events.h"
#include "minigame/story/mini_game_love_varnex_message_window.h"
#include "minigame/story/stage_parts.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using Main::Common::FadeType;
using minigame::BTN_ID;
using minigame::shooting::events::ChangedGameState;
using testing::ElementsAre;
using ShooterState = minigame::shooting::GameSystemStateController::State;

class ConsoleTest : public testing::Test {
 protected:
  void SetUp() override { Start(); }

  static void Start() {
    EntryPoint::StartOffline();
    ASSERT_TRUE(StepUntil(AcMiniGameManager::IsValid));
    AcMiniGameManager::Instance()->SetVisible(FadeType::FOWARD_IN, 0);
  }

  static AcMiniGameBody& Body() { return *AcMiniGameManager::Instance()->CurrentMiniGameBody(); }
  static SceneObject& Part(const std::string& name) {
    return drive::RequireObject("Display/" + name);
  }
  static std::string TextOf(const std::string& name) {
    return Part(name).RequireComponent<UiText>().Text();
  }
  static minigame::shooting::ShootingController& Shooter() {
    return Part("Shooting").RequireComponent<minigame::shooting::ShootingController>();
  }
  static Vec2 PlaceOf(const std::string& name) { return UiRect::Of(Part(name)).AnchoredPosition(); }

  // The shooter's state changes, as its broker tells them.
  struct ShooterStates {
    ShooterStates() {
      heard = Shooter().Broker().Receive<ChangedGameState>().Subscribe(
          [this](const ChangedGameState& change) { states.push_back(change.State()); });
    }
    ShooterState Last() const { return states.empty() ? ShooterState::Title : states.back(); }
    std::vector<ShooterState> states;
    Subscription heard;
  };

  // From the title into the game, with no enemies unless `enemies` allows them.
  static void PlayShooter(const ShooterStates& heard, int enemies = 0) {
    Shooter().EnemySpawner().spawnLimitCount = enemies;
    Press(BTN_ID::START);
    ASSERT_TRUE(StepUntil([&] { return heard.Last() == ShooterState::Game; }, 5));
  }

  static minigame::shooting::HeroController& ShooterHero() {
    return *Part("Shooting").GetComponentsInChildren<minigame::shooting::HeroController>().at(0);
  }

  static bool WaitFor(const std::string& name, float seconds = 30) {
    const auto isShown = [&] {
      const SceneObject* object = drive::FindObject("Display/" + name);
      return object && object->IsActive();
    };
    return StepUntil(isShown, seconds);
  }

  static void Insert(const std::string& cassette) {
    Body().LoadCassette(cassette);
    ASSERT_TRUE(WaitFor(cassette));
    StepSeconds(0.1f);
  }

  static void Press(BTN_ID button, float seconds = 0.1f) {
    Body().OnPressButton(button);
    StepSeconds(seconds);
    Body().OnReleaseButton(button);
    StepSeconds(0.1f);
  }

  static void ReadLine() {
    ASSERT_TRUE(StepUntil(IsPrompting));
    Press(BTN_ID::START);
    StepSeconds(0.5f);
  }

  static void PlayToChoice() {
    ASSERT_TRUE(WaitFor("LoveVarnex/Prompt"));
    Press(BTN_ID::START);
    ReadLine();
    StepSeconds(1);
  }

  // The scores above zero that a game's ranking screen lists.
  static std::vector<std::string> RankingOf(const std::string& game) {
    std::vector<std::string> scores;
    for (const UiText* text : Part(game + "/Ranking").GetComponentsInChildren<UiText>()) {
      const std::string& shown = text->Text();
      const bool isScore = shown.size() >= 6 && shown.find_first_not_of("0123456789") == shown.npos;
      if (isScore && shown != "000000") scores.push_back(shown);
    }
    return scores;
  }

  // The frames until the part shows, at most a thousand.
  static int FramesUntil(const std::string& name) {
    int frames = 0;
    const auto isShown = [&] {
      const SceneObject* object = drive::FindObject("Display/" + name);
      return object && object->IsActive();
    };
    while (!isShown() && frames < 1000) {
      StepFrames(1);
      ++frames;
    }
    return frames;
  }

  // The frames from a ranking until the title shows, where a press of A, released in the next
  // frame, may cut the ranking short.
  static int RankingFrames(const std::string& title, bool isReleased) {
    int frames = 0;
    if (isReleased) {
      Body().OnPressButton(BTN_ID::A);
      StepFrames(1);
      ++frames;
      Body().OnReleaseButton(BTN_ID::A);
    }
    return frames + FramesUntil(title);
  }

  static bool IsPrompting() {
    return Part("Message/Next").RequireComponent<UiGroup>().Alpha() == 1;
  }
};

TEST_F(ConsoleTest, TheMenuLoadsTheFocusedCassetteAndSelectWithStartReturns) {
  ASSERT_TRUE(WaitFor("CassetteSelect"));
  Press(BTN_ID::B);
  Press(BTN_ID::A);
  ASSERT_TRUE(WaitFor("ArchCastle/Title"));
  Body().OnPressButton(BTN_ID::SELECT);
  Press(BTN_ID::START);
  Body().OnReleaseButton(BTN_ID::SELECT);
  ASSERT_TRUE(WaitFor("CassetteSelect"));
  // A new menu focuses the first label again; B with A in one step moves on, then loads.
  StepSeconds(0.1f);
  Body().OnPressButton(BTN_ID::B);
  Press(BTN_ID::A);
  Body().OnReleaseButton(BTN_ID::B);
  EXPECT_TRUE(WaitFor("ArchCastle/Title"));
}

// Each fade type plays the overlay's own copies of its template's tweens; an out fade that a new
// in fade overtakes does not hide the console afterwards.
TEST_F(ConsoleTest, EachFadePlaysItsOwnSetAndAnOvertakenOutHidesNothing) {
  AcMiniGameManager& console = *AcMiniGameManager::Instance();
  SceneObject& overlay = drive::RequireObject("Overlay");
  const auto isRunning = [&](FadeType type) {
    return std::ranges::any_of(console.Tweens(type),
                               [](const Ref<Tween>& t) { return t->IsEnabled(); });
  };
  for (const FadeType type : {FadeType::FOWARD_IN, FadeType::BACKWARD_OUT}) {
    ASSERT_FALSE(console.Tweens(type).empty());
    for (const Ref<Tween>& tween : console.Tweens(type)) EXPECT_EQ(&tween->Object(), &overlay);
  }
  StepSeconds(0.5f);
  EXPECT_EQ(overlay.RequireComponent<UiGroup>().Alpha(), 1);

  console.SetVisible(FadeType::BACKWARD_OUT, 0);
  StepSeconds(0.2f);
  EXPECT_TRUE(isRunning(FadeType::BACKWARD_OUT));
  EXPECT_FALSE(isRunning(FadeType::FOWARD_OUT));
  EXPECT_TRUE(overlay.IsActive());
  StepSeconds(0.4f);
  EXPECT_FALSE(overlay.IsActive());
  console.SetVisible(FadeType::FOWARD_OUT, 0);
  EXPECT_FALSE(isRunning(FadeType::FOWARD_OUT)) << "hiding a hidden console does nothing";

  console.SetVisible(FadeType::FOWARD_IN, 0);
  StepSeconds(0.5f);
  console.SetVisible(FadeType::FOWARD_OUT, 0);
  StepFrames(2);
  console.SetVisible(FadeType::FOWARD_IN, 0);
  StepSeconds(1);
  EXPECT_TRUE(overlay.IsActive());
  EXPECT_EQ(overlay.RequireComponent<UiGroup>().Alpha(), 1);
}

TEST_F(ConsoleTest, AFadeInLetsGoOfTheButtonsEvenWhenTheConsoleIsShown) {
  Body().OnPressButton(BTN_ID::A);
  StepFrames(2);
  AcMiniGameManager::Instance()->SetVisible(FadeType::FOWARD_IN, 0);
  EXPECT_FALSE(Body().Keys().IsPress(BTN_ID::A));
}

TEST_F(ConsoleTest, ALookTintsTheConsoleAndOneOfNoLookOrTheSameChangesNothing) {
  const auto colorOf = [](const std::string& path) {
    return drive::RequireObject("Overlay/Body/" + path).RequireComponent<UiGraphic>().GetColor();
  };
  const auto isShown = [](const std::string& plate) {
    return drive::RequireObject("Overlay/Body/Names").FindChild(plate)->IsActiveSelf();
  };
  const Color laidOut = colorOf("Screen");
  Body().SetBodyColor(1);
  EXPECT_EQ(colorOf("Screen").ToHex(), "123A30FF");
  EXPECT_EQ(colorOf("Keys/A").ToHex(), "1D5446FF");
  EXPECT_EQ(colorOf("Keys/SELECT").ToHex(), "1D5446FF");
  EXPECT_EQ(colorOf("Keys/START/Face/Label").ToHex(), "E8FFF4FF");
  EXPECT_EQ(colorOf("Names/Enjoy").ToHex(), "E8FFF4FF");
  EXPECT_EQ(Body().Colors().currentIndex, 1);
  EXPECT_FALSE(isShown("Pocket"));
  EXPECT_TRUE(isShown("Enjoy"));

  auto& screen = drive::RequireObject("Overlay/Body/Screen").RequireComponent<UiGraphic>();
  screen.SetColor(kPureRed);
  for (const int index : {1, 3, -1}) {
    Body().SetBodyColor(index);
    EXPECT_EQ(screen.GetColor(), kPureRed) << index;
  }
  Body().SetBodyColor(0);
  EXPECT_EQ(colorOf("Screen"), laidOut);
  EXPECT_TRUE(isShown("Pocket"));
  EXPECT_FALSE(isShown("Enjoy")) << "the plate of the look that went";
  EXPECT_FALSE(isShown("Love"));
}

TEST_F(ConsoleTest, AScoreRanksBelowItsEqualsAndAtTheEndOfAShortList) {
  const TemporaryFolder profile;
  Paths::SetProfile(profile.Location().string());
  AcSave::SaveMiniGameShootingRanking({90, 50});
  Insert("Shooting");
  minigame::shooting::ScoreController& scores = Shooter().ScoreController();
  scores.Add(50);
  scores.RegisterRanking();
  EXPECT_THAT(scores.RankingList(), ElementsAre(90, 50, 50, 0, 0));
  EXPECT_EQ(scores.RegistedHiScoreIndex(), 2);
  EXPECT_THAT(AcSave::LoadMiniGameShootingRanking(), ElementsAre(90, 50, 50, 0, 0));

  // Equal to the last place is no place, and nothing is saved.
  AcSave::SaveMiniGameShootingRanking({90, 80, 70, 60, 50});
  scores.Load();
  scores.RegisterRanking();
  EXPECT_EQ(scores.RegistedHiScoreIndex(), -1);
  EXPECT_THAT(AcSave::LoadMiniGameShootingRanking(), ElementsAre(90, 80, 70, 60, 50));

  // The high score is the best of the rounds, not the last.
  scores.Reset();
  scores.Add(30);
  scores.Reset();
  EXPECT_EQ(TextOf("HiScore"), "Hi Score 000050");
}

TEST_F(ConsoleTest, TheShootersHeaderRollsOverAtSixDigitsButItsRankingShowsThemAll) {
  const TemporaryFolder profile;
  Paths::SetProfile(profile.Location().string());
  Insert("Shooting");
  minigame::shooting::ScoreController& scores = Shooter().ScoreController();
  scores.Add(1234567);
  EXPECT_EQ(TextOf("Score"), "234567");
  Shooter().ChangeState(minigame::shooting::GameSystemStateController::State::Result);
  EXPECT_THAT(RankingOf("Shooting"), ElementsAre("1234567"));
  scores.Reset();
  EXPECT_EQ(TextOf("HiScore"), "Hi Score 234567");
}

// A kill that brings the experience to its need raises the level by one, and no more than one;
// the last need serves every higher level, and an interval stops shrinking at its limit.
TEST_F(ConsoleTest, TheShootersLevelRisesAtItsNeedAndItsIntervalsStopAtTheirLimit) {
  Insert("Shooting");
  minigame::shooting::GameLevelDesigner& level = Shooter().GameLevelDesigner();
  int rises = 0;
  const Subscription counted =
      Shooter().Broker().Receive<minigame::shooting::events::GameLevelUp>().Subscribe(
          [&](const auto&) { ++rises; });
  level.AddExperience(4, Shooter());
  EXPECT_EQ(level.CurrentLevel, 1);
  EXPECT_EQ(level.experience, 0);
  level.AddExperience(100, Shooter());
  EXPECT_EQ(level.CurrentLevel, 2);
  EXPECT_EQ(level.experience, 94);
  EXPECT_EQ(rises, 2);
  for (const auto [at, interval] : {std::pair{0, 1.8f}, {5, 1.15f}, {10, 0.5f}, {15, 0.5f}}) {
    level.CurrentLevel = at;
    EXPECT_FLOAT_EQ(level.Evalute(1.8f, 0.5f, 10), interval) << at;
  }
}

TEST_F(ConsoleTest, TheShooterPausesWhileHiddenAndSavesItsScore) {
  Insert("Shooting");
  Press(BTN_ID::A);
  StepSeconds(1.5f);
  const std::string paused = TextOf("Score");
  AcMiniGameManager::Instance()->SetVisible(false);
  StepSeconds(1);
  AcMiniGameManager::Instance()->SetVisible(true);
  EXPECT_EQ(TextOf("Score"), paused);
  ASSERT_TRUE(WaitFor("Ranking", 120));
  EXPECT_EQ(AcSave::LoadMiniGameShootingRanking().at(0), std::stoi(TextOf("Score")));
}

// The program starts again on the same profile between the two rounds.
TEST_F(ConsoleTest, BothActionGamesEndAndKeepTheirRankingAcrossARestart) {
  const TemporaryFolder profile;
  Paths::SetProfile(profile.Location().string());
  std::map<std::string, std::string> firstScores;
  for (int round = 0; round < 2; ++round) {
    for (const std::string game : {"Shooting", "ArchCastle"}) {
      SCOPED_TRACE(game);
      Insert(game);
      ASSERT_TRUE(WaitFor(game + "/Title/Prompt"));
      Press(BTN_ID::START);
      ASSERT_TRUE(WaitFor(game + "/Ranking", 180));
      if (round == 0) {
        firstScores[game] = TextOf(game + "/Score");
      } else {
        // The round before the restart and this one; a seeded round may score the same.
        const std::vector<std::string> ranking = RankingOf(game);
        EXPECT_THAT(ranking, testing::Contains(firstScores[game]));
        EXPECT_EQ(ranking.size(), 2U);
      }
    }
    if (round > 0) break;
    ResetGlobals();
    Paths::SetProfile(profile.Location().string());
    Start();
  }
}

TEST_F(ConsoleTest, TheRunnerJumpsAndIsPushedOutByWalls) {
  Insert("ArchCastle");
  ASSERT_TRUE(WaitFor("ArchCastle/Title/Prompt"));
  Press(BTN_ID::START);
  const float ground = PlaceOf("Knight").y;
  Press(BTN_ID::A, 0.2f);
  EXPECT_GT(PlaceOf("Knight").y, ground + 128);
  StepSeconds(0.7f);
  EXPECT_NEAR(PlaceOf("Knight").y, ground, 2);
  ASSERT_TRUE(WaitFor("GameOver", 60));
  EXPECT_EQ(AcSave::LoadArchCastleRanking().at(0), std::stoi(TextOf("Score")));
  ASSERT_TRUE(WaitFor("Title"));
  EXPECT_EQ(TextOf("Score"), "000000");
}

// The runner's game over shows for 121 physics steps, its ranking for 181, or for 31 after a
// button's release.
TEST_F(ConsoleTest, TheRunnersGameOverAndRankingLastTheirSteps) {
  const auto stepsUntil = FramesUntil;
  Insert("ArchCastle");
  for (const bool isReleased : {false, true}) {
    ASSERT_TRUE(WaitFor("ArchCastle/Title/Prompt"));
    Press(BTN_ID::START);
    ASSERT_TRUE(WaitFor("GameOver", 60));
    EXPECT_EQ(stepsUntil("Ranking"), 121);
    EXPECT_EQ(RankingFrames("Title", isReleased), isReleased ? 31 : 181);
  }
}

// The shooter's game over shows for five seconds, its ranking for five more or until a button's
// release: at 30 frames a second, the next screen shows in the 150th frame.
TEST_F(ConsoleTest, TheShootersGameOverAndRankingLastFiveSecondsEach) {
  Insert("Shooting");
  for (const bool isReleased : {false, true}) {
    ASSERT_TRUE(WaitFor("Shooting/Title/Prompt"));
    Press(BTN_ID::START);
    ASSERT_TRUE(WaitFor("Shooting/GameOver", 120));
    EXPECT_EQ(FramesUntil("Shooting/Ranking"), 150);
    EXPECT_EQ(RankingFrames("Shooting/Title", isReleased), isReleased ? 2 : 150);
  }
}

// The runner starts only once its prompt shows, and its title fades as the run begins.
TEST_F(ConsoleTest, TheRunnersTitleComesInBeforeItsPromptAndFadesAsItRuns) {
  Insert("ArchCastle");
  const auto& title = Part("ArchCastle/Title").RequireComponent<UiGroup>();
  EXPECT_FALSE(Part("ArchCastle/Title").FindChild("Prompt")->IsActiveSelf());
  Press(BTN_ID::START);
  StepSeconds(1);
  EXPECT_EQ(TextOf("ArchCastle/Score"), "000000") << "a release before the prompt starts nothing";
  ASSERT_TRUE(WaitFor("ArchCastle/Title/Prompt"));
  Press(BTN_ID::START);
  StepSeconds(0.4f);
  EXPECT_TRUE(title.Object().IsActive());
  EXPECT_NEAR(title.Alpha(), 0.5f, 0.1f);
  EXPECT_FALSE(Part("ArchCastle/Title").FindChild("Prompt")->IsActiveSelf());
  StepSeconds(0.6f);
  EXPECT_FALSE(title.Object().IsActiveSelf());
  EXPECT_NE(TextOf("ArchCastle/Score"), "000000");
}

// The shooter's title goes at once as its start caption plays, over stars that scroll.
TEST_F(ConsoleTest, TheShootersStartCaptionPlaysOverAScrollingSky) {
  Insert("Shooting");
  const auto& sky = Part("Shooting/Area").RequireComponent<UiImage>();
  const float before = sky.UvRect().y;
  ASSERT_TRUE(WaitFor("Shooting/Title/Prompt"));
  EXPECT_GT(sky.UvRect().y, before);
  Press(BTN_ID::A);
  EXPECT_FALSE(Part("Shooting").FindChild("Title")->IsActiveSelf());
  EXPECT_GT(Part("Shooting/Go").RequireComponent<UiText>().GetColor().a, 0.5f);
  StepSeconds(1);
  EXPECT_EQ(Part("Shooting/Go").RequireComponent<UiText>().GetColor().a, 0);
}

// The title's prompt waits its second from the moment the black cover cleared: a story whose texts
// came late shows it as soon as the title has come in.
TEST_F(ConsoleTest, TheStorysPromptCountsItsWaitFromTheClearedCover) {
  const auto isPrompting = [] {
    const SceneObject* prompt = drive::FindObject("Display/LoveVarnex/Prompt");
    return prompt && prompt->IsActive();
  };
  Insert("LoveVarnex");
  StepSeconds(1.5f);
  AcMasterDataText::RequestRelease(TEXT_GROUP_INDEX::LOVEVARNEX);
  StepSeconds(2.5f);
  EXPECT_FALSE(isPrompting());
  AcMasterDataText::RequestLoad(TEXT_GROUP_INDEX::LOVEVARNEX);
  ASSERT_TRUE(
      StepUntil([] { return AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::LOVEVARNEX); }));
  StepSeconds(0.3f);
  EXPECT_FALSE(isPrompting()) << "the title comes in first";
  StepSeconds(0.4f);
  EXPECT_TRUE(isPrompting());
}

TEST_F(ConsoleTest, TheHeartPromptBeatsOnlyOnceItHasComeIn) {
  Insert("LoveVarnex");
  auto& window = *Part("LoveVarnex").GetComponentInChildren<AcMiniGameLoveVarnexMessageWindow>();
  const SceneObject& prompt = Part("Message/Next");
  const Tween& comeIn = prompt.RequireComponent<Tween>();
  const auto tweens = prompt.GetComponentsInChildren<Tween>(Inactive::Include);
  const Tween& beat = **std::ranges::find(tweens, 9, &Tween::group);
  window.ShowHeartOnly();
  StepFrames(2);
  EXPECT_TRUE(comeIn.IsEnabled());
  EXPECT_FALSE(beat.IsEnabled());
  StepSeconds(0.3f);
  EXPECT_FALSE(comeIn.IsEnabled());
  EXPECT_TRUE(beat.IsEnabled());
}

TEST_F(ConsoleTest, TheStoryWindowHidesAndShowsOnlyOnAChangeOfWay) {
  Insert("LoveVarnex");
  auto& window = *Part("LoveVarnex").GetComponentInChildren<AcMiniGameLoveVarnexMessageWindow>();
  const auto& group = Part("Message").RequireComponent<UiGroup>();
  window.ShowWindow(true);
  StepSeconds(0.3f);
  EXPECT_EQ(group.Alpha(), 1) << "a story begins with the window up";
  window.HideWindow();
  StepSeconds(0.3f);
  EXPECT_EQ(group.Alpha(), 0);
  window.HideWindow();
  window.ShowWindow(true);
  StepSeconds(0.1f);
  EXPECT_GT(group.Alpha(), 0.2f);
  EXPECT_LT(group.Alpha(), 0.8f);
  StepSeconds(0.2f);
  EXPECT_EQ(group.Alpha(), 1);
}

// A cover ends on its target exactly; the box takes no answer while it opens, and is not closed
// until its closing has played.
TEST_F(ConsoleTest, AStoryCoverStopsOnItsTargetAndItsChoiceBoxOpensAndClosesWhole) {
  Insert("LoveVarnex");
  auto& cover = Part("HeroFade").RequireComponent<AcMiniGameLoveVarnexFade>();
  const auto& image = Part("HeroFade").RequireComponent<UiImage>();
  cover.SetIn();
  cover.FadeOut({0, 0, 0, 1}, 0.5f, 0.7f);
  EXPECT_FALSE(cover.IsComplete());
  ASSERT_TRUE(StepUntil([&] { return cover.IsComplete(); }, 2));
  EXPECT_EQ(image.Alpha(), 0.7f);
  cover.FadeIn({0, 0, 0, 1}, 0.5f);
  ASSERT_TRUE(StepUntil([&] { return cover.IsComplete(); }, 2));
  EXPECT_EQ(image.Alpha(), 0);

  auto& box = Part("Choice").RequireComponent<AcMiniGameLoveVarnexChoose>();
  EXPECT_TRUE(box.IsClosed());
  box.StartChoice("Yes", "No");
  EXPECT_FALSE(box.IsOpend());
  ASSERT_TRUE(StepUntil([&] { return box.IsOpend(); }, 2));
  box.SelectB();
  EXPECT_FALSE(box.IsClosed());
  ASSERT_TRUE(StepUntil([&] { return box.IsClosed(); }, 3));
  EXPECT_EQ(box.SelectedChoice(), AcMiniGameLoveVarnexChoose::SELECT::B);
  box.Close();
  EXPECT_FALSE(box.IsStarted());
  EXPECT_FALSE(box.IsSelected());
}

// A reset shows the talking look but keeps who talks: a figure that listened does not change its
// look to listen again, and one that talks again plays its talking look from the listening one.
TEST_F(ConsoleTest, AResetFigureKeepsWhetherItTalks) {
  Insert("LoveVarnex");
  auto& figure = Part("Left").RequireComponent<AcMiniGameLoveVarnexHero>();
  const auto scale = [] { return Part("Left").LocalScale().x; };
  figure.SetUnTalk();
  StepSeconds(0.5f);
  ASSERT_FLOAT_EQ(scale(), 0.94f);
  figure.ResetGame();
  EXPECT_FLOAT_EQ(scale(), 1);
  figure.SetUnTalk();
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(scale(), 1);
  figure.SetTalk();
  StepFrames(1);
  EXPECT_LT(scale(), 1);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(ConsoleTest, TheUnkindAnswerRestartsTheSameStory) {
  Insert("LoveVarnex");
  PlayToChoice();
  const int variation = AcMasterDataLoveVarnex::CurrentVariationId();
  Press(BTN_ID::B);
  ReadLine();
  PlayToChoice();
  EXPECT_EQ(AcMasterDataLoveVarnex::CurrentVariationId(), variation);
}

TEST_F(ConsoleTest, AMissedHeartLocksAndAHitLeadsToTheEnding) {
  Insert("LoveVarnex");
  PlayToChoice();
  Press(BTN_ID::A);
  ASSERT_TRUE(StepUntil([] { return PlaceOf("Heart").x > -100; }));
  Press(BTN_ID::A);
  ASSERT_TRUE(Part("Lock").IsActive());
  const float start = PlaceOf("Heart").x;
  StepSeconds(9);
  EXPECT_EQ(PlaceOf("Heart").x, start);
  ASSERT_TRUE(StepUntil([] { return PlaceOf("Heart").x > 195; }));
  Press(BTN_ID::A);
  ReadLine();
  EXPECT_TRUE(WaitFor("Ending"));
}

// Inside the tunable's window a fade-in brings the story, in its own colours, whatever the console
// held; outside it the console keeps its cassette.
TEST_F(ConsoleTest, InTheAprilWindowTheConsoleTellsAStoryToItsEnd) {
  SetServerNow(DateTime(2027, 4, 1, 12));
  ASSERT_TRUE(AcMiniGameManager::IsInApril());
  Insert("Shooting");
  AcMiniGameManager::Instance()->SetVisible(FadeType::FOWARD_OUT, 0);
  StepSeconds(1);
  AcMiniGameManager::Instance()->SetVisible(FadeType::FOWARD_IN, 0);
  ASSERT_TRUE(WaitFor("LoveVarnex"));
  EXPECT_NE(drive::FindObject("Console/Love"), nullptr);
  PlayToChoice();
  Press(BTN_ID::A);
  ASSERT_TRUE(StepUntil([] { return PlaceOf("Heart").x > -100; }));
  ASSERT_TRUE(StepUntil([] { return PlaceOf("Heart").x > 195; }, 60));
  Press(BTN_ID::A);
  ReadLine();
  EXPECT_TRUE(WaitFor("Ending"));

  SetServerNow(DateTime(2027, 4, 2, 12, 1));
  EXPECT_FALSE(AcMiniGameManager::IsInApril());
  AcMiniGameManager::Instance()->SetVisible(FadeType::FOWARD_OUT, 0);
  StepSeconds(1);
  AcMiniGameManager::Instance()->SetVisible(FadeType::FOWARD_IN, 0);
  StepSeconds(3);
  EXPECT_TRUE(WaitFor("LoveVarnex"));
}

TEST_F(ConsoleTest, TheStoryWindowHoldsBothEndsAndAnImpossibleDateNone) {
  SetTunable("APRIL_FOOL_DAY", {4, 1, 9, 1.5f, 0, 0});
  const struct {
    DateTime now;
    bool isInside;
  } cases[] = {{DateTime(2027, 4, 1, 8, 59, 59), false},
               {DateTime(2027, 4, 1, 9), true},
               {DateTime(2027, 4, 1, 10, 30), true},
               {DateTime(2027, 4, 1, 10, 30, 1), false}};
  for (const auto& [now, isInside] : cases) {
    SetServerNow(now);
    EXPECT_EQ(AcMiniGameManager::IsInApril(), isInside) << now.ToString();
  }
  SetTunable("APRIL_FOOL_DAY", {2, 30, 0, 24, 0, 0});
  SetServerNow(DateTime(2027, 3, 2));
  EXPECT_FALSE(AcMiniGameManager::IsInApril());
  AcMiniGameManager::Instance()->SetVisible(FadeType::FOWARD_IN, 0);
  EXPECT_TRUE(WaitFor("CassetteSelect"));
}

// The cassette in the console is not loaded again; a name asked for during a load's wait is the one
// that it loads; and a fade-in out of the story's season keeps even the story, in the given look.
TEST_F(ConsoleTest, ALoadTakesTheLatestNameAndAFadeInKeepsWhatTheConsoleHolds) {
  ASSERT_TRUE(WaitFor("CassetteSelect"));
  SceneObject* menu = drive::FindObject("Display/CassetteSelect");
  Body().LoadCassette("CassetteSelect");
  StepSeconds(3);
  EXPECT_EQ(drive::FindObject("Display/CassetteSelect"), menu);
  Body().LoadCassette("Shooting");
  StepSeconds(1);
  Body().LoadCassette("ArchCastle");
  StepSeconds(1.2f);
  EXPECT_NE(drive::FindObject("Display/ArchCastle"), nullptr);
  EXPECT_EQ(drive::FindObject("Display/Shooting"), nullptr);
  Insert("LoveVarnex");
  AcMiniGameManager::Instance()->SetVisible(FadeType::FOWARD_OUT, 0);
  StepSeconds(1);
  AcMiniGameManager::Instance()->SetVisible(FadeType::FOWARD_IN, 1);
  StepSeconds(3);
  EXPECT_NE(drive::FindObject("Display/LoveVarnex"), nullptr);
  EXPECT_EQ(Body().Colors().currentIndex, 1);
}

// The strip stands so that the focused label's middle is at its anchor: with labels 272 wide and
// 48 apart, at -136, -456 and -776; from the last label the focus goes back to the first.
TEST_F(ConsoleTest, TheMenusStripCentresTheFocusedLabelAndWrapsToTheFirst) {
  ASSERT_TRUE(WaitFor("CassetteSelect"));
  const auto stripAt = [] { return PlaceOf("CassetteSelect/Strip").x; };
  const auto focused = [] {
    std::vector<bool> labels;
    for (const auto* label :
         Part("CassetteSelect/Strip")
             .GetComponentsInChildren<minigame::cassetteSelect::CassetteListItemController>()) {
      labels.push_back(label->Object().LocalScale().x > 1);
    }
    return labels;
  };
  StepSeconds(0.3f);
  EXPECT_EQ(stripAt(), -136);
  EXPECT_THAT(focused(), ElementsAre(true, false, false));
  Press(BTN_ID::B);
  StepSeconds(0.2f);
  EXPECT_EQ(stripAt(), -456);
  EXPECT_THAT(focused(), ElementsAre(false, true, false));
  Press(BTN_ID::SELECT);
  EXPECT_EQ(stripAt(), -776);
  Press(BTN_ID::SELECT);
  StepSeconds(0.2f);
  EXPECT_EQ(stripAt(), -136);
  EXPECT_THAT(focused(), ElementsAre(true, false, false));
}

TEST_F(ConsoleTest, AMenuOfOneCassetteKeepsItsFocusAndItsLabel) {
  AddTextAsset("MiniGame/CassetteSelect.prefab.yaml", R"(
components:
  - CassetteSelectController:
      cassettes: [{minigameTemplate: {prefab: MiniGame/ArchCastle}, image: MiniGame/art/knight}]
children:
  - name: Strip
    anchor: center
    pivot: [0, 0.5]
    components:
      - CassetteListController:
          owner: ..
          layoutGroup: .
          itemTemplate: {prefab: MiniGame/parts/cassette_label}
    row: []
)");
  Body().DestroyMinigame();
  Insert("CassetteSelect");
  StepSeconds(0.3f);
  auto& label =
      *Part("CassetteSelect/Strip")
           .GetComponentsInChildren<minigame::cassetteSelect::CassetteListItemController>()
           .at(0);
  label.Object().SetLocalScale(Vec3(2));
  Press(BTN_ID::B);
  Press(BTN_ID::SELECT);
  EXPECT_EQ(label.Object().LocalScale(), Vec3(2)) << "its focus is not played again";
  EXPECT_EQ(PlaceOf("CassetteSelect/Strip").x, -136);
}

// A button held from before the title does not start the shooter, nor does its release: only a new
// press does.
TEST_F(ConsoleTest, TheShooterStartsOnlyOnANewPress) {
  Body().OnPressButton(BTN_ID::A);
  Insert("Shooting");
  const ShooterStates heard;
  StepSeconds(2);
  Body().OnReleaseButton(BTN_ID::A);
  StepSeconds(0.5f);
  EXPECT_TRUE(heard.states.empty());
  Press(BTN_ID::B);
  ASSERT_TRUE(StepUntil([&] { return heard.Last() == ShooterState::Game; }, 3));
  EXPECT_THAT(heard.states, ElementsAre(ShooterState::AppearanceHero, ShooterState::Game));
}

// On a slow frame the console runs two physics steps or more: a press still starts the shooter,
// and a release still leaves its ranking.
TEST_F(ConsoleTest, TheShooterHearsItsButtonsAtTwoStepsAFrame) {
  Insert("Shooting");
  const ShooterStates heard;
  ASSERT_TRUE(WaitFor("Shooting/Title/Prompt"));
  const struct HalfSteps {
    HalfSteps() { Time::SetPhysicsStep(Time::kFrameSeconds / 2); }
    ~HalfSteps() { Time::SetPhysicsStep(Time::kFrameSeconds); }
  } halfSteps;
  Press(BTN_ID::A);
  EXPECT_EQ(heard.Last(), ShooterState::AppearanceHero);
  Shooter().ChangeState(ShooterState::Result);
  Body().OnPressButton(BTN_ID::B);
  StepFrames(2);
  Body().OnReleaseButton(BTN_ID::B);
  StepFrames(2);
  EXPECT_EQ(heard.Last(), ShooterState::Title);
}

// The game over's five seconds count only while the console shows; a change to the state it is in
// leaves it and enters it again, with the result's five seconds from the start.
TEST_F(ConsoleTest, TheShootersDelaysStandStillWhileTheConsoleIsHidden) {
  Insert("Shooting");
  const ShooterStates heard;
  const auto framesIn = [&](ShooterState state) {
    int frames = 0;
    for (; heard.Last() == state && frames < 1000; ++frames) StepFrames(1);
    return frames;
  };
  Shooter().ChangeState(ShooterState::GameOver);
  StepSeconds(3);
  AcMiniGameManager::Instance()->SetVisible(false);
  StepSeconds(10);
  AcMiniGameManager::Instance()->SetVisible(true);
  EXPECT_EQ(framesIn(ShooterState::GameOver), 60);
  Shooter().ChangeState(ShooterState::Result);
  EXPECT_THAT(heard.states,
              ElementsAre(ShooterState::GameOver, ShooterState::Result, ShooterState::Result));
  EXPECT_EQ(framesIn(ShooterState::Result), 150);
}

// The hero stops at the edge less its box's width, x = ±(768 / 2 - 32), and does not move on both
// buttons; the score counts a point a frame until the game ends.
TEST_F(ConsoleTest, TheShootersHeroStopsAtItsEdgesAndTheScoreCountsItsFrames) {
  Insert("Shooting");
  const ShooterStates heard;
  PlayShooter(heard);
  SceneObject& hero = ShooterHero().Object();
  const float edge = UiRect::Of(*hero.Parent()).Width() / 2 - 32;
  ASSERT_EQ(edge, 352);
  Body().OnPressButton(BTN_ID::A);
  StepSeconds(3);
  EXPECT_EQ(hero.LocalPosition().x, edge);
  Body().OnPressButton(BTN_ID::B);
  StepSeconds(0.5f);
  EXPECT_EQ(hero.LocalPosition().x, edge) << "both buttons";
  Body().OnReleaseButton(BTN_ID::A);
  StepSeconds(3);
  EXPECT_EQ(hero.LocalPosition().x, -edge);
  Body().OnReleaseButton(BTN_ID::B);

  minigame::shooting::ScoreController& scores = Shooter().ScoreController();
  const int before = scores.Score.Value();
  StepFrames(30);
  EXPECT_EQ(scores.Score.Value(), before + 30);
  Shooter().ChangeState(ShooterState::GameOver);
  const int end = scores.Score.Value();
  StepFrames(30);
  EXPECT_EQ(scores.Score.Value(), end);
}

// At its limit the spawner skips its turns until a kill frees a place. An enemy dies once, however
// many hits come after; it drops from just above the top edge by 120 to 280. A hero hit twice ends
// one game.
TEST_F(ConsoleTest, TheShooterPlacesNoMoreThanItsLimitAndAKillCountsOnce) {
  Insert("Shooting");
  const ShooterStates heard;
  int kills = 0;
  const Subscription counted =
      Shooter().Broker().Receive<minigame::shooting::events::DeadEnemy>().Subscribe(
          [&](const auto&) { ++kills; });
  minigame::shooting::EnemySpawner& spawner = Shooter().EnemySpawner();
  spawner.intervalSecondMax = spawner.intervalSecondMin = 0.2f;
  spawner.spawnElements.resize(1);
  const auto enemies = [] {
    return Part("Shooting").GetComponentsInChildren<minigame::shooting::EnemyController>();
  };
  PlayShooter(heard, 2);
  StepSeconds(1);
  ASSERT_EQ(enemies().size(), 2U);
  minigame::shooting::EnemyController& first = *enemies()[0];
  first.TakeDamage(1);
  first.TakeDamage(1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(enemies().size(), 1U);
  StepSeconds(0.25f);
  EXPECT_EQ(enemies().size(), 2U) << "the next turn after the kill";
  StepSeconds(0.6f);
  const UiRect& area = UiRect::Of(Part("Shooting/Area/Enemies"));
  for (const auto* enemy : enemies()) {
    const float drop = area.Height() / 2 + 32 - enemy->Object().LocalPosition().y;
    EXPECT_GE(drop, 120 - 0.01f);
    EXPECT_LE(drop, 280 + 0.01f);
  }
  ShooterHero().Miss();
  ShooterHero().Miss();
  EXPECT_EQ(std::ranges::count(heard.states, ShooterState::GameOver), 1);
}

// A level-up starts the spawner's interval again from that moment.
TEST_F(ConsoleTest, TheShootersLevelUpRestartsTheSpawnInterval) {
  Insert("Shooting");
  const ShooterStates heard;
  minigame::shooting::EnemySpawner& spawner = Shooter().EnemySpawner();
  spawner.intervalSecondMax = spawner.intervalSecondMin = 1;
  spawner.spawnElements.resize(1);
  const auto enemies = [] {
    return Part("Shooting").GetComponentsInChildren<minigame::shooting::EnemyController>().size();
  };
  PlayShooter(heard, 10);
  StepSeconds(0.7f);
  Shooter().GameLevelDesigner().LevelUp(Shooter());
  StepSeconds(0.5f);
  EXPECT_EQ(enemies(), 0U) << "1.2 s into the game, 0.5 s after the level-up";
  StepSeconds(0.6f);
  EXPECT_EQ(enemies(), 1U);
}

// A hero bullet hits what is on the enemies' layer, but only an enemy stops it.
TEST_F(ConsoleTest, AHeroBulletFliesThroughWhatIsNoEnemy) {
  Insert("Shooting");
  SceneObject& enemies = Part("Shooting/Area/Enemies");
  SceneObject& bullets = Part("Shooting/Area/HeroBullets");
  SceneObject& bare = Spawn(
      "{anchor: center, size: 64, layer: BattleObj, components: [{BoxCollider2D: {size: 64, "
      "trigger: true}}]}",
      &enemies);
  SceneObject& template_ = InstantiatePrefab("MiniGame/parts/hero_bullet", &bullets);
  template_.SetActive(false);
  auto& bullet = template_.RequireComponent<minigame::shooting::BulletController>().Rent(
      bullets, {0, -8, 0}, Quat{1, 0, 0, 0}, {0, 1, 0});
  StepFrames(3);
  EXPECT_TRUE(bullet.Object().IsActive());
  EXPECT_GT(bullet.Object().LocalPosition().y, 0);
  Destroy(&bare);

  SceneObject& drone = InstantiatePrefab("MiniGame/parts/drone", &enemies);
  drone.SetActive(false);
  auto& enemy = drone.RequireComponent<minigame::shooting::EnemyController>().Rent(
      Shooter(), enemies, Part("Shooting/Area/EnemyBullets"));
  StepSeconds(1);
  auto& stopped = template_.RequireComponent<minigame::shooting::BulletController>().Rent(
      bullets, enemy.Object().LocalPosition() - Vec3(0, 8, 0), Quat{1, 0, 0, 0}, {0, 1, 0});
  StepFrames(3);
  EXPECT_FALSE(stopped.Object().IsActive());
}

// A second level-up while the banner shows keeps it for its whole time again; the game's end hides
// it at once.
TEST_F(ConsoleTest, TheShootersLevelBannerStaysForItsTimeAfterTheLastRise) {
  Insert("Shooting");
  const ShooterStates heard;
  PlayShooter(heard);
  const auto& banner = Part("Shooting/LevelUp").RequireComponent<UiGroup>();
  const auto levelUp = [] { Shooter().GameLevelDesigner().LevelUp(Shooter()); };
  levelUp();
  StepSeconds(0.8f);
  levelUp();
  StepSeconds(1.1f);
  EXPECT_GT(banner.Alpha(), 0) << "1.1 s after the second, of 1.2";
  StepSeconds(0.2f);
  EXPECT_EQ(banner.Alpha(), 0);
  levelUp();
  StepFrames(2);
  EXPECT_GT(banner.Alpha(), 0);
  Shooter().ChangeState(ShooterState::GameOver);
  EXPECT_EQ(banner.Alpha(), 0);
}

// Only the entry that the game's score made blinks on the ranking; a score equal to the last place,
// or a zero, makes none.
TEST_F(ConsoleTest, OnlyTheNewEntryOfTheShootersRankingBlinks) {
  const TemporaryFolder profile;
  Paths::SetProfile(profile.Location().string());
  Insert("Shooting");
  const auto blinking = [] {
    std::vector<bool> entries;
    for (const Tween* tween :
         Part("Shooting/Ranking").GetComponentsInChildren<Tween>(Inactive::Include)) {
      entries.push_back(tween->IsEnabled());
    }
    return entries;
  };
  minigame::shooting::ScoreController& scores = Shooter().ScoreController();
  scores.Add(120);
  Shooter().ChangeState(ShooterState::Result);
  EXPECT_THAT(blinking(), ElementsAre(true, false, false, false, false));
  Shooter().ChangeState(ShooterState::Title);
  AcSave::SaveMiniGameShootingRanking({90, 80, 70, 60, 50});
  scores.Load();
  scores.Add(50);
  Shooter().ChangeState(ShooterState::Result);
  EXPECT_THAT(blinking(), ElementsAre(false, false, false, false, false));
  Shooter().ChangeState(ShooterState::Title);
  AcSave::SaveMiniGameShootingRanking({});
  scores.Load();
  Shooter().ChangeState(ShooterState::Result);
  EXPECT_EQ(scores.RegistedHiScoreIndex(), -1) << "a zero in a ranking of zeros";
}

// Counts the frames in which B's triggers show, read once a frame after the pointer's events.
class FrameReader : public Component {
 public:
  int onFrames = 0;
  int offFrames = 0;

 private:
  void OnUpdate() override {
    const minigame::Buttons& keys = Body().Keys();
    if (keys.IsTrigOn(BTN_ID::B)) ++onFrames;
    if (keys.IsTrigOff(BTN_ID::B)) ++offFrames;
  }
  static AcMiniGameBody& Body() { return *AcMiniGameManager::Instance()->CurrentMiniGameBody(); }
};
VARNEX_COMPONENT(FrameReader);

// A tap of B held over frames of one or of three physics steps: the menu's focus moves once, and a
// reader once a frame sees the press once and the release once.
TEST_F(ConsoleTest, AReaderOnceAFrameHearsATapOnceAtOneAndAtThreeStepsAFrame) {
  ASSERT_TRUE(WaitFor("CassetteSelect"));
  const auto& menu =
      *Part("CassetteSelect")
           .GetComponentsInChildren<minigame::cassetteSelect::CassetteSelectController>()
           .at(0);
  const Vec2 place = UiRect::Of(drive::RequireObject("Keys/B")).ScreenRect().Center();
  const struct OneStepAFrameAfter {
    ~OneStepAFrameAfter() { Time::SetPhysicsStep(Time::kFrameSeconds); }
  } restore;
  for (const int steps : {1, 3}) {
    Time::SetPhysicsStep(Time::kFrameSeconds / steps);
    auto& reader = SceneObject::Create("Reader").AddComponent<FrameReader>();
    const int before = menu.CurrentIndex();
    InputFeed::Press(Input::kMouseTouchId, place);
    StepFrames(5);
    EXPECT_TRUE(Body().Keys().IsPress(BTN_ID::B)) << steps;
    InputFeed::Release(Input::kMouseTouchId);
    StepFrames(5);
    EXPECT_EQ(reader.onFrames, 1) << steps;
    EXPECT_EQ(reader.offFrames, 1) << steps;
    EXPECT_EQ(menu.CurrentIndex(), before + 1) << steps;
    Destroy(&reader.Object());
  }
}

}  // namespace
}  // namespace varnex
