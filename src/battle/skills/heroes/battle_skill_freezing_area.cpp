/*
 * Lays a trail of invisible trigger spheres behind a hero and freezes the enemies that stand in
 * them. SetUp must come first, and FreezeStart then begins a use. From there OnUpdate drives all
 * of it: it freezes again on a fixed tick, ages the spots and lays new ones until the time is up
 * or the owner is stopped. The spots report enemies back through EnterEnemy and ExitEnemy, which
 * keep one shared list however many spots overlap. Spots that run out go to a cache and are used
 * again.
 */
#include "battle/skills/heroes/battle_skill_freezing_area.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/presentation/effects/particle_utilities.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/fields/battle_skill_field_base.h"
#include "battle/stage/attach_position.h"
#include "core/layer_id.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex {
namespace {

using SkillEffects::Life;

constexpr float kFreezingInterval = 1.0f / 6;
constexpr float kStopMoveEffectTime = 3.5f;
// Compared with a squared length, so a hero counts as standing below a speed of about 0.71.
constexpr float kMovingSpeedSquared = 0.5f;
constexpr float kReachAboveHead = 0.2f;
constexpr float kRayLift = 0.1f;
// The ray starts 0.1 above the point, so it finds ground down to 50 below it.
constexpr float kGroundReach = 50.1f;
constexpr double kSoundFadeSeconds = 0.5;

// Gives the point itself back if the ray meets no ground, so callers have a place in either case.
Vec3 GroundBelow(Vec3 point) {
  const auto ground = Physics::Raycast(point + kUp * kRayLift, kDown, kGroundReach,
                                       AcBattleController::GroundMask());
  return ground ? ground->point : point;
}

// Such a hero is refused by CanFreeze, but one that is already in the list is hit again by
// FreezeAgain even while its freeze lasts.
bool IsEndingTimeStop(const AcBattleHeroControl& hero) {
  return hero.HeroId() == MASTER_HERO_ID::HM00 && hero.Hero()->IsSpecialAttackEnding();
}

}  // namespace

// One spot.
class AcBattleSkillFreezingArea::HitCheckFreezingArea final
    : public AcBattleSkillFieldBase<AcBattleHeroControl, bool> {
 public:
  void SetUp(AcBattleSkillFreezingArea& parent) { m_parentClass = parent; }

 private:
  bool IsValidTarget(AcBattleHeroControl& hero) override {
    return m_parentClass && m_parentClass->CanFreeze(hero);
  }
  void OnObjectEnter(ObjectWrapper& entry) override {
    m_parentClass->EnterEnemy(*entry.TargetObject);
  }
  void OnObjectExit(ObjectWrapper& entry) override {
    // The spot hangs under m_goPlace and not under the skill's own object, so the skill may be
    // gone by now.
    if (m_parentClass) m_parentClass->ExitEnemy(entry.TargetObject);
  }

  Ref<AcBattleSkillFreezingArea> m_parentClass;
};

void AcBattleSkillFreezingArea::SetUp(const Ref<AcBattleHeroControl>& hero,
                                      const Ptr<AcSkillParamGrowth>& skill, float skillTime,
                                      float setRate, float lifeTime, float freezingTime) {
  // Checked before anything is stored or created, so a refused skill leaves no objects behind.
  if (skill->SkillParamLink()->area_shape != MASTER_HERO_ID::AREA_CIRCLE) {
    throw std::invalid_argument("Invalid area type.");
  }
  m_owner = hero;
  m_radius = skill->AreaRange();
  m_skillTime = skillTime;
  m_freezingAreaSetRate = setRate;
  m_freezingAreaLifeTime = lifeTime;
  // A sibling of this object, not a child: children would be carried along with the skill and the
  // trail would not stay where it was laid.
  m_goPlace = SceneObject::Create("FreezingArea", Object().Parent());
  AcEffectMaker::Mark(m_goPlace, hero->Object());
  // The attack is built once and shared by all hits. Freeze fills in the hit position before it
  // sends it.
  m_hit = AcBattleUtility::CreateSelfAttack(*hero->Hero());
  m_hit.attr = battle::ATK_ATTR::SKILL;
  m_hit.AddParam(MASTER_CARD_ID::SKILL_FREEZE, freezingTime);
  m_hit.AddParam(skill->GetSkillParam(1));
  m_hit.SetSkillRecordId(skill->RecordId());
  hero->AddCompanion(*this);
}

void AcBattleSkillFreezingArea::OnDestroy() {
  // SkillEnd has already stopped the sound if the skill is not running.
  if (m_enable) AcAudioManager::StopSeById(m_skillSeId);
  Destroy(m_goPlace);
}

