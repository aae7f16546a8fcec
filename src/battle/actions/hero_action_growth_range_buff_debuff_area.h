#pragma once

#include "battle/actions/hero_action.h"
#include "battle/hero/hero_interfaces.h"

namespace varnex {

class AcBattleSkillRange;

// Lays an area that grows while the hold lasts, and that stays until the next hold or until the
// hero has been away from it for a while. Copies ease toward the size that the owner reports.
class AcHeroActionGrowthRangeBuffDebuffArea final : public AcHeroAction,
                                                    public ISynchronizableHeroComponent {
 public:
  explicit AcHeroActionGrowthRangeBuffDebuffArea(const Parameter& slot);

  // A state with an older counter than the last one is ignored.
  void SyncGrowthSkill(float skillScaleRate, int syncCounter, int objId);
  const Ref<AcBattleSkillRange>& SkillRange() const { return m_skillRange; }
  float CurrentScale() const { return m_currentScale; }

  void Dispose() override;
  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;

 private:
  void Initialize() override;
  void StartInternal() override;
  void BeforeUpdate(float elapsedTime) override;
  void UpdateInternal(float elapsedTime) override;
  void CancelInternal() override;

  void CreateSkillRangeArea();
  void DestroySkillArea();
  void UpdateRangeScale(float elapsedTime);
  void ApplyScale() const;
  void CheckAreaOut(float elapsedTime);
  void FollowOwner();
  void SendSyncGrowthSkill();

  float m_chargeTime;
  float m_growthTime;
  float m_maxScale;
  // 0 or less for never.
  float m_areaOutDestroyTime;

  float m_currentChargeTime = 0;
  bool m_isCharged = false;
  bool m_isSkillEnd = false;
  float m_currentScale = 1;
  Ref<AcBattleSkillRange> m_skillRange;
  int m_skillRangeObjId = 0;
  float m_AreaOutTimer = 0;

  float m_syncScale = 0;
  int m_syncSkillRangeObjId = 0;
  int m_syncCounter = 0;
};

}  // namespace varnex
