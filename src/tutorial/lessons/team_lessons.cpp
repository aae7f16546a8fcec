#include "tutorial/lessons/team_lessons.h"

#include <cmath>
#include <optional>

#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_deck_card_manager.h"
#include "battle/hud/controls/battle_deck_hero_manager.h"
#include "battle/hud/panels/battle_gui_base_destruction.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/players/cards/battle_card_deck_system.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/land/stage_land.h"
#include "core/app.h"
#include "core/time/game_timer.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "tutorial/battle_manager_tutorial.h"
#include "tutorial/lessons/lesson_chain.h"
#include "tutorial/lessons/lesson_kit.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_progress_bar.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

constexpr float kCameraBackSeconds = 2;
constexpr float kRespawnedSeconds = 1;
constexpr float kAfterSkillSeconds = 1;
constexpr float kAfterHeroSkillSeconds = 2;
constexpr float kRadiansPerDegree = 0.017453292f;

AcBattleHero& BodyOf(const Ref<AcBattleHeroControl>& hero) { return *hero->Hero(); }

// Neither in the respawn's drop nor off the ground, as in a jump or a blow's throw.
bool StandsOnTheGround(const AcBattleHero& body) {
  return body.IsGround() && !body.IsRespawning() && !body.IsJump() && !body.IsDashJump() &&
         !body.IsAir() && !body.IsUpperDamage() && !body.IsDashSkillJumping();
}

bool IsFirstCardCooling(const AcBattleHeroControl& hero) {
  const Ptr<AcCardDeck>& deck = hero.BattlePlayer()->CardDeckLink();
  return deck && deck->BattleCardDeckSystem() && deck->BattleCardDeckSystem()->IsCoolDown(0);
}

// A hero on autoplay may use the first card in the frames between the close enemy's finding and
// the freeze; its cooldown would then stand still with the battle, and the card that the box asks
// for could never be used. The lesson hands the card back ready.
void ReadyFirstCard(const AcBattleHeroControl& hero) {
  const Ptr<AcCardDeck>& deck = hero.BattlePlayer()->CardDeckLink();
  if (IsFirstCardCooling(hero)) deck->BattleCardDeckSystem()->SetCardSkillCoolDown(0, 0);
}

bool IsAskedForACard(const AcBattleHeroControl& hero) { return hero.IsInputSkillAttack(); }
bool CanTakeACard(const AcBattleHeroControl& hero) { return hero.Skills().CanSkillAttack(); }
bool IsAskedForTheHeroSkill(const AcBattleHeroControl& hero) { return hero.IsInputSpecialAttack(); }
bool CanTakeTheHeroSkill(const AcBattleHeroControl& hero) {
  return hero.Skills().CanSpecialSkillAttack();
}

// The windows that follow freeze the camera with the battle: one caught turning round to an enemy
// that the hero faced of a sudden would stand at the hero's side, or still before it, the enemy
// out of sight. Whether the camera has stood still by the hero since the last frame, or has
// turned for longer than a turn takes.
class CameraRest {
 public:
  bool Step(const AcBattleHeroControl& hero) {
    const Camera* camera = App::MainCamera();
    if (!camera) return true;
    const Vec3 offset = camera->Object().Position() - hero.Position();
    const bool isStill = m_last && Distance(offset, *m_last) < kStill;
    m_last = offset;
    if (isStill) m_movingSince.reset();
    if (!m_movingSince) m_movingSince = isStill ? std::nullopt : std::optional(Time::Now());
    return isStill || Time::Now() - *m_movingSince >= kLongestTurn;
  }

 private:
  static constexpr float kStill = 0.01f;
  static constexpr float kLongestTurn = 1;
  std::optional<Vec3> m_last;
  std::optional<float> m_movingSince;
};

}  // namespace

// The skill lessons

