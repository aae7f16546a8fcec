#pragma once
#include "battle/rules/object/battle_object.h"
#include "engine/physics/contact.h"

namespace varnex {

class AcBattleHeroControl;

// A hit volume that moves with a skill's effect and hits each enemy a limited number of times.
class AcBattleSkillBullet final : public AcBattleObject, public ContactListener {
 public:
  static void Describe(Schema<AcBattleSkillBullet>& schema);

  void Setup(AcBattleHeroControl& owner, Ptr<AcSkillParamGrowth> skill, int objId = 0);
  // Reports a contact during this physics step.
  void Enter(AcBattleObject& object);
  // Counts the hit if it allows it.
  bool CheckHit(AcBattleObject& object);

  void OnEnable() override;
  void OnPhysicsStep() override { m_enterdList.clear(); }
  void OnUpdate() override;
  void OnTriggerStay(Collider& other) override;

 private:
  struct HitInfo {
    Ref<AcBattleObject> hitObj;
    int hitCount = 0;
    // Since the first hit: later ones do not restart it.
    float interval = 0;
  };

  void SetupHeroSkill();

  Ref<Collider> m_collider;
  float m_hitInterval = 1;
  Ptr<AcSkillParamGrowth> m_skillParam;
  Ref<AcBattleHeroControl> m_owner;
  AttackParam m_attackParam;
  int m_maxHitCount = 1;
  std::vector<HitInfo> m_hitInfoList;
  std::vector<Ref<AcBattleObject>> m_enterdList;
};

}  // namespace varnex
