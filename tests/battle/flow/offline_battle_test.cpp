#include <functional>

#include "app/audio/audio_manager.h"
#include "app/game_status.h"
#include "app/scene_name_define.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/flow/offline/battle_manager_single.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/hero/hero_event_receivers.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_score.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/camera/camera_fader.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/presentation/effect_utility.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/look/stage_light_setting.h"
#include "battle/stage/stage.h"
#include "battle/stage/stage_manager.h"
#include "core/time/game_timer.h"
#include "drive/driver.h"
#include "engine/anim/clip.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/time.h"
#include "engine/render/lighting.h"
#include "engine/scene/asset.h"
#include "engine/scene/asset_unloading.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/general_ids.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/single_ids.h"
#include "masterdata/single/single_tables.h"
#include "masterdata/tunables/tunable_figures.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "support/battle/battle_fixture.h"

namespace varnex {
namespace {

class OfflineBattleTest : public BattleTest {
 protected:
  // The ratio of one frame's charge of the own skill gauge, emptied first, to a frame's charge at
  // the hero's rate as it is now.
  static std::function<float()> OwnGaugeFrameRatio() {
    AcBattlePlayerSkillGauge& gauge = *PlayerOf(Own()).BattlePlayerSkillGauge();
    const AcBattleHeroReal& real = Own().HeroReal();
    const float perFrame = AcBattlePlayerSkillGauge::GAUGE_MAX / real.TotalSkillPower() *
                           real.TotalHeroSkillGaugeRatio() * AcGameTimer::Game().deltaTime();
    return [&gauge, perFrame] {
      gauge.SetCurrentValue(0);
      StepFrames();
      return gauge.CurrentValue() / perFrame;
    };
  }
};
using Battle = AcBattleController;

TEST_F(OfflineBattleTest, BotsAreNumberedInOrderAndAnUnknownHeroIsReplaced) {
  StartBattle({.allies = {{}}, .enemies = {{.heroId = 12345, .costumeNo = 77}}});
  EXPECT_EQ(Ally().UserId(), 10);
  EXPECT_EQ(Enemy().UserId(), 11);
  EXPECT_EQ(Enemy().PlayerIndex(), 3);
  EXPECT_EQ(Enemy().HeroId(), 40);
  EXPECT_GT(Enemy().Hero()->Hp(), 0);
  EXPECT_EQ(Manager().GetTargetObject(battle::TARGET_TYPE::PLAYER, 11), Enemy().Hero().Get());
  EXPECT_EQ(Manager().GetTargetObject(battle::TARGET_TYPE::LAND, 11)->Type(),
            battle::TARGET_TYPE::LAND);
}

// Once the battle's scene stands, what nothing holds any more is unloaded and the memory that the
// last scene freed is given back, before the battle's own tables and sounds are loaded.
TEST_F(OfflineBattleTest, ABattleCollectsWhatTheLastSceneLeftAsItStarts) {
  const WeakPtr<Asset> page = AssetLibrary::FindAny("Common/Pages/about");
  ASSERT_FALSE(page.expired());
  const int collections = GarbageCollections();
  StartBattle({.allies = {{}}, .enemies = {{}}});
  EXPECT_TRUE(page.expired());
  EXPECT_EQ(GarbageCollections(), collections + 1);
}

// As the battle ends, the memory that its play freed is given back, once.
TEST_F(OfflineBattleTest, ABattleGivesBackWhatItsPlayFreedAsItEnds) {
  StartBattle({.seconds = 1, .enemies = {{}}});
  const int collections = GarbageCollections();
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameEnded(); }, 2));
  EXPECT_EQ(GarbageCollections(), collections + 1);
  StepFrames(30);
  EXPECT_EQ(GarbageCollections(), collections + 1);
}

// While a battle without a server loads, the stage panel names its stage; a trial shows no song,
// a single battle its song, and neither counts players still preparing.
class OfflineStagePanel : public BattleTest, public testing::WithParamInterface<bool> {};

TEST_P(OfflineStagePanel, NamesTheStageAndASongOutsideATrial) {
  const bool isTrial = GetParam();
  const auto shown = [](const std::string& path) {
    const SceneObject* object = drive::FindObject(path);
    return object && object->IsActive() ? object : nullptr;
  };
  const auto text = [&](const std::string& path) {
    const SceneObject* object = shown(path);
    return object ? drive::ShownText(object->RequireComponent<UiText>()) : std::string();
  };
  StartOfflineBattle({.isTrial = isTrial});
  ASSERT_TRUE(StepUntil([&] { return !text("StageAndSong/Panel/Stage").empty(); }));
  StepFrames(2);
  EXPECT_EQ(shown("StageAndSong/Panel/Song") != nullptr, !isTrial);
  if (!isTrial) EXPECT_FALSE(text("StageAndSong/Panel/Song/Title").empty());
  EXPECT_EQ(shown("StageAndSong/Panel/Waiting"), nullptr);
  AwaitStart();
}

INSTANTIATE_TEST_SUITE_P(SingleOrTrial, OfflineStagePanel, testing::Bool(),
                         [](const auto& info) { return info.param ? "Trial" : "Single"; });

