/*
 * Runs a two-sided floor that alternates between whole and open. A timer counts down while the
 * animator rests in one of its two loop states, and at zero Toggle flips the animator's flags.
 * FloorEvent takes the number of the piece that the floor has reached, places a falling piece on
 * each side and resizes colliders and obstacles to match. SyncFallingFloor compares a state
 * received from the host with the local one and tolerates small lags, adjusts the timer or index,
 * or replays the host's state.
 */
#include "battle/stage/gimmicks/stage_land_falling_floor.h"

#include "app/audio/audio_manager.h"
#include "battle/players/battle_param.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/gimmicks/animator_reading.h"
#include "battle/stage/gimmicks/stage_land_falling_floor_signal.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr int kObjectId = 1;

// How far a client may stray from the host before it is corrected.
constexpr float kOpeningDriftShare = 0.2f;
constexpr float kOpeningNearlyDoneShare = 0.8f;
constexpr float kDriftSeconds = 1.25f;
constexpr float kAboutToTurnSeconds = 1.5f;
constexpr float kHostAboutToTurnSeconds = 2;
constexpr int kDriftPieces = 3;

}  // namespace

std::array<AcStageLandFallingFloor::Side, 2> AcStageLandFallingFloor::Sides() {
  // The entries refer to the component's own members, so a write through a Side outlasts this
  // temporary array.
  return {Side{blueFloorCollider, blueFloorObstacle, fallingFloorBluePosList,
               blueFloorColliderScale, fallingFloorBluePoolDict},
          Side{redFloorCollider, redFloorObstacle, fallingFloorRedPosList, redFloorColliderScale,
               fallingFloorRedPoolDict}};
}

bool AcStageLandFallingFloorBase::bool_fallingFloor_open() const {
  // Without an animator both flags read as false and the setters do nothing.
  return animator() && animator()->GetBool(bool_fallingFloor_openHash);
}

void AcStageLandFallingFloorBase::bool_fallingFloor_open(bool value) {
  if (animator()) animator()->SetBool(bool_fallingFloor_openHash, value);
}

bool AcStageLandFallingFloorBase::bool_fallingFloor_close() const {
  return animator() && animator()->GetBool(bool_fallingFloor_closeHash);
}

void AcStageLandFallingFloorBase::bool_fallingFloor_close(bool value) {
  if (animator()) animator()->SetBool(bool_fallingFloor_closeHash, value);
}

void AcStageLandFallingFloor::Describe(Schema<AcStageLandFallingFloor>& schema) {
  schema.VARNEX_FIELD(blueFloorCollider);
  schema.VARNEX_FIELD(redFloorCollider);
  schema.VARNEX_FIELD(blueFloorObstacle);
  schema.VARNEX_FIELD(redFloorObstacle);
  schema.VARNEX_FIELD(fallingFloorBluePosList);
  schema.VARNEX_FIELD(fallingFloorRedPosList);
  schema.VARNEX_FIELD(fallingFloorObject);
  schema.VARNEX_FIELD(fallingFloorAnimRandomMax);
  schema.VARNEX_FIELD(fallingFloorSignal);
  schema.VARNEX_FIELD(openFloorSeList);
  schema.VARNEX_FIELD(closeFloorSe);
  schema.VARNEX_FIELD(closeFloorSeList);
  schema.VARNEX_FIELD(closeFloorSePosList);
  schema.VARNEX_FIELD(colliderScaleDir);
  schema.VARNEX_FIELD(startFallTime);
  schema.VARNEX_FIELD(fallingTime);
  schema.VARNEX_FIELD(nextFallTime);
  schema.VARNEX_FIELD(fallingDeathHeight);
  schema.VARNEX_OPERATION(OpenEvent);
  schema.VARNEX_OPERATION(CloseEvent);
  schema.Operation("SyncFloorIndex", static_cast<void (AcStageLandFallingFloor::*)(int)>(
                                         &AcStageLandFallingFloor::SyncFloorIndex));
}
VARNEX_COMPONENT(AcStageLandFallingFloor);

