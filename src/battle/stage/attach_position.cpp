/*
 * Moves an object to its anchor late in each frame, adding a smoothed offset towards a followed
 * object and a fixed offset that can be turned. The base class does the moving and asks
 * FollowHeight how far to rise. AcAttachPosition answers with the height above a rest distance
 * that it learns over time, and it can then drop the object onto the floor.
 */
#include "battle/stage/attach_position.h"

#include "battle/rules/battle_controller.h"
#include "common/game_utility.h"
#include "core/time/game_timer.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr float kFloorProbeLift = 0.1f;
// Measured from the lifted origin, so the probe reaches 50 below the object itself.
constexpr float kFloorProbeReach = 50.1f;
// A height that stays this near its average for so many frames is the new rest.
constexpr float kSteadyRange = 0.5f;
constexpr int kSteadyFrames = 20;
constexpr float kLeastRestChange = 0.1f;

}  // namespace

VARNEX_COMPONENT(AcAttachPosition);
VARNEX_COMPONENT(AcAttachPosition2);

// IsAutoDisable and LocalPositionOrg are not taken over.
void AcAttachPositionBase::Copy(const AcAttachPosition& source) {
  RotationTransform = source.RotationTransform;
  AttachTransform = source.AttachTransform;
  OffsetPosition = source.OffsetPosition;
  FollowParam = source.FollowParam;
}

void AcAttachPositionBase::OnLateUpdate() {
  if (!AttachTransform) return;
  Vec3 position = AttachTransform->Position();
  if (FollowParam && FollowParam->followTransform) {
    UpdateFollowOffset();
    position += m_followOffset;
  }
  const Quat rotation = RotationTransform ? RotationTransform->Rotation() : kNoRotation;
  Object().SetPosition(position + rotation * OffsetPosition);
}

void AcAttachPositionBase::UpdateFollowOffset() {
  const varnex::FollowParam& follow = *FollowParam;
  const Vec3 distance = follow.followTransform->Position() - AttachTransform->Position();
  const float height = FollowHeight(distance.y);
  // An axis that is not followed aims at 0, so any offset left on it eases back to the anchor.
  const Vec3 target(follow.Follows(FollowFlag::X) ? distance.x : 0,
                    follow.Follows(FollowFlag::Y) ? height : 0,
                    follow.Follows(FollowFlag::Z) ? distance.z : 0);
  const LiTimer& clock = AcGameTimer::System();
  // With the unscaled time the following keeps its pace while the game runs slowed.
  const float deltaTime = follow.isIgnoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime();
  m_followOffset =
      AcGameUtility::CalcInterpolation(m_followOffset, target, follow.followInter, deltaTime);
}

void AcAttachPositionBase::OnDisable() {
  if (!IsAutoDisable) return;
  SetEnabled(false);
  Object().SetLocalPosition(LocalPositionOrg);
}

void AcAttachPosition::InitFollowY() {
  if (!AttachTransform || !FollowParam || !FollowParam->followTransform) return;
  InitFollowY(FollowParam->followTransform->Position().y - AttachTransform->Position().y);
}

void AcAttachPosition::InitFollowY(float distanceY) {
  m_followDistY = distanceY;
  m_followDistYAve = distanceY;
  m_isInitFollowDistY = true;
}

void AcAttachPosition::OnLateUpdate() {
  // The base has to move the object first, since the probe starts from its new position. If no
  // floor is in reach, that position stays.
  AcAttachPositionBase::OnLateUpdate();
  if (!AttachTransform || !FollowParam || !FollowParam->isFloorTracking) return;
  const Vec3 origin = Object().Position() + kUp * kFloorProbeLift;
  if (const auto floor =
          Physics::Raycast(origin, kDown, kFloorProbeReach, AcBattleController::GroundMask())) {
    Object().SetPosition(floor->point);
  }
}

// The first call takes the present distance as the rest and so gives 0. Later, with a rest of 1, a
// distance of 1.8 gives 0.8 and one of 0.6 gives 0.
float AcAttachPosition::FollowHeight(float distanceY) {
  if (m_isInitFollowDistY) {
    LearnRestDistance(distanceY);
  } else {
    InitFollowY(distanceY);
  }
  return std::max(0.0f, distanceY - m_followDistY);
}

void AcAttachPosition::LearnRestDistance(float distanceY) {
  // Compared with the average before this frame enters it; afterwards the difference would be only
  // half as large.
  const bool isSteady = std::abs(distanceY - m_followDistYAve) < kSteadyRange;
  m_followDistYAve = (distanceY + m_followDistYAve) / 2;
  // The steady frames must be consecutive: a single jump starts the count again.
  m_followDistYAveCounter = isSteady ? m_followDistYAveCounter + 1 : 0;
  if (m_followDistYAveCounter < kSteadyFrames) return;
  m_followDistYAveCounter = 0;
  // A drift of 0.1 or less leaves the rest alone, so that the height does not shift for tiny
  // changes.
  if (std::abs(m_followDistY - m_followDistYAve) > kLeastRestChange) {
    m_followDistY = m_followDistYAve;
  }
}

}  // namespace varnex