// The start of a battle in a room poses each team in turn before the countdown: its leader plays
// its intro, with its voice, and the others theirs beside it.
TEST_F(OfflineBattleTest, HeroesWaitAndPlayTheirIntroWhenTheirTeamIsShown) {
  constexpr float kIntroSeconds = 3;
  StartOfflineBattle({.allies = {{}, {}}, .enemies = {{}}});
  ASSERT_TRUE(StepUntil([] {
    const auto* single = Battle::BattleManager().As<AcBattleManagerSingle>();
    return single && single->IsWaitingForStart();
  }));
  for (const AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
    EXPECT_TRUE(hero->Hero()->IsGameStartWait()) << hero->Hero()->GetCurrentClipName();
  }
  EXPECT_FALSE(AcAudioManager::IsPlayVoice(Own().UserId(), 0));

  Battle::SetPlayerTeamCamera(&Own(), nullptr, nullptr);
  StepFrames(3);
  EXPECT_EQ(Own().Hero()->GetCurrentClipName(), "intro");
  EXPECT_EQ(Ally(0).Hero()->GetCurrentClipName(), "intro_back");
  EXPECT_EQ(Ally(1).Hero()->GetCurrentClipName(), "intro_back");
  EXPECT_FALSE(Enemy().Hero()->IsGameStartEvent());
  EXPECT_TRUE(StepUntil([] { return AcAudioManager::IsPlayVoice(Own().UserId(), 0); }, 2));

  StepSeconds(kIntroSeconds);
  EXPECT_TRUE(Own().Hero()->IsGameStartWait());
  EXPECT_FALSE(Own().Hero()->IsGameStartEvent());
  ASSERT_TRUE(StepUntil(PassBattleIntro));
  EXPECT_TRUE(StepUntil([] { return Own().Hero()->IsIdle(); }, 1));
}

Ptr<Clip> LoadClip(const std::string& name) {
  Owner owner;
  Ptr<Clip> loaded;
  LcAssetBundleLoaderEx::LoadAssetAsObservable<Clip>(name, true)
      .Subscribe(&owner, [&loaded](const Ptr<Clip>& clip) { loaded = clip; });
  (void)StepUntil([&] { return loaded != nullptr; }, 1);
  return loaded;
}

float CoverAlpha() {
  return AcCameraFader::Instance()
      ->Object()
      .FindChild("Cover")
      ->GetComponent<AlphaTween>()
      ->Value();
}

// Every stage names a shot for each team and one event clip that plays beside either: the shot
// looks at its top hero from the front, and the events lift the black cover and drop it again
// before the next shot cuts in.
TEST_F(OfflineBattleTest, EachTeamShotLooksAtItsHeroBetweenTheCoverFades) {
  constexpr float kShotTail = 0.05f;
  StartOfflineBattle({.allies = {{}}, .enemies = {{}}});
  ASSERT_TRUE(StepUntil([] {
    const auto* single = Battle::BattleManager().As<AcBattleManagerSingle>();
    return single && single->IsWaitingForStart();
  }));
  for (const auto& record : AcMasterDataArenaStageInfo::GetList()) {
    SCOPED_TRACE(record->file);
    const Ptr<Clip> events = LoadClip(record->CameraEventAnimationName());
    ASSERT_TRUE(events);
    for (const std::string& name :
         {record->CameraAnimationNameBlue(), record->CameraAnimationNameRed()}) {
      const Ptr<Clip> shot = LoadClip(name);
      ASSERT_TRUE(shot) << name;
      EXPECT_FLOAT_EQ(shot->length, events->length) << name;
    }
  }

  const auto stage = AcMasterDataArenaStageInfo::GetById(1);
  const Ptr<Clip> shot = LoadClip(stage->CameraAnimationNameBlue());
  // A battle alone has put the cover away; a room keeps it.
  AcCameraFader::Instance()->Object().SetActive(true);
  AcCameraFader::SetStateOut();
  Battle::SetPlayerTeamCamera(&Own(), shot, LoadClip(stage->CameraEventAnimationName()));
  StepSeconds(1);
  EXPECT_LT(CoverAlpha(), 0.05f);
  const SceneObject& body = Own().Hero()->Object();
  const Vec3 view = SceneObject::FindWithTag("MainCamera")->Position() - body.Position();
  EXPECT_GT(Dot(view, body.Forward()), 0);
  StepSeconds(shot->length - 1 - kShotTail);
  EXPECT_GT(CoverAlpha(), 0.95f);
  // The cover hides what stands over the stage too: plates, land markers, phrase buttons.
  const auto order = [](std::string_view path) {
    return SceneObject::Find(path)->GetComponent<UiCanvas>()->SortingOrder();
  };
  for (const std::string_view covered : {"PlayerNameRoot", "Chat"}) {
    EXPECT_GT(order("CameraFader"), order(covered)) << covered;
  }
}

TEST_F(OfflineBattleTest, EqualLandsAtTimeOutAreADrawWithoutACut) {
  StartBattle({.seconds = 5, .enemies = {{}}});
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameEnded(); }, 6));
  EXPECT_EQ(Flow().GameTimer(), 0);
  EXPECT_EQ(Battle::WinnerGroupId(), 0);
  EXPECT_TRUE(Flow().IsReceivedGameEnd());
  Flow().IncreaseResultStep();
  StepFrames(2);
  EXPECT_TRUE(Flow().IsGameResultCutEnd());
}

