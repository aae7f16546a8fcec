/*
 * Runs a turret frame by frame: it turns the axis toward the current target, keeps an optional
 * magazine of visible bullets stocked, and attacks. Two clocks advance together while there is a
 * target: one spawns shots for show, the other sends the stored attack straight to the target.
 * Reload fills m_MagazineList by way of timed charges, and Shoot takes bullets from its front. The
 * target, the interval and the attack come from outside through the setters.
 */
#include "battle/skills/range/battle_skill_turret_control.h"

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "battle/presentation/battle_fx_move_to_target.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/presentation/effect_utility.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/range/battle_skill_range.h"
#include "core/math/math_ex.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using SkillEffects::Life;

// Radians a frame.
constexpr float kTurnStep = 5 * kDegToRad;
// Magazine bullets swing round five times as fast as the axis: a 90 degree turn takes them about 4
// frames, the axis about 18.
constexpr float kMagazineTurnStep = 25 * kDegToRad;
// A shot leaves this long before its damage lands.
constexpr float kShotLead = 0.05f;
constexpr float kBulletSpeed = 100;
constexpr int kLargeMagazineQuality = 3;
constexpr int kSmallMagazine = 3;
constexpr int kLargeMagazine = 7;

// The height difference is dropped, so a target above or below does not tilt the part.
void TurnToward(SceneObject* part, Vec3 point, float maxRadians) {
  if (!part) return;
  const Vec3 direction = WithY(point - part->Position(), 0);
  part->SetRotation(LookRotation(RotateTowards(part->Forward(), direction, maxRadians, 0)));
}

}  // namespace

void AcBattleSkillTurretControl::Describe(Schema<AcBattleSkillTurretControl>& schema) {
  schema.VARNEX_FIELD(m_trRotAxis).Required();
  schema.VARNEX_FIELD(m_trMuzzle).Required();
  schema.VARNEX_FIELD(bulletPrefabName);
  schema.VARNEX_FIELD(chargePrefabName);
  schema.VARNEX_FIELD(magazineBulletPrefabName);
  schema.VARNEX_FIELD(reloadTime);
  schema.VARNEX_FIELD(firingPrefabName);
  schema.VARNEX_FIELD(firingSoundName);
  schema.VARNEX_FIELD(attackEffectList);
  schema.VARNEX_FIELD(magazineRange);
}
VARNEX_COMPONENT(AcBattleSkillTurretControl);

// The bundle figures derive from the interval, so both are set together here.
void AcBattleSkillTurretControl::SetAttackInterval(float seconds) {
  attackInterval = seconds;
  CalcAttackParamInterval();
}

// A fast turret bundles several hits into one record.
void AcBattleSkillTurretControl::CalcAttackParamInterval() {
  // The test above zero keeps the division from a zero interval. At 0.04 s the quotient is 1.25,
  // so 1 + 1 = 2 hits go into one record, sent every 0.08 s.
  const bool isTooFast = attackInterval > 0 && attackInterval < attackParamRateMin;
  attackParamCnt = isTooFast ? ToInt(attackParamRateMin / attackInterval) + 1 : 1;
  attackParamAttackInterval = static_cast<float>(attackParamCnt) * attackInterval;
}

// Takes bullets without a check against magazineMax; while there are more than that, Reload starts
// no charge.
void AcBattleSkillTurretControl::AddMagazineBurret(const std::vector<Ref<SceneObject>>& bullets) {
  m_MagazineList.insert(m_MagazineList.end(), bullets.begin(), bullets.end());
}

void AcBattleSkillTurretControl::OnStart() {
  m_UseMazzle = Object().Name().find("fx_re00_special_01") == std::string::npos;
  m_UseMagazine = !magazineBulletPrefabName.empty();
  magazineMax =
      AcConfigParam::IsEnableQualityLevel(kLargeMagazineQuality) ? kLargeMagazine : kSmallMagazine;
}

void AcBattleSkillTurretControl::OnUpdate() {
  for (SceneObject* effect : attackEffectList) {
    if (effect) effect->SetActive(m_target);
  }
  // Counts updates, not seconds. Until it runs out the turret neither turns, reloads nor attacks,
  // though its attack effects already follow the target.
  if (m_prepareFrame > 0) {
    m_prepareFrame -= 1;
    return;
  }
  const float seconds = AcGameTimer::Game().deltaTime();
  Aim();
  if (m_UseMagazine) Reload(seconds);
  // Zeroing both clocks gives a new target a full interval before its first damage. Reload has
  // already run, so the magazine fills between targets too.
  if (!m_target) {
    m_attackIntervalWork = 0;
    m_attackParamAttackIntervalWork = 0;
    return;
  }
  m_attackIntervalWork += seconds;
  m_attackParamAttackIntervalWork += seconds;
  // At an interval of 0.5 s the first shot leaves at 0.45 s and sets the clock to -0.05, so the
  // next follows 0.5 s later. Subtracting rather than zeroing keeps the overshoot of a long frame.
  if (m_attackIntervalWork >= attackInterval - kShotLead) {
    m_attackIntervalWork -= attackInterval;
    Shoot();
  }
  if (m_attackParamAttackIntervalWork >= attackParamAttackInterval) {
    m_attackParamAttackIntervalWork = 0;
    QueueDamage();
  }
}

