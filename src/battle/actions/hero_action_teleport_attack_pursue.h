#pragma once

#include "battle/actions/hero_action.h"
#include "battle/hero/hero_interfaces.h"

namespace varnex {

// Marks whom the hero has just hurt, and on release warps the hero behind it.
class AcHeroActionTeleportAttackPursue final : public AcHeroAction,
                                               public ISynchronizableHeroComponent {
 public:
  explicit AcHeroActionTeleportAttackPursue(const Parameter& slot)
      : m_chargeTime(slot.param1), m_keepTime(slot.param2) {}

  // Offers the victim of a hit. Only the owner's device listens.
  void SetTarget(AcBattleHeroControl* target, int skillId, float distance, battle::ATK_ATTR attr,
                 bool isMountType, int skillIndex);
  // Takes the owner's choice, unless a later one has been taken.
  void SetRemoteTarget(int targetId, battle::TARGET_TYPE targetType, int targetCount);
  // Null once the mark has lapsed.
  AcBattleObject* GetTarget() const;

  bool IsChargeComplete() const override { return IsStarted() && m_isCharged; }
  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;
  void Dispose() override;
  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;

 private:
  static constexpr int kNoSound = -1;

  void Initialize() override;
  void StartInternal() override;
  void BeforeUpdate(float elapsedTime) override;
  void UpdateInternal(float elapsedTime) override;
  void EndInternal(float totalElapsedTime, Vec3 from, Vec3 to) override;
  void CancelInternal() override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;

  void Mark(AcBattleHeroControl* target);
  float MarkAge() const;
  void UpdateTargetEnable();
  void UpdateEffect();
  void ShowCharged(bool isShown);
  bool ShowsOtherTarget() const;
  void ExecuteHeroAction(const AcBattleObject& target) const;

  float m_chargeTime;
  float m_keepTime;
  float m_currentChargeTimer = 0;
  bool m_isCharged = false;

  Ref<AcBattleHeroControl> m_target;
  // On the game clock.
  float m_targetKeepStartTime = 0;
  int m_targetGenerateCount = 0;
  // Of the hit that made the mark.
  int m_skillIndex = 0;
  float m_targetDistance = kLargestFloat;
  // Counts the owner's changes of target.
  int m_targetCount = 0;
  Ref<AcBattleObject> m_teleportTarget;

  Ref<SceneObject> m_targetEffect;
  int m_targetEffectId = 0;
  Ref<SceneObject> m_myTargetingEffect;
  int m_soundId = kNoSound;
};

}  // namespace varnex
