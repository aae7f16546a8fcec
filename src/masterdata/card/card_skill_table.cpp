/*
 * Answers questions about one skill row: its texts, its effect slots, and the classes of state,
 * filter or effect that it belongs to. The class tests compare the row with fixed id sets, of
 * which the trap set is drawn from the shared kind table and the others are written out here.
 * Effect tests look at all three slots, whereas the permanent passive test goes by the row's own
 * id.
 */
#include "masterdata/card/card_skill_table.h"

#include "masterdata/card/skill_kinds.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

// SKILL_COUNTER_TELEPORT_ATTACK is also among the teleport ids, so a skill with that effect
// answers yes to both questions.
constexpr std::array CounterSkillIds = {SKILL_COUNTER_ATTACK, SKILL_COUNTER_TELEPORT_ATTACK};
constexpr std::array TeleportSkillIds = {
    SKILL_RETURN,           SKILL_RETURN_NO_HEAL,          SKILL_TELEPORT,
    SKILL_TELEPORT_ATTACK,  SKILL_TELEPORT_ATTACK_REVENGE, SKILL_TELEPORT_DEFENSE,
    SKILL_TELEPORT_OFFENCE, SKILL_COUNTER_TELEPORT_ATTACK};
constexpr std::array RemoteSkillIds = {SKILL_REMOTE_DAMAGE,       SKILL_REMOTE_LARGE_DAMAGE,
                                       SKILL_REMOTE_UPPER_DAMAGE, SKILL_REMOVE_DEBUFF,
                                       SKILL_REMOTE_HEAL,         SKILL_REMOTE_HEAL_OVER_TIME};
constexpr std::array kPermanentPassives = {
    HR_PASSIVE05, HR_PASSIVE08, HR_PASSIVE10, HR_PASSIVE11, HR_PASSIVE12, HR_PASSIVE14,
    HR_PASSIVE16, HR_PASSIVE18, HR_PASSIVE19, HR_PASSIVE21, HR_PASSIVE24, HR_PASSIVE25,
    HR_PASSIVE26, HR_PASSIVE27, HR_PASSIVE28, HR_PASSIVE29, HR_PASSIVE30, HR_PASSIVE34,
    HR_PASSIVE35, HR_PASSIVE38, HR_PASSIVE39, HR_PASSIVE42};
// The 16 must equal the number of rows that carry kSetsTrap. If a trap is added to the table and
// this count is not raised, along with the size of SetSkillIds, the build stops.
constexpr auto kTraps = KindsThatDo<16>(kSetsTrap);
constexpr std::array kBasicAttackStates = {STATE_FRONTATTACK00, STATE_FRONTATTACK01,
                                           STATE_AREAATTACK, STATE_LONGATTACK};

bool HasAny(const CardSkillRow& skill, std::span<const int> types) {
  return IsOneOf(skill.skill_type1, types) || IsOneOf(skill.skill_type2, types) ||
         IsOneOf(skill.skill_type3, types);
}

}  // namespace

// Copied from a constexpr array, so it is filled before any dynamic initialiser of another source
// file could read it.
const std::array<int, 16> AcMasterDataCardSkillRecord::SetSkillIds = kTraps;

std::string AcMasterDataCardSkillRecord::Name() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::CARD, text_name);
}

std::string AcMasterDataCardSkillRecord::Info() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::CARD, text_info);
}

std::string AcMasterDataCardSkillRecord::CastTime() const {
  switch (start_state) {
    case STATE_SKILL_EVENT_SHORT: return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SHORT"));
    case STATE_SKILL_EVENT_LONG: return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LONG"));
    default: return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_EMPTY"));
  }
}

AcMasterDataCardSkillRecord::Slot AcMasterDataCardSkillRecord::GetSlot(int index) const {
  // The braces fill Slot by position, so the columns must keep the order of its fields. Two
  // swapped parameters would still compile.
  switch (index) {
    case 1:
      return {skill_type1,
              skill_type1_param1_min,
              skill_type1_param1_max,
              skill_type1_param2_min,
              skill_type1_param2_max,
              skill_type1_param3,
              skill_type1_param4};
    case 2:
      return {skill_type2,
              skill_type2_param1_min,
              skill_type2_param1_max,
              skill_type2_param2_min,
              skill_type2_param2_max,
              skill_type2_param3,
              skill_type2_param4};
    case 3:
      return {skill_type3,
              skill_type3_param1_min,
              skill_type3_param1_max,
              skill_type3_param2_min,
              skill_type3_param2_max,
              skill_type3_param3,
              skill_type3_param4};
    default: return {};
  }
}

bool AcMasterDataCardSkillRecord::IsMatchSkillState(int state) const {
  // Comes before the EXT values, so that a skill without a state is left out even when
  // STATE_EXT_ALL is asked for.
  if (state == 0 || skill_state == 0) return false;
  if (state == STATE_EXT_BASIC_ATTACK) return IsOneOf(skill_state, kBasicAttackStates);
  return state == STATE_EXT_ALL || state == skill_state;
}

bool AcMasterDataCardSkillRecord::IsMatchSkillFilterType(int filterType) const {
  // Has to precede the switch: SKILL_TYPE_EXT_ALL and SKILL_TYPE_EXT_EXCEPT_GUARD would otherwise
  // accept a skill whose filter type is SKILL_TYPE_NONE.
  if (filterType == SKILL_TYPE_NONE || skill_filter_type == SKILL_TYPE_NONE) return false;
  switch (filterType) {
    case SKILL_TYPE_EXT_ALL: return true;
    case SKILL_TYPE_EXT_BASIC_ATTACK:
      return skill_filter_type == SKILL_TYPE_ATTACK || skill_filter_type == SKILL_TYPE_EX_ATTACK;
    case SKILL_TYPE_EXT_EXCEPT_GUARD: return skill_filter_type != SKILL_TYPE_GUARD;
    default: return skill_filter_type == filterType;
  }
}

bool AcMasterDataCardSkillRecord::IsPermanencePassiveSkillId() const {
  return IsOneOf(id, kPermanentPassives);
}

bool AcMasterDataCardSkillRecord::HasSkillType(int skillType) const {
  // The set of one is a temporary that lives until HasAny returns, which is as long as the span
  // needs it.
  return HasAny(*this, std::array{skillType});
}

bool AcMasterDataCardSkillRecord::HasCounterSkillType() const {
  return HasAny(*this, CounterSkillIds);
}
bool AcMasterDataCardSkillRecord::HasSetSkillType() const { return HasAny(*this, SetSkillIds); }
bool AcMasterDataCardSkillRecord::HasTeleportSkillType() const {
  return HasAny(*this, TeleportSkillIds);
}
bool AcMasterDataCardSkillRecord::HasRemoteSkillType() const {
  return HasAny(*this, RemoteSkillIds);
}

}  // namespace varnex