// Group 78 is the one that speaks only while the battle runs.
TEST_F(OfflineBattleTest, AVoiceCueGivesItsOwnFileAndOneGroupFallsSilentAtTheEnd) {
  StartBattle({.seconds = 1, .enemies = {{}}});
  const Ptr<AcBattlePlayer>& player = Own().BattlePlayer();
  const HeroVoiceCue named{.name = "vo_named", .groupId = 78};
  const HeroVoiceCue bare{};
  const HeroVoiceCue unknownGroup{.groupId = 99999};
  EXPECT_EQ(AcBattleUtility::CueVoiceFile(named, player), "vo_named");
  EXPECT_EQ(AcBattleUtility::CueVoiceFile(bare, player), "");
  EXPECT_EQ(AcBattleUtility::CueVoiceFile(unknownGroup, player), std::nullopt);
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameEnded(); }, 2));
  EXPECT_EQ(AcBattleUtility::CueVoiceFile(named, player), std::nullopt);
  EXPECT_EQ(AcBattleUtility::CueVoiceFile(bare, player), "");
}

TEST_F(OfflineBattleTest, HoldingEveryLandWinsAtOnceAndTheLastCaptureCounts) {
  StartBattle({.enemies = {{}}, .ruleId = MASTER_SINGLE_ID::RULE_LANDPOINT, .ruleTarget = 5});
  for (const Ref<AcStageLand>& land : Battle::GetAllLandPoint()) {
    StepFrames();
    EXPECT_FALSE(Flow().IsGameEnded());
    Battle::NotifyCompleteCapture(land, Own());
  }
  StepFrames(2);
  ASSERT_TRUE(Flow().IsGameEnded());
  EXPECT_TRUE(Battle::IsPlayerWon());
  EXPECT_TRUE(Flow().IsChallengeSuccess());

  Flow().IncreaseResultStep();
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameResultCutting(); }, 1));
  StepSeconds(1);
  EXPECT_TRUE(Own().Hero()->IsGameWin1st());
  EXPECT_FALSE(Flow().IsGameResultCutEnd());
  EXPECT_TRUE(StepUntil([] { return Flow().IsGameResultCutEnd(); }, 10));
}

// The first completed capture names the group that captured first, and later ones by the other
// team leave it; only the local player's captures count as its own. Without a factor, a team that
// holds every land gives the clock no time after the conquest.
TEST_F(OfflineBattleTest, TheFirstCaptureKeepsItsGroupAndOnlyTheOwnCapturesCount) {
  StartBattle({.enemies = {{}}, .ruleId = MASTER_SINGLE_ID::RULE_LANDPOINT, .ruleTarget = 5});
  const auto lands = Battle::GetAllLandPoint();
  ASSERT_GE(lands.size(), 3);
  EXPECT_EQ(Flow().FirstLandCaptureGroup(), 0);
  Battle::NotifyCompleteCapture(lands[0], Enemy());
  EXPECT_EQ(Flow().FirstLandCaptureGroup(), 2);
  EXPECT_EQ(lands[0]->GroupId(), 2);
  EXPECT_EQ(Manager().Statistics().landCaptureCount, 0);
  Battle::NotifyCompleteCapture(lands[1], Own());
  Battle::NotifyCompleteCapture(lands[0], Own());
  EXPECT_EQ(Flow().FirstLandCaptureGroup(), 2);
  EXPECT_EQ(Battle::GetCapturedLandNum(1), 2);
  EXPECT_EQ(Manager().Statistics().landCaptureCount, 2);
  for (const Ref<AcStageLand>& land : lands) Battle::NotifyCompleteCapture(land, Enemy());
  EXPECT_TRUE(Battle::IsAllLandDestroyed(2));
  EXPECT_FALSE(Battle::IsAllLandDestroyed(1));
  EXPECT_EQ(Flow().TimeAfterConquered(), 0);
  EXPECT_FALSE(Battle::IsEnableTimeAfterConquered());
}

// At the start the sun takes the own team's win rotation; inverted, while the other team is shown,
// the other team's; each at its intensity. A win light given a rotation takes it in the world and
// scales the intensity by its rate.
TEST_F(OfflineBattleTest, TheStartLightFollowsTheOwnTeamAndItsInversion) {
  StartBattle({.enemies = {{}}});
  ASSERT_EQ(Own().Hero()->GroupId(), 1);
  AcStageLightSetting& setting = *Battle::StageManager()->LoadedStage()->LightSetting();
  setting.GetDirectionalLightSetting().WinRotationBlue = {10, 20, 0};
  setting.GetDirectionalLightSetting().WinRotationRed = {50, 0, 30};
  Light& sun = *Battle::GetDirectionalLight();
  const float intensity = sun.Intensity();
  const auto aimedAt = [&](Vec3 angles) {
    return glm::abs(glm::dot(sun.Object().LocalRotation(), FromEuler(angles))) > 0.9999f;
  };
  Battle::AdaptBattleStartDirectionalLight(false);
  EXPECT_TRUE(aimedAt({10, 20, 0}));
  Battle::AdaptBattleStartDirectionalLight(true);
  EXPECT_TRUE(aimedAt({50, 0, 30}));
  Battle::AdaptBattleStartDirectionalLight(false);
  EXPECT_TRUE(aimedAt({10, 20, 0}));
  EXPECT_EQ(sun.Intensity(), intensity);
  const Quat given = FromEuler({0, 90, 0});
  Battle::AdaptDirectionalLightRotationWinRed(given, 2);
  EXPECT_GT(glm::abs(glm::dot(sun.Object().Rotation(), given)), 0.9999f);
  EXPECT_EQ(sun.Intensity(), 2 * intensity);
}

// The winner's cut lasts the length that its hero gives, or, for a hero that gives none, param3 of
// "BT_TIME_PARAM" seconds of game time. Every sample hero gives its own, so one is made to give
// none.
class ResultCutLength : public BattleTest, public testing::WithParamInterface<float> {};

