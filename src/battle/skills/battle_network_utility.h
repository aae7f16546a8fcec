#pragma once

#include "battle/rules/object/battle_object_buff_debuff.h"
#include "net/battle/network_utility.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
class AcBattleSkillRange;
}  // namespace varnex

// The wire forms of the battle's own classes.
namespace varnex::AcNetworkUtility {

// Type NONE and id 0 for no object.
Ptr<structure::Target> CreateTargetId(const AcBattleObject* object);
Ptr<battle::MltDamage> CreateMltDamage(const AttackParam& attack, const AcBattleObject* victim,
                                       bool isWeak, bool isMuteki);
Ptr<structure::BattleAttackParam> ConvertAttackParam(const AttackParam& attack);
Ptr<structure::BattleSkillParam> ConvertSkillParam(int userId, const AcSkillParamGrowth& growth);
Ptr<structure::BattleSkillParamParameter> ConvertSkillParamParameter(
    const AcSkillParamGrowth::Parameter& parameter);
AcSkillParamGrowth::Parameter ConvertSkillParamParameter(
    const Ptr<structure::BattleSkillParamParameter>& record);
// Null for an object that is not synchronised or not this device's.
Ptr<structure::SyncSkillObjInfo> CreateSyncSkillObjInfo(AcBattleSkillRange* object);
structure::BattleBuffParam::AreaType ConvertBuffAreaType(EBuffDebuffArea area);
EBuffDebuffArea ConvertBuffAreaType(structure::BattleBuffParam::AreaType area);

}  // namespace varnex::AcNetworkUtility
