#pragma once

#include <optional>

#include "battle/rules/object/battle_object.h"
#include "engine/physics/contact.h"

namespace varnex {

class AcBattleHeroControl;

// What a thrown object does when it goes off.
struct Blast {
  int power = 0;
  battle::ATK_ATTR attribute = battle::ATK_ATTR::NONE;
  float range = 0;
  // From the effect to the damage.
  float delay = 0;
  Ptr<std::vector<float>> effects;
  std::string fxName;
};

// Something thrown that hurts the enemies around it. Each device runs a copy of its own.
class AcHeroActionDetonatableObject : public AcBattleObject {
 public:
  // Away from the source, and steeply up as well for a rising attack; straight up from close by.
  static Vec3 GetPushDirection(Vec3 source, Vec3 target, battle::ATK_ATTR attribute);

 protected:
  void Arm(AcBattleHeroControl& owner, const Blast& blast);
  void Colour(SceneObject* effect) const;
  // Hits those of other groups within range of `center` that `walls` do not hide from the object.
  void SendDamage(Vec3 center, int groupId, int walls) const;

  Ref<AcBattleHeroControl> m_owner;
  int m_ownerGroupId = 0;
  Blast m_blast;
};

// Drops where it is set down, and goes off when its fuse has run out.
class AcHeroActionBombObject final : public AcHeroActionDetonatableObject {
 public:
  // `look` is an effect that brings the bomb's collider. The bomb faces `to`.
  static AcHeroActionBombObject& Create(const std::string& look, Vec3 position, Vec3 to,
                                        AcBattleHeroControl& owner, float fuse, const Blast& blast);

 private:
  void onUpdate() override;
  void Execute();

  Ref<SceneObject> m_startFxObject;
  float m_fuse = 0;
  bool m_isFired = false;
  bool m_isDamaged = false;
};

// Flies in an arc, and goes off where it first touches the scenery.
class AcHeroActionMissileObject final : public AcHeroActionDetonatableObject,
                                        public ContactListener {
 public:
  static void Describe(Schema<AcHeroActionMissileObject>& schema);
  // Null without the template.
  static AcHeroActionMissileObject* Create(std::string_view templateName, Vec3 start, Vec3 target,
                                           AcBattleHeroControl& owner, const Blast& blast);

  void OnUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Launch(Vec3 target);
  void Collide(Vec3 position);

  // It starts out facing along its flight.
  bool m_isNaturalRotation = false;
  float m_totalElapsedTime = 0;
  std::optional<Vec3> m_collisionPosition;
};

}  // namespace varnex