TEST_P(ResultCutLength, IsTheHerosOwnOrTheTablesThird) {
  const float heroLength = GetParam();
  const float tableLength = TunableOf({"BT_TIME_PARAM", 3});
  ASSERT_NE(tableLength, TunableOf({"BT_TIME_PARAM", 1})) << "the countdown's length";
  StartBattle({.enemies = {{}}, .ruleId = MASTER_SINGLE_ID::RULE_LANDPOINT, .ruleTarget = 5});
  Own().HeroParam()->m_battleResultCutSceneTime = heroLength;
  for (const Ref<AcStageLand>& land : Battle::GetAllLandPoint()) {
    Battle::NotifyCompleteCapture(land, Own());
  }
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameEnded(); }, 1));
  ASSERT_TRUE(Battle::IsPlayerWon());
  Flow().IncreaseResultStep();
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameResultCutting(); }, 5));
  float lasted = 0;
  while (!Flow().IsGameResultCutEnd() && lasted < 3 * tableLength) {
    StepFrames();
    lasted += AcGameTimer::Game().deltaTime();
  }
  const float length = heroLength > 0 ? heroLength : tableLength;
  EXPECT_GE(lasted, length - 0.001f);
  EXPECT_LT(lasted, length + 2 * Time::kFrameSeconds);
}

INSTANTIATE_TEST_SUITE_P(Heroes, ResultCutLength, testing::Values(0.0f, 2.5f),
                         [](const auto& info) { return info.param > 0 ? "Own" : "None"; });

// Distance counts every step of a hero that stands or moves, whole units only; a rule that the
// table does not know is never met.
TEST_F(OfflineBattleTest, AChallengeCountsTheWayWalkedAndAnUnknownRuleIsNeverMet) {
  StartBattle({.seconds = 3,
               .enemies = {{}},
               .ruleId = MASTER_SINGLE_ID::RULE_DISTANCE_MOVE,
               .ruleTarget = 5});
  const auto& single = dynamic_cast<const AcBattleManagerSingle&>(Manager());
  const Vec3 start = Own().Position();
  Place(Own(), start + kRight * 2.5f);
  StepFrames();
  EXPECT_EQ(single.getChallengeProgress(), 2);
  Place(Own(), start);
  StepFrames();
  EXPECT_EQ(AcBattleHudParts::GetGuiSingleChallengeProgress(), 5);
  EXPECT_TRUE(AcBattleHudParts::IsGuiSingleChallengeComplete());

  StartBattle({.seconds = 1, .enemies = {{}}, .ruleId = 99});
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameEnded(); }, 2));
  EXPECT_FALSE(Flow().IsChallengeSuccess());
}

// A rule that counts nothing is met from the start; a counted rule without a number to reach
// shows no numbers and takes no progress; its completion shows once.
TEST_F(OfflineBattleTest, OnlyACountedChallengeWaitsForItsCompletion) {
  using Parts = AcBattleHudParts;
  using namespace MASTER_SINGLE_ID;
  StartBattle({.seconds = 30, .enemies = {{}}, .ruleId = RULE_KILL, .ruleTarget = 9});
  const auto condition = [](int ruleId, int target) {
    auto record =
        MakePtr<AcMasterDataSingleChallengeRecord>(*AcMasterDataSingleChallenge::GetList().front());
    record->rule_id = ruleId;
    record->rule_param_2 = target;
    Parts::SetupGuiSingleChallengeCond(record);
  };
  const auto shows = [](std::string_view part) {
    return SceneObject::Find(fmt::format("Header/Bar/Challenge/Plate/{}", part)) != nullptr;
  };
  for (const int uncounted : {RULE_NORMAL, RULE_LANDEXTEND + 1}) {
    condition(uncounted, 4);
    EXPECT_TRUE(Parts::IsGuiSingleChallengeComplete()) << uncounted;
    EXPECT_FALSE(shows("Count"));
    Parts::SetGuiSingleChallengeComplete();
    EXPECT_FALSE(shows("Done")) << uncounted;
  }

  condition(RULE_LANDEXTEND, 4);
  EXPECT_FALSE(shows("Done"));
  const auto text = [](std::string_view part) {
    return SceneObject::Find(fmt::format("Header/Bar/Challenge/Plate/Count/{}", part))
        ->RequireComponent<UiText>()
        .Text();
  };
  EXPECT_EQ(text("Progress"), "0");
  EXPECT_EQ(text("Need"), "4");
  Parts::SetGuiSingleChallengeProgress(2);
  EXPECT_EQ(text("Progress"), "2");
  EXPECT_FALSE(Parts::IsGuiSingleChallengeComplete());

  condition(RULE_DISTANCE_MOVE, 0);
  EXPECT_TRUE(shows("Rule"));
  EXPECT_FALSE(shows("Count/Progress") || shows("Count/Need"));
  Parts::SetGuiSingleChallengeProgress(3);
  EXPECT_EQ(Parts::GetGuiSingleChallengeProgress(), 2) << "kept from the last setting";
  EXPECT_FALSE(Parts::IsGuiSingleChallengeComplete());
  Parts::SetGuiSingleChallengeComplete();
  EXPECT_TRUE(Parts::IsGuiSingleChallengeComplete());
  EXPECT_TRUE(shows("Done"));
}