Routine AcBattleSkillUseTutorialBase::WaitForTheInputUnderTheStop(
    Ref<AcBattleHeroControl> hero, HeroQuery isAsked, HeroQuery canTake, float room,
    LessonKit::WaitingEnemies* heldWhileRun) {
  bool isLetRun = false;
  const auto letRun = [hero, room, heldWhileRun, &isLetRun](bool run) {
    isLetRun = run;
    if (run) AcGameTimer::ResumeTime();
    if (!run) LessonKit::StopTimeClearOfTheHero(room);
    if (heldWhileRun && run) heldWhileRun->HoldEveryone(*hero);
    if (heldWhileRun && !run) heldWhileRun->LetAllGo();
  };
  co_await Until([hero, isAsked, canTake, &isLetRun, &letRun] {
    BodyOf(hero).SetMuteki(true);
    if (isAsked(*hero)) return true;
    if (canTake(*hero) == isLetRun) letRun(!isLetRun);
    return false;
  });
  if (heldWhileRun) heldWhileRun->LetAllGo();
}

// Lesson 60

Observable<> AcBattleTeamTutorial::SetupTutorial() { return RunStep(StateSetup(), m_onSetup); }

Observable<> AcBattleTeamTutorial::StartBattle() {
  return RunStep(StateStartBattle(), m_onStartBattle);
}

void AcBattleTeamTutorial::ResetPlayerPosition() { LessonKit::WarpAllToRespawnPoints(); }

Routine AcBattleTeamTutorial::StateSetup() {
  ResetPlayerPosition();
  co_await StateSetupBattle();
  ResetPlayerPosition();
  AcBattleHudParts::EnableStickInput();
  AcBattleHudParts::EnableDashInput();
  AcBattleHudParts::EnableMoveInput();
  LessonKit::BlockBattleInput();
  AcBattleGuiBaseDestruction::RefreshView();
  AcBattleGuiBaseDestruction::SetIsFlashEnable(false);
  AcBattlePlayerManager::ResetLevel();
  SetTutorialCamera(m_teamViewParam);
  LessonKit::ShowLandPlates(false);
  co_await AcSceneManager::Instance()->PlayOpenTransitionAsObservable();
}

Routine AcBattleTeamTutorial::StateStartBattle() {
  AcBattleController::SetPlayerCamera(Hero());
  co_await Seconds(kCameraBackSeconds);
  Manager()->ResumeGame();
}

void AcBattleTeamTutorial::Describe(Schema<AcBattleTeamTutorial>& schema) {
  schema.VARNEX_FIELD(m_teamViewParam);
}
VARNEX_COMPONENT(AcBattleTeamTutorial);

// Lesson 70

Observable<> AcBattleLvUpTutorial::SetupTutorial() {
  return RunStep(StateBotBattleSetup(true, false), onSetupCompleteSubject);
}

Observable<> AcBattleLvUpTutorial::WaitLvUp(Ref<AcTutorialProgressBar> aProgress) {
  return RunStep(StateWaitLvUp(std::move(aProgress)), onWaitLvUpSubject);
}

// A level that an ally's kill brings counts too; the windows wait for the hero to be back, and on
// its feet: a respawn drops the hero from above, and the stop that the windows bring would hold it
// in the air over its shadow, its plate over its legs, as long as they show.
Routine AcBattleLvUpTutorial::StateWaitLvUp(Ref<AcTutorialProgressBar> aProgress) {
  const Ref<AcBattleHeroControl> hero = Hero();
  const auto level = [hero] { return hero->BattlePlayer()->BattleHeroReal()->HeroLevel(); };
  const int startLevel = level();
  if (aProgress) {
    aProgress->SetMaxParam(std::to_string(startLevel + 1));
    aProgress->SetParamFormat("{0}");
  }
  co_await WaitMeetingAnEnemy([level, startLevel, aProgress] {
    const int now = level();
    if (aProgress) {
      aProgress->SetParam(
          std::min(static_cast<float>(now) / static_cast<float>(startLevel + 1), 1.0f), now);
    }
    return now > startLevel;
  });
  co_await Seconds(kRespawnedSeconds);
  co_await Until([hero] { return BodyOf(hero).Hp() >= 1; });
  co_await Until([hero] { return StandsOnTheGround(BodyOf(hero)); });
}

