#include "tutorial/lessons/attack_tutorial.h"

#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/practice_aids.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/hud_buttons.h"
#include "battle/hud/markers/battle_hero_target_ui.h"
#include "battle/players/battle_player.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/rules/battle_controller.h"
#include "core/time/game_timer.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "protocol/structure/player.h"
#include "tutorial/battle_manager_tutorial.h"
#include "tutorial/lessons/lesson_chain.h"
#include "tutorial/lessons/lesson_kit.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_progress_bar.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

constexpr const char* kAttackHeader = "攻撃のチュートリアル";
constexpr float kEnemyArrivalSeconds = 2;
constexpr int kRed = static_cast<int>(EGroupId::Red);
// How near the hero's room to the dummy's comes before the stick's push into it goes: within this,
// a push would set the hero in motion toward the dummy faster than the next frame can stop it.
constexpr float kContactMargin = 0.1f;
// What is left of a push into the dummy: the stick stays held and the hero faces the dummy, too
// little to move it.
constexpr float kStandingPush = 1e-3f;
// How far inside the edge of its reach a hero held near the dummy stays: a step round the dummy
// along the edge leaves it by the square of the step over twice the distance, under a hundredth.
constexpr float kReachMargin = 0.05f;
// How fast a hero that walked up to the dummy, or past it, turns to it. The camera follows the
// hero's heading: a hero turned half round at once swung it 68 degrees in a frame.
constexpr float kTurnDegreesPerSecond = 360;

}  // namespace

void AcBattleAttackTutorial::Describe(Schema<AcBattleAttackTutorial>& schema) {
  schema.VARNEX_FIELD(m_transPlayerPosition).Required();
  schema.VARNEX_FIELD(m_transEnemyPosition).Required();
  schema.VARNEX_FIELD(m_enemyHeroId);
  schema.VARNEX_FIELD(m_enemyCostumeId);
  schema.VARNEX_FIELD(m_enemyCardIds);
}
VARNEX_COMPONENT(AcBattleAttackTutorial);

void AcBattleAttackTutorial::Prepare() const {
  if (!AcBattleFactory::IsValid()) return;
  AcBattleFactory::Instance()->PreloadHero(
      *LessonKit::DummyEnemyInfo(m_enemyHeroId, m_enemyCostumeId, m_enemyCardIds));
}

Observable<> AcBattleAttackTutorial::SetupTutorial() { return RunStep(StateSetup(), m_onSetup); }

Observable<> AcBattleAttackTutorial::CreateDummyEnemy() {
  return RunStep(StateCreateDummyEnemy(), m_onEnemy);
}

Observable<> AcBattleAttackTutorial::StartAttack(Ref<AcTutorialProgressBar> progress) {
  return RunStep(StateStartAttack(std::move(progress)), m_onApproach);
}

Observable<> AcBattleAttackTutorial::WaitDestroy(Ref<AcTutorialProgressBar> progress) {
  return RunStep(StateWaitDestroy(std::move(progress)), m_onDefeat);
}

Observable<> AcBattleAttackTutorial::EndTutorial() { return RunStep(StateEnd(), m_onEnd); }

Routine AcBattleAttackTutorial::StateSetup() {
  co_await Until([] { return static_cast<bool>(Hero()); });
  AcBattleHudParts::DisableStickInput();
  AcBattleController::HideAllStageLand();
  LessonKit::BlockBattleInput();
  AcBattleGuiTutorialSkipButton::SetIsEnable(true);
  Hero()->Warp(m_transPlayerPosition->Position(), m_transPlayerPosition->Rotation(), false);
  AcBattleController::SetPlayerCamera(Hero());
  AcBattleController::SkipPlyaerCameraInterporlation();
  // The move lesson left the screen white. It opens on the dummy as soon as it stands at its post,
  // so that its wait runs in sight, and the set-up ends once both are done.
  const Observable<> enemy = CreateDummyEnemy();
  co_await Until([this] { return m_canSkip; });
  co_await AcSceneManager::Instance()->PlayOpenTransitionAsObservable();
  co_await enemy;
}

Routine AcBattleAttackTutorial::StateCreateDummyEnemy() {
  co_await BringDummyEnemy(
      this, LessonKit::DummyEnemyInfo(m_enemyHeroId, m_enemyCostumeId, m_enemyCardIds),
      m_transEnemyPosition);
  co_await Seconds(kEnemyArrivalSeconds);
}

