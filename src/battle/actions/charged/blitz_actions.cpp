/*
 * Turns the moments of a rush's release animation into hits on enemy heroes. Each variant picks
 * its victims, by plain sight or by an unobstructed line between centres, and chooses the effects
 * the hit carries. Most go through Ram, which works out the power from the hero's total attack and
 * this slot's ratio; the plain blitz uses SkillPower instead. The pulling variant follows each hit
 * with a second attack that drags the victim along.
 */
#include "battle/actions/charged/blitz_actions.h"

#include "battle/actions/action_geometry.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;

constexpr auto kAttackPotencies = EBuffDebuffPotencyType::Attack |
                                  EBuffDebuffPotencyType::SkillAttack |
                                  EBuffDebuffPotencyType::AttrAttack;
constexpr int kDragSlot = 1;
// A victim is dragged as far as the hero goes in this time.
constexpr float kDragSeconds = 0.5f;
constexpr float kShortestDrag = 0.1f;

// Works on its own copy of the list, so the caller's objects stay as they were.
BattleObjectList HeroesAmong(BattleObjectList objects) {
  std::erase_if(objects,
                [](const auto& object) { return object->Type() != battle::TARGET_TYPE::PLAYER; });
  return objects;
}

}  // namespace

BattleObjectList BlitzAction::GetReachedHeroes() const {
  BattleObjectList heroes = HeroesAmong(GetAffectObjects());
  std::erase_if(heroes, [this](const auto& target) {
    return FindObstacle(CenterOf(Hero()), CenterOf(*target)).has_value();
  });
  return heroes;
}

void BlitzAction::Ram(AcBattleObject& target, float attackRate, ATK_ATTR attribute,
                      const std::vector<Parameter>& effects) const {
  // The strike attributes are merged in before the power is worked out, so buffs that depend on
  // them are counted too.
  const ATK_ATTR attr = attribute | kStrikeAttributes;
  const float power = AcBattleUtility::CalcBuffDebuffParam(
      Control().HeroReal().TotalAttack() * attackRate * m_attackRatio, Hero().GetBuffDebuffList(),
      kAttackPotencies, attr);
  // With a total attack of 200, an attackRate of 0.5 and a ratio of 1.5, the power is 150 before
  // buffs. Debuffs can't bring it below 1.
  Deliver(&target,
          MakeHit(target, attr, std::max(ToInt(power), 1), MakeEffects(effects), PointAhead(1)));
}

BlitzAction::Parameter BlitzAction::KnockBack() const { return {SKILL_LARGE_DAMAGE, 0, m_force}; }

void AcHeroActionEndBlitzAttack::Release(float, Vec3 from, Vec3 to) {
  // Other devices first move their copy of the hero to where the owner let go, so that the rush
  // starts from the same place.
  if (!IsLocal()) Control().Warp(from, false);
  RunAttack(to);
}

void AcHeroActionEndBlitzAttack::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  for (AcBattleObject* target : HeroesAmong(GetAffectObjectsInSight())) {
    const int power = SkillPower(m_attackRatio * attackRate, attribute);
    Deliver(target, MakeHit(*target, attribute | kStrikeAttributes, power,
                            MakeEffects({KnockBack()}), PointAhead(1)));
  }
}

void AcHeroActionEndBlitzAttackPull::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  for (AcBattleObject* target : GetReachedHeroes()) {
    Ram(*target, attackRate, attribute, {KnockBack()});
    Drag(*target, attribute);
  }
}

void AcHeroActionEndBlitzAttackPull::Drag(AcBattleObject& target, ATK_ATTR attribute) const {
  // At a speed of 6 the victim is dragged 3 units. Below a speed of 0.2 the way is shorter than
  // kShortestDrag and no pull is sent, so a hero standing still drags nobody.
  const Vec3 offset = Hero().Velocity() * kDragSeconds;
  if (Length(offset) < kShortestDrag) return;
  AttackParam pull = MakeAttack(attribute | ATK_ATTR::HERO_ACTION,
                                MakeEffects({Skill()->GetSkillParam(kDragSlot)}));
  // The pull runs from a point ahead of the victim: for a victim at 10 and an offset of 3,
  // from_pos is 13 and to_pos is 10, which draws it in the hero's direction.
  pull.from_pos = target.Position() + offset;
  pull.to_pos = target.Position();
  Deliver(&target, pull);
}

void AcHeroActionEndBlitzAttackTransport::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  for (AcBattleObject* target : GetReachedHeroes()) {
    Ram(*target, attackRate, attribute, {{SKILL_PUSH_OVER_WRITE}, {SKILL_LARGE_DAMAGE}});
  }
}

void AcHeroActionEndBlitzAttackFinish::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  // Here the slot's param4 scales the sight range. The base also stores it as a range to display,
  // but this class overrides OnCharged to show nothing.
  for (AcBattleObject* target : HeroesAmong(GetAffectObjectsInSight(m_rangeScale))) {
    Ram(*target, attackRate, attribute, {KnockBack()});
  }
}

}  // namespace varnex
