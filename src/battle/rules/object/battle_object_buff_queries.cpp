/*
 * Answers questions about the buffs and debuffs an object holds, without changing them. The
 * searches walk m_buffDebuffList, whose front is the oldest record because new ones are appended.
 * State checks such as stun or silence read m_BuffDebuffFlag instead, a summary of that list built
 * with AffectTypeToBuffDebuffFlag. They are right only as long as the summary is rebuilt after
 * every change to the list.
 */
#include <ranges>

#include "battle/rules/object/battle_object.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using enum BuffDebuffFlag;
using Entry = AcBattleObjectBuffDebuff;

// The param4 by which a change of card power names healing cards.
constexpr float kHealingCards = 60;

template <class Test>
BuffDebuffPtr FindOldest(const BuffDebuffList& list, Test test) {
  for (const BuffDebuffPtr& entry : list) {
    if (test(*entry)) return entry;
  }
  return nullptr;
}

}  // namespace

// Newest first, the reverse of the order held. Id 0 gathers the records that no skill made.
BuffDebuffList AcBattleObject::GetBuffDebuffListBySkillId(int skillId) const {
  BuffDebuffList found;
  for (const BuffDebuffPtr& entry : std::views::reverse(m_buffDebuffList)) {
    if (entry->SkillRecordId() == skillId) found.push_back(entry);
  }
  return found;
}

BuffDebuffPtr AcBattleObject::GetBuffDebuffByEffectId(int effectId) const {
  return FindOldest(m_buffDebuffList,
                    [=](const Entry& held) { return held.EffectId() == effectId; });
}

BuffDebuffPtr AcBattleObject::GetLongestBuffDebuff(int effectId) const {
  return GetLongestBuffDebuff(std::array{effectId});
}

// The comparison is strict, so the older of two equal records wins: with 3, 5 and 5 seconds left,
// the second is returned. Null if none of the effects is held.
BuffDebuffPtr AcBattleObject::GetLongestBuffDebuff(std::span<const int> effectIds) const {
  BuffDebuffPtr longest;
  for (const BuffDebuffPtr& entry : m_buffDebuffList) {
    if (std::ranges::count(effectIds, entry->EffectId()) == 0) continue;
    if (!longest || entry->RemainingTime() > longest->RemainingTime()) longest = entry;
  }
  return longest;
}

// Id 0 is shared by all records that are never sent, so it cannot single one out.
bool AcBattleObject::HasBuffDebuffById(int id) const {
  return FindOldest(m_buffDebuffList, [=](const Entry& held) { return held.Id == id; }) != nullptr;
}

bool AcBattleObject::HasBuffDebuffBySkillId(int skillId) const {
  return !GetBuffDebuffListBySkillId(skillId).empty();
}

bool AcBattleObject::HasBuffDebuffByEffectId(int effectId) const {
  return GetBuffDebuffByEffectId(effectId) != nullptr;
}

// Skips disabled records instead of testing the oldest one, so a Late kind that still waits does
// not mask a later record of the same effect that already acts.
bool AcBattleObject::HasEnabledBuffDebuffByEffectId(int effectId) const {
  const auto acts = [=](const Entry& held) { return held.IsEnable && held.EffectId() == effectId; };
  return FindOldest(m_buffDebuffList, acts) != nullptr;
}

float AcBattleObject::GetModifiledHealAmount(float heal) const {
  for (const BuffDebuffPtr& entry : m_buffDebuffList) {
    const bool changesCardPower =
        entry->EffectId() == SKILL_CARD_UP_ATTACK || entry->EffectId() == SKILL_CARD_DOWN_ATTACK;
    if (changesCardPower && entry->Param4() == kHealingCards) heal *= entry->Param2();
  }
  return heal;
}

// NONE marks an effect without a state of its own. AddBuffDebuff treats such an effect as new each
// time.
BuffDebuffFlag AcBattleObject::AffectTypeToBuffDebuffFlag(int effectId) {
  switch (effectId) {
    case SKILL_GUARD:
    case SKILL_DAMEGE_TO_LIFE: return GUARD;
    case SKILL_HERO_FREEZE_TIME: return FREEZETIME;
    case SKILL_HERO_REBIRTH: return REBIRTH;
    case SKILL_SILENT:
    case SKILL_SILENT_SUICIDE: return SILENT;
    case SKILL_STAN: return STAN;
    case SKILL_STUN_SUICIDE:
    // Both bits are set, so a penalty stun also counts as a stun, while a plain stun leaves
    // IsPenaltyStunDebuff false.
    case SKILL_PENALTY_STUN: return STAN | PENALTY_STUN;
    case SKILL_FLASH:
    case SKILL_FLASH_SUICIDE: return FLASH;
    case SKILL_FREEZE: return FREEZE;
    case SKILL_HERO_MODE_CHANGE_ONI: return BERSERK;
    case SKILL_HERO_TURRET_MOVE_MYSELF:
    case SKILL_DISABLE_ATTACK: return SKILL_LOCK;
    case SKILL_STUN_DISABLED: return STUN_DISABLE;
    case SKILL_DAVAZORO_STUN: return RESTRAINT;
    default: return NONE;
  }
}

// True if any one of the given bits is set, not only if all are.
bool AcBattleObject::HasBuffDebuffFlag(BuffDebuffFlag flags) const {
  return (static_cast<int>(m_BuffDebuffFlag) & static_cast<int>(flags)) != 0;
}

bool AcBattleObject::IsGuardBuff() const { return HasBuffDebuffFlag(GUARD); }
bool AcBattleObject::IsFreezeTimeBuff() const { return HasBuffDebuffFlag(FREEZETIME); }
bool AcBattleObject::IsRebirthBuff() const { return HasBuffDebuffFlag(REBIRTH); }
bool AcBattleObject::IsStanDebuff() const { return HasBuffDebuffFlag(STAN | PENALTY_STUN); }
bool AcBattleObject::IsPenaltyStunDebuff() const { return HasBuffDebuffFlag(PENALTY_STUN); }
bool AcBattleObject::IsStanDisabledBuff() const { return HasBuffDebuffFlag(STUN_DISABLE); }
bool AcBattleObject::IsSilentDebuff() const { return HasBuffDebuffFlag(SILENT); }
bool AcBattleObject::IsFreezeDebuff() const { return HasBuffDebuffFlag(FREEZE); }
bool AcBattleObject::IsBerserkDebuff() const { return HasBuffDebuffFlag(BERSERK); }
bool AcBattleObject::IsRestraintDebuff() const { return HasBuffDebuffFlag(RESTRAINT); }
bool AcBattleObject::IsSkillLock() const { return HasBuffDebuffFlag(SKILL_LOCK); }

// A disabled record still sets its flag, so IsEnable has to be asked for separately. The flag also
// guarantees that the lookup finds a record to dereference.
bool AcBattleObject::IsEnableRebirthBuff() const {
  return IsRebirthBuff() && GetBuffDebuffByEffectId(SKILL_HERO_REBIRTH)->IsEnable;
}

bool AcBattleObject::IsSpecialDashAttackBuff() const {
  return HasBuffDebuffByEffectId(SKILL_DASH_ATTACK_NODEFENCE_BUFF);
}

bool AcBattleObject::IsSkillDisabledDebuff() const {
  return IsSilentDebuff() || IsSkillDisabledDebuff_IgnoreSilent();
}

// A stun is not among these flags; callers that care about it must ask IsStanDebuff as well.
bool AcBattleObject::IsSkillDisabledDebuff_IgnoreSilent() const {
  return HasBuffDebuffFlag(FREEZE | BERSERK | SKILL_LOCK);
}

}  // namespace varnex