// From the enemy to the edge of the hero's reach.
float AcBattleAttackTutorial::Gap() const {
  const Ref<AcBattleHeroControl> hero = Hero();
  if (!m_enemyHero || !hero || !hero->TargetUI()) return 0;
  const AcBattleHeroTargetUI& reach = *hero->TargetUI().As<AcBattleHeroTargetUI>();
  return Distance(m_enemyHero->Position(), reach.Object().Position()) -
         reach.SearchRangeAreaUIRadius() - m_enemyHero->Hero()->Radius();
}

// From the enemy to the edge of the hero's swing, the search ring, which lies ahead of the hero.
float AcBattleAttackTutorial::BeyondSwing() const {
  const Ref<AcBattleHeroControl> hero = Hero();
  if (!m_enemyHero || !hero || !hero->TargetUI()) return 0;
  const AcBattleHeroTargetUI& reach = *hero->TargetUI().As<AcBattleHeroTargetUI>();
  const Vec3 ring = hero->Position() + hero->Object().Forward() * reach.SearchRangeAreaUIOffset();
  return Length(WithY(m_enemyHero->Position() - ring, 0)) - reach.SearchRangeAreaUIRadius() -
         m_enemyHero->Hero()->Radius();
}

// Seen from behind the hero, an enemy a short step beyond the swing looks touched, and a player
// lets go there: once the hero faces it, it takes that step itself, steered as the stick would.
void AcBattleAttackTutorial::StepIntoSwing() const {
  const Ref<AcBattleHeroControl> hero = Hero();
  if (!m_enemyHero || !hero || !hero->TargetUI() || hero->TargetObj() ||
      AcBattleHudParts::IsInputStick())
    return;
  const Vec3 toEnemy = WithY(m_enemyHero->Position() - hero->Position(), 0);
  if (Length(toEnemy) < LessonKit::kEpsilon) return;
  const Vec3 ahead = Normalize(toEnemy);
  const float beyond = BeyondSwing();
  if (Dot(ahead, hero->Object().Forward()) > LessonKit::kInViewCosine && beyond > 0 &&
      beyond < hero->TargetUI()->SearchRangeAreaUIRadius()) {
    hero->Input().SetMoveDir(ahead, false, -1);
  }
}

// Heroes pass through one another but for a soft push apart, and the dummy is held at its post: a
// hero walked at it with the stick held would go into its body and out at its back, their plates
// one over the other. While the stick is held, the hero comes no nearer than where the two bodies'
// rooms touch. Pushed at the dummy, within 45 degrees of it, the hero stops there and stands facing
// it, the stick still held, as against a wall; pushed further aside, it keeps the push's sideways
// part and walks round the dummy.
void AcBattleAttackTutorial::KeepOutOfTheDummy() const {
  const Ref<AcBattleHeroControl> hero = Hero();
  if (!m_enemyHero || !hero || !AcBattleHudParts::IsInputStick()) return;
  const Vec3 toEnemy = WithY(m_enemyHero->Position() - hero->Position(), 0);
  const float apart = Length(toEnemy);
  if (apart < LessonKit::kEpsilon) return;
  const Vec3 ahead = toEnemy / apart;
  AcBattleHero& body = *hero->Hero();
  const float frame = std::max(AcGameTimer::Game().deltaTime(), LessonKit::kEpsilon);
  const float room =
      std::max(apart - body.DischargeRadius() - m_enemyHero->Hero()->DischargeRadius(), 0.0f);
  const Vec3 speed = body.Speed();
  const float closing = Dot(speed, ahead);
  if (room > std::max(closing, 0.0f) * frame + kContactMargin) return;
  const Vec3 push = WithY(hero->Latches().m_moveDir, 0);
  const float pushing = Dot(push, ahead);
  if (pushing <= 0 && closing <= 0) return;
  const Vec3 aside = push - ahead * pushing;
  const float allowed = room / frame;
  if (pushing >= Length(aside)) {
    hero->Input().SetMoveDir(ahead * kStandingPush, false, -1);
    body.SetMove(WithY(ahead * std::clamp(closing, 0.0f, allowed), speed.y));
    return;
  }
  if (pushing > 0) hero->Input().SetMoveDir(aside, false, -1);
  if (closing > allowed) body.SetMove(speed - ahead * (closing - allowed));
}

