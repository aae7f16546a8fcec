#pragma once

#include <map>
#include <optional>

#include "battle/players/skill_param_growth.h"
#include "engine/base/math.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleSkillRange;

// How many numbered skill objects a hero's skills can keep in the field at once: those of each
// card of its deck, of its hero skill, its passive and its action. A device holds another device's
// hero to it, whatever that device announces.
//
// Each effect of those skills that leaves an object counts its objects a use (one, or one on each
// land for a strike on every land) times the uses that can stand at once: the one just made, one
// whose end its owner's next snapshot has yet to tell, and those made within an object's life at
// one use a pace. A card's pace is the cooldown that a use of it would start now, with its hero's
// buffs; the hero's own skills wait on a gauge, the stick or a moment of play rather than on a
// figure of the tables, and no skill comes round more often than once a second. An object that
// ends by its time lives a trap's setting, its fuse and its life, as long as its owner's buffs
// make a trap's life; one that waits for an enemy or lasts lives the battle for a card, and for
// the hero's own skills as long as the skill holds it, which makes the next only once it has gone.
namespace SkillObjectBound {

// No skill comes round more often than this, whatever its cooldown says.
inline constexpr float kQuickestUseSeconds = 1;
// The use just made, and one whose end the owner's next snapshot has yet to tell.
inline constexpr int kUsesBesideTheLife = 2;

// The longest that the battle's rules let it last.
float BattleSeconds();

// The uses of one skill that stand at once, at one use a pace: those two and those made within the
// life, which lasts no longer than the battle, however long a device says.
int UsesWithin(float life, float pace);

int MostLive(const AcBattleHeroControl& hero);

// Two snapshots of one device may arrive this much further apart, or closer, than it sent them.
inline constexpr float kArrivalSlackSeconds = 1;
// A device lists its hero's objects with its snapshots, a few times a second: in whole battles of
// bots that set traps and turrets its lists came no more than 0.6 s apart. An object first told
// after a longer gap is taken as made within its last second, so that a device that falls silent
// and then tells of a trap that it has just set cannot have it work at once; one whose lists were
// lost for longer has its trap wait on the other devices that much longer than on its own.
inline constexpr float kLongestListingGapSeconds = 1;

// When each hero's objects were last listed whole, in a snapshot that named them all or said that
// there were none, so that an object first told after it was made no sooner.
class Listings {
 public:
  void Listed(int ownerId, float now) { m_lastListed[ownerId] = now; }
  // How long ago an object first told now was made at the most; endless for a hero whose objects
  // were never listed.
  float MostAge(int ownerId, float now) const;

 private:
  std::map<int, float> m_lastListed;
};

// The seconds that an object of `effect`, told as made at most `mostAge` ago, still waits before
// it works: what its skill's road sets it to wait, less that age; none for a time that is no
// number.
std::optional<float> PrepareOf(const AcSkillParamGrowth& skill,
                               const AcSkillParamGrowth::Parameter& effect, float told,
                               float mostAge);

// A thrown body's launch: along the ground no faster than a hero moves, and rising as a throw
// does; none for one that is not finite.
std::optional<Vec3> LaunchOf(Vec3 told);

// Whether a turret may aim at the hero, as its owner's device finds one: a hero of the other team
// within the turret's reach and the distance by which a copy of that hero may stray on the
// owner's device.
bool MayAim(const AcBattleSkillRange& turret, const AcBattleHeroControl& hero);

}  // namespace SkillObjectBound
}  // namespace varnex
