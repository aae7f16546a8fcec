#pragma once

#include "battle/rules/notice.h"
#include "engine/base/math.h"
#include "engine/base/ptr.h"

namespace varnex {

class AcBattlePlayer;
class SceneObject;
struct AttackParam;

// What a player's combat tells the HUD: the damage numbers, the hits and the knock-outs.

// A damage number: on the node, the damage, `calcPower` against `basePower` for its size, whether
// it is weak, the own player's, a hero's or a heal, and whether `offset` replaces its own.
struct DamageShown
    : Notice<SceneObject*, int, float, float, bool, bool, bool, bool, bool, const Vec3&> {};
// How far from the camera those who only watch still see the numbers.
struct DamageViewDistanceWatching : NoticeQuestion<float> {};
// The own hero was hit by that player.
struct OwnHeroHitBy : Notice<int> {};
struct AllyHealed : Notice<const Ptr<AcBattlePlayer>&> {};
// The own hero fell to that attack, weak or not.
struct OwnHeroKilled : Notice<const AttackParam&, bool> {};
struct HeroDied : Notice<const Ptr<AcBattlePlayer>&> {};

}  // namespace varnex
