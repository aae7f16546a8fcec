/*
 * Keeps an attack's effects as one flat list of floats, five per effect and then the skill
 * record's id, and tells what kind of skill made the attack. Writers keep the id last, so Value()
 * can compute where each effect's floats lie. Effects() and ContainEffectId() read through the
 * bounds-checked GetSkillParameter().
 */
#include "battle/rules/object/attack_param.h"

#include "common/game_define.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;
using battle::ATK_ATTR_2;

constexpr size_t kFloatsPerEffect = AcGameDefine::SKILL_PARAM_NUM;

template <class List>
Ptr<List> CopyOf(const Ptr<List>& list) {
  return list ? MakePtr<List>(*list) : nullptr;
}

// Two effects and an id make 11 floats, and 11 % 5 is 1. An empty list gives 0, so it has no id to
// take off.
bool EndsWithRecordId(const std::vector<float>& values) {
  return values.size() % kFloatsPerEffect == 1;
}

}  // namespace

AttackParam AttackParam::Clone() const {
  // This copy still shares the lists, so each is replaced below. An absent protect list stays
  // null, but an absent `param` comes out empty.
  AttackParam copy = *this;
  copy.protectHeros = CopyOf(protectHeros);
  copy.protectPowers = CopyOf(protectPowers);
  copy.protectPowerRates = CopyOf(protectPowerRates);
  copy.CopyParam(*this);
  return copy;
}

void AttackParam::CopySkillSourceTypeAttr(const AttackParam& source) {
  attr |= source.attr & (ATK_ATTR::SPECIAL | ATK_ATTR::HERO_ACTION | ATK_ATTR::SKILL);
  attr2 |= source.attr2 & ATK_ATTR_2::HERO_PASSIVE;
}

// The order decides when several bits are set: HERO_PASSIVE together with SKILL gives Passive, not
// Card.
ESkillSourceType AttackParam::GetSkillSourceType() const {
  if (HasAttr(ATK_ATTR::SPECIAL)) return ESkillSourceType::Special;
  if (HasAttr(ATK_ATTR::HERO_ACTION)) return ESkillSourceType::HeroAction;
  if (HasAttr(ATK_ATTR_2::HERO_PASSIVE)) return ESkillSourceType::Passive;
  return HasAttr(ATK_ATTR::SKILL) ? ESkillSourceType::Card : ESkillSourceType::None;
}

bool AttackParam::HasParam() const { return param && !param->empty(); }

int AttackParam::GetParamNum() const {
  return HasParam() ? static_cast<int>((param->size() - 1) / kFloatsPerEffect) : 0;
}

void AttackParam::CopyParam(const AttackParam& source) {
  param = CopyOf(source.param);
  if (!param) ClearParam();
}

void AttackParam::ClearParam() { param = MakePtr<std::vector<float>>(); }

void AttackParam::AddParam(const Parameter& effect) {
  AddParam(effect.skillType, effect.param1, effect.param2, effect.param3, effect.param4);
}

void AttackParam::AddParam(int effectId, float p1, float p2, float p3, float p4) {
  if (!param) ClearParam();
  int recordId = 0;
  if (EndsWithRecordId(*param)) {
    // Read before the pop, as the id is the last float. Left in place, it would shift the new
    // effect by one.
    recordId = GetSkillRecordId();
    param->pop_back();
  }
  param->insert(param->end(), {static_cast<float>(effectId), p1, p2, p3, p4});
  SetSkillRecordId(recordId);
}

bool AttackParam::ContainEffectId(int effectId) const {
  return std::ranges::count(Effects(), effectId, &Parameter::skillType) > 0;
}

AttackParam::Parameter AttackParam::GetSkillParameter(int index) const {
  if (!param || index < 0 || std::cmp_greater_equal(index, param->size() / kFloatsPerEffect)) {
    return {};
  }
  return {GetSkillId(index), GetParam1(index), GetParam2(index), GetParam3(index),
          GetParam4(index)};
}

std::vector<AttackParam::Parameter> AttackParam::Effects() const {
  std::vector<Parameter> effects;
  for (int i = 0; i < GetParamNum(); ++i) effects.push_back(GetSkillParameter(i));
  return effects;
}

int AttackParam::GetSkillId(int index) const { return ToInt(Value(index, 0)); }
int AttackParam::GetSkillRecordId() const { return HasParam() ? ToInt(param->back()) : 0; }

// Replaces an id that is already there. On an empty list the id stands alone: HasParam() is then
// true while GetParamNum() is 0.
void AttackParam::SetSkillRecordId(int recordId) {
  if (!param) ClearParam();
  if (EndsWithRecordId(*param)) param->pop_back();
  param->push_back(static_cast<float>(recordId));
}

// Const, yet the reference is writable and leads into the shared list, so a setter also changes
// the plain copies of this attack. `param` must not be null.
float& AttackParam::Value(int index, int offset) const {
  return param->at(index * kFloatsPerEffect + offset);
}

}  // namespace varnex