TEST_F(OfflineBattleTest, ATrialHasADummyByEachLandAndNoCaptureOrClock) {
  StartBattle({.isTrial = true});
  const StageLandList lands = Battle::GetAllLandPoint();
  ASSERT_EQ(Manager().AllPlayerList().size(), lands.size() + 1);
  EXPECT_EQ(PlayerOf(Enemy()).GetName(), "Dummy 2");
  const int group = lands.front()->GroupId();
  Place(Own(), lands.front()->Position() + kRight * 1.5f);
  StepSeconds(12);
  for (int i = 0; i < std::ssize(lands); ++i) {
    EXPECT_LT(Distance(Enemy(i).Position(), lands[i]->Position()), 8);
  }
  EXPECT_EQ(lands.front()->GroupId(), group);
  EXPECT_FALSE(Flow().IsGameEnded());
  EXPECT_GT(PlayerOf(Own()).BattlePlayerSkillGauge()->CurrentValue(), 0);
}

TEST_F(OfflineBattleTest, AFightEndsInAKillThatCountsForTheChallengeAndARespawn) {
  StartBattle({.own = {.cardLevel = 20}, .enemies = {{}}});
  PlaceFacing(Own(), Enemy(), 1.5f);
  ASSERT_TRUE(StepUntil([] { return PlayerOf(Enemy()).GetDeathCount() == 1; }));
  EXPECT_EQ(Manager().Statistics().killCount, 1);
  EXPECT_EQ(Manager().GetLastKillPlayer(Enemy().UserId()), Own().Hero().Get());
  EXPECT_EQ(PlayerOf(Own()).GetHeroLevel(), 2);
  EXPECT_TRUE(StepUntil([] { return Enemy().Hero()->GetRatioHp() == 1; }));
}

TEST_F(OfflineBattleTest, AGuardedLandFillsTheGaugeAndTheScore) {
  StartBattle({.enemies = {{}}});
  const Ref<AcStageLand> land = Battle::GetAllLandPoint().front();
  Place(Own(), land->Position() + kRight * 1.5f);
  ASSERT_TRUE(StepUntil([&] { return land->GroupId() == 1; }));
  StepSeconds(5);
  const AcBattlePlayerScore& score = *PlayerOf(Own()).BattlePlayerScore();
  EXPECT_EQ(score.CaptureCount(), 1);
  EXPECT_GE(score.StayLandAreaTimeSeconds(), 4);
  EXPECT_GT(PlayerOf(Own()).BattlePlayerSkillGauge()->CurrentValue(), 0);
}

// The line for a full skill gauge is the own hero's to hear: a bot's gauge fills in silence.
TEST_F(OfflineBattleTest, AFullSkillGaugeSpeaksTheOwnHerosReadyLine) {
  StartBattle({.enemies = {{}}});
  constexpr float kLongEnough = 1000;
  const auto isSpeaking = [](const AcBattleHeroControl& hero) {
    return AcAudioManager::IsPlayVoice(hero.UserId(), MASTER_SOUND_ID::VO_SP_READY);
  };
  PlayerOf(Enemy()).AddSkillGauge(kLongEnough, 1);
  ASSERT_TRUE(PlayerOf(Enemy()).IsSkillGagueMax());
  StepFrames(3);
  EXPECT_FALSE(isSpeaking(Enemy()));
  PlayerOf(Own()).AddSkillGauge(kLongEnough, 1);
  ASSERT_TRUE(PlayerOf(Own()).IsSkillGagueMax());
  EXPECT_TRUE(StepUntil([&] { return isSpeaking(Own()); }, 1));
}

// A hero in its team's growing land charges its gauge by the tunables' first ratio, times the
// land's growth and the rule's capture ratio; in the land at its full size, by the second.
TEST_F(OfflineBattleTest, AnOwnLandChargesTheGaugeByItsGrowingOrFullRatio) {
  StartBattle({.enemies = {{}}});
  const Ref<AcStageLand> land = Battle::GetAllLandPoint().front();
  Place(Own(), land->Position() + kRight * 1.5f);
  ASSERT_TRUE(StepUntil([&] { return land->GroupId() == 1; }));
  const auto ratio = OwnGaugeFrameRatio();
  ASSERT_TRUE(StepUntil([&] { return land->CanAddSkillGauge(1) && !land->IsMaxAreaSize(); }, 3));
  const float growing = TunableOf({"BATTLE_ADD_SKILLGAUGE_RATIO", 1}) * land->GetExpansionRatio() *
                        Flow().GetLandCaptureRatio();
  EXPECT_NEAR(ratio(), growing, 1e-3f);
  ASSERT_TRUE(StepUntil([&] { return land->IsMaxAreaSize(); }));
  const float full = TunableOf({"BATTLE_ADD_SKILLGAUGE_RATIO", 2});
  EXPECT_NEAR(ratio(), full, 1e-3f);
  // A ratio from outside the land counts in its place only when it is the larger.
  for (const float outside : {full / 2, full * 2}) {
    PlayerOf(Own()).SetExternalSkillGuageIncreasingRatio(outside);
    EXPECT_NEAR(ratio(), std::max(outside, full), 1e-3f) << outside;
  }
  ASSERT_NE(TunableOf({"BATTLE_ADD_SKILLGAUGE_RATIO", 1}),
            TunableOf({"BATTLE_ADD_SKILLGAUGE_RATIO", 2}));

  // Nothing from a land of the other team.
  Place(Own(), Battle::GetAllLandPoint().back()->Position() + kRight * 1.5f);
  ASSERT_TRUE(
      StepUntil([] { return !Battle::GetEnteredBattleObjectArea(*Own().Hero()).empty(); }, 3));
  ASSERT_NE(Battle::GetAllLandPoint().back()->GroupId(), 1);
  EXPECT_EQ(ratio(), 0);
}

