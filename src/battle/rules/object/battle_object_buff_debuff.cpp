/*
 * Decides when a buff or debuff has run out, and sorts effect ids into the kinds of potency they
 * change. HasExpired() only reads the entry's timer type, clock and use count.
 * RemoveWhenNextUpdate() works by setting those same fields so that this test succeeds, and
 * removes nothing itself.
 */
#include "battle/rules/object/battle_object_buff_debuff.h"

#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex {

// True if any of the flags matches, so an effect of two kinds is found by either one. An empty
// mask matches nothing.
bool AcBattleObjectBuffDebuff::HasPotencyType(EBuffDebuffPotencyType flags) const {
  return (static_cast<int>(PotencyType()) & static_cast<int>(flags)) != 0;
}

bool AcBattleObjectBuffDebuff::HasExpired() const {
  // A negative Duration never runs out. The comparison is strict: with a Duration of 5, the entry
  // still lives at exactly 5.
  const bool timeIsUp = Duration >= 0 && LastTime > Duration;
  // With a Param1() of 3, the third application uses the entry up. Only the two counter types look
  // at this.
  const bool usedUp = static_cast<float>(AppliedCount) >= Param1();
  switch (TimerType) {
    case EBuffDebuffTimerType::Time: return timeIsUp;
    // Lasts as long as its area does; time and uses play no part.
    case EBuffDebuffTimerType::AreaEnable: return !LinkArea;
    // Param4() is an extra delay, and the end is inclusive here: a Duration of 5 and a Param4() of
    // 2 expire at exactly 7.
    case EBuffDebuffTimerType::LateTime: return Duration >= 0 && LastTime >= Duration + Param4();
    case EBuffDebuffTimerType::Counter: return usedUp;
    // Whichever comes first ends it.
    case EBuffDebuffTimerType::CounterTime: return timeIsUp || usedUp;
    // Other timer types never expire by themselves and stay until something removes them.
    default: return false;
  }
}

void AcBattleObjectBuffDebuff::RemoveWhenNextUpdate() {
  // Switching to Time makes the two values below decide, whatever ended the entry before.
  TimerType = EBuffDebuffTimerType::Time;
  Duration = 0;
  // Must be above 0, because HasExpired() asks for LastTime > Duration and 0 > 0 would keep the
  // entry.
  LastTime = kSmallestFloat;
}

