#pragma once

#include "battle/rules/battle_types.h"
#include "battle/rules/object/attack_param.h"

namespace varnex {
class Body;
}

// Where a hit moves its victim.
namespace varnex::AcBattleUtility {

// The force is direction × power: a launch carries its strength in the direction.
struct PushParam {
  Vec3 direction = kZero;
  float power = 1;
  float time = 0;
};

// `attacker` may be null.
PushParam CalcPushParam(const AcBattleObject& victim, const AttackParam& attack,
                        const AcSkillParamGrowth::Parameter& effect,
                        const Ref<AcBattleHeroControl>& attacker);
// Computes the push and gives it to the hero.
void CalcPushParam(AcBattleHeroControl& victim, const AttackParam& attack,
                   const AcSkillParamGrowth::Parameter& effect,
                   const Ref<AcBattleHeroControl>& attacker, bool isGuarded);

// Stops at walls and settles on the ground. `attacker` may be null.
Vec3 CalcPullPos(int areaShape, const AcBattleObject* attacker, const AcBattleObject& victim,
                 const Vec3& from, const Vec3& to, float pullRate);

// The velocity of a body that a dashing attacker carries along. It stops the carried body.
Vec3 CalcTransportVelocity(const Body& attackerBody, Body* carried, AcBattleHeroControl& attacker,
                           float localTimeScale);

}  // namespace varnex::AcBattleUtility