// A decoy in its team's growing land charges its owner's gauge, while the owner is away from the
// land, by the tunables' first ratio times the rule's capture ratio, and by the second once the
// land is full. It earns the owner the land's growth time in whole seconds too, and keeps none of
// it while the owner grows the land itself.
TEST_F(OfflineBattleTest, ADecoyInAnOwnLandChargesItsAbsentOwnerAndEarnsItTheGrowthTime) {
  OfflineBattle battle{.enemies = {{}}};
  battle.own.cards[0] = 320003;
  StartBattle(battle);
  const Ref<AcStageLand> land = Battle::GetAllLandPoint().front();
  Place(Own(), land->Position() + kRight * 1.5f);
  ASSERT_TRUE(StepUntil([&] { return land->CanAddSkillGauge(1); }, 8));
  Own().Latches().m_isAttackEnable = false;
  ASSERT_TRUE(Own().SkillAttack(0, 0, false));
  AcBattleSkillRange* decoy = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        decoy = FindComponent<AcBattleSkillRange>();
        return decoy && !Battle::GetEnteredBattleObjectArea(decoy).empty();
      },
      6));
  ASSERT_EQ(decoy->GetSkillType(), MASTER_CARD_ID::SKILL_SET_LANDPOINT_ON);
  const AcBattlePlayerScore& score = *PlayerOf(Own()).BattlePlayerScore();

  // The owner in the land earns the time itself; the decoy keeps nothing of it.
  StepSeconds(1.5f);
  EXPECT_EQ(decoy->ExpandingAreaTimeSecondsTemp(), 0);

  Place(Own(), Battle::GetRespawnPoint(1, 1)->Position());
  ASSERT_TRUE(StepUntil([] { return Battle::GetEnteredBattleObjectArea(Own().Hero()).empty(); }));
  ASSERT_TRUE(land->CanAddSkillGauge(1) && !land->IsAreaSizeMax());
  const auto ratio = OwnGaugeFrameRatio();
  EXPECT_NEAR(ratio(), TunableOf({"BATTLE_ADD_SKILLGAUGE_RATIO", 1}) * Flow().GetLandCaptureRatio(),
              1e-3f);

  // Growth time: g / MaxAreaUpSpeed a frame, where g = dt x expansion speed x capture ratio.
  const int before = score.ExpandingAreaTimeSeconds();
  decoy->SetExpandingAreaTimeSecondsTemp(0);
  const float perSecond =
      land->GetExpansionSpeed() * Flow().GetLandCaptureRatio() / land->Speeds().MaxAreaUpSpeed;
  ASSERT_GT(perSecond, 0);
  int frames = 0;
  while (score.ExpandingAreaTimeSeconds() == before && frames < 600) {
    StepFrames();
    ++frames;
  }
  const float frameShare = AcGameTimer::Game().deltaTime() * perSecond;
  EXPECT_NEAR(frames * frameShare, 1, frameShare);
  EXPECT_EQ(score.ExpandingAreaTimeSeconds(), before + 1);
  EXPECT_LT(decoy->ExpandingAreaTimeSecondsTemp(), frameShare);

  ASSERT_TRUE(StepUntil([&] { return land->IsAreaSizeMax(); }, 20));
  StepFrames();
  EXPECT_NEAR(ratio(), TunableOf({"BATTLE_ADD_SKILLGAUGE_RATIO", 2}), 1e-3f);
}

// Time in a land counts in whole seconds: the first after a second of frames in it, the rest
// carried over.
TEST_F(OfflineBattleTest, TimeInALandCountsInWholeSeconds) {
  StartBattle({.enemies = {{}}});
  const Ref<AcStageLand> land = Battle::GetAllLandPoint().front();
  const AcBattlePlayerScore& score = *PlayerOf(Own()).BattlePlayerScore();
  Place(Own(), land->Position() + kRight * 1.5f);
  ASSERT_TRUE(StepUntil([] { return Battle::IsEnteredBattleObjectArea(Own().Hero()); }, 2));
  const int secondFrames = CeilToInt(1 / AcGameTimer::Game().deltaTime());
  int frames = 1;
  while (score.StayLandAreaTimeSeconds() == 0 && frames <= 2 * secondFrames) {
    StepFrames();
    ++frames;
  }
  EXPECT_GE(frames, secondFrames);
  EXPECT_LE(frames, secondFrames + 1);
  StepFrames(secondFrames);
  EXPECT_EQ(score.StayLandAreaTimeSeconds(), 2);
}