void AcBattleSkillTurretControl::Aim() {
  if (!m_target) {
    // A point straight ahead keeps the heading, and eases any tilt back to level.
    return TurnToward(m_trRotAxis, m_trRotAxis->Position() + m_trRotAxis->Forward(), kTurnStep);
  }
  const Vec3 point = m_target->Position();
  TurnToward(m_trRotAxis, point, kTurnStep);
  for (SceneObject* bullet : m_MagazineList) TurnToward(bullet, point, kMagazineTurnStep);
  for (const ChargeStruct& charge : m_ChargeMagazineList) {
    TurnToward(charge._gameObject, point, kMagazineTurnStep);
  }
}

void AcBattleSkillTurretControl::Reload(float seconds) {
  m_reloadIntervalWork += seconds;
  // Bullets destroyed elsewhere leave null references; dropping them before the count lets their
  // slots charge again.
  std::erase(m_MagazineList, nullptr);
  const auto filled = std::ssize(m_MagazineList) + std::ssize(m_ChargeMagazineList);
  // Pending charges hold their slots: with room for 7, 4 loaded and 1 charging, 2 more begin.
  for (auto slot = filled; slot < magazineMax; ++slot) StartCharge();
  LoadFinishedCharges();
  if (std::ssize(m_MagazineList) == magazineMax) m_reloadIntervalWork = 0;
}

void AcBattleSkillTurretControl::StartCharge() {
  SceneObject* charge = Made(SkillEffects::SpawnUnder(chargePrefabName, Object()));
  if (!charge) return;
  // Centres the box on the turret sideways and lifts its floor to 1. The default range gives x
  // from -5 to 5, y from 1 to 2.5 and z from -2 to 2.
  const Vec3 corner = WithY(magazineRange / -2.0f, 1);
  charge->SetLocalPosition(RandomEx::Range(corner, corner + magazineRange));
  charge->SetLocalRotation(m_trRotAxis->LocalRotation());
  m_ChargeMagazineList.push_back({m_reloadIntervalWork + reloadTime, charge});
}

// The latest slots load first, so of charges that finish together the last begun fires first.
void AcBattleSkillTurretControl::LoadFinishedCharges() {
  for (auto slot = std::ssize(m_ChargeMagazineList) - 1; slot >= 0; --slot) {
    // A copy, since the erase below would leave a reference pointing at another slot or past the
    // end.
    const ChargeStruct charge = m_ChargeMagazineList[slot];
    if (charge._gameObject && charge._timing > m_reloadIntervalWork) continue;
    m_ChargeMagazineList.erase(m_ChargeMagazineList.begin() + slot);
    // A charge whose object is gone yields no bullet; its slot is free again at the next Reload.
    if (!charge._gameObject) continue;
    m_MagazineList.emplace_back(Made(SkillEffects::SpawnLike(
        magazineBulletPrefabName, *charge._gameObject, &Object(), Life::Kept)));
    // Put out, not destroyed: finished charges and spent bullets stay with the turret as
    // inactive children, and go when it goes.
    charge._gameObject->SetActive(false);
  }
}

void AcBattleSkillTurretControl::Shoot() {
  const SceneObject* origin = m_trMuzzle;
  if (m_UseMagazine) {
    // An empty magazine skips the shot, while damage goes on by its own clock.
    if (m_MagazineList.empty()) return;
    SceneObject* spent = m_MagazineList.front();
    m_MagazineList.erase(m_MagazineList.begin());
    if (spent && !m_UseMazzle) origin = spent;
    if (spent) spent->SetActive(false);
  }
  Made(SkillEffects::SpawnLike(firingPrefabName, *origin, nullptr, Life::Pooled));
  AcAudioManager::PlaySe3D(firingSoundName, m_trMuzzle->Position());
  const SceneObject* bullet =
      Made(SkillEffects::SpawnLike(bulletPrefabName, *origin, nullptr, Life::Pooled));
  if (auto* mover = bullet ? bullet->GetComponent<AcBattleFxMoveToTarget>() : nullptr) {
    mover->Speed = kBulletSpeed;
    mover->FallbackSpeed = kForward * kBulletSpeed;
    mover->IsParticleSystemEmitOffWhenArrival = true;
    mover->SetTarget(m_target.Get());
  }
}

void AcBattleSkillTurretControl::QueueDamage() {
  m_attackParam.hit_pos = m_target->GetHitPosition();
  m_attackParam.from_pos = Object().Position();
  m_attackParam.to_pos = m_target->Position();
  m_attackParam.repeatedHitCnt = attackParamCnt;
  m_attackParam.repeatedHitRate = attackInterval;
  // Worked out afresh for each record, after the hit count and positions are in place. Without a
  // link or its hero, the power set earlier stands.
  if (m_skillRangeLink && m_skillRangeLink->HeroControl()) {
    m_attackParam.power = m_skillRangeLink->CalcTurretAttackPower(m_attackParam);
  }
  m_target->SendAttack(m_attackParam);
}

SceneObject* AcBattleSkillTurretControl::Made(SceneObject* effect) const {
  AcBattleUtility::AdaptTeamColor(effect, m_groupId);
  AcEffectMaker::MarkAs(effect, Object());
  return effect;
}

}  // namespace varnex