void AcStageLandFallingFloor::onAwake() {
  AcBattleObject::onAwake();
  SetObjectInfo(battle::TARGET_TYPE::FALLFLOOR, kObjectId, static_cast<int>(EGroupId::Free), 0);
}

void AcStageLandFallingFloor::onStart() {
  for (const Side& side : Sides()) {
    // Resize multiplies this starting size, so it has to be taken before the first resize.
    if (side.floorCollider) side.colliderScale = side.floorCollider->LocalScale();
  }
  // The share of the floor that one piece takes: 5 positions give 0.2. The blue list sets it for
  // both sides, and an empty list counts as one piece.
  colliderScaleFactor = 1 / std::max(1.0f, static_cast<float>(fallingFloorBluePosList.size()));
  // Outside a battle the animator stays null, which makes onUpdate return before it runs the
  // timer.
  SetAnimator(AcBattleParam::IsValid() ? GetComponent<Animator>() : nullptr);
  if (!AcBattleParam::IsValid()) return;

  AcBattleParam::Instance()->RESTRICTED_PARAM.y = fallingDeathHeight;
  // startFallTime applies to the first wait alone; later waits of the whole floor take
  // nextFallTime from Toggle.
  fallTimer = bool_fallingFloor_close() ? startFallTime : fallingTime;
  preStateHash = CurrentAnimatorStateHash();
  StartRoutine(RegisterWithStage());
}

Routine AcStageLandFallingFloor::RegisterWithStage() {
  co_await Until(AcBattleController::IsReadyStage);
  AcBattleController::RegistStageSyncObject(Ref(this));
}

void AcStageLandFallingFloor::onUpdate() {
  AcBattleObject::onUpdate();
  if (!animator() || !Flow().IsGameStarted() || Flow().IsGameEnded()) {
    return;
  }
  const int32_t state = CurrentAnimatorStateHash();
  // Time stands still while the floor is opening or closing, so the length of those animations
  // does not shorten the wait.
  if (state == CloseLoopHash || state == OpenLoopHash) {
    fallTimer = std::max(0.0f, fallTimer - AcGameTimer::Game().deltaTime());
  }
  // A floor that is whole again must be at index 0. If the index is still higher, the host closes
  // the rest.
  if (state == CloseLoopHash && syncFloorIndex != 0 && AcBattleController::IsHost()) CloseEvent(0);
  if (fallingFloorSignal) DriveSignal(state);
  // Toggle refills the timer, without which the floor would flip again on the next update.
  if (fallTimer <= 0) Toggle();
}

void AcStageLandFallingFloor::SetWhole(bool isWhole) {
  // The two flags are written together so that they stay opposite.
  bool_fallingFloor_close(isWhole);
  bool_fallingFloor_open(!isWhole);
}

void AcStageLandFallingFloor::DriveSignal(int32_t state) {
  // Right after Toggle the animator can still be in the whole loop although the open flag is set.
  // Testing the flag keeps the refilled timer from showing as a new countdown.
  const bool isWaitingWhole = state == CloseLoopHash && !bool_fallingFloor_open();
  const float timer = isWaitingWhole ? fallTimer : 0;
  // With a countdown of 10 seconds, the floor is passable at 12 seconds left and no longer at 10.
  // While it is not waiting whole, the timer passed on is 0.
  fallingFloorSignal->SetPassableState(timer >
                                       static_cast<float>(fallingFloorSignal->CountDownSeconds()));
  fallingFloorSignal->SetFallingTimer(timer);
}

void AcStageLandFallingFloor::Toggle() {
  const bool isClosing = !bool_fallingFloor_close();
  SetWhole(isClosing);
  fallTimer = isClosing ? nextFallTime : fallingTime;
  if (!isClosing) return;
  // Sounds and positions are paired by index, and surplus entries of the longer list are ignored.
  for (size_t i = 0; i < std::min(closeFloorSeList.size(), closeFloorSePosList.size()); ++i) {
    if (closeFloorSeList[i]) AcAudioManager::PlaySe3D(closeFloorSeList[i], closeFloorSePosList[i]);
  }
}

