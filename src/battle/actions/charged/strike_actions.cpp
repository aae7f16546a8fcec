/*
 * Carries out the charged blows that strike those in the hero's area, and the one that then warps
 * to a victim. The plain blows differ in the effect they are built with, and send nothing
 * themselves: a device that runs them finds the targets on its own. The warping blow is decided by
 * the owner, which sends one message for each victim and later one for the warp. Between the two,
 * the chosen victim and the time since the strike are kept as state that AfterUpdate works off.
 */
#include "battle/actions/charged/strike_actions.h"

#include "battle/actions/action_geometry.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/skills/effects/skill_effects.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using battle::TARGET_TYPE;

bool StrikeAction::YieldsToPursuit() const { return Control().HeroId() == MASTER_HERO_ID::DQ00; }

void StrikeAction::Release(float, Vec3, Vec3 to) {
  // For the hero that yields, no attack is started here at all.
  if (!YieldsToPursuit()) RunAttack(to);
}

void StrikeAction::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  // The effects are the same for all victims, so they are built once, before the loop.
  const EffectList effects = MakeEffects({m_effect});
  for (AcBattleObject* target : GetAffectObjectsInSight()) {
    const AttackParam hit = MakeHit(*target, attribute | kStrikeAttributes,
                                    SkillPower(attackRate, attribute), effects, PointAhead(1));
    Deliver(target, hit);
    // Uses the power and attribute of the finished hit, so the record agrees with what was
    // delivered.
    Control().Attack().AddForceAttackInfo(target, static_cast<float>(hit.power), hit.attr);
  }
}

// The slot's second value is the charge time, its third goes into the effect, and its type chooses
// between large and middle damage. The fourth only concerns the range display.
AcHeroActionEndAttack::AcHeroActionEndAttack(const Parameter& slot)
    : StrikeAction(slot.param2,
                   {slot.skillType == AS_END_ATTACK_LARGE ? SKILL_LARGE_DAMAGE : SKILL_MID_DAMAGE,
                    0, slot.param3}),
      m_rangeForUi(slot.param4) {}

void AcHeroActionEndAttack::OnCharged() {
  if (!YieldsToPursuit()) ShowActionRangeByOverride(m_rangeForUi, -1, -1);
}

// Repeats the test of the base class instead of calling it, because the flag on the hero must stay
// untouched when no attack was started.
void AcHeroActionEndAttack::Release(float, Vec3, Vec3 to) {
  if (YieldsToPursuit()) return;
  RunAttack(to);
  Hero().SetIgnoreModifyCheckDistanceOnRise(true);
}

AcHeroActionEndAttackUpper::AcHeroActionEndAttackUpper(const Parameter& slot)
    : StrikeAction(slot.param2, {SKILL_UPPER_DAMAGE, 0, slot.param3, slot.param4}) {}

void AcHeroActionEndSkill::OnCharged() {
  ShowActionRangeByOverride(m_slot.param2, m_slot.param3, m_slot.param4);
}

void AcHeroActionEndSkill::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  const EffectList effects = MakeEffects({NextSlot()});
  for (AcBattleObject* target : GetAffectObjectsInSight()) {
    // The last point is the victim's own position, where StrikeAction gives a point ahead of the
    // hero.
    Deliver(target, MakeHit(*target, attribute | kStrikeAttributes,
                            SkillPower(attackRate, attribute), effects, target->Position()));
  }
}

void AcHeroActionEndAttackWarp::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  if (!IsLocal()) return;
  // Without this reset the time of an earlier warp would still count, and the new one would come
  // at once. Clearing the target drops a warp still pending when this strike finds nobody.
  m_elapsedTimeForWarp = 0;
  m_targetForWarp = nullptr;
  float nearest = kLargestFloat;
  for (const AcBattleObject* object : GetAffectObjectsInSight()) {
    // Everyone in sight is struck; only the warp is limited to the nearest. At distances 5, 3 and
    // 4, the second is kept. Of two equally near victims the later one wins.
    AcBattleObject* target =
        TrySendDamage(object->Type(), object->Id(), Forward() * m_force, attackRate, attribute);
    if (!target || target->Hp() < 0 || target->IsHide()) continue;
    const float distance = Distance(target->Position(), Hero().Position());
    if (distance > nearest) continue;
    nearest = distance;
    m_targetForWarp = target;
  }
}

void AcHeroActionEndAttackWarp::SendSkillForSync(Vec3 position, Vec3 to, float attackRate,
                                                 int attribute, int targetId,
                                                 TARGET_TYPE targetType) {
  // One message serves two purposes. Without a target it is a warp, with the place and the facing
  // in the two vectors; with a target it is a hit, and the second vector is the push.
  if (targetId == 0 && targetType == TARGET_TYPE::NONE) {
    WarpAndShowEffect(position, to);
  } else {
    TrySendDamage(targetType, targetId, to, attackRate, static_cast<ATK_ATTR>(attribute));
  }
}

AcBattleObject* AcHeroActionEndAttackWarp::TrySendDamage(TARGET_TYPE targetType, int targetId,
                                                         Vec3 push, float attackRate,
                                                         ATK_ATTR attribute) const {
  // Sent before the lookup, so the other devices hear of the hit even if the target is not found
  // here.
  SendSync(kZero, push, attackRate, attribute, targetId, targetType);
  AcBattleObject* target = Flow().GetTargetObject(targetType, targetId);
  if (!target) return nullptr;
  Deliver(target, MakeHit(*target, attribute | kStrikeAttributes, SkillPower(attackRate, attribute),
                          MakeEffects({{SKILL_MID_DAMAGE, 0, m_force}}), Hero().Position() + push));
  return target;
}

void AcHeroActionEndAttackWarp::AfterUpdate(float elapsedTime) {
  const AcBattleHero& hero = Hero();
  // A hero that dies during the delay loses its warp for good.
  if (hero.IsHpZero() || hero.IsDeading() || hero.IsDeadWaiting()) m_targetForWarp = nullptr;
  if (!m_targetForWarp) return;
  m_elapsedTimeForWarp += elapsedTime;
  // The target is cleared before the warp, so one strike warps at most once. With a delay of 0.3
  // and updates of 0.125, the third update triggers it.
  if (m_elapsedTimeForWarp >= m_warpDelay) WarpToTarget(*std::exchange(m_targetForWarp, nullptr));
}

void AcHeroActionEndAttackWarp::WarpToTarget(const AcBattleObject& target) const {
  // Points from the target to the hero on the level, so the hero arrives on the side it came from
  // and looks back along it at the target. Straight above or below the target there is no such
  // side, and the hero's back is used.
  Vec3 side = Normalize(WithY(Hero().Position() - target.Position(), 0));
  if (side == kZero) side = -Forward();
  const Vec3 place = FindPlaceBeside(target, side, Hero());
  WarpAndShowEffect(FindFooting(place, Hero()).value_or(place), -side);
}

void AcHeroActionEndAttackWarp::WarpAndShowEffect(Vec3 position, Vec3 direction) const {
  SendSync(position, direction);
  Control().Warp(position, LookRotation(direction), false);
  GlideCameraAfterTeleport(Control());
  AcEffectMaker::Mark(
      SkillEffects::SpawnUnder("fx_nt00_action_01", RootBone(), SkillEffects::Life::Pooled),
      Hero().Object());
}

}  // namespace varnex
