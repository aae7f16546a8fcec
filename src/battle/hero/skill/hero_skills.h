#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

// Aims, starts and fires a hero's cards and its hero skill.
class HeroSkills : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void InitializeSpecialSkill();

  bool CanSkillAttack(std::string* errorCode = nullptr) const;
  bool CanSpecialSkillAttack() const;
  bool CanFelmiraAirDrop() const;
  bool CanHeroActionAttack() const;

  // Cards. Start one through the controller's SkillAttack.
  void PrepareSkill(int slotNo);
  void AbortSkill(int slotNo);
  void AbortSkillAll();
  bool SkillAttack(int slotNo, float remoteRandomValue, bool ignoreSilent);
  void CancelSkill();
  void EnableCancelSkill(bool enable) { m_latches.m_canSkillCancel = enable; }
  void ActionSkillAttack(float deltaTime);
  void SyncSkillIndex(int skillIndex);
  void SetRemoteSkillIndex(int skillIndex) { m_remoteSkillIndex = skillIndex; }
  int RemoteSkillIndex() const { return IsLocal() ? m_skillIndex : m_remoteSkillIndex; }
  float SyncedRandomValue() const { return syncedRandomValue; }

  // The hero skill
  void PrepareSpecial() { m_latches.m_prepareSpecialSkill = true; }
  void AbortSpecial() { m_latches.m_prepareSpecialSkill = false; }
  bool SpecialAttack(float remoteRandomValue, Vec3 from, Vec3 to);
  bool IsSpecialSkillSyncPosEnable() const;
  void SetSpecialAttackEndTime(float time, float restoreMeshTime);
  void SetGrowthSpecialSkillRange(float time, float range);
  void EndSpecialSkill();
  void EndSkillTurretMoveMySelf();
  void ActionSpecialAttack(float deltaTime);
  void ActionSpecialSkillEnd(float deltaTime);
  void ActTrigSpecialSkills();

  // The moments that the animation has announced in this frame.
  std::vector<HeroSkillTrig> m_trigSkills;
  std::vector<HeroSkillTrig> m_trigSpecialSkills;

 private:
  int m_skillIndex = 0;
  int m_remoteSkillIndex = 0;
  float syncedRandomValue = 0;
};

}  // namespace varnex
