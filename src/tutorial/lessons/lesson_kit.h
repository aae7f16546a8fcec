#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/anim/tween/ease.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleHeroMoveToPosition;
class AcTutorialProgressBar;
class AlphaTween;
class Component;
class SceneObject;
class UiImage;

// What several battle lessons do alike.
namespace LessonKit {

inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// The hero skill, card input and chat go; the land plates and every hero skill are off.
void BlockBattleInput();
// Gives every land its plate, its name and its team colour; `reset` first makes each free.
void ShowLandPlates(bool reset);
// The start of a lesson that the player's hero plays alone on land list 4, up to the warp.
Routine SoloSetupBegin();
// The rest: the warp to the marker, the camera, the freed lands and the open cover.
Routine SoloSetupEnd(Ref<SceneObject> marker);

// A red player for a lesson to set before the hero, named as the battle's dummy, with four new
// cards.
Ptr<structure::Player> DummyEnemyInfo(int heroId, int costumeId, const std::array<int, 4>& cardIds);

// What a lesson keeps of the dummy enemy that it sets before the hero. Only scripts drive the
// enemy: its forced move holds it where it was placed until the lesson sends it on.
class DummyEnemyHolder {
 protected:
  // The enemy comes to `marker`; until it is there the lesson cannot be skipped. A creation that
  // ends without it lets the lesson go on.
  Routine BringDummyEnemy(Ref<Component> lesson, Ptr<structure::Player> info,
                          Ref<SceneObject> marker);

  Ref<AcBattleHeroMoveToPosition> m_enemyPosition;
  Ref<AcBattleHeroControl> m_enemyHero;
  bool m_canSkip = true;
};

// Stops the battle's time under a lesson's windows. A hero that stands in the player's then, as a
// team mate that walks with it does, would wait inside it through them, and so would one brought
// down there, waiting for its return, whose plate then stands on the hero's: each hero nearer
// than `room` is first set that far off it, on the ground that heroes walk. With the close shot's
// room, one that stands behind the hero, where the camera comes back to after the shot, is set as
// far off in front of it, where that ground has room. One that the camera would see only through
// the player's hero, behind it on the screen, is turned round the hero until it shows beside it.
inline constexpr float kStandingRoom = 1.2f;
void StopTimeClearOfTheHero(float room = kStandingRoom);
// Whether the camera sees a hero's middle or its head on the screen, past the stage's solids and
// the lands' pillars: one behind a block shows only its plate over it, and one beside the hero but
// past the screen's side is not seen at all.
bool IsInCameraSight(const AcBattleHeroControl& other);
// The room that the hero skill's close shot takes round the player's hero: its camera goes round
// the front of the hero up to some 4 units off, and a hero nearer would stand before it.
inline constexpr float kCloseShotRoom = 4.5f;
// Brings a living hero back to its full health, as a heal that the battle shows.
void HealFully(AcBattleHeroControl& hero);

// The enemies that wait for the player's hero while a lesson asks it to walk up to one: each that
// comes near the hero holds still where it stands, its own decisions off, and leaves the hero
// alone, until it dies or it is let go; then it fights for itself again.
class WaitingEnemies {
 public:
  WaitingEnemies() = default;
  WaitingEnemies(const WaitingEnemies&) = delete;
  WaitingEnemies& operator=(const WaitingEnemies&) = delete;
  ~WaitingEnemies() { LetAllGo(); }

  // Holds the living enemies near the hero that are not held yet, and lets the dead go.
  void Update(const AcBattleHeroControl& hero);
  // Holds every living hero but the player's, enemies and team mates, wherever they stand.
  void HoldEveryone(const AcBattleHeroControl& hero);
  // Holds no more, but lets go of each enemy that the hero has walked away from, and the dead.
  void LetGoOfThoseLeft(const AcBattleHeroControl& hero);
  // Until the hero has once walked away from `start`, holds those that come near it as well, so
  // that a player who stands reading a box is not set upon by an enemy that arrives meanwhile;
  // from then on, lets go of each enemy that the hero has left.
  void HoldUntilWalkedAway(const AcBattleHeroControl& hero, const Vec3& start);
  // Sends an enemy to a point, where it then stands and waits.
  void SendTo(AcBattleHeroControl& enemy, const Vec3& point);
  void LetAllGo();

 private:
  struct Held {
    Ref<AcBattleHeroControl> enemy;
    Ref<AcBattleHeroMoveToPosition> post;
  };
  Held& Hold(AcBattleHeroControl& enemy);
  static void LetGo(Held& held);

  std::vector<Held> m_held;
  bool m_hasWalkedAway = false;
};

// While the stick is let go and the hero goes for nothing, the hero and the camera turn to the
// goal, unless it lies ahead already, within `aheadCosine` of the hero's forward: a hero that has
// passed its goal, or stands with its back to it, would not see where to go.
void FaceGoal(const Vec3& goal, float aheadCosine);
// Within some 15 degrees of straight ahead, and so of the middle of the portrait view.
inline constexpr float kInViewCosine = 0.965f;
// The same for the land nearest the hero that its team does not hold, by the way there round
// blocks, until that way stands within some 15 degrees of the middle of the portrait view.
void FaceLandToTake();
// While the stick is held, the camera keeps that land in the middle of the view, so that it stays
// ahead whichever way the hero turns, and a push up walks the hero there.
void KeepLandToTakeAhead();

// A short step, which a player who lets go of the stick there takes for done: a bar that has so
// far to go looks full.
inline constexpr float kShortStep = 1;
// Once the stick is let go with the hero on a land that its team does not hold, its feet on the
// circle that a free land draws round its pillar or inside it, but short of the capture area, and
// facing it, the hero
// walks the rest itself, steered as the stick would: a player who stands on the land takes it for
// done, the bar that counts the way there fills, and the capture that the lesson waits for begins.
// Only once the player has walked in the task: a hero that a dash left on the land does not take
// the walk out of the player's hands.
class LastSteps {
 public:
  // Once a frame while the task lasts.
  void Update();

 private:
  bool m_hasWalked = false;
};

// Where the hero stands on the lands that its team does not hold: on one's capture area, where a
// capture begins once the area is on and the stick let go; on the circle that a land draws round
// its pillar, which a player takes for the land, but short of its area; or on none.
enum class OnTheLand { Off, OnTheCircle, InTheArea };
OnTheLand WhereOnTheLand(const AcBattleHeroControl& hero);

// To the respawn point of its group that its group index names, leaving its move target.
void WarpToRespawnPoint(AcBattleHeroControl& hero);
void WarpAllToRespawnPoints();
// Makes a control blink, from its alpha to clear and back, until it is stopped.
Ref<AlphaTween> StartBlink(UiImage& image, Ease ease = Ease::Linear);
// Removes the blink and gives the image its alpha back; either may be absent.
void StopBlink(Ref<AlphaTween>& blink, Ref<UiImage>& image);

// The hero's walked distance since the last call, in three dimensions.
class DistanceMeter {
 public:
  explicit DistanceMeter(const AcBattleHeroControl& hero);
  float Step(const AcBattleHeroControl& hero);

 private:
  Vec3 m_last;
};

// How far the hero is from the nearest capture area, against the farthest it has been.
class ApproachMeter {
 public:
  ApproachMeter();
  // The share of the way made, which passes 1 inside an area.
  float Step();
  // The bar's value: the share as a whole percentage held to 0..100.
  void Show(AcTutorialProgressBar& bar);

 private:
  static float NearestGap();

  float m_reference;
};

}  // namespace LessonKit
}  // namespace varnex