// Raising and lowering effects share a kind, so the result tells what is changed but not in which
// direction. It depends on the effect id alone, not on the entry's parameters.
EBuffDebuffPotencyType AcBattleObjectBuffDebuff::GetPotencyType(int skillType) {
  using namespace MASTER_CARD_ID;
  using enum EBuffDebuffPotencyType;
  switch (skillType) {
    case SKILL_UP_ATTACK:
    case SKILL_DOWN_ATTACK:
    case SKILL_DAMAGE_TO_ATTACK:
    case SKILL_SET_DOWN_ATTACK:
    case SKILL_SET_UP_ATTACK:
    case SKILL_KILL_COUNT_UP_ATTACK:
    case SKILL_PINCH_UP_ATTACK:
    case SKILL_TIMER_UP_ATTACK:
    case SKILL_TIMER_DOWN_ATTACK:
    case SKILL_ATTACK_PAR_ATTACK_UP:
    // Counted as Attack, unlike SKILL_HERO_FREEZE_TIME and SKILL_HERO_FREEZE_TIME_MOVE, which are
    // Clock.
    case SKILL_HERO_FREEZE_TIME_BUF: return Attack;
    case SKILL_UP_DEFENCE:
    case SKILL_DOWN_DEFENCE:
    case SKILL_SET_DOWN_DEFENCE:
    case SKILL_SET_UP_DEFENCE:
    case SKILL_TIMER_UP_DEFENCE:
    case SKILL_TIMER_DOWN_DEFENCE:
    case SKILL_UP_DEFENCE_WEIGHT: return Defence;
    // The one effect here with two kinds; HasPotencyType() finds it by Attack or by Defence.
    case SKILL_HERO_ADD_BUFF: return Attack | Defence;
    case SKILL_LIFE:
    case SKILL_SET_LIFE:
    case SKILL_AROUND_PARMANENT_HEAL:
    // Healing over time is Life, while the damage-over-time effects are in the Etc group below.
    case SKILL_REMOTE_HEAL_OVER_TIME: return Life;
    case SKILL_UP_SPEED:
    case SKILL_DOWN_SPEED:
    case SKILL_SET_DOWN_SPEED:
    case SKILL_SET_UP_SPEED:
    case SKILL_TIMER_DOWN_SPEED:
    case SKILL_TIMER_UP_SPEED: return Speed;
    case SKILL_UP_TIME:
    case SKILL_DOWN_TIME:
    case SKILL_SET_DOWN_TIME:
    case SKILL_SET_UP_TIME:
    case SKILL_HERO_FREEZE_TIME:
    case SKILL_HERO_FREEZE_TIME_MOVE: return Clock;
    case SKILL_CARD_UP_ATTACK:
    // Card attack changes have a kind of their own, apart from the Attack group above.
    case SKILL_CARD_DOWN_ATTACK: return SkillAttack;
    case SKILL_CARD_UP_COOLING:
    case SKILL_CARD_DOWN_COOLING: return SkillCoolDown;
    case SKILL_ATTRIBUTE_UP_ATTACK: return AttrAttack;
    case SKILL_UP_CAPTURE: return Capture;
    case SKILL_CARD_UP_SET_TIME: return SkillSetTime;
    case SKILL_UP_ATTACK_SPEED:
    case SKILL_DOWN_ATTACK_SPEED: return AttackSpeed;
    case SKILL_UP_ATTACK_RANGE:
    case SKILL_DOWN_ATTACK_RANGE: return AttackRange;
    case SKILL_NORMAL_DAMAGE_STEAL_LIFE:
    case SKILL_NORMAL_DAMAGE_LOST_LIFE: return NomalAttackToLife;
    // Etc gathers the known effects that fit no kind above, among them stuns, guards, mode changes
    // and damage over time.
    case SKILL_STAN:
    case SKILL_SILENT:
    case SKILL_GUARD:
    case SKILL_DAMEGE_TO_LIFE:
    case SKILL_FLASH:
    case SKILL_DAMAGE_OVER_TIME:
    case SKILL_SET_DAMAGE:
    case SKILL_SET_LARGE_DAMAGE:
    case SKILL_SET_DAMAGE_OVER_TIME:
    case SKILL_SET_TIMER_DAMAGE:
    case SKILL_SET_LANDPOINT_ON:
    case SKILL_ADD_SKILLPOW:
    case SKILL_SELF_PARMANENT_DAMAGE:
    case SKILL_CARD_MODIFY_START_STATE:
    case SKILL_FREEZE:
    case SKILL_AMPLIFY_DAMAGE:
    case SKILL_DASH_JUMP:
    case SKILL_HEAL_EACH_KILL:
    case SKILL_STUN_TIMECUT:
    case SKILL_COUNTER_ATTACK:
    case SKILL_PUSH_OVER_WRITE:
    case SKILL_STUN_DISABLED:
    case SKILL_STEAL_SKILLPOW_BY_ATTACK:
    case SKILL_CARD_GURAD_UP:
    case SKILL_DAMAGE_OVER_TIME_SUICIDE:
    case SKILL_LN_HA_EFFECT:
    case SKILL_BULWARK_BARRIER:
    case SKILL_IGNORE_DAMAGE_MOVE:
    case SKILL_DECREASE_DAMAGE:
    case SKILL_INVISIBILITY_WHEN_DASHING:
    case SKILL_INCREASE_DAMAGE_EAGLE_TARGET:
    case SKILL_DAVAZORO_STUN:
    // Listed as Etc rather than as a combination of Attack, Defence and Speed, in contrast to
    // SKILL_HERO_ADD_BUFF.
    case SKILL_SET_DOWN_ATTACK_DEFENCE_SPEED:
    case SKILL_TRACKING_NEAR:
    case SKILL_MOVE_INVALID_DEBUFF:
    case SKILL_SILENT_SUICIDE:
    case SKILL_DAVAZORO_HA_EFFECT:
    case SKILL_GROWTH_RANGE:
    case SKILL_STUN_SUICIDE:
    case SKILL_ENHANCE_EXPLOSION:
    case SKILL_SELF_DAMAGE_OVER_TIME_UP:
    case SKILL_SELF_DEBUFF_TIME_UP:
    case SKILL_DASH_ATTACK_BREAK_UP:
    case SKILL_FALLEN_ANGEL_WING_EFFECT:
    case SKILL_PROTECTED:
    case SKILL_FLASH_SUICIDE:
    case SKILL_MODE_CHANGE_NH_SG:
    case SKILL_MODE_CHANGE_NH_AS:
    case SKILL_EAGLE_CAMERA:
    case SKILL_CAMERA_OVERRIDE:
    case SKILL_NORMAL_ATTACK_UP:
    case SKILL_SET_DAMAGE_CONTINUOUS:
    case SKILL_NORMAL_ATTACK_TYPE:
    case SKILL_BALLOON_FLY_DEAD:
    case SKILL_AIR_MOVEMENT:
    case SKILL_HERO_DAMAGE_FIELD:
    case SKILL_HERO_TEAM_BUFF:
    case SKILL_HERO_MODE_CHANGE:
    case SKILL_HERO_REBIRTH:
    case SKILL_HERO_LATE_HP_SET:
    case SKILL_HERO_ABSOLUTE_GUARD:
    case SKILL_HERO_MODE_CHANGE_ONI:
    case SKILL_HERO_TURRET_MOVE_MYSELF:
    case SKILL_HERO_MODE_CHANGE_13:
    case SKILL_HERO_MODE_CHANGE_RN:
    case SKILL_DASH_ATTACK_NODEFENCE_BUFF:
    case SKILL_DISABLE_ATTACK:
    case SKILL_HOLY_DISPEL:
    case SKILL_TRUNK_DAMAGE_FIELD:
    case SKILL_HERO_MODE_CHANGE_NH_BK:
    case SKILL_PENALTY_STUN:
    case SKILL_HERO_MODE_CHANGE_DRAGONFORM: return Etc;
    // An id that is not listed gets None, which differs from Etc. A new effect therefore needs a
    // case here before a potency test can find it.
    default: return None;
  }
}

}  // namespace varnex