void AcStageLandFallingFloor::FloorEvent(int index, EventType type) {
  if (index < 0) return;
  // Stored before the test below, so the index stays current even without a piece to copy; the
  // resizing is skipped in that case.
  syncFloorIndex = index;
  if (!fallingFloorObject) return;

  Ptr<AudioClip> sound;
  if (type == EventType::Open && !openFloorSeList.empty()) sound = Random::Pick(openFloorSeList);
  // Closing sounds on every second piece: 0, 2, 4 and so on.
  if (type == EventType::Close && index % 2 == 0) sound = closeFloorSe;
  for (Side& side : Sides()) {
    // The index may equal the number of pieces, meaning that the side is gone. No piece is placed
    // then, but Resize must still run.
    if (index < std::ssize(side.piecePositions)) {
      PlacePiece(side, side.piecePositions[index]);
      if (sound) AcAudioManager::PlaySe3DGlobal(sound, side.piecePositions[index]);
    }
    Resize(side, index);
  }
}

// A piece hides itself when its fall ends, and is then free to be used again.
void AcStageLandFallingFloor::PlacePiece(Side& side, const Vec3& position) {
  auto free = std::ranges::find_if(
      side.pool, [](const auto& entry) { return entry.first && !entry.first->IsActiveSelf(); });
  // The pool grows only when all of its pieces are in use, and keeps each piece's animator beside
  // it.
  if (free == side.pool.end()) {
    SceneObject& made = Instantiate(*fallingFloorObject, position, kNoRotation, &Object());
    free = side.pool.emplace(free, made, made.GetComponent<Animator>());
  }
  SceneObject& piece = *free->first;
  piece.SetPosition(position);
  const int pattern = Random::Range(1, fallingFloorAnimRandomMax + 1);
  piece.SetActive(true);
  if (Animator* fall = free->second) fall->SetInt(PARAM_FALLINGFLOOR_PT_RANDOM_ANIMATION, pattern);
}

void AcStageLandFallingFloor::Resize(Side& side, int index) const {
  const auto scaled = [&](float share) {
    return side.colliderScale * (colliderScaleDir == ScaleDir::X ? WithX : WithZ)(kOne, share);
  };
  // With 5 pieces and index 2, the floor keeps 1 - 2 * 0.2 = 0.6 of its size and the obstacle
  // takes 0.4. The clamp holds the share at 0 if a side has more pieces than the blue list.
  const float standing = Clamp01(1 - static_cast<float>(index) * colliderScaleFactor);
  if (side.floorCollider) {
    side.floorCollider->SetLocalScale(scaled(standing));
    // Switched off at the last index, as the obstacle is at index 0, so neither stays active with
    // nothing to cover.
    side.floorCollider->SetActive(index < std::ssize(side.piecePositions));
  }
  if (side.floorObstacle) {
    side.floorObstacle->SetLocalScale(scaled(1 - standing));
    side.floorObstacle->SetActive(index != 0);
  }
}

int32_t AcStageLandFallingFloor::CurrentAnimatorStateHash() const {
  return AnimatorReading(animator()).hash;
}

float AcStageLandFallingFloor::CurrentAnimatorNormalizedTime() const {
  return AnimatorReading(animator()).normalizedTime;
}

float AcStageLandFallingFloor::CurrentAnimatorRestTime() const {
  return AnimatorReading(animator()).RestTime();
}

int32_t AcStageLandFallingFloor::CurrentAnimatorStateHashForSync() const {
  const int32_t state = CurrentAnimatorStateHash();
  // The flags change before the animator leaves its loop. In that gap the state about to begin is
  // reported, so that host and client do not seem a step apart.
  if (state == CloseLoopHash && !bool_fallingFloor_close()) return OpenHash;
  if (state == OpenLoopHash && !bool_fallingFloor_open()) return CloseHash;
  return state;
}

float AcStageLandFallingFloor::CurrentAnimatorNormalizedTimeForSync() const {
  const AnimatorReading state(animator());
  // The time of the old loop means nothing for a state that has yet to begin, so 0 is reported.
  return state.hash == CurrentAnimatorStateHashForSync() ? state.normalizedTime : 0;
}

