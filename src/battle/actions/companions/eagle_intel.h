#pragma once

#include "engine/scene/component.h"

namespace varnex {

class NavAgent;

// Tells the eagle where to fly next on its way to a destination.
class Eagle_Intel {
 public:
  virtual ~Eagle_Intel() = default;
  virtual Vec3 NextPoint() const = 0;
  virtual Vec3 Distination() const = 0;
  virtual void SetDistination(Vec3 destination) = 0;
  virtual void Warp(Vec3 position, Quat rotation) = 0;
};

// Walks the ground toward the eagle's destination, to show it a way round.
class AcHeroActionEagle_FreeFlyNavAgent final : public Component {
 public:
  static void Describe(Schema<AcHeroActionEagle_FreeFlyNavAgent>& schema);

  NavAgent& Agent() const { return *m_NavMeshAgent; }
  bool IsNearTargetPosition() const;
  void OnUpdate() override;

  Vec3 TargetPosition = kZero;

 private:
  Ref<NavAgent> m_NavMeshAgent;
  float m_NearDistanceThreshold = 0;
};

// Flies straight where the way is free. Otherwise it follows an agent on the ground, climbing.
class AcHeroActionEagle_IntelFreeFly final : public Component, public Eagle_Intel {
 public:
  static void Describe(Schema<AcHeroActionEagle_IntelFreeFly>& schema);

  Vec3 NextPoint() const override { return m_NextPoint; }
  Vec3 Distination() const override { return m_destination; }
  void SetDistination(Vec3 destination) override { m_destination = destination; }
  void Warp(Vec3 position, Quat rotation) override;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool HasDirectPath() const;
  Vec3 FindWaypoint() const;

  Ref<SceneObject> m_PrefabAgent;
  // The height gained with each waypoint, and the most that is reached so.
  float m_UpMoveSpeed = 2;
  float m_UpMoveMaxHegiht = 25;
  float m_NearThreshold = 1.5f;
  float m_HitRadius = 1;

  Ref<AcHeroActionEagle_FreeFlyNavAgent> m_Agent;
  Vec3 m_destination = kZero;
  Vec3 m_NextPoint = kZero;
  bool m_Stop = true;
};

}  // namespace varnex
