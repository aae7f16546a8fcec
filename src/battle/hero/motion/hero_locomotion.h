#pragma once

#include <optional>

#include "battle/hero/hero_unit.h"

namespace varnex {

struct AcMasterDataHeroMoveRecord;
struct Steering;

// Moves a hero in each physics step: by stick or along a path on the ground, or through the air.
class HeroLocomotion : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void UpdateMove(float deltaTime);
  // True if it follows the navigation agent and not the stick.
  bool IsRemoteControlled() const;
  void SetDestination(Vec3 target);
  void ForceMoveStop();

  // Shifts the agent, if that is on and has ground under it.
  void MoveAgent(Vec3 offset);
  void WarpAgent(Vec3 position);

  // The displacement over the last physics step.
  Vec3 StepDisplacement() const { return m_Velocity; }
  void TrackDisplacement();
  // Asks for a snapshot when the hero starts or stops speeding up.
  void RequestSyncOnSpeedChange();

  // Once a frame
  void UpdateAIIdleRandomMove();
  void UpdateMovingDistance();

 private:
  Vec3 UpdateMoveOnFoot(float deltaTime);
  Vec3 UpdateMoveGround(float deltaTime);
  Vec3 UpdateAgentMoveGround(float deltaTime);
  Vec3 UpdateMoveAir(float deltaTime);
  // True if a buff has taken the step over.
  bool UpdateMoveUnique(float deltaTime, Vec3& move);
  Vec3 Glide(const AcMasterDataHeroMoveRecord& move, float deltaTime);

  Vec3 WayRoundASide(Vec3 direction, float deltaTime);
  void MeetObstacles(Vec3& move, float deltaTime);
  Vec3 StallNudge() const;

  NavAgent& Agent() const;
  Vec3 CarriedVelocity() const;
  Steering BeginSteering(const AcMasterDataHeroMoveRecord& move, Vec3 velocity, float deltaTime);
  Vec3 TurnDash(float deltaTime);
  bool FollowsCamera() const;
  float StandingHeading() const;
  float MovingHeading(Vec3 groundDirection, bool alongDash) const;
  float WrapHeading(float heading) const;
  float StoppingDistance() const;

  Vec3 m_PrevPosition = kZero;
  Vec3 m_Velocity = kZero;
  Vec3 m_PrevVelocity = kZero;
  bool m_isMoveBeginSync = false;
  std::optional<Vec3> m_lastPosition;
  float m_pressTime = 0;
  float aiIdleTime = 0;
  float aiRandomMoveTime = 0;
  Vec3 aiRandomMoveTargetPosition = kZero;
};

}  // namespace varnex
