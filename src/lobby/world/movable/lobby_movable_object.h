#pragma once

#include "battle/rules/object/movable_battle_object.h"
#include "engine/physics/contact.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleBuffDebuffArea;
class Body;

// An object of the lounge that every member can push about, such as the ball. The datagram
// room's host simulates it and tells the others of its state; they follow, and jump to it when
// too far off. A member whose hero bumps into it tells the others at once.
class AcLobbyMovableObject : public AcMovableBattleObject, public ContactListener {
 public:
  static void Describe(Schema<AcLobbyMovableObject>& schema);

  void Init(int id);
  float Mass() const;
  virtual void SetInfo(const common::MovableObjectInfo& info);
  virtual Ptr<common::MovableObjectInfo> GetInfo();
  // A change of velocity, whatever the mass.
  void AddForce(const Vec3& force);
  void RePop();
  void LeaveAllBuffDebuffArea() { m_enteredBuffDebuffArea.clear(); }
  bool IsInArea(const AcBattleBuffDebuffArea& area) const;
  bool IsGround() const override { return m_isGround; }
  int SyncId() const { return m_id; }
  void SetSyncId(int id) { m_id = id; }
  const Vec3& DefaultPos() const { return m_defaultPos; }

  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  // A buff or debuff area that the object lies in reaches it too.
  void OnTriggerStay(Collider& other) override;

 protected:
  void onAwake() override;
  virtual void onRePop() {}
  virtual void onFixedUpdate() {}

  Ref<Body> m_rigidbody;
  int m_id = 0;
  Vec3 m_defaultPos = kZero;
  Vec3 m_remotePos = kZero;
  bool m_isGround = false;
  std::vector<Ref<AcBattleBuffDebuffArea>> m_enteredBuffDebuffArea;
  float m_autoRespawnTime = 0;

 private:
  void SendBumpReport();
};

}  // namespace varnex