void AcStageLandFallingFloor::SyncFallingFloor(int32_t stateHash, float normalizedTime, int index,
                                               float timer) {
  // A host whose own floor has yet to register reports no state.
  if (index < 0 || !animator() || !animator()->HasState(stateHash)) return;
  const bool isSameState = CurrentAnimatorStateHashForSync() == stateHash;
  const Correction correction = isSameState ? JudgeSameState(stateHash, normalizedTime, index)
                                            : JudgeOtherState(stateHash, normalizedTime, timer);
  if (correction == Correction::Replay) {
    // A whole floor with too high an index needs just the timer and index put right, so its
    // animation is not restarted.
    if (!isSameState || stateHash == OpenHash) animator()->Play(stateHash, 0, normalizedTime);
    // The flags must fit the state just played, because Toggle and the sync hash are worked out
    // from them.
    if (!isSameState) SetWhole(stateHash == CloseHash || stateHash == CloseLoopHash);
    fallTimer = timer;
    OpenEvent(index);
    return;
  }
  const bool isWaiting = isSameState && (stateHash == OpenLoopHash || stateHash == CloseLoopHash);
  // Timers are compared only when both sides rest in the same loop. A gap of 1 second is left
  // alone, one of 1.5 is corrected.
  if (isWaiting && std::abs(fallTimer - timer) > kDriftSeconds) fallTimer = timer;
  // Two pieces of difference are tolerated and three are corrected. KeepIndex skips this step.
  if (correction == Correction::None && std::abs(index - syncFloorIndex) >= kDriftPieces) {
    OpenEvent(index);
  }
}

AcStageLandFallingFloor::Correction AcStageLandFallingFloor::JudgeSameState(int32_t state,
                                                                            float normalizedTime,
                                                                            int index) const {
  // While both are closing, the animation and the index are left to finish by themselves.
  if (state == CloseHash) return Correction::KeepIndex;
  const float drift = std::abs(CurrentAnimatorNormalizedTimeForSync() - normalizedTime);
  // An opening at 0.5 against the host's 0.75 is 0.25 apart, over the limit of 0.2, and is
  // replayed. A whole floor is replayed if its index is above the host's.
  const bool isAstray = (state == OpenHash && drift > kOpeningDriftShare) ||
                        (state == CloseLoopHash && syncFloorIndex > index);
  return isAstray ? Correction::Replay : Correction::None;
}

// A client that is one step before or behind the host is left alone if one of them is about to
// turn.
AcStageLandFallingFloor::Correction AcStageLandFallingFloor::JudgeOtherState(int32_t state,
                                                                             float normalizedTime,
                                                                             float timer) const {
  using enum Correction;
  // One allowed difference: the client's state, the host's state, the condition under which it may
  // stand, and what is still corrected then.
  struct Lag {
    int32_t local;
    int32_t host;
    bool isTolerated;
    Correction correction;
  };
  // Each pair of states occurs once, so the order of rows does not matter. `timer` is the host's
  // and `fallTimer` the client's: a whole client with 1 second left may stand against an opening
  // host, since 1 is below 1.5.
  const Lag lags[] = {
      {OpenHash, OpenLoopHash, CurrentAnimatorRestTime() < kDriftSeconds, None},
      {CloseHash, CloseLoopHash, true, None},
      {OpenHash, CloseLoopHash, timer < kHostAboutToTurnSeconds, None},
      {CloseHash, OpenLoopHash, timer < kHostAboutToTurnSeconds, KeepIndex},
      {CloseLoopHash, OpenLoopHash, timer < kAboutToTurnSeconds, KeepIndex},
      {OpenLoopHash, OpenHash, normalizedTime > kOpeningNearlyDoneShare, KeepIndex},
      {CloseLoopHash, CloseHash, true, KeepIndex},
      {OpenLoopHash, CloseHash, fallTimer < kAboutToTurnSeconds, None},
      {CloseLoopHash, OpenHash, fallTimer < kAboutToTurnSeconds, None},
  };
  const int32_t local = CurrentAnimatorStateHashForSync();
  for (const Lag& lag : lags) {
    if (lag.local == local && lag.host == state && lag.isTolerated) return lag.correction;
  }
  // Reached when the condition fails or the pair has no row, such as an opening client against a
  // closing host.
  return Replay;
}

}  // namespace varnex
