/*
 * Turns a charged action into a missile, a bomb or a skill object. Release looks after the hero,
 * while SendSkillInternal, on the local device only, works out the positions, calls
 * SendSkillForSync directly and passes the same values to SendSync. SendSkillForSync then builds
 * the object and counts the action. Power, range and effects are worked out at that point from the
 * skill and the slot, so a change to them has to give the same result on each device.
 */
#include "battle/actions/thrown/throwing_actions.h"

#include "battle/actions/action_geometry.h"
#include "battle/actions/thrown/detonatable_objects.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/skills/range/battle_skill_range.h"
#include "engine/base/log.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using namespace MASTER_HERO_ID;
using battle::ATK_ATTR;

constexpr float kMissileDelay = 0.1f;
constexpr float kBombDelay = 2.0f / 3;
constexpr const char* kCarriedWeapons[] = {"weapon1_assaultrifle1", "weapon2_shotgun1",
                                           "weapon3_bazooka"};

bool CarriesWeapons(int heroId) { return heroId == NH00 || heroId == NH01 || heroId == NH02; }

}  // namespace

void AcHeroActionEndThrowingAttack::StartInternal() {
  AimedAction::StartInternal();
  if (!CarriesWeapons(Control().HeroId())) return;
  // Scaling to zero hides the carried weapons during the throw. A model that lacks one of them is
  // simply passed over.
  for (const char* name : kCarriedWeapons) {
    if (SceneObject* weapon = FindBone(name)) weapon->SetLocalScale(kZero);
  }
}

void AcHeroActionEndThrowingAttack::Release(float, Vec3, Vec3) { Hero().HeroActionAfter(); }

void AcHeroActionEndThrowingAttack::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  if (!IsLocal()) return;
  const SceneObject* hand = FindBone("weapon1");
  // A model without that bone throws from the hero's center.
  const Vec3 start = hand ? hand->Position() : CenterOf(Hero());
  const Vec3 end = PointAhead(AimedDistance());
  SendSkillForSync(start, end, attackRate, static_cast<int>(attribute), 0, {});
  SendSync(start, end, attackRate, attribute);
}

void AcHeroActionEndThrowingAttack::SendSkillForSync(Vec3 position, Vec3 to, float, int attribute,
                                                     int, battle::TARGET_TYPE) {
  const int heroId = Control().HeroId();
  // This return comes before CountHeroAction, so a hero with nothing to throw does not use up a
  // count.
  if (heroId != FG00 && !CarriesWeapons(heroId)) {
    LogWarning("Hero {} has nothing to throw.", heroId);
    return;
  }
  const bool isGrenade = heroId == FG00;
  const auto attr = static_cast<ATK_ATTR>(attribute);
  // The rate is fixed at 1, so the attack rate that was sent has no influence on a missile.
  const Blast blast{.power = SkillPower(1, attr),
                    .attribute = attr,
                    .range = Skill()->AreaRange(),
                    .delay = kMissileDelay,
                    .effects = isGrenade ? MakeEffects({{SKILL_LARGE_DAMAGE, 0, m_force}})
                                         : MakeEffects({{SKILL_DAMAGE, 0, m_force},
                                                        Skill()->GetSkillParam(1),
                                                        Skill()->GetSkillParam(2)}),
                    .fxName = isGrenade ? "fx_fg00_action_01" : "fx_nh00_action_01"};
  AcHeroActionMissileObject::Create(isGrenade ? "fx_fg00_action_02" : "fx_nh00_action_02", position,
                                    to, Control(), blast);
  CountHeroAction();
}

void SetupAction::Release(float, Vec3, Vec3 to) {
  SetHeroDirection(to);
  Hero().HeroActionAfter();
}

void SetupAction::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  if (!IsLocal()) return;
  SendSkillForSync(CenterOf(Hero()), Forward(), attackRate, static_cast<int>(attribute), 0, {});
  SendSync(CenterOf(Hero()), Forward(), attackRate, attribute);
}

void SetupAction::SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int,
                                   battle::TARGET_TYPE) {
  CreateObject(position, to, attackRate, static_cast<ATK_ATTR>(attribute));
  CountHeroAction();
}

void AcHeroActionEndSetupChainsaw::CreateObject(Vec3 position, Vec3 direction, float attackRate,
                                                ATK_ATTR attribute) {
  // The sent attribute only goes into the power. The blast itself carries DAMAGE_RISING, to which
  // SendDamage adds the flags for a hero action and a skill.
  const Blast blast{.power = SkillPower(attackRate, attribute),
                    .attribute = ATK_ATTR::DAMAGE_RISING,
                    .range = m_range,
                    .delay = kBombDelay,
                    .effects = MakeEffects({LaunchEffect(m_force)}),
                    .fxName = "fx_cg00_passive_02"};
  // Create wants a point to look at, so the facing is added to the position: from (4, 0, 2) with a
  // facing of (0, 0, 1), the bomb looks at (4, 0, 3).
  AcHeroActionBombObject::Create("fx_cg00_passive_03", position, position + direction, Control(),
                                 m_time, blast);
}

void AcHeroActionEndSetupObject::CreateObject(Vec3, Vec3, float attackRate, ATK_ATTR attribute) {
  // Other devices stop here, or each would place an object of its own beside the one that reaches
  // them. SendSkillForSync still counts the action there.
  if (!IsLocal()) return;
  // Only a mount type in the next slot can be placed. With another type the error is logged and
  // nothing appears, though the action still counts.
  if (!AcBattleUtility::IsMountType(NextSlot().skillType)) {
    LogError("「アクション_設置_汎用」には設置型効果タイプが必要です。");
    return;
  }
  // The list may be empty but not null, because the power calculation dereferences it. That is
  // also why the power is filled in after the attack has been made.
  AttackParam attack = MakeAttack(ATK_ATTR::NONE, MakePtr<std::vector<float>>());
  attack.power =
      AcBattleUtility::CalcSkillPower(Control().BattlePlayer(), Skill()->SkillParamLink(), Skill(),
                                      attackRate, *attack.param, attribute);
  AcBattleSkillRange::Create("HeroActionObject")
      .Setup(&Control(), attack, Skill(), NextSlot(), Control().ObjectIds().GetSkillRangeObjectId(),
             0, nullptr);
}

}  // namespace varnex
