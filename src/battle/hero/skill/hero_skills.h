/*
 * Declares the unit that runs both a hero's cards and its hero skill on top of latches shared with
 * the hero's other units. For both, a start call only records the request. The Action methods,
 * given the frame time, pick it up when the hero's state changes and fire it at the moments held
 * in the two public lists.
 */
#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

class AcSkillParamGrowth;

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
  // The hero's own device answers with the counter it advances itself, the others with the last
  // index set from outside.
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
  // ActTrigSpecialSkills takes moments out of this list when they belong to another record that
  // the skill calls.
  std::vector<HeroSkillTrig> m_trigSpecialSkills;

 private:
  const char* FindSkillObstacle(bool ignoreSilent) const;
  bool IsFreeForSpecial() const;
  void AnnounceCard(int slotNo);
  void BeginCard();
  void FireCard();

  void InitializeSpecialSkillBySkillId(int skillRecordId, int id, int skillIndex);
  bool FacesAsSent() const;
  bool EnterSpecialAttack();
  void AimOwnSpecial();
  void AnnounceSpecial();
  void UpdateSpecialSkillRange(float deltaTime);
  void FireSpecial(const Ptr<AcSkillParamGrowth>& skill, float height,
                   const std::vector<HeroSkillTrig>& moments);
  Routine RestoreMeshLater(float seconds);
  Routine SwapWeaponLater();

  // In seconds, counted from EndSpecialSkill.
  float m_specialSkillRestoreMeshTime = 0;
  // Kept so that a new hero skill can stop a mesh change still waiting from the last one.
  RoutineHandle m_meshRestore;
  // The hero skill whose state the hero is in began after the end of the game.
  bool m_isSpecialCalledOff = false;
  bool m_isSpecialSkillRangeUpdate = false;
  // While the range grows, the timer runs from 0 to this time and the rate from 1 to its maximum.
  // The rate multiplies the area's range and is not a length.
  float m_specialSkillRangeTime = 0;
  float m_specialSkillRangeTimer = 0;
  float m_specialSkillRangeRateMax = 1;
  float m_specialSkillRangeRate = 1;
  // Never falls: announcing a card adds a fixed step, and syncing keeps the greater value.
  int m_skillIndex = 0;
  int m_remoteSkillIndex = 0;
  // Shared by cards and the hero skill, so it holds the value of whichever started last.
  float syncedRandomValue = 0;
};

}  // namespace varnex
