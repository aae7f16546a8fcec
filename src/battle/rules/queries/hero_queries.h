#pragma once

#include "battle/rules/battle_types.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"

// Questions about the living heroes of one group, or with `reverse` of its opponent. Distances
// ignore height.
namespace varnex::AcBattleUtility {

BattlePlayerList GetHeroList(GroupArg group, bool reverse);
BattleObjectList GetHeroObjectList(GroupArg group, bool reverse, bool skipSelf, int ownId);
Ptr<AcBattlePlayer> GetHeroRandom(GroupArg group, bool reverse);

// These pass over the object's own hero.
Ptr<AcBattlePlayer> GetHeroNearest(const BattlePlayerList& players,
                                   const Ref<AcBattleObject>& object);
Ptr<AcBattlePlayer> GetHeroNearest(const Ref<AcBattleObject>& object, GroupArg group, bool reverse);
Ptr<AcBattlePlayer> GetHeroAttackingNearest(const Ref<AcBattleObject>& object, GroupArg group,
                                            bool reverse);
Ptr<AcBattlePlayer> GetHeroAttackerNearest(const Ref<AcBattleObject>& object, GroupArg group,
                                           bool reverse, bool onlyTargetingIt);

BattlePlayerList GetHeroListInRange(BattlePlayerList players, const Vec3& position, float range);
BattlePlayerList GetHeroListInRange(const Vec3& position, float range, GroupArg group,
                                    bool reverse);
bool IsInRangeHero(const Vec3& position, float range, GroupArg group, bool reverse);
// Whether a hero in range has this player's as its target.
bool IsTargettedInRangeHero(const Ptr<AcBattlePlayer>& self, float range, GroupArg group,
                            bool reverse);
// How many enemies are attacking this player's hero.
int GetAttackedCount(const Ptr<AcBattlePlayer>& self);
// Whether another hero of the group in range is being attacked, or is attacking.
bool IsInRangeAttacked(int ownId, const Vec3& position, float range, GroupArg group, bool reverse);
bool IsInRangeAttacking(int ownId, const Vec3& position, float range, GroupArg group, bool reverse);
// `heroId` is the character's id.
bool CheckExistsHeroNearby(const Vec3& position, float radius, float height, LayerMask layers,
                           int heroId);

// How often the player has used its cards, or those that play one animation state.
int GetSkillUseCount(const Ptr<AcBattlePlayer>& player);
int GetSkillUseCount(const Ptr<AcBattlePlayer>& player, int skillState);

}  // namespace varnex::AcBattleUtility
