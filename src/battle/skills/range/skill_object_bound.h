#pragma once

namespace varnex {

class AcBattleHeroControl;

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

}  // namespace SkillObjectBound
}  // namespace varnex
