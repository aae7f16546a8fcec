#pragma once

#include "core/game_enums.h"
#include "lobby/world/movable/lobby_movable_object.h"

namespace varnex {

class SphereCollider;

// The lounge's ball. Heroes' knock-backs and pulls push it instead of hurting it; every device
// pushes its own copy, and the host's state wins. Only the host sees a goal: it tells the others
// in the ball's next state, every device celebrates, and the ball goes home three seconds later.
class AcLobbyMovableObjectSoccerBall final : public AcLobbyMovableObject {
 public:
  static constexpr float kRePopSeconds = 3;

  struct PushWork {
    Vec3 push_vec = kZero;
    float timer = 0;
  };

  static void Describe(Schema<AcLobbyMovableObjectSoccerBall>& schema);

  void SetInfo(const common::MovableObjectInfo& info) override;
  Ptr<common::MovableObjectInfo> GetInfo() override;
  void UpdateDamage();
  void UpdatePush(float deltaTime);
  bool IsWaitRePop() const { return m_isWaitRePop; }

  void OnTriggerEnter(Collider& other) override;

 protected:
  void onAwake() override;
  void onRePop() override { m_pushList.clear(); }
  void onFixedUpdate() override;

 private:
  void WaitForRePop();

  float m_upPushRate = 1.2f;
  float m_pullPowerRate = 0.06f;
  bool m_isWaitRePop = false;
  std::vector<PushWork> m_pushList;
  Ref<SphereCollider> m_collider;
  EGroupId m_goalGroupId = EGroupId::None;
  Subscription m_rePop;
};

}  // namespace varnex
