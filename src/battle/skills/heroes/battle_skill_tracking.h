#pragma once

#include <functional>

#include "battle/players/skill_param_growth.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleObject;
class Body;
class NavAgent;

// Makes a skill object chase a target over the ground: an agent plans the way and a body goes it.
// Every device steers its own copy.
class AcBattleSkillTracking final : public Component, public ContactListener {
 public:
  static void Describe(Schema<AcBattleSkillTracking>& schema);

  // `onEnd` is called once when the time is over, `onTargetLost` in every frame without a target.
  void SetUp(AcBattleHeroControl& owner, Ptr<AcSkillParamGrowth> skill, AcBattleObject* target,
             float trackingTime, float maxSpeed, Body& body, std::function<void()> onEnd,
             bool stopTracking, bool playStartVoice, std::function<void()> onTargetLost);
  void SetNewTarget(AcBattleObject* target);
  // Pausing and resuming both bring the body to a halt.
  void SetStopTracking(bool stop);
  void SetRotation(Vec3 direction);

  // Where a copy of another device's object puts its body in a frame: it slides toward its
  // reference position while the gap is at least a frame's travel and under kSnapDistance, and is
  // put on it otherwise.
  static constexpr float kSnapDistance = 5;
  static Vec3 PulledToward(Vec3 body, Vec3 reference, float maxSpeed, float seconds);

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
  void OnCollisionStay(const Collision& collision) override;

  void PullTowardRemotePosition(float seconds);
  Routine FollowBody();
  bool IsTargetLost() const;
  void PlayStartVoice() const;
  void UpdateAgent();
  Vec3 SteerOnGround(float seconds);
  Vec3 StepInAir();

  Ref<NavAgent> m_agent;
  Ref<AcBattleHeroControl> m_owner;
  Ptr<AcSkillParamGrowth> m_skillParamGrowth;
  Ref<AcBattleObject> m_target;
  Ref<Body> m_rigidbody;
  std::function<void()> m_trackingEndCallBack;
  std::function<void()> m_targetLostCallBack;
  float m_trackingTime = 0;
  float m_trackingTimer = 0;
  float m_maxSpeed = 0;
  bool m_isTracking = false;
  bool m_stopTracking = false;
  bool m_trackStartVoice = false;
  // On a device that does not drive the owner, where the body should be: it goes as the body went
  // from one physics step to the next.
  Vec3 m_remotePos = kZero;
  // The body's place after the last physics step.
  Vec3 m_prePos = kZero;
  RoutineHandle m_bodyFollowing;
  // Of every wall that it has ever touched.
  Vec3 m_wallNormalSum = kZero;
};

}  // namespace varnex