void AcBattleLvUpTutorial::Describe(Schema<AcBattleLvUpTutorial>& schema) {}
VARNEX_COMPONENT(AcBattleLvUpTutorial);

// Lesson 80

Observable<> AcBattleSkillTutorial::SetupTutorial() {
  return RunStep(StateSetup(), onSetupCompleteSubject);
}

// The level lesson can end in the middle of a fight: the hero begins this one whole, and the
// enemies near it wait while the player walks up to one of them.
Routine AcBattleSkillTutorial::StateSetup() {
  co_await StateBotBattleSetup(false, true);
  LessonKit::HealFully(*Hero());
  m_waitingEnemies.Update(*Hero());
}

Observable<> AcBattleSkillTutorial::WaitMoveCloseEnemy() {
  return RunStep(StateWaitMoveCloseEnemy(), onWaitMoveCloseEnemy);
}

Routine AcBattleSkillTutorial::StateWaitMoveCloseEnemy() {
  const float facing =
      std::cos(AcBattleParam::Instance()->SKILL_TARGET_ANGLE_LIMIT * kRadiansPerDegree) -
      LessonKit::kEpsilon;
  const float reach = m_enemyCloseDist * m_enemyCloseDist + LessonKit::kEpsilon;
  const Ref<AcBattleHeroControl> hero = Hero();
  const auto camera = MakePtr<CameraRest>();
  // The first card must be ready too: the windows that follow freeze its cooldown. An enemy
  // behind a block, of which the player sees only the plate, is not the one that the box tells of.
  const auto findsEnemy = [hero, facing, reach, camera] {
    const AcBattleHero& body = BodyOf(hero);
    if (!camera->Step(*hero) || body.IsDashAttacking() || body.IsDashing() ||
        !hero->Skills().CanSkillAttack() || body.Hp() < 1 || IsFirstCardCooling(*hero)) {
      return false;
    }
    for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
      if (!other || other->Hero()->GroupId() == body.GroupId() || other->Hero()->Hp() <= 0)
        continue;
      const Vec3 way = other->Position() - hero->Position();
      const float squared = glm::dot(way, way);
      if (squared <= 0) continue;
      if (glm::dot(way / std::sqrt(squared), hero->Object().Forward()) >= facing &&
          squared < reach && LessonKit::IsInCameraSight(*other)) {
        return true;
      }
    }
    return false;
  };
  co_await NextFrame();
  co_await WaitMeetingAnEnemy(findsEnemy, &m_waitingEnemies);
  BodyOf(hero).SetMuteki(true);
  m_waitingEnemies.LetAllGo();
}

Routine AcBattleSkillTutorial::StateWaitInputSkill() {
  AcBattleDeckCardManager::BlockCardSkill(false, 0);
  AcBattleDeckCardManager::BlockCardEquip(true);
  AcBattleHudParts::DisableStickInput();
  const Ref<AcBattleHeroControl> hero = Hero();
  BodyOf(hero).SetMuteki(true);
  ReadyFirstCard(*hero);
  co_await WaitForTheInputUnderTheStop(hero, &IsAskedForACard, &CanTakeACard,
                                       LessonKit::kStandingRoom, &m_waitingEnemies);
}

Routine AcBattleSkillTutorial::StateWaitExecSkill() {
  const Ref<AcBattleHeroControl> hero = Hero();
  const auto keepSafe = [hero](bool inSkill) {
    BodyOf(hero).SetMuteki(true);
    return BodyOf(hero).IsSkillAttacking() == inSkill;
  };
  BodyOf(hero).SetMuteki(true);
  co_await Until([keepSafe] { return keepSafe(true); });
  co_await Until([keepSafe] { return keepSafe(false); });
  co_await Seconds(kAfterSkillSeconds);
  BodyOf(hero).SetMuteki(false);
  AcBattleHudParts::EnableStickInput();
  AcBattleDeckCardManager::BlockCardSkill(false);
}

