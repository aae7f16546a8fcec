#pragma once

#include <string>

#include "core/game_enums.h"
#include "engine/base/math.h"
#include "protocol/battle_enums.h"

// Smoothing, growth and the attribute triangle. The operations on tweens and widgets are in
// game_utility_ui.h, those that ask the running battle in battle/rules/queries/game_queries.h.
namespace varnex::AcGameUtility {

// Each moves `now` toward `target` by the share `inter` per second; an `inter` of 0 jumps there.
float CalcInterpolation(float now, float target, float inter, float deltaTime);
// A `maxSpeed` above 0 limits the length of one step.
Vec3 CalcInterpolation(const Vec3& now, const Vec3& target, float inter, float deltaTime,
                       float maxSpeed = 0);
Quat CalcInterpolation(const Quat& now, const Quat& target, float inter, float deltaTime);

float CalcGrowthParamFloat(float min, float max, float ratio);
float GetLevelGrowthRatio(int growthTypeRatioLevel, int level);

// The attribute that this one beats, and the one that beats it.
EAttributeType GetAdvantageAttributeType(EAttributeType attribute);
EAttributeType GetDisadvantageAttributeType(EAttributeType attribute);
bool IsWinAttributeType(EAttributeType attacker, EAttributeType damaged);
EAttributeType ConvertAtkAttrToCardAttr(battle::ATK_ATTR bits);
battle::ATK_ATTR ConvertCardAttrToAtkAttr(EAttributeType attribute);
std::string GetAttributeText(EAttributeType attribute);

}  // namespace varnex::AcGameUtility
