/*
 * Finds and counts heroes by team, distance and what they are attacking. Most queries start from
 * GetHeroList, which resolves the group and fetches the team's players, then narrow that list by
 * range or by attack and reduce it to a nearest player, a count or a yes or no.
 * CheckExistsHeroNearby goes another way and asks the physics scene. Distances are compared as
 * squares, so no roots are taken.
 */
#include "battle/rules/queries/hero_queries.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/card_real.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/queries/target_queries.h"
#include "battle/rules/queries/teams.h"
#include "common/game_define.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"

namespace varnex::AcBattleUtility {
namespace {

using Player = Ptr<AcBattlePlayer>;

// Needs both an attack under way and this very object as its target. Aiming alone does not count,
// and a null target matches nobody.
bool IsAttackingObject(const Player& player, const AcBattleObject* target) {
  return target && player->IsAnyAttacking() && player->GetTargetBattleObject() == target;
}

// Sums the uses over all deck slots, passing over empty ones, and gives 0 for a null player. If
// two cards with states 7 and 9 were used 2 and 3 times, asking for 7 gives 2 and asking for no
// state gives 5.
int CountUses(const Player& player, std::optional<int> skillState) {
  int count = 0;
  for (int slot = 0; player && slot < AcGameDefine::CARD_DECK_SLOT_NUM; ++slot) {
    const Ptr<AcCardReal> card = player->GetCardReal(slot);
    if (!card || !card->BattleCardSystem()) continue;
    if (skillState && card->MdCardSkillRecordLink()->skill_state != *skillState) continue;
    count += card->BattleCardSystem()->GetUseCount();
  }
  return count;
}

}  // namespace

BattlePlayerList GetHeroList(GroupArg group, bool reverse) {
  return AcBattlePlayerManager::GetTeamMemberList(ResolveGroup(group, reverse), true);
}

BattleObjectList GetHeroObjectList(GroupArg group, bool reverse, bool skipSelf, int ownId) {
  BattleObjectList bodies;
  for (const Player& player : GetHeroList(group, reverse)) {
    AcBattleHero* body = player->HeroLink();
    // Here ownId is compared with the id of the hero object, while the IsInRange queries below
    // compare theirs with the player's id.
    if (body && !(skipSelf && body->Id() == ownId)) bodies.emplace_back(body);
  }
  return bodies;
}

Player GetHeroRandom(GroupArg group, bool reverse) {
  const BattlePlayerList players = GetHeroList(group, reverse);
  return players.empty() ? nullptr : Random::Pick(players);
}

// Players without a hero body are passed over. A null object skips everyone, so the result is
// null, as it is for an empty list.
Player GetHeroNearest(const BattlePlayerList& players, const Ref<AcBattleObject>& object) {
  Player nearest;
  float least = kLargestFloat;
  for (const Player& player : players) {
    const AcBattleObject* body = player->HeroLink();
    if (!object || !body || body == object) continue;
    const float distance = SqrPlanarDistance(body->Position(), object->Position());
    // On a tie the earlier player stays: squared distances of 9, 4 and 4 pick the second.
    if (distance >= least) continue;
    least = distance;
    nearest = player;
  }
  return nearest;
}

Player GetHeroNearest(const Ref<AcBattleObject>& object, GroupArg group, bool reverse) {
  return GetHeroNearest(GetHeroList(group, reverse), object);
}

// Any attack will do here, whatever its target.
Player GetHeroAttackingNearest(const Ref<AcBattleObject>& object, GroupArg group, bool reverse) {
  return GetHeroAttackerNearest(object, group, reverse, false);
}

Player GetHeroAttackerNearest(const Ref<AcBattleObject>& object, GroupArg group, bool reverse,
                              bool onlyTargetingIt) {
  BattlePlayerList players = GetHeroList(group, reverse);
  // With onlyTargetingIt a null object matches no attacker, so the list ends up empty and the
  // result is null.
  std::erase_if(players, [&](const Player& player) {
    return onlyTargetingIt ? !IsAttackingObject(player, object) : !player->IsAnyAttacking();
  });
  return GetHeroNearest(players, object);
}

// Takes the list by value, so the caller's own is left as it was. A hero exactly at the range
// stays: with range 5, a squared distance of 25 is kept and 26 is dropped.
BattlePlayerList GetHeroListInRange(BattlePlayerList players, const Vec3& position, float range) {
  std::erase_if(players, [&](const Player& player) {
    // The link is tested first because the hero is dereferenced next. A player without a linked
    // hero is not measured and stays in the list.
    return player->IsHeroControllerLinked() &&
           SqrPlanarDistance(player->HeroLink()->Position(), position) > range * range;
  });
  return players;
}

BattlePlayerList GetHeroListInRange(const Vec3& position, float range, GroupArg group,
                                    bool reverse) {
  return GetHeroListInRange(GetHeroList(group, reverse), position, range);
}

bool IsInRangeHero(const Vec3& position, float range, GroupArg group, bool reverse) {
  return !GetHeroListInRange(position, range, group, reverse).empty();
}

// Being someone's target is enough here, while GetAttackedCount also asks for an attack under way.
bool IsTargettedInRangeHero(const Player& self, float range, GroupArg group, bool reverse) {
  if (!self || !self->IsHeroControllerLinked()) return false;
  const AcBattleObject* body = self->HeroLink();
  return std::ranges::any_of(
      GetHeroListInRange(body->Position(), range, group, reverse),
      [&](const Player& player) { return player->GetTargetBattleObject() == body; });
}

int GetAttackedCount(const Player& self) {
  if (!self || !self->IsHeroControllerLinked()) return 0;
  return static_cast<int>(std::ranges::count_if(
      GetHeroList(self->GroupId(), true),
      [&](const Player& enemy) { return IsAttackingObject(enemy, self->HeroLink()); }));
}

bool IsInRangeAttacked(int ownId, const Vec3& position, float range, GroupArg group, bool reverse) {
  // GetAttackedCount goes through the enemy team again for each player tested, so the cost grows
  // with both teams. The cheap id test therefore comes first.
  return std::ranges::any_of(
      GetHeroListInRange(position, range, group, reverse),
      [=](const Player& player) { return player->Id() != ownId && GetAttackedCount(player) > 0; });
}

bool IsInRangeAttacking(int ownId, const Vec3& position, float range, GroupArg group,
                        bool reverse) {
  return std::ranges::any_of(
      GetHeroListInRange(position, range, group, reverse),
      [=](const Player& player) { return player->Id() != ownId && player->IsAnyAttacking(); });
}

// Unlike the other range queries this one takes height into account, since the capsule rises from
// the position by `height`. Only colliders on the given layers are looked at.
bool CheckExistsHeroNearby(const Vec3& position, float radius, float height, LayerMask layers,
                           int heroId) {
  return std::ranges::any_of(
      Physics::OverlapCapsule(position, position + kUp * height, radius, layers),
      [=](const Ref<Collider>& collider) {
        const auto* hero = collider->GetComponent<AcBattleHeroControl>();
        // The player is checked before the hero's id and health are read, and a hero with no
        // health left does not count.
        return hero && hero->BattlePlayer() && hero->HeroId() == heroId && hero->Hero()->Hp() > 0;
      });
}

int GetSkillUseCount(const Player& player) { return CountUses(player, std::nullopt); }

// A state of 0 is a state like any other here, not a request for all cards.
int GetSkillUseCount(const Player& player, int skillState) { return CountUses(player, skillState); }

}  // namespace varnex::AcBattleUtility