void AcBattleSkillTutorial::Describe(Schema<AcBattleSkillTutorial>& schema) {
  schema.VARNEX_FIELD(m_enemyCloseDist);
}
VARNEX_COMPONENT(AcBattleSkillTutorial);

// Lesson 90

Observable<> AcBattleSpAttackTutorial::SetupTutorial() {
  return RunStep(StateSetup(), onSetupCompleteSubject);
}

Observable<> AcBattleSpAttackTutorial::WaitBattle(Ref<AcTutorialProgressBar> aProgress) {
  return RunStep(StateWaitBattle(std::move(aProgress)), onWaitBattle);
}

Observable<> AcBattleSpAttackTutorial::FillSkillGaugeMax() {
  return RunStep(StateFillSkillGaugeMax(), onFillSkillGaugeMax);
}

// The card lesson ends in the fight that it taught, the hero worn down among the enemies that it
// struck: this one begins with the hero whole, and those enemies, and any that come up while the
// player reads the box, wait until it has walked away from them, so that its first seconds go to
// the lands and not to its fall.
Routine AcBattleSpAttackTutorial::StateSetup() {
  co_await StateSetupBattle();
  LessonKit::HealFully(*Hero());
  m_waitingEnemies.Update(*Hero());
  Hero()->BattlePlayer()->BattlePlayerSkillGauge()->ResetCurrentValue();
  AcBattleHudParts::EnableStickInput();
  AcBattleHudParts::EnableDashInput();
  AcBattleHudParts::EnableMoveInput();
  AcBattleDeckHeroManager::BlockSpecialSkill(true);
  AcBattleDeckCardManager::BlockCardEquip(true);
  AcBattleDeckCardManager::BlockCardSkill(false);
  AcBattleGuiChatManager::SetIsActive(false);
  AcBattlePlayerManager::SetIsEnableSpecial(true);
  Manager()->ResumeGame();
  AcBattleController::SetPlayerCamera(nullptr);
  LessonKit::ShowLandPlates(false);
  co_await AcSceneManager::Instance()->PlayOpenTransitionAsObservable();
}

Routine AcBattleSpAttackTutorial::StateWaitBattle(Ref<AcTutorialProgressBar> aProgress) {
  const Ref<AcBattleHeroControl> hero = Hero();
  const Vec3 start = hero ? hero->Position() : Vec3{};
  const auto letGo = [this, hero, start] {
    if (hero) m_waitingEnemies.HoldUntilWalkedAway(*hero, start);
  };
  if (m_isUseTutorialBeginTime) {
    co_await Until([this, letGo] {
      letGo();
      return Manager()->GameTimer() >= m_tutorialBeginTime + LessonKit::kEpsilon;
    });
  }
  if (m_isUseLandCaptureCount) {
    const int needed = m_tutorialBeginLandCaptureCount;
    if (aProgress) {
      aProgress->SetMaxParam(std::to_string(needed));
      aProgress->SetParamFormat("{0}");
      aProgress->SetParam(0.0f, 0);
    }
    co_await NextFrame();
    co_await Until([needed, hero, aProgress, letGo] {
      letGo();
      int count = 0;
      for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
        if (land && land->CompleteGroupId() == BodyOf(hero).GroupId()) ++count;
      }
      if (aProgress) {
        const float rate = needed > 0 ? static_cast<float>(count) / static_cast<float>(needed) : 1;
        aProgress->SetParam(std::min(rate, 1.0f), count);
      }
      return count >= needed;
    });
  }
  m_waitingEnemies.LetAllGo();
  AcBattleDeckCardManager::BlockCardSkill(true);
  co_await Until([hero] {
    return !BodyOf(hero).IsDashAttacking() && !BodyOf(hero).IsDashing() &&
           hero->Skills().CanSpecialSkillAttack();
  });
  BodyOf(hero).SetMuteki(true);
}