// A challenge of two kills of a kind is met at the second such kill of the own hero, not at the
// first, and kills of another kind do not count toward it.
TEST_F(OfflineBattleTest, AKillChallengeIsMetAtItsCountOfKillsOfItsKind) {
  using battle::ATK_ATTR;
  const struct {
    int ruleId;
    ATK_ATTR attr;
    bool counts;
  } cases[] = {
      {MASTER_SINGLE_ID::RULE_KILL, ATK_ATTR::NORMAL, true},
      {MASTER_SINGLE_ID::RULE_KILL_SKILL, ATK_ATTR::NORMAL, false},
      {MASTER_SINGLE_ID::RULE_KILL_SKILL, ATK_ATTR::SKILL, true},
      {MASTER_SINGLE_ID::RULE_KILL_SPSKILL, ATK_ATTR::SKILL, false},
      {MASTER_SINGLE_ID::RULE_KILL_SPSKILL, ATK_ATTR::SPECIAL, true},
  };
  for (const auto& [ruleId, attr, counts] : cases) {
    SCOPED_TRACE(ruleId);
    SCOPED_TRACE(static_cast<int>(attr));
    StartBattle({.enemies = {{}}, .ruleId = ruleId, .ruleTarget = 2});
    for (int kill = 1; kill <= 2; ++kill) {
      ASSERT_TRUE(StepUntil([] { return Enemy().Hero()->IsIdle(); }, 10));
      PlaceFacing(Own(), Enemy(), 8);
      AttackParam hit = AcBattleUtility::CreateSelfAttack(*Own().Hero());
      hit.attr = attr | ATK_ATTR::PENETRATION;
      hit.attr_ratio = 1;
      hit.power = Enemy().Hero()->Hp();
      Enemy().Hero()->SendAttack(hit);
      ASSERT_TRUE(StepUntil([] { return Enemy().IsDead(); }, 1));
      StepFrames(2);
      EXPECT_EQ(AcBattleHudParts::IsGuiSingleChallengeComplete(), counts && kill == 2)
          << "after kill " << kill;
    }
  }
}

// A challenge of card uses counts every card played, and one of a skill kind only the cards of its
// kind; it is met at its count.
TEST_F(OfflineBattleTest, ACardChallengeCountsTheCardsOfItsKindUpToItsCount) {
  for (const bool ofAKind : {false, true}) {
    SCOPED_TRACE(ofAKind);
    OfflineBattle battle{.enemies = {{}}, .ruleTarget = 2};
    battle.ruleId =
        ofAKind ? MASTER_SINGLE_ID::RULE_USE_SKILL_TYPE : MASTER_SINGLE_ID::RULE_USE_SKILL;
    battle.own.cards = {100001, 320003, 100001, 100001};
    if (ofAKind) {
      const auto stateOf = [](int id) { return AcMasterDataCardSkill::GetById(id)->skill_state; };
      battle.ruleSkillState = stateOf(MASTER_CARD_ID::CS_FRONT_ATTACK00);
      ASSERT_NE(battle.ruleSkillState, stateOf(MASTER_CARD_ID::CS_SET_LANDPOINT_ON00));
    }
    StartBattle(battle);
    PlaceFacing(Own(), Enemy(), 8);
    Own().Latches().m_isAttackEnable = false;
    int uses = 0;
    // The decoy, then the strike twice.
    for (const int slot : {1, 0, 2}) {
      ASSERT_TRUE(StepUntil([] { return Own().Hero()->IsIdle(); }, 5));
      ASSERT_TRUE(Own().SkillAttack(slot, 0, false)) << slot;
      uses += !ofAKind || slot != 1;
      EXPECT_TRUE(
          StepUntil([&] { return AcBattleHudParts::GetGuiSingleChallengeProgress() == uses; }, 5))
          << "after slot " << slot << ": " << AcBattleHudParts::GetGuiSingleChallengeProgress();
      EXPECT_EQ(AcBattleHudParts::IsGuiSingleChallengeComplete(), uses >= 2) << slot;
    }
  }
}

TEST_F(OfflineBattleTest, AFriendWithoutADeckPlaysTheTestDeck) {
  StartBattle({});
  Manager().AddFriendCpuPlayer(
      {.user = MakePtr<structure::User>(structure::User{.userId = 777, .friendDeckNo = 30}),
       .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = 40})},
      1, 2);
  ASSERT_TRUE(StepUntil([] { return !Manager().IsCreatingHeroes(); }));
  EXPECT_EQ(Ally().UserId(), 777);
  EXPECT_TRUE(Ally().IsEnableAI());
  EXPECT_EQ(PlayerOf(Ally()).GetCardLevelTotal(), 4);
}

// A bot id without a row takes no number, so a friend that comes after it is the first CPU.
TEST_F(OfflineBattleTest, AFriendAfterAnUnknownBotIsTheFirstCpuOnLoopbackPortOne) {
  StartBattle({});
  Manager().AddBotPlayer(987654, 1, 2);
  Manager().AddFriendCpuPlayer(
      {.user = MakePtr<structure::User>(structure::User{.userId = 777, .friendDeckNo = 30}),
       .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = 40})},
      1, 2);
  ASSERT_TRUE(StepUntil([] { return !Manager().IsCreatingHeroes(); }));
  EXPECT_EQ(Ally().UserId(), 777);
  EXPECT_EQ(Ally().PlayerIndex(), 2);
  const structure::Player& info = *PlayerOf(Ally()).PlayerInfoLink();
  EXPECT_EQ(info.p2p->port, 1);
  EXPECT_EQ(info.p2p->ip, 0x0100007F);
  EXPECT_EQ(info.deckId, 30);
  EXPECT_TRUE(info.isBot);
}

