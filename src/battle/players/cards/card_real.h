#pragma once

#include "battle/players/cards/battle_card_system.h"
#include "battle/players/skill_param_growth.h"
#include "core/game_enums.h"
#include "core/lc_disposable.h"
#include "protocol/fwd.h"

namespace varnex {

// A card's cooldown and its share of the hero's stats at a level.
class AcCardParamGrowth {
 public:
  void SetParamAndCalcGrowth(Ptr<const AcMasterDataCardRecord> card, int level);

  bool IsValid() const { return m_mdCardRecordLink != nullptr; }
  int Level() const { return m_level; }
  const Ptr<const AcMasterDataCardRecord>& MdCardRecordLink() const { return m_mdCardRecordLink; }
  float TimerSkill() const { return m_timerSkil; }
  float Life() const { return m_life; }
  float Deffence() const { return m_defence; }
  float Attack() const { return m_attack; }

 private:
  int m_level = 0;
  Ptr<const AcMasterDataCardRecord> m_mdCardRecordLink;
  float m_timerSkil = 0;
  float m_life = 0;
  float m_defence = 0;
  float m_attack = 0;
};

// An owned card at its battle level. Without its master record it is invalid and answers no.
class AcCardReal : public LcDisposable {
 public:
  using CardRecord = Ptr<const AcMasterDataCardRecord>;
  using SkillRecord = Ptr<const AcMasterDataCardSkillRecord>;

  // Without `skill` the card has its own.
  AcCardReal(Ptr<structure::CardInfo> info, CardRecord record, SkillRecord skill = nullptr);
  AcCardReal(const AcCardReal&) = delete;
  AcCardReal& operator=(const AcCardReal&) = delete;

  bool IsValid() const { return m_cardInfoLink && m_mdCardRecordLink; }
  int Id() const;
  int Exp() const;
  int Level() const { return m_cardLevel; }
  // The limit break that the copies held reach.
  int CurrentRarity() const { return m_limitBreak; }
  const Ptr<structure::CardInfo>& CardInfoLink() const { return m_cardInfoLink; }
  const CardRecord& MdCardRecordLink() const { return m_mdCardRecordLink; }
  const SkillRecord& MdCardSkillRecordLink() const { return m_mdCardSkillRecordLink; }
  const AcCardParamGrowth* CardParamGrowth() const { return &m_cardParamGrowth; }
  const Ptr<AcSkillParamGrowth>& SkillParamGrowth() const { return m_skillParamGrowth; }

  EAttributeType GetAttributeType() const;
  bool IsAttribute(EAttributeType attribute) const;
  bool HasSkillType(int skillType) const;
  // With `isOverRange`, whether the skill reaches that far; without, whether it falls short.
  bool IsSkillEnableRange(float range, bool isOverRange) const;
  // Shape 0 is any.
  bool IsSkillAreaShape(int shapeId) const;

  // Absent outside a battle. Keep the card, not this.
  const Ptr<AcBattleCardSystem>& BattleCardSystem() const { return m_battleCardSystem; }
  bool UseBattleSystem() const { return m_battleCardSystem != nullptr; }
  bool StartBattle();
  bool ExitBattle();
  bool Rematch();

 protected:
  void _onDisposeManaged() override;

 private:
  bool HasSkill() const { return IsValid() && m_mdCardSkillRecordLink; }

  Ptr<structure::CardInfo> m_cardInfoLink;
  CardRecord m_mdCardRecordLink;
  int m_limitBreak = 0;
  int m_cardLevel = 1;
  AcCardParamGrowth m_cardParamGrowth;
  SkillRecord m_mdCardSkillRecordLink;
  Ptr<AcSkillParamGrowth> m_skillParamGrowth = MakePtr<AcSkillParamGrowth>();
  Ptr<AcBattleCardSystem> m_battleCardSystem;
};

}  // namespace varnex
