#pragma once

#include <vector>

#include "battle/players/skill_param_growth.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "protocol/battle_enums.h"

namespace varnex {

class AcBattleObject;

VARNEX_ENUM(ESkillSourceType, None, Card, Passive, HeroAction, Special, Other);

// One attack, heal or delivery of effects. A plain copy shares the four lists with its source,
// and an absent list is not an empty one; Clone() shares nothing.
struct AttackParam {
  using Parameter = AcSkillParamGrowth::Parameter;

  AttackParam Clone() const;

  // True if any of the mask's bits is set.
  bool HasAttr(battle::ATK_ATTR mask) const { return HasAny(attr, mask); }
  bool HasAttr(battle::ATK_ATTR_2 mask) const { return HasAny(attr2, mask); }
  void CopySkillSourceTypeAttr(const AttackParam& source);
  ESkillSourceType GetSkillSourceType() const;

  // The effects in `param`, counted from 0.
  bool HasParam() const;
  int GetParamNum() const;
  void CopyParam(const AttackParam& source);
  void ClearParam();
  void AddParam(const Parameter& effect);
  void AddParam(int effectId, float p1 = 0, float p2 = 0, float p3 = 0, float p4 = 0);
  bool ContainEffectId(int effectId) const;
  // All zero for an index past the end; the single readers and writers throw instead.
  Parameter GetSkillParameter(int index) const;
  std::vector<Parameter> Effects() const;
  int GetSkillId(int index) const;
  float GetParam1(int index) const { return Value(index, 1); }
  float GetParam2(int index) const { return Value(index, 2); }
  float GetParam3(int index) const { return Value(index, 3); }
  float GetParam4(int index) const { return Value(index, 4); }
  void SetParam1(int index, float value) { Value(index, 1) = value; }
  void SetParam2(int index, float value) { Value(index, 2) = value; }
  void SetParam3(int index, float value) { Value(index, 3) = value; }
  void SetParam4(int index, float value) { Value(index, 4) = value; }

  // The skill that made the attack.
  int GetSkillRecordId() const;
  void SetSkillRecordId(int recordId);

  // The attacker's body, credited with a kill; and what delivered the attack, that body or one of
  // its skill objects.
  Ref<AcBattleObject> owner;
  Ref<AcBattleObject> sender;
  Vec3 hit_pos;
  // Also the origin of a push.
  Vec3 from_pos;
  Vec3 to_pos;
  // The attacker's role type.
  int id = 0;
  // The skill object's id, or the attacker's running count for a normal hit.
  int object_id = 0;
  int power = 0;
  float attr_ratio = 0;
  battle::ATK_ATTR attr = battle::ATK_ATTR::NONE;
  battle::ATK_ATTR_2 attr2 = battle::ATK_ATTR_2::NONE;
  int card_id = 0;
  // The life of the target that it was aimed at; 0 for any.
  int targetGenerateCount = 0;
  int repeatedHitCnt = 0;
  float repeatedHitRate = 0;
  // The power when its buff-destroying effect succeeds or fails.
  int powerSuccess = 0;
  int powerFailure = 0;
  int skillIndex = 0;
  // The allies that took part of the damage, with their shares.
  Ptr<std::vector<Ref<AcBattleObject>>> protectHeros;
  Ptr<std::vector<int>> protectPowers;
  Ptr<std::vector<float>> protectPowerRates;
  // As on the wire: five floats per effect, then the skill record's id.
  Ptr<std::vector<float>> param;

 private:
  float& Value(int index, int offset) const;
};

// An attack held back for later.
struct ReservedAttackParam {
  AttackParam attackParam;
  bool isWeak = false;
  // The victim was invulnerable when it was held back.
  bool isMuteki = false;
};

// The attack that took a hero's last HP.
struct LastDamage {
  void Reset() { *this = {}; }

  AttackParam atk_param;
  bool is_weak = false;
};

}  // namespace varnex