// A partner that leaves is no longer found by its id, and one that comes back is found as its new
// hero, while the others stay found.
TEST_F(OfflineBattleTest, APartnerThatLeavesAndComesBackIsFoundByItsId) {
  StartBattle({.enemies = {{}}});
  const auto addPartner = [] {
    Manager().AddFriendCpuPlayer(
        {.user = MakePtr<structure::User>(structure::User{.userId = 777, .friendDeckNo = 30}),
         .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = 40})},
        1, 2);
    ASSERT_TRUE(StepUntil([] { return !Manager().IsCreatingHeroes(); }));
  };
  addPartner();
  const Ref<AcBattleHeroControl> first = &Ally();
  EXPECT_EQ(Manager().GetPlayerHero(777), first.Get());
  Manager().OnRemovePlayerCallback(777);
  EXPECT_EQ(Manager().GetPlayerHero(777), nullptr);
  StepFrames();
  addPartner();
  EXPECT_EQ(Manager().GetPlayerHero(777), &Ally());
  EXPECT_NE(Manager().GetPlayerHero(777), first.Get());
  for (const AcBattleHeroControl* hero : Manager().AllPlayerList()) {
    EXPECT_EQ(Manager().GetPlayerHero(hero->UserId()), hero) << hero->UserId();
  }
  EXPECT_EQ(Manager().AllPlayerList().size(), 3u);
}

// The challenge's own allies give way to the friends that the player chose, at most two of them.
// A partner that the server made up without a user id plays under a bot's id.
TEST_F(OfflineBattleTest, FriendSupportTakesTheFriendsThatCameUpToTwo) {
  for (const int friends : {1, 3, 0}) {
    PrepareOfflineBattle({.enemies = {{}}});
    AcMasterDataSingleChallenge::List challenges = AcMasterDataSingleChallenge::GetList();
    auto challenge = *challenges.front();
    challenge.support_type = MASTER_SINGLE_ID::SUPPORT_FREE;
    challenges.front() = MakePtr<AcMasterDataSingleChallengeRecord>(challenge);
    AcMasterDataSingleChallenge::Instance()->SetRecords(std::move(challenges));
    auto& offered = AcGameStatus::Instance()->singleGame->friendList;
    if (friends == 0) {
      offered.push_back(MakePtr<structure::FriendDeckInfo>(structure::FriendDeckInfo{
          .user = MakePtr<structure::User>(structure::User{.name = "Partner", .level = 1}),
          .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = 40})}));
    }
    for (int i = 0; i < friends; ++i) {
      offered.push_back(MakePtr<structure::FriendDeckInfo>(structure::FriendDeckInfo{
          .user = MakePtr<structure::User>(
              structure::User{.userId = 700 + i, .friendDeckNo = 30, .level = 1}),
          .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = 40})}));
    }
    Scenes::Load(AcSceneNameDefine::Game);
    StepFrames();
    AwaitStart();
    if (friends == 0) {
      ASSERT_EQ(Manager().AllPlayerList().size(), 3u);
      EXPECT_NE(Ally().UserId(), 0);
      EXPECT_EQ(PlayerOf(Ally()).GetName(), "Partner");
      continue;
    }
    const int allies = std::min(friends, 2);
    EXPECT_EQ(Manager().AllPlayerList().size(), static_cast<size_t>(2 + allies));
    for (int i = 0; i < allies; ++i) EXPECT_EQ(Ally(i).UserId(), 700 + i);
  }
}

// Each battle's challenge and bots take the place of the last battle's, which the tables would
// otherwise keep, hidden, for the rest of the run.
TEST_F(OfflineBattleTest, EachBattlesRowsReplaceTheLastBattlesInTheTables) {
  PrepareOfflineBattle({.seconds = 60, .allies = {{}, {}}, .enemies = {{}, {}, {}}});
  const size_t bots = AcMasterDataSingleBot::GetList().size();
  const size_t challenges = AcMasterDataSingleChallenge::GetList().size();
  PrepareOfflineBattle({.seconds = 90, .allies = {{}, {}}, .enemies = {{}, {.aiLevel = 3}, {}}});
  EXPECT_EQ(AcMasterDataSingleBot::GetList().size(), bots);
  EXPECT_EQ(AcMasterDataSingleChallenge::GetList().size(), challenges);
  const auto challenge = AcMasterDataSingleChallenge::GetRecordByKey(40, 1000);
  ASSERT_NE(challenge, nullptr);
  EXPECT_EQ(challenge->rule_param_1, 90);
  EXPECT_EQ(AcMasterDataSingleBot::GetById(challenge->enemy_bot_id_2)->ai_lv, 3);
}

TEST_F(OfflineBattleTest, ASecondBattleStartsAfresh) {
  StartBattle({.seconds = 1, .enemies = {{}, {}}});
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameEnded(); }, 2));
  StartBattle({.enemies = {{}}});
  EXPECT_EQ(Manager().AllPlayerList().size(), 2u);
  EXPECT_GT(Flow().GameTimer(), 170);
}

// The team banner's second line states the battle's own rule where it has one.
TEST_F(OfflineBattleTest, TheTeamBannerStatesTheChallengeAndATrialKeepsTheGoal) {
  const auto bannerLine = [] {
    const Ref<SceneObject> root = SceneObject::Find("AnnounceGroupRoot");
    if (!root) return std::string("no banner root");
    AcBattleGuiController::AnnounceGroup();
    if (!StepUntil([&] { return root->ChildCount() > 0; }, 5)) return std::string("no banner");
    StepFrames(2);
    const SceneObject* line = root->Children().back()->FindDescendant("Detail");
    return line ? line->RequireComponent<UiText>().Text() : std::string("no line");
  };

  StartBattle({.enemies = {{}}});
  const std::string rule = Flow().RuleText();
  ASSERT_FALSE(rule.empty());
  EXPECT_EQ(bannerLine(), rule);

  StartBattle({.isTrial = true});
  ASSERT_TRUE(Flow().RuleText().empty());
  EXPECT_EQ(bannerLine(), "Hold more lands than the other team.");
}

}  // namespace
}  // namespace varnex