// Once the dummy stands in the hero's reach the bar is full, and the player only has to let go. A
// stick held on would walk the hero beside the dummy and on past it, and the bar would fall back
// as the lesson's measure grew: while the stick is held, the hero walks no farther from the dummy
// than where the dummy stays in its reach. The push's part away from the dummy goes there, its
// part round the dummy stays, so the hero walks round it on the edge of its reach, or stands there
// facing as it was, the stick still held, if the push was straight away.
void AcBattleAttackTutorial::KeepTheDummyInReach() const {
  const Ref<AcBattleHeroControl> hero = Hero();
  if (!m_enemyHero || !hero || !hero->TargetUI() || !AcBattleHudParts::IsInputStick()) return;
  const AcBattleHeroTargetUI& ring = *hero->TargetUI().As<AcBattleHeroTargetUI>();
  const Vec3 fromEnemy = WithY(hero->Position() - m_enemyHero->Position(), 0);
  const float apart = Length(fromEnemy);
  if (apart < LessonKit::kEpsilon) return;
  // The measure is taken from the reach's mark, a little above the ground.
  const float reach = ring.SearchRangeAreaUIRadius() + m_enemyHero->Hero()->Radius();
  const float height = ring.Object().Position().y - m_enemyHero->Position().y;
  const float edge = std::sqrt(std::max(reach * reach - height * height, 0.0f));
  if (apart > edge) return;
  const Vec3 away = fromEnemy / apart;
  AcBattleHero& body = *hero->Hero();
  const float frame = std::max(AcGameTimer::Game().deltaTime(), LessonKit::kEpsilon);
  const float room = edge - kReachMargin - apart;
  const Vec3 speed = body.Speed();
  const float leaving = Dot(speed, away);
  if (room > std::max(leaving, 0.0f) * frame + kContactMargin) return;
  const Vec3 push = WithY(hero->Latches().m_moveDir, 0);
  const float pushing = Dot(push, away);
  if (pushing > 0) {
    const Vec3 round = push - away * pushing;
    hero->Input().SetMoveDir(
        Length(round) > kStandingPush ? round : WithY(hero->Object().Forward(), 0) * kStandingPush,
        false, -1);
  }
  const float allowed = room / frame;
  if (leaving > allowed) body.SetMove(speed - away * (leaving - allowed));
}

// A hero that walked up to the dummy, or past it, can stand outside its own swing: once the stick
// is let go it turns to the dummy, unless the dummy lies ahead already, and the camera comes round
// after it.
void AcBattleAttackTutorial::FaceTheDummy() {
  const Ref<AcBattleHeroControl> hero = Hero();
  if (!m_enemyHero || hero->TargetObj() || AcBattleHudParts::IsInputStick()) {
    m_isTurningToTheDummy = false;
    return;
  }
  const Vec3 toDummy = WithY(m_enemyHero->Position() - hero->Position(), 0);
  if (Length(toDummy) < LessonKit::kEpsilon) return;
  const Vec3 ahead = Normalize(toDummy);
  if (Dot(ahead, hero->Object().Forward()) <= LessonKit::kInViewCosine) {
    m_isTurningToTheDummy = true;
  }
  if (!m_isTurningToTheDummy) return;
  const Quat facing = LookRotation(ahead);
  const Quat turned = RotateTowards(hero->Object().Rotation(), facing,
                                    kTurnDegreesPerSecond * AcGameTimer::Game().deltaTime());
  hero->Warp(hero->Position(), turned, false);
  if (Angle(turned, facing) < LessonKit::kEpsilon) m_isTurningToTheDummy = false;
}