void AcBattleSkillFreezingArea::FreezeStart() {
  if (!m_owner) return;
  // A use can begin while the last one still runs. The old sound must stop here, because its id is
  // overwritten below and could not be reached afterwards.
  if (std::exchange(m_enable, true)) AcAudioManager::StopSeById(m_skillSeId);
  m_skillTimer = m_lastEffectTime = 0;
  // Starts full, so the first update lays a spot at once. With a rate of 0.5 and a frame of 0.02
  // the timer reaches 0.52, a spot falls, and 0.02 is carried over.
  m_skillSetTimer = m_freezingAreaSetRate;
  m_freezingTicks = TickClock(kFreezingInterval);
  StopFreezingEffect();
  m_freezingEffect = SpawnTrailEffect("fx_ib00_special_01", Object().Position());
  if (m_freezingEffect) {
    auto& attach = m_freezingEffect->GetOrAddComponent<AcAttachPosition>();
    attach.AttachTransform = Object();
    attach.FollowParam->isFloorTracking = true;
  }
  m_skillSeId =
      AcAudioManager::PlaySe3D("se_ib00_sp01", Object().Position(), 0, 0, true, false, &Object());
}

void AcBattleSkillFreezingArea::OnUpdate() {
  if (!m_owner) return;
  // The ticks go on while time is frozen.
  if (m_freezingTicks.Advance(AcGameTimer::Game().unscaledDeltaTime()) > 0) FreezeAgain();
  // Asked in each update, also when no use is running; SkillEnd returns at once in that case.
  if (!AcBattleUtility::IsBattleRunning() || m_owner->IsDead() || m_owner->IsDavazoroStun())
    SkillEnd();
  const float seconds = AcGameTimer::Game().deltaTime();
  // Stands outside the check of m_enable so that spots still run out after the skill has ended. It
  // comes before LayTrail, so a spot that expires now can be reused in this frame and a new one
  // does not lose this frame's time.
  AgeSpots(seconds);
  if (m_enable) LayTrail(seconds);
}

// The height test keeps out enemies far below the skill, while those above it pass. It measures
// from this object's present position, not from the spot. With a body height of 1.5 an enemy is in
// reach while its feet are at most 1.7 lower.
bool AcBattleSkillFreezingArea::CanFreeze(const AcBattleHeroControl& hero) const {
  const AcBattleHero& body = *hero.Hero();
  if (!m_owner || hero.IsDead() || body.IsMuteki(true) || IsEndingTimeStop(hero)) return false;
  return body.GroupId() != m_owner->Hero()->GroupId() &&
         Object().Position().y - body.Position().y <= body.Height() + kReachAboveHead;
}

// Overlapping spots report the same enemy several times. Only the first report adds it and freezes
// it; the rest is left to FreezeAgain.
void AcBattleSkillFreezingArea::EnterEnemy(AcBattleHeroControl& enemy) {
  if (std::ranges::count(m_enteringFreezingEnemy, &enemy) > 0) return;
  m_enteringFreezingEnemy.emplace_back(enemy);
  Freeze(enemy);
}

// An enemy stays listed while another active spot holds it. The spot that is being left must have
// let go of it already, or it would be found here itself.
void AcBattleSkillFreezingArea::ExitEnemy(const AcBattleHeroControl* enemy) {
  for (const FreezingArea& spot : m_activeFreezingArea) {
    if (spot.hitCheckFreezingArea && spot.hitCheckFreezingArea->Contain(enemy)) return;
  }
  std::erase(m_enteringFreezingEnemy, enemy);
}

void AcBattleSkillFreezingArea::FreezeAgain() {
  for (const AcBattleHeroControl* enemy : m_enteringFreezingEnemy) {
    // An enemy that is still frozen is passed over until its freeze runs out. The reference is
    // tested because a listed hero can disappear without an exit.
    if (enemy && (!enemy->Hero()->IsFreezeTimeBuff() || IsEndingTimeStop(*enemy))) Freeze(*enemy);
  }
}

void AcBattleSkillFreezingArea::Freeze(const AcBattleHeroControl& enemy) {
  m_hit.hit_pos = enemy.Hero()->GetHitPosition();
  AcBattleController::NotifyAttack(m_owner, enemy.Hero(), m_hit);
}

void AcBattleSkillFreezingArea::AgeSpots(float seconds) {
  for (FreezingArea& spot : m_activeFreezingArea) {
    spot.freezingAreaLifeTimer -= seconds;
    if (spot.freezingAreaLifeTimer > 0) continue;
    // Spots are taken out of the active list only after the loop, since an exit caused by this
    // call would make ExitEnemy walk that same list.
    spot.hitCheckFreezingArea->Object().SetActive(false);
    m_cacheFreezingArea.push_back(spot.hitCheckFreezingArea);
  }
  std::erase_if(m_activeFreezingArea,
                [](const FreezingArea& spot) { return spot.freezingAreaLifeTimer <= 0; });
}

