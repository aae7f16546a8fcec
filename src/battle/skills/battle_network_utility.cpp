/*
 * Translates live battle data into the records that go over the network, and for skill parameters
 * and buff areas back again. Pointers to objects become pairs of type and id, lists are copied
 * into the record, and attribute flags go through ToWire. The record for a synchronised skill
 * object is put together from the smaller conversions, so a change to one of those also changes
 * what it carries.
 */
#include "battle/skills/battle_network_utility.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/object/battle_object.h"
#include "battle/skills/range/battle_skill_range.h"
#include "protocol/battle/action.h"
#include "protocol/structure/skill_object.h"

namespace varnex::AcNetworkUtility {
namespace {

template <class T>
std::vector<T> CopyOf(const Ptr<std::vector<T>>& list) {
  // A null list becomes an empty one, so the receiver cannot tell the two apart.
  return list ? *list : std::vector<T>();
}

}  // namespace

Ptr<structure::Target> CreateTargetId(const AcBattleObject* object) {
  // A missing object still yields a target record, which is why the conversions below can pass
  // owners, senders and turret targets without testing them.
  if (!object) return CreateTargetId(battle::TARGET_TYPE::NONE, 0);
  return CreateTargetId(object->Type(), object->Id());
}

// The victim and the isWeak and isMuteki results come from the caller, while the rest is read from
// the attack. The attacker's id is that of the attack's owner, not its sender.
Ptr<battle::MltDamage> CreateMltDamage(const AttackParam& attack, const AcBattleObject* victim,
                                       bool isWeak, bool isMuteki) {
  const auto damage = MakePtr<battle::MltDamage>(battle::MltDamage{
      .to_id = CreateTargetId(victim),
      .from_id = CreateTargetId(attack.owner),
      .damageId = attack.id,
      .fromObjectId = attack.object_id,
      .from = ConvertVectorToPosition(attack.from_pos),
      .to = ConvertVectorToPosition(attack.to_pos),
      .hitPos = ConvertVectorToPosition(attack.hit_pos),
      .value = attack.power,
      .attr = ToWire(attack.attr),
      .attr2 = ToWire(attack.attr2),
      .isWeak = isWeak,
      .isMuteki = isMuteki,
      .cardId = attack.card_id,
      .repeatedHitCnt = attack.repeatedHitCnt,
      .repeatedHitRate = attack.repeatedHitRate,
      .paramList = CopyOf(attack.param),
      .skillIndex = attack.skillIndex,
  });
  // Powers and rates go out only together with protectors; without any, they are left out even if
  // the attack holds them.
  if (attack.protectHeros && !attack.protectHeros->empty()) {
    for (const AcBattleObject* protector : *attack.protectHeros) {
      damage->protectHeroId.push_back(CreateTargetId(protector));
    }
    damage->protectDamageValue = CopyOf(attack.protectPowers);
    damage->protectDamageValueRate = CopyOf(attack.protectPowerRates);
  }
  return damage;
}

// Unlike the damage record, this one keeps the sender and the attribute ratio, and it carries no
// positions.
Ptr<structure::BattleAttackParam> ConvertAttackParam(const AttackParam& attack) {
  return MakePtr<structure::BattleAttackParam>(structure::BattleAttackParam{
      .owner = CreateTargetId(attack.owner),
      .sender = CreateTargetId(attack.sender),
      .attr_ratio = attack.attr_ratio,
      .attr = ToWire(attack.attr),
      .power = attack.power,
      .cardId = attack.card_id,
      .paramList = CopyOf(attack.param),
      .attr2 = ToWire(attack.attr2),
  });
}

Ptr<structure::BattleSkillParam> ConvertSkillParam(int userId, const AcSkillParamGrowth& growth) {
  // A kind the record does not list stays None, so the record can still be written.
  const int kind = static_cast<int>(growth.SkillType());
  // Both ends of the range are included. A kind below None or above HeroAction is sent as None,
  // while the user and data ids are still filled in.
  const bool isListed = kind >= static_cast<int>(structure::BattleSkillParam::Type::None) &&
                        kind <= static_cast<int>(structure::BattleSkillParam::Type::HeroAction);
  return MakePtr<structure::BattleSkillParam>(structure::BattleSkillParam{
      .type = isListed ? static_cast<structure::BattleSkillParam::Type>(kind)
                       : structure::BattleSkillParam::Type::None,
      .user_id = userId,
      .data_id = growth.DataId(),
  });
}

Ptr<structure::BattleSkillParamParameter> ConvertSkillParamParameter(
    const AcSkillParamGrowth::Parameter& parameter) {
  return MakePtr<structure::BattleSkillParamParameter>(structure::BattleSkillParamParameter{
      .skillType = parameter.skillType,
      .param1 = parameter.param1,
      .param2 = parameter.param2,
      .param3 = parameter.param3,
      .param4 = parameter.param4,
  });
}

AcSkillParamGrowth::Parameter ConvertSkillParamParameter(
    const Ptr<structure::BattleSkillParamParameter>& record) {
  // A null record gives a default parameter instead of a failure.
  if (!record) return {};
  // Filled by position, so this order has to follow the declaration of Parameter; swapping two
  // numeric fields there could mix up values without an error.
  return {record->skillType, record->param1, record->param2, record->param3, record->param4};
}

structure::BattleBuffParam::AreaType ConvertBuffAreaType(EBuffDebuffArea area) {
  // The cast keeps the number, so both enums must give the same area the same value. A new or
  // moved entry in one has to be matched in the other, for this direction and the one below.
  return static_cast<structure::BattleBuffParam::AreaType>(area);
}

EBuffDebuffArea ConvertBuffAreaType(structure::BattleBuffParam::AreaType area) {
  return static_cast<EBuffDebuffArea>(area);
}

Ptr<structure::SyncSkillObjInfo> CreateSyncSkillObjInfo(AcBattleSkillRange* object) {
  // Callers have to expect null here, as objects that belong to another device are turned away
  // along with unsynchronised ones.
  if (!object || !object->IsSyncObject() || !object->IsLocalPlayer()) return nullptr;
  const AcBattleHeroControl* owner = object->HeroControl().Get();
  const Vec3 angles = ToEuler(object->Object().Rotation());
  auto record = MakePtr<structure::SyncSkillObjInfo>(structure::SyncSkillObjInfo{
      .objId = object->Id(),
      .pos = ConvertVectorToPosition(object->Object().Position()),
      .rotY = angles.y,
      .prepareTime = object->PrepareTime(),
      .totalElapsedTime = object->TotalElapsedTime(),
      .targetId = CreateTargetId(object->TurretTarget()),
      .initialVelocity = ConvertVectorToPosition(object->initialVelocity().value_or(kZero)),
      .objName = object->Object().Name(),
      .ownerId = CreateTargetId(owner ? owner->Hero().Get() : nullptr),
      .baseAttackParam = ConvertAttackParam(object->BaseAttackParam()),
      .skillParamParameter = ConvertSkillParamParameter(object->BaseSkillParamParameter()),
  });
  // The skill record needs the owner's user id, so without an owner it stays unset even if the
  // object has a skill. The owner's target id is then type NONE and id 0.
  if (owner && object->SkillParam()) {
    record->skillParam = ConvertSkillParam(owner->UserId(), *object->SkillParam());
  }
  return record;
}

}  // namespace varnex::AcNetworkUtility