// A start inside the reach has no way to go, and shows a full bar.
Routine AcBattleAttackTutorial::StateStartAttack(Ref<AcTutorialProgressBar> progress) {
  AcBattleHudParts::EnableStickInput();
  AcBattleHudParts::DisableDashInput();
  const Ref<AcBattleHeroControl> hero = Hero();
  progress->SetMaxParam("100");
  progress->SetParamFormat("{0:#}");
  progress->SetParam(0.0f, 0.0f);
  float maximum = Gap();
  while (!hero->Hero()->IsAttacking()) {
    co_await NextFrame();
    const float gap = std::max(Gap(), 0.0f);
    maximum = std::max(maximum, gap);
    const float walked = maximum > LessonKit::kEpsilon ? 1 - gap / maximum : 1;
    progress->SetParam(walked, std::clamp(walked * 100, 0.0f, 100.0f));
    FaceTheDummy();
    StepIntoSwing();
    KeepOutOfTheDummy();
    KeepTheDummyInReach();
    if (m_guideCacheStick) {
      m_guideCacheStick->SetIsShowGuide(!AcBattleHudParts::IsInputStick());
    }
  }
  progress->SetParam(1.0f, 100.0f);
  if (m_guideCacheStick) m_guideCacheStick->SetIsShowGuide(false);
}

Routine AcBattleAttackTutorial::StateWaitDestroy(Ref<AcTutorialProgressBar> progress) {
  AcBattleHudParts::DisableStickInput();
  progress->SetMaxParam("100");
  progress->SetParamFormat("{0}");
  progress->SetParam(0.0f, 0);
  while (m_enemyHero && m_enemyHero->Hero()->Hp() > 0) {
    const AcBattleHero& enemy = *m_enemyHero->Hero();
    const float rate = 1 - static_cast<float>(enemy.Hp()) / static_cast<float>(enemy.MaxHp());
    progress->SetParam(rate, static_cast<int>(rate * 100));
    co_await NextFrame();
  }
  if (m_enemyHero && m_enemyPosition) {
    const Ptr<structure::Player>& info = m_enemyHero->BattlePlayer()->PlayerInfoLink();
    const Ref<SceneObject> point = AcBattleController::GetRespawnPoint(kRed, info->groupIndex);
    if (point) m_enemyPosition->TargetPosition = point->Position();
  }
  progress->SetParam(1.0f, 100);
  AcBattleHudParts::EnableStickInput();
}

Routine AcBattleAttackTutorial::StateEnd() {
  Hero()->Warp(m_transPlayerPosition->Position(), m_transPlayerPosition->Rotation(), false);
  co_await NextFrame();
  Manager()->RemoveAllDummyPlayer();
}

Routine AcTutorialManager::PlayBattleAttackTutorial() {
  using enum TutorialWindowType;
  Ref<AcBattleAttackTutorial> lesson;
  co_await SetUpLesson(AcBattleAttackTutorial::kTemplateName, lesson);
  co_await ReadLessonWindow(Top, kAttackHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTACK_MESSAGE00"));
  if (UiImage* area = GetAttackAreaImage()) {
    lesson->SetUITweenerCache(LessonKit::StartBlink(*area, Ease::InOutCirc));
    lesson->SetUIAttackArea(area);
  }
  co_await ReadLessonWindow(Top, kAttackHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTACK_MESSAGE01"));
  co_await ReadLessonWindow(Top, kAttackHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTACK_MESSAGE02"));

  const Ref<AcTutorialGuide> guide = co_await ShowLessonGuide(&GetStickRect);
  lesson->SetGuideCacheStick(guide);
  const Ref<AcTutorialWindow> approach =
      co_await ShowTaskWindow(Top, kAttackHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTACK_MESSAGE03"));
  lesson->StopBlink();
  co_await lesson->StartAttack(approach->ProgressBar());
  co_await approach->CloseAsObservable();

  const Ref<AcTutorialWindow> beat =
      co_await ShowTaskWindow(Top, kAttackHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTACK_MESSAGE04"));
  co_await lesson->WaitDestroy(beat->ProgressBar());
  co_await beat->CloseAsObservable();
  guide->Close();
  co_await ReadLessonWindow(Top, kAttackHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTACK_MESSAGE05"));

  co_await ReadPictureWindow(
      "Tutorial/tutorial0001",
      SystemTextMaster::GetText(SystemTextMaster::SystemTextId::TX_TUTORIAL_TITLE_MOVE_AND_ATTACK),
      TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTACK_MESSAGE06"));
  co_await AcSceneManager::Instance()->PlayCloseTransitionWhiteAsObservable();
  co_await lesson->EndTutorial();
  Destroy(&lesson->Object());
}

}  // namespace varnex