void AcBattleSkillFreezingArea::LayTrail(float seconds) {
  m_skillTimer += seconds;
  m_skillSetTimer += seconds;
  if (m_skillSetTimer >= m_freezingAreaSetRate) {
    // Subtracts the rate instead of clearing the timer, so the spacing does not drift with the
    // frame time. One call lays at most one spot; what a long frame leaves over is made up in the
    // next ones.
    m_skillSetTimer -= m_freezingAreaSetRate;
    CreateFreezingArea(GroundBelow(Object().Position()));
  }
  if (m_skillTimer >= m_skillTime) SkillEnd();

  // While the hero moves, m_lastEffectTime keeps up with the skill's timer. If it stops at 2
  // seconds, the first mark appears just after 5.5 and the next about 3.5 seconds later.
  const bool stands = SqrLength(m_owner->Hero()->Speed()) < kMovingSpeedSquared;
  if (stands && m_skillTimer <= m_lastEffectTime + kStopMoveEffectTime) return;
  if (stands) ShowStopMoveEffect(Object().Position());
  m_lastEffectTime = m_skillTimer;
}

void AcBattleSkillFreezingArea::CreateFreezingArea(Vec3 position) {
  HitCheckFreezingArea& spot = TakeSpot();
  // Moved before it is switched on, or a reused spot would wake up where it last lay.
  spot.Object().SetPosition(position);
  spot.Object().SetActive(true);
  m_activeFreezingArea.push_back({spot, m_freezingAreaLifeTime});
}

// Takes an idle spot if there is one and builds a new one otherwise, so the number of objects
// grows no further than the most spots that were down at once.
AcBattleSkillFreezingArea::HitCheckFreezingArea& AcBattleSkillFreezingArea::TakeSpot() {
  if (!m_cacheFreezingArea.empty()) {
    HitCheckFreezingArea& idle = *m_cacheFreezingArea.back();
    m_cacheFreezingArea.pop_back();
    return idle;
  }
  SceneObject& object = SceneObject::Create("freezingArea", m_goPlace);
  object.SetLayer(LayerId::BattleArea);
  object.SetTag("BattleArea/BuffDebuffArea");
  auto& sphere = object.AddComponent<SphereCollider>();
  sphere.SetTrigger(true);
  sphere.SetRadius(m_radius);
  auto& spot = object.AddComponent<HitCheckFreezingArea>();
  spot.SetUp(*this);
  return spot;
}

// The spots that are down live out their time.
void AcBattleSkillFreezingArea::SkillEnd() {
  // Lets the end effects and the fading of the sound happen once per use, however often this is
  // called.
  if (!std::exchange(m_enable, false)) return;
  StopFreezingEffect();
  if (const SceneObject* spine =
          m_owner->Hero()->HeroAnimation()->FindTransform("Character1_Spine")) {
    AcEffectMaker::MarkAs(SkillEffects::SpawnAt("fx_ib00_special_09", spine->Position(),
                                                spine->Rotation(), Life::Pooled, kOne, &Object()),
                          Object());
  }
  ShowStopMoveEffect(Object().Position());
  AcAudioManager::StopSeById(m_skillSeId, kSoundFadeSeconds);
}

// The particles pause for a frame, or they would draw a trail along the jump.
void AcBattleSkillFreezingArea::OnOwnerWarp(Vec3 oldPosition) {
  if (!m_enable) return;
  // A stunned owner gets no restart, as OnUpdate ends the skill for it anyway.
  if (!m_owner->IsDavazoroStun()) {
    ForEachTrailSystem(&ParticleSystem::Pause);
    StartRoutine(ReStartFreezingEffect());
  }
  // Marks the ground where the hero left. The routine marks the place of arrival one frame later.
  ShowStopMoveEffect(oldPosition);
}

Routine AcBattleSkillFreezingArea::ReStartFreezingEffect() {
  co_await NextFrame();
  ShowStopMoveEffect(Object().Position());
  // The skill may have ended during the wait. m_freezingEffect is empty then, and this does
  // nothing.
  ForEachTrailSystem(&ParticleSystem::Play);
}

SceneObject* AcBattleSkillFreezingArea::SpawnTrailEffect(const std::string& name,
                                                         Vec3 position) const {
  SceneObject* effect =
      SkillEffects::SpawnAt(name, position, Object().Rotation(), Life::Pooled, kOne, m_goPlace);
  // The effect can be null, and one without this component keeps its own times.
  if (const auto* life = effect ? effect->GetComponent<AcBattleFxParticleLifeTime>() : nullptr) {
    life->SetParticleLife(m_skillTime, m_freezingAreaLifeTime);
  }
  return effect;
}

void AcBattleSkillFreezingArea::ShowStopMoveEffect(Vec3 position) const {
  SpawnTrailEffect("fx_ib00_special_06", GroundBelow(position));
}

void AcBattleSkillFreezingArea::ForEachTrailSystem(void (ParticleSystem::*operation)(bool)) const {
  if (!m_freezingEffect) return;
  for (auto* system : m_freezingEffect->GetComponentsInChildren<ParticleSystem>()) {
    (system->*operation)(false);
  }
}

// Stops the particle systems and lets go of the effect without destroying it. Calling it with no
// effect is harmless.
void AcBattleSkillFreezingArea::StopFreezingEffect() {
  ForEachTrailSystem(&ParticleSystem::Stop);
  m_freezingEffect = nullptr;
}

}  // namespace varnex
