#pragma once

#include <array>

#include "engine/base/enum.h"
#include "engine/base/ptr.h"

namespace varnex {

struct AcMasterDataCardSkillRecord;

// A skill at one level: its record, and the values grown from the record's minimum toward its
// maximum. Cards, heroes and the buffs they give share it by Ptr.
class AcSkillParamGrowth {
 public:
  using Record = Ptr<const AcMasterDataCardSkillRecord>;

  static constexpr int kSlotCount = 3;

  VARNEX_MEMBER_ENUM(Type, None, Card, Skill, HeroSkill, HeroPassive, HeroAction);

  // One effect of a skill. `skillType` is a MASTER_CARD_ID effect id.
  struct Parameter {
    int skillType = 0;
    float param1 = 0;
    float param2 = 0;
    float param3 = 0;
    float param4 = 0;
  };

  // Links a record without growing anything.
  void SetParam(Record record);
  void SetParamAndCalcGrowth(Record record, int level, int growthType, Type type, int dataId);

  bool IsValid() const { return m_mdCardSkillRecordLink != nullptr; }
  const Record& SkillParamLink() const { return m_mdCardSkillRecordLink; }
  // The record's id, or 0.
  int RecordId() const;
  int Level() const { return m_level; }
  int GrowthType() const { return m_growthType; }
  Type SkillType() const { return m_skillType; }
  // The card's id for a card's skill.
  int DataId() const { return m_dataId; }
  float AreaRange() const { return m_areaRange; }
  bool ResetRotateFlg() const;

  // The grown parameters 1 and 2 of slots 1 to 3, and the record's own parameters 3 and 4, which
  // do not grow. The latter need a record.
  float Skill01Param01() const { return m_grown[0].param1; }
  float Skill01Param02() const { return m_grown[0].param2; }
  float Skill02Param01() const { return m_grown[1].param1; }
  float Skill02Param02() const { return m_grown[1].param2; }
  float Skill03Param01() const { return m_grown[2].param1; }
  float Skill03Param02() const { return m_grown[2].param2; }
  float Skill01Param03() const { return GetSkillParam(0).param3; }
  float Skill01Param04() const { return GetSkillParam(0).param4; }
  float Skill02Param03() const { return GetSkillParam(1).param3; }
  float Skill02Param04() const { return GetSkillParam(1).param4; }
  float Skill03Param03() const { return GetSkillParam(2).param3; }
  float Skill03Param04() const { return GetSkillParam(2).param4; }

  // Slots count from 0; any other index gives zeros. These need a record.
  int GetSkillId(int slot) const;
  Parameter GetSkillParam(int slot) const;
  std::array<Parameter, kSlotCount> Slots() const;

 private:
  struct Grown {
    float param1 = 0;
    float param2 = 0;
  };

  void _calcGrowth();

  Record m_mdCardSkillRecordLink;
  int m_level = 0;
  int m_growthType = 0;
  Type m_skillType = Type::None;
  int m_dataId = 0;
  float m_areaRange = 0;
  std::array<Grown, kSlotCount> m_grown;
};

}  // namespace varnex
