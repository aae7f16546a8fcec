#pragma once

#include "masterdata/records/rows/card_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataCardSkillRecord : CardSkillRow {
  static constexpr int kSlotCount = 3;
  // The effects that set a trap where they are cast.
  static const std::array<int, 16> SetSkillIds;

  // The columns of one of the three effects.
  struct Slot {
    int type = 0;
    float param1Min = 0;
    float param1Max = 0;
    float param2Min = 0;
    float param2Max = 0;
    float param3 = 0;
    float param4 = 0;
  };

  std::string Name() const;
  std::string Info() const;
  std::string CastTime() const;

  // Slots count from 1; any other index gives an empty one.
  Slot GetSlot(int index) const;
  int GetSkillType(int index) const { return GetSlot(index).type; }

  bool IsHeroFx() const { return is_hero_fx == 1; }
  bool IsMatchId(int skillId) const { return id == skillId; }
  // Both also understand the EXT values, which stand for whole classes.
  bool IsMatchSkillState(int state) const;
  bool IsMatchSkillFilterType(int filterType) const;
  bool IsPermanencePassiveSkillId() const;

  bool HasSkillType(int skillType) const;
  bool HasCounterSkillType() const;
  bool HasSetSkillType() const;
  bool HasTeleportSkillType() const;
  bool HasRemoteSkillType() const;
};

// The skills of cards, and the special skills, passive skills and actions of heroes.
class AcMasterDataCardSkill final
    : public KeyedTable<AcMasterDataCardSkill, AcMasterDataCardSkillRecord> {};

}  // namespace varnex
