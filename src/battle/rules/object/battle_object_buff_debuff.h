#pragma once

#include "battle/rules/object/attack_param.h"

namespace varnex {

class AcBattleBuffDebuffArea;

VARNEX_ENUM(EBuffOrDebuff, None, Buff, Debuff, SIZE_OF);

// How a record ends. The Late kinds start acting param4 seconds after they were given; the Counter
// kinds end after param1 applications.
VARNEX_ENUM(EBuffDebuffTimerType, None, Time, Infinity, AreaEnable, LateTime, Counter, CounterTime,
            LateInfinity);

// Where a record comes from: given to the holder itself, by a land, or by a skill object's area.
VARNEX_ENUM(EBuffDebuffArea, None, Personal, PersonalPermanent, Land, Obj);

// What an effect changes, as flags.
enum class EBuffDebuffPotencyType {
  None = 0,
  Attack = 1 << 0,
  Defence = 1 << 1,
  Life = 1 << 2,
  Speed = 1 << 3,
  Clock = 1 << 4,
  SkillAttack = 1 << 5,
  SkillCoolDown = 1 << 6,
  AttrAttack = 1 << 7,
  Capture = 1 << 8,
  SkillSetTime = 1 << 9,
  AttackSpeed = 1 << 10,
  AttackRange = 1 << 11,
  NomalAttackToLife = 1 << 12,
  Etc = INT32_MIN,
};

constexpr EBuffDebuffPotencyType operator|(EBuffDebuffPotencyType a, EBuffDebuffPotencyType b) {
  return static_cast<EBuffDebuffPotencyType>(static_cast<int>(a) | static_cast<int>(b));
}

// One buff or debuff that a battle object holds. Records are shared and compared by identity.
struct AcBattleObjectBuffDebuff {
  // An effect whose potency is None never becomes a record.
  static EBuffDebuffPotencyType GetPotencyType(int skillType);
  EBuffDebuffPotencyType PotencyType() const { return GetPotencyType(EffectId()); }
  // True if it has any of the flags.
  bool HasPotencyType(EBuffDebuffPotencyType flags) const;

  int EffectId() const { return SkillParam.skillType; }
  int AffectType() const { return EffectId(); }
  // The id of the skill that made it, or 0.
  int SkillRecordId() const { return ParamLink ? ParamLink->RecordId() : 0; }
  float Param1() const { return SkillParam.param1; }
  float Param2() const { return SkillParam.param2; }
  float Param3() const { return SkillParam.param3; }
  float Param4() const { return SkillParam.param4; }

  // The live value. For some effects it follows the giver's combo, HP or kills.
  float Param() const;

  float RemainingTime() const { return Duration - LastTime; }
  bool HasExpired() const;
  void RemoveWhenNextUpdate();

  // The stored value, which is what snapshots carry.
  float RawParam = 0;
  bool IsEnable = true;
  // Battle-wide. 0 for records that every client makes by itself and never sends.
  int Id = 0;
  EBuffOrDebuff BuffOrDebuff = EBuffOrDebuff::None;
  Ptr<AcSkillParamGrowth> ParamLink;
  AcSkillParamGrowth::Parameter SkillParam;
  // Negative for no end.
  float Duration = 0;
  // Its age now, and before the latest frame.
  float LastTime = 0;
  float PreLastTime = 0;
  EBuffDebuffTimerType TimerType = EBuffDebuffTimerType::None;
  int Category = 0;
  // Who gave it.
  int UserId = 0;
  EBuffDebuffArea BuffArea = EBuffDebuffArea::Personal;
  int AreaShape = 0;
  Ref<AcBattleBuffDebuffArea> LinkArea;
  AttackParam additionalAttackParam;
  // The grace time left after the holder left the linked area.
  float OutsideDelay = 0;
  int AppliedCount = 0;
  // Its first heal has been counted in the score.
  bool IsApplied = false;
  // Its popup and its voice have been dealt with, whether shown or held back.
  bool IsEmitPopup = false;
  bool IsPlayVoice = false;
  ESkillSourceType sourceType = ESkillSourceType::None;
  bool RemoveWhenChangeState = false;
};

using BuffDebuffPtr = Ptr<AcBattleObjectBuffDebuff>;
using BuffDebuffList = std::vector<BuffDebuffPtr>;

}  // namespace varnex