// In real time, as the battle is frozen meanwhile.
Routine AcBattleSpAttackTutorial::StateFillSkillGaugeMax() {
  AcBattleDeckHeroManager::BlockSpecialSkill(false);
  const Ptr<AcBattlePlayerSkillGauge> gauge = Hero()->BattlePlayer()->BattlePlayerSkillGauge();
  while (gauge->GetFillRatio() < 1 - LessonKit::kEpsilon) {
    co_await NextFrame();
    gauge->AddGauge(m_gaugeUpSpeed * Time::UnscaledDelta());
  }
}

// Every other hero, enemy or team mate, stands where it is until the skill is over: those near the
// hero the stop set clear of the skill's close shot, and one that walked up meanwhile, as a mate
// that follows the hero does from 15 away, would stand before the camera.
Routine AcBattleSpAttackTutorial::StateWaitInputSkill() {
  AcBattleHudParts::DisableStickInput();
  AcBattleDeckCardManager::BlockCardEquip(true);
  AcBattleDeckCardManager::BlockCardSkill(true);
  const Ref<AcBattleHeroControl> hero = Hero();
  m_waitingEnemies.HoldEveryone(*hero);
  co_await WaitForTheInputUnderTheStop(hero, &IsAskedForTheHeroSkill, &CanTakeTheHeroSkill,
                                       LessonKit::kCloseShotRoom, nullptr);
}

Routine AcBattleSpAttackTutorial::StateWaitExecSkill() {
  const Ref<AcBattleHeroControl> hero = Hero();
  co_await Until([hero] { return BodyOf(hero).IsSpecialAttaking(); });
  co_await Until([hero] { return !BodyOf(hero).IsSpecialAttaking(); });
  m_waitingEnemies.LetAllGo();
  BodyOf(hero).SetMuteki(false);
  AcBattleHudParts::EnableStickInput();
  AcBattleDeckCardManager::BlockCardEquip(false);
  AcBattleDeckCardManager::BlockCardSkill(false);
  co_await Seconds(kAfterHeroSkillSeconds);
}

void AcBattleSpAttackTutorial::Describe(Schema<AcBattleSpAttackTutorial>& schema) {
  schema.VARNEX_FIELD(m_isUseTutorialBeginTime);
  schema.VARNEX_FIELD(m_tutorialBeginTime);
  schema.VARNEX_FIELD(m_isUseLandCaptureCount);
  schema.VARNEX_FIELD(m_tutorialBeginLandCaptureCount);
  schema.VARNEX_FIELD(m_gaugeUpSpeed);
}
VARNEX_COMPONENT(AcBattleSpAttackTutorial);

// The chains
namespace {

constexpr const char* kTeamHeader = "チームの説明";
constexpr const char* kLvUpHeader = "レベルアップのチュートリアル";
constexpr const char* kSkillHeader = "スキルのチュートリアル";
constexpr const char* kSpAttackHeader = "スペシャルスキルのチュートリアル";

std::string Page(const char* header, int page, int pages) {
  return fmt::format("{} ({}/{})", SystemTextMaster::Word(header), page, pages);
}

}  // namespace

