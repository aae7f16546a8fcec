#pragma once

#include "core/game_enums.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "protocol/battle_enums.h"

namespace varnex {

class AcBattleObject;
class Body;
class Material;
class Renderer;

// A floor that carries what touches it, along its own z axis or towards its centre. It moves
// nothing itself: heroes and conveyable objects ask it. Its object is tagged kTag.
class AcBeltConveyor : public Component {
 public:
  static constexpr const char* kTag = "BeltConveyor";

  VARNEX_MEMBER_ENUM(ScrollDirection, Front, Back, Center);

  // One step of a programme that repeats for ever.
  struct ChangeBeltConveyorData {
    static void Describe(Schema<ChangeBeltConveyorData>& schema);

    float mSpeed = 0;
    ScrollDirection scrollDir = ScrollDirection::Front;
    float waitForSec = 0;
  };

  static void Describe(Schema<AcBeltConveyor>& schema);

  Vec3 GetScrollVec(const Vec3& stayPosition) const;
  float MoveSpeed() const { return m_moveSpeed; }
  void SetMoveSpeed(float speed) { m_moveSpeed = speed; }
  ScrollDirection Direction() const { return m_scrollDirection; }
  void SetDirection(ScrollDirection direction) { m_scrollDirection = direction; }

  battle::PULL_PRIORITY priority() const { return m_priority; }
  void SetPrioity(battle::PULL_PRIORITY priority) { m_priority = priority; }
  // Made by a card, a hero action or a hero skill.
  bool IsSkillPull() const;
  bool IsTargetGroupId(int groupId) const;

  void OnStart() override;

  // None and Free carry everyone.
  EGroupId targetGroupId = EGroupId::None;

 private:
  Routine RunProgramme();

  float m_moveSpeed = 1;
  ScrollDirection m_scrollDirection = ScrollDirection::Front;
  float m_CenterBlankRadius = 1.5f;
  std::vector<ChangeBeltConveyorData> m_changeBeltConveyorData;
  battle::PULL_PRIORITY m_priority = battle::PULL_PRIORITY::BG;
};

// Scrolls a belt's texture at its conveyor's speed.
class AcBeltConveyorUV : public Component {
 public:
  static void Describe(Schema<AcBeltConveyorUV>& schema);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  Ref<AcBeltConveyor> m_BeltConveyor;
  Ref<Renderer> m_TargetRenderer;
  Vec2 m_scaleFront{1, 1};
  Vec2 m_scaleBack{1, -1};
  Vec2 m_offset{0, 0};
  Vec2 m_scale{1, 1};
  Ptr<Material> m_material;
};

// Lets the stage's conveyors carry its object, up to the next wall.
class AcConveyableObject : public Component, public ContactListener {
 public:
  static void Describe(Schema<AcConveyableObject>& schema);

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerStay(Collider& other) override;
  void OnCollisionStay(const Collision& collision) override { OnTriggerStay(collision.other); }

  // Used when there is no battle object to ask.
  float Height = 1;
  float Radius = 0.5f;

 private:
  Vec3 StopAtWalls(const Vec3& step) const;

  Ref<AcBattleObject> battleObjectCache;
  Ref<Body> rigidBodyCache;
  std::vector<Ref<AcBeltConveyor>> intersectedConveyors;
  Vec3 previousPositionDelta = kZero;
};

}  // namespace varnex
