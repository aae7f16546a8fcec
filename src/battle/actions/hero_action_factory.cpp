// Which action each action id builds.
#include "battle/actions/channelled/gatling_action.h"
#include "battle/actions/channelled/pulse_actions.h"
#include "battle/actions/channelled/work_actions.h"
#include "battle/actions/charged/blitz_actions.h"
#include "battle/actions/charged/leap_actions.h"
#include "battle/actions/charged/pull_actions.h"
#include "battle/actions/charged/range_actions.h"
#include "battle/actions/charged/strike_actions.h"
#include "battle/actions/charged/support_actions.h"
#include "battle/actions/charged/wire_gear_action.h"
#include "battle/actions/hero_action_continue_damage_and_heal.h"
#include "battle/actions/hero_action_eagle_control.h"
#include "battle/actions/hero_action_growth_range_buff_debuff_area.h"
#include "battle/actions/hero_action_teleport_attack_pursue.h"
#include "battle/actions/hero_action_trunk_control.h"
#include "battle/actions/thrown/throwing_actions.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/players/stats/battle_hero_real.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

// A constructor has no address to store, so this wraps each action class in a plain function, and
// all of these share one signature that the table can hold.
template <class Action>
Ptr<AcHeroAction> Make(const AcHeroAction::Parameter& slot) {
  return MakePtr<Action>(slot);
}

// One row of the table: a skill type and the function that builds its action.
struct ActionKind {
  int id;
  Ptr<AcHeroAction> (*make)(const AcHeroAction::Parameter&);
};

// Create searches this from the front, so the order of the rows is free, but a second row with the
// same id would never be reached. Two ids may share a class, as AS_END_ATTACK and
// AS_END_ATTACK_LARGE do. A new action has to be listed here, or Create passes over its slots.
constexpr ActionKind kActionKinds[] = {
    {AS_CONTINUE_HEAL, Make<AcHeroActionContinueHeal>},
    {AS_CONTINUE_GUARD, Make<AcHeroActionContinueGuard>},
    {AS_END_BLITZ_ATTACK, Make<AcHeroActionEndBlitzAttack>},
    {AS_END_ATTACK, Make<AcHeroActionEndAttack>},
    {AS_END_RESPAWN, Make<AcHeroActionEndRespawn>},
    {AS_END_SET_TIMER_UPPER_DAMAGE, Make<AcHeroActionEndSetupChainsaw>},
    {AS_END_THROW_ATTACK, Make<AcHeroActionEndThrowingAttack>},
    {AS_END_ATTACK_WARP, Make<AcHeroActionEndAttackWarp>},
    {AS_CONTINUE_LAND_EXPANSION, Make<AcHeroActionContinueLandExpansion>},
    {AS_CONTINUE_DAMAGE_AND_HEAL, Make<AcHeroActionContinueDamageAndHeal>},
    {AS_CONTINUE_SILENT, Make<AcHeroActionContinueSilent>},
    {AS_END_BUFF_NEXT_ONCE, Make<AcHeroActionEndBuffNextOnce>},
    {AS_END_ATTACK_PULL, Make<AcHeroActionEndAttackPull>},
    {AS_END_THROW_UPPER_DAMAGE, Make<AcHeroActionEndRangeUpperAttack>},
    {AS_END_HEAL, Make<AcHeroActionEndHeal>},
    {AS_END_REMOVE_BUFF_DEBUFF, Make<AcHeroActionEndRemoveBuffDebuff>},
    {AS_END_SET_COMMON, Make<AcHeroActionEndSetupObject>},
    {AS_END_SKILL_COMMON, Make<AcHeroActionEndSkill>},
    {AS_END_ATTACK_INVERSE_PULL, Make<AcHeroActionEndAttackInversePull>},
    {AS_END_MOVE_ATTACK, Make<AcHeroActionEndMoveAttack>},
    {AS_END_JUMP_ATTACK, Make<AcHeroActionEndJumpingAttack>},
    {AS_END_BLITZ_ATTACK_PULL, Make<AcHeroActionEndBlitzAttackPull>},
    {AS_END_BLITZ_ATTACK_FINISH, Make<AcHeroActionEndBlitzAttackFinish>},
    {AS_CONTINUE_GATLINGGUN, Make<AcHeroActionContinueGatlingGun>},
    {AS_END_BLITZ_ATTACK_TRANSPORT, Make<AcHeroActionEndBlitzAttackTransport>},
    {AS_EAGLE_CONTROL, Make<AcHeroActionEagleControl>},
    {AS_CONTINUE_BUFF, Make<AcHeroActionContinueBuff>},
    {AS_TELEPORT_ATTACK_PURSUE, Make<AcHeroActionTeleportAttackPursue>},
    {AS_END_ATTACK_LARGE, Make<AcHeroActionEndAttack>},
    {AS_GROWTH_RANGE_BUFF_DEBUFF_AREA, Make<AcHeroActionGrowthRangeBuffDebuffArea>},
    {AS_CONTINUE_SKILLPOW_HEAL, Make<AcHeroActionContinueSkillPowAndHeal>},
    {AS_END_MOVE, Make<AcHeroActionEndMove>},
    {AS_WIRE_GEAR, Make<AcHeroActionWireGear>},
    {AS_END_ATTACK_UPPER_DAMAGE, Make<AcHeroActionEndAttackUpper>},
    {AS_TRUNK_CONTROL, Make<AcHeroActionTrunkControl>},
    {AS_END_BUFF_ONCE, Make<AcHeroActionEndBuffNextOnce>}};

}  // namespace

// Builds the actions of one hero from the slots of its skill, in slot order. The skill pointer
// must not be null, since it is dereferenced before IsValid is asked. An invalid skill gives an
// empty list.
std::vector<Ptr<AcHeroAction>> AcHeroAction::Create(AcBattleHeroControl& control) {
  const AcSkillParamGrowth& skill = *control.HeroReal().HeroActionParamGrowth();
  std::vector<Ptr<AcHeroAction>> actions;
  for (int index = 0; skill.IsValid() && index < AcSkillParamGrowth::kSlotCount; ++index) {
    const Parameter slot = skill.GetSkillParam(index);
    const ActionKind* kind = std::ranges::find(kActionKinds, slot.skillType, &ActionKind::id);
    // A slot whose type has no row adds nothing, and the search goes on with the next slot.
    if (kind == std::end(kActionKinds)) continue;
    const Ptr<AcHeroAction> action = actions.emplace_back(kind->make(slot));
    // The number comes from the slot, not from the place in the list. If slots 0 and 2 have
    // actions and slot 1 has none, the list holds two actions, numbered 1 and 3. Actions send this
    // number with their network messages, so it must not shift when a slot is skipped.
    action->m_actionTypeNumber = index + 1;
    action->m_heroControl = control;
    // This has to come after the two assignments: the Initialize overrides already use Control(),
    // for example to register for synchronization.
    action->Initialize();
  }
  return actions;
}

}  // namespace varnex
