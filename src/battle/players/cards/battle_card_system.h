#pragma once

#include "battle/players/cards/battle_cool_down.h"
#include "engine/base/ptr.h"

namespace varnex {

class AcBattleHeroControl;
class AcCardParamGrowth;
class AcCardReal;
class AcSkillParamGrowth;
struct AcMasterDataCardRecord;
struct AcMasterDataCardSkillRecord;

// A card's state in one battle. It lives inside its card. A `ratio` is the hero's cooldown ratio.
class AcBattleCardSystem {
 public:
  explicit AcBattleCardSystem(AcCardReal& card) : m_cardRealLink(&card) {}

  // The cooldown that a change of the equipped card puts on the whole deck.
  static float EquipTime();

  void Update(float deltaTime) { m_cd.Update(deltaTime); }
  void EquipCard(float equipTime, bool isEquip, float ratio);
  void EquipCard(float ratio) { EquipCard(EquipTime(), true, ratio); }
  bool IsEquip() const { return m_isEquip; }
  void SetIsEquip(bool isEquip) { m_isEquip = isEquip; }
  // Counts the use and starts the cooldown, as the hero's buffs have it.
  void ExecSkill(AcBattleHeroControl* control, float ratio);
  // The cooldown that a use starts now, as the hero's buffs have it; none while it is skipped.
  float CoolDownSeconds(const AcBattleHeroControl* control, float ratio) const;
  int GetUseCount() const { return m_useCount; }
  // The use count survives both.
  void Clear();
  void Rematch() { Clear(); }

  bool IsCoolDown() const { return m_cd.IsCoolDown(); }
  float GetCoolDownTime() const { return m_cd.TimerCd(); }
  float GetCoolDownTimeRatio() const { return m_cd.GetCoolDownTimeRatio(); }
  void SetCoolDownTime(float seconds) { m_cd.SetCoolDownTime(seconds); }
  void SyncCoolDownTime(float seconds) { m_cd.SyncCoolDownTime(seconds); }
  void ExitCoolDown() { m_cd.ExitCoolDown(); }
  bool IsSkipSkillCoolDown() const { return m_isSkipSkillCoolDown; }
  void SetIsSkipSkillCoolDown(bool skip) { m_isSkipSkillCoolDown = skip; }

  AcCardReal* CardRealLink() const { return m_cardRealLink; }
  const Ptr<const AcMasterDataCardRecord>& MdCardRecordLink() const;
  const Ptr<const AcMasterDataCardSkillRecord>& MdCardSkillRecord() const;
  const AcCardParamGrowth* CardParamGrowthLink() const;
  const Ptr<AcSkillParamGrowth>& SkillParamGrowthLink() const;

 private:
  AcCardReal* m_cardRealLink;
  AcBattleCoolDown m_cd;
  bool m_isEquip = false;
  int m_useCount = 0;
  bool m_isSkipSkillCoolDown = false;
};

}  // namespace varnex
