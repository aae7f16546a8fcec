#pragma once

#include <array>

#include "battle/rules/object/battle_object.h"
#include "engine/anim/anim_name.h"

namespace varnex {

class AcStageLandFallingFloorSignal;
class AudioClip;

// The names in a falling floor's animator: whole and waiting, opening, open, closing.
class AcStageLandFallingFloorBase : public AcBattleObject {
 public:
  static constexpr int32_t bool_fallingFloor_openHash = AnimHash("bool_fallingFloor_open");
  static constexpr int32_t bool_fallingFloor_closeHash = AnimHash("bool_fallingFloor_close");
  static constexpr int32_t CloseLoopHash = AnimHash("CloseLoop");
  static constexpr int32_t CloseHash = AnimHash("Close");
  static constexpr int32_t OpenHash = AnimHash("Open");
  static constexpr int32_t OpenLoopHash = AnimHash("OpenLoop");

  // False, and ignored, without an animator.
  bool bool_fallingFloor_open() const;
  void bool_fallingFloor_open(bool value);
  bool bool_fallingFloor_close() const;
  void bool_fallingFloor_close(bool value);
};

// Two mirrored stretches of floor that break away piece by piece, leave a hole, and close again.
// Every client runs the timer and the animation, whose events remove and restore the pieces; the
// host's values pull the others back into line.
class AcStageLandFallingFloor final : public AcStageLandFallingFloorBase {
 public:
  // The axis along which the floor shrinks.
  VARNEX_MEMBER_ENUM(ScaleDir, X, Z);
  enum class EventType { Open, Close };
  // Chooses how a piece falls. The pieces' animators know it by this hash, whatever its name.
  static constexpr int32_t PARAM_FALLINGFLOOR_PT_RANDOM_ANIMATION = 625820325;

  static void Describe(Schema<AcStageLandFallingFloor>& schema);

  // Of the base layer's state, or of the one it is entering; 0 without an animator.
  int32_t CurrentAnimatorStateHash() const;
  float CurrentAnimatorNormalizedTime() const;
  float CurrentAnimatorRestTime() const;
  // These two already tell of the state that the floor is about to enter.
  int32_t CurrentAnimatorStateHashForSync() const;
  float CurrentAnimatorNormalizedTimeForSync() const;
  bool IsChangeState() const { return CurrentAnimatorStateHash() != preStateHash; }
  float FallTimer() const { return fallTimer; }
  // The number of pieces that are gone.
  int SyncFloorIndex() const { return syncFloorIndex; }
  void SyncFloorIndex(int index) { OpenEvent(index); }

  void OpenEvent(int index) { FloorEvent(index, EventType::Open); }
  void CloseEvent(int index) { FloorEvent(std::max(1, index) - 1, EventType::Close); }
  void SyncFallingFloor(int32_t stateHash, float normalizedTime, int index, float timer);

  void OnLateUpdate() override { preStateHash = CurrentAnimatorStateHash(); }

 private:
  // The pieces that have fallen on one side, and their animators.
  using Pool = std::vector<std::pair<Ref<SceneObject>, Ref<Animator>>>;

  // One side's fields. Its collider and obstacle are scaled about their origins, which lie at
  // opposite ends of the stretch.
  struct Side {
    Ref<SceneObject>& floorCollider;
    Ref<SceneObject>& floorObstacle;
    const std::vector<Vec3>& piecePositions;
    Vec3& colliderScale;
    Pool& pool;
  };

  // What a client does about the host's state.
  enum class Correction { None, KeepIndex, Replay };

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;
  Routine RegisterWithStage();

  void SetWhole(bool isWhole);
  void DriveSignal(int32_t state);
  void Toggle();
  void FloorEvent(int index, EventType type);
  void PlacePiece(Side& side, const Vec3& position);
  void Resize(Side& side, int index) const;
  Correction JudgeSameState(int32_t state, float normalizedTime, int index) const;
  Correction JudgeOtherState(int32_t state, float normalizedTime, float timer) const;
  std::array<Side, 2> Sides();

  Ref<SceneObject> blueFloorCollider;
  Ref<SceneObject> redFloorCollider;
  Ref<SceneObject> blueFloorObstacle;
  Ref<SceneObject> redFloorObstacle;
  // In the world, in falling order; both equally long.
  std::vector<Vec3> fallingFloorBluePosList;
  std::vector<Vec3> fallingFloorRedPosList;
  Ref<SceneObject> fallingFloorObject;
  int fallingFloorAnimRandomMax = 1;
  Ref<AcStageLandFallingFloorSignal> fallingFloorSignal;
  std::vector<Ptr<AudioClip>> openFloorSeList;
  Ptr<AudioClip> closeFloorSe;
  std::vector<Ptr<AudioClip>> closeFloorSeList;
  std::vector<Vec3> closeFloorSePosList;
  ScaleDir colliderScaleDir = ScaleDir::X;
  // Seconds to the first opening, of the hole, and between openings.
  float startFallTime = 6;
  float fallingTime = 10;
  float nextFallTime = 60;
  float fallingDeathHeight = -50;

  Pool fallingFloorBluePoolDict;
  Pool fallingFloorRedPoolDict;
  Vec3 blueFloorColliderScale = kOne;
  Vec3 redFloorColliderScale = kOne;
  float colliderScaleFactor = 1;
  int syncFloorIndex = 0;
  float fallTimer = 0;
  int32_t preStateHash = 0;
};

}  // namespace varnex
