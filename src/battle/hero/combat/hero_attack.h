#pragma once

#include "battle/hero/hero_unit.h"
#include "battle/rules/object/attack_param.h"
#include "core/game_enums.h"

namespace varnex {

// One hit that an animation announces.
struct AttackRate {
  float _rate = 0;
  battle::ATK_ATTR _attr = battle::ATK_ATTR::NONE;
};

// The sphere in front of a hero in which its normal attacks hit.
struct AttackRangeInfo {
  float radius = 0;
  float offset = 0;
};

// A hero's automatic attacks: whom they can reach, and the hits that its animations announce.
class HeroAttack : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  float GetAttackRangeAfterBuff() const;
  AttackRangeInfo GetAttackRangeInfo() const;

  // The enemies inside the attack volume in the last physics step.
  const std::vector<Ref<AcBattleObject>>& AttackTargetList() const { return m_attackTargetList; }
  bool IsInAttackVolume(const AcBattleObject& target) const;
  void AddAttackTarget(AcBattleObject* target);
  void RemoveAttackTarget(AcBattleObject* target);

  AcBattleObject* AttackTargetObj() const { return m_attackTarget; }
  void SetAttackTarget(AcBattleObject* target);
  // What the owner of another device's hero attacks.
  void SetRemoteAttackTarget(AcBattleObject* target);
  void BeginAttack(AcBattleObject* target) { SetRemoteAttackTarget(target); }
  void EndAttack(AcBattleObject* target);
  void ClearRemoteAttackTarget() { m_remoteAttackTarget = nullptr; }

  // Whether a normal attack should start or go on.
  bool CheckAttack();
  bool CheckAttack(const AcBattleObject* target) const;
  bool IsWithinAttackHeight(const AcBattleObject& target) const;
  void ActionAttack();
  void LeaveState();

  void SendAttack(float rate, battle::ATK_ATTR attr);
  bool IsTrigAttacked() const { return !m_atkRateList.empty(); }
  const std::vector<AttackRate>& AttackRates() const { return m_atkRateList; }
  bool IsAttackRigidHero() const;

  void NotifyAttack(AcBattleObject* target, int targetGenerateCount, float power,
                    battle::ATK_ATTR attr);
  void HitStop(float power, const AttackParam& attack);
  // A numbered hit on the target, without power or effects.
  AttackParam MakeHit(AcBattleObject& target, int targetGenerateCount, battle::ATK_ATTR attr);
  // What the equipped card adds to every hit.
  battle::ATK_ATTR CardAttributes() const;
  // The power after the just-hit window and the attack buffs.
  float Amplify(float power, battle::ATK_ATTR attr) const;
  // The effects that buffs add to normal hits. The buffs refill it in every frame.
  std::vector<float>& HitEffects() { return paramsBufferForAttackBuffDebuff; }

  // Equipping a card opens the just-hit window.
  void ChangeEquipCard(EAttributeType attribute);
  bool IsInUnleash() const { return m_UnleashTimer > kSmallestFloat; }

  // Hits dealt while time is frozen are announced once more when it runs again.
  void AddForceAttackInfo(AcBattleObject* target, float power, battle::ATK_ATTR attr);
  void SendForceAttacks();
  void ProcessingExitForceAttack() { ++m_localForceAttackCount; }
  int GetLocalForceAttackCount() const { return m_localForceAttackCount; }
  void ResetLocalForceAttackCount() { m_localForceAttackCount = 0; }

  void EndFrame(float deltaTime);
  void EndPhysicsStep() { m_attackTargetList.clear(); }

 private:
  struct ForceAttackInfo {
    Ref<AcBattleObject> attackTarget;
    int targetGenerateCount;
    float power;
    battle::ATK_ATTR attr;
  };

  void BeginOwnAttack();
  void DeliverHits();
  float AutoAttackPower(float rate, battle::ATK_ATTR attr) const;

  std::vector<Ref<AcBattleObject>> m_attackTargetList;
  Ref<AcBattleObject> m_attackTarget;
  Ref<AcBattleObject> m_remoteAttackTarget;
  std::vector<AttackRate> m_atkRateList;
  std::vector<float> paramsBufferForAttackBuffDebuff;
  EAttributeType m_prevAttribute = EAttributeType::None;
  float m_UnleashTimer = 0;
  std::vector<ForceAttackInfo> m_ForceAttackInfos;
  int m_localForceAttackCount = 0;
};

}  // namespace varnex
