#pragma once

#include "battle/actions/companions/choosing_action.h"

namespace varnex {

class AcHeroActionTrunk;

// Keeps the hero's two trunks. A release hands one over to the nearest ally and recalls the other.
class AcHeroActionTrunkControl final
    : public ChoosingAction,
      public std::enable_shared_from_this<AcHeroActionTrunkControl> {
 public:
  using TrunkList = std::vector<Ref<AcHeroActionTrunk>>;

  explicit AcHeroActionTrunkControl(const Parameter& slot) : ChoosingAction(slot.param2) {}

  AcBattleHeroControl& Owner() const { return Control(); }
  // Left, then right.
  const TrunkList& Trunks() const { return m_trunks; }
  // The body that trunk 0 or 1 follows, or null.
  AcBattleObject* TargetOfTrunk(int index) const;

  // The trunks guard only while the owner's HP is at or above a limit.
  bool IsProtectedEnable() const;
  // The share of its HP above that limit that the owner has left.
  float GetRatioHp() const;
  void ProtectedDamage(AcBattleObject* protectTarget, int damage, int attackerUserId, Vec3 fromPos);

  void HeroAction(bool heroActionEnabled);
  void StartTrunkHeroSkill(int index);
  void StartTrunkHeroSkillLoop();

  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;

 private:
  void Initialize() override;
  void UpdateInternal(float elapsedTime) override;
  void UpdateChoice() override;
  void Release(Vec3 to) override;
  void CancelInternal() override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
  void AfterUpdate(float elapsedTime) override;

  float ProtectDamageRate() const { return Skill()->GetSkillParam(0).param1; }
  float ProtectDamageLimitOwner() const { return Skill()->GetSkillParam(0).param3; }
  AcHeroActionTrunk* TrunkAt(int index) const;
  bool IsReady(int index) const;
  bool IsFreeTrunk() const;
  int GetNextTrunk() const;
  void SetTarget(AcBattleHeroControl* target);
  void HeroActionAfter();
  void ShowAfterEffect(bool show);
  void RecallSpentTrunks();
  void PassiveSkill(int workTrunkCount);

  TrunkList m_trunks;
  // The ally of the last release, which gets its trunk when the animation says so.
  Ref<AcBattleHeroControl> m_skillTargetBuffer;
  int m_lastTrunkIndex = -1;
  int m_workTrunkCount = 0;
  Ref<SceneObject> m_chargeEffect;
};

}  // namespace varnex