Routine AcTutorialManager::PlayBattleTeamTutorial() {
  using enum TutorialWindowType;
  Ref<AcBattleTeamTutorial> lesson;
  co_await SetUpLesson(AcBattleTeamTutorial::kTemplateName, lesson);
  co_await ReadLessonWindow(Top, Page(kTeamHeader, 1, 2),
                            TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE00"));
  co_await ReadLessonWindow(Top, Page(kTeamHeader, 2, 2),
                            TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE01"));
  co_await lesson->StartBattle();
  Destroy(&lesson->Object());
}

Routine AcTutorialManager::PlayBattleLvUpTutorial() {
  using enum TutorialWindowType;
  Ref<AcBattleLvUpTutorial> lesson;
  co_await SetUpLesson("Tutorial/LvUpTutorial", lesson);
  // The battle goes on until the team defeats an enemy; a box says so and shows the hero's level.
  const Ref<AcTutorialWindow> fightWindow =
      co_await ShowTaskWindow(Top, kLvUpHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_WAIT_LEVEL"));
  co_await lesson->WaitLvUp(fightWindow->ProgressBar());
  AcGameTimer::StopTime();
  co_await fightWindow->CloseAsObservable();
  const Ref<AcTutorialGuide> guideCache = co_await ShowGuideCircleAsObservable();
  guideCache->SetTargetRectTransform(GetPlayerLevelTrans(), true);
  guideCache->SetScale(0.25f);
  guideCache->SetIsActiveBackgroundRoot(false);
  guideCache->SetIsShowGuide(true);
  co_await ReadLessonWindow(Top, Page(kLvUpHeader, 1, 4),
                            TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE02"));
  co_await ReadLessonWindow(Top, Page(kLvUpHeader, 2, 4),
                            TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE03"));
  co_await ReadLessonWindow(Top, Page(kLvUpHeader, 3, 4),
                            TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE05"));
  co_await ReadLessonWindow(Top, Page(kLvUpHeader, 4, 4),
                            TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE06"));
  guideCache->Close();
  AcGameTimer::ResumeTime();
  Destroy(&lesson->Object());
}

Routine AcTutorialManager::PlayBattleSkillTutorial() {
  using enum TutorialWindowType;
  Ref<AcBattleSkillTutorial> lesson;
  co_await SetUpLesson("Tutorial/SkillTutorial", lesson);
  // The battle goes on until an enemy stands close in front of the hero; a box says so. It counts
  // nothing, so it has no bar.
  const Ref<AcTutorialWindow> enemyWindow =
      co_await ShowTaskWindow(Top, kSkillHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_WAIT_ENEMY"));
  enemyWindow->HideProgressBar();
  co_await lesson->WaitMoveCloseEnemy();
  LessonKit::StopTimeClearOfTheHero();
  co_await enemyWindow->CloseAsObservable();
  co_await ReadLessonWindows(Top, kSkillHeader,
                             {TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE07"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE08"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE09"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE10")});
  co_await UseSkillUnderWindow(lesson, kSkillHeader,
                               TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE11"));
  co_await ReadLessonWindows(Top, kSkillHeader,
                             {TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE12"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE13"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE14"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE15"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE16")});
  AcGameTimer::ResumeTime();
  Destroy(&lesson->Object());
}

Routine AcTutorialManager::PlayBattleSpAttackTutorial() {
  using enum TutorialWindowType;
  Ref<AcBattleSpAttackTutorial> lesson;
  co_await SetUpLesson("Tutorial/SpAttackTutorial", lesson);
  // The battle goes on until the team holds enough areas; a box says how many it holds of them.
  Ref<AcTutorialWindow> landsWindow;
  if (lesson->WaitsForLands()) {
    const std::string body = fmt::format(
        fmt::runtime(AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_WAIT_LANDS"))),
        lesson->LandsToHold());
    landsWindow = co_await ShowTaskWindow(Top, kSpAttackHeader, body);
  }
  co_await lesson->WaitBattle(landsWindow ? landsWindow->ProgressBar() : nullptr);
  // The battle stays stopped until the skill is used, and its close shot films the hero then.
  LessonKit::StopTimeClearOfTheHero(LessonKit::kCloseShotRoom);
  if (landsWindow) co_await landsWindow->CloseAsObservable();
  co_await ReadLessonWindows(Top, kSpAttackHeader,
                             {TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE17"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE18"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE19"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE20")});
  co_await lesson->FillSkillGaugeMax();
  co_await UseSkillUnderWindow(lesson, kSpAttackHeader,
                               TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE21"));
  co_await ReadLessonWindows(Top, kSpAttackHeader,
                             {TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE22"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE23"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE24")});
  AcGameTimer::ResumeTime();
  Destroy(&lesson->Object());
}

}  // namespace varnex
