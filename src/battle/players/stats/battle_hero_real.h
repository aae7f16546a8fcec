/*
 * Keeps one hero's battle state: links to hero, deck and equipped card, the level, the totals and
 * three grown skills. Callers change an input through a public method, which runs the private pass
 * at once, so the getters are plain reads of the last result. Without a hero record the pass does
 * nothing and the totals keep their former values, which are 0 on a new object.
 */
#pragma once

#include "battle/players/skill_param_growth.h"
#include "core/game_enums.h"
#include "core/lc_disposable.h"

namespace varnex {

class AcCardDeck;
class AcCardReal;
class AcHeroReal;
class CustomRule;
struct AcMasterDataHeroRecord;

// A hero's values in one battle. Every change of hero, deck, equipped card or level works them out
// anew: the cards times the hero's level, then the medals, then the battle's rule set.
class AcBattleHeroReal : public LcDisposable {
 public:
  using Growth = Ptr<AcSkillParamGrowth>;

  AcBattleHeroReal() = default;
  AcBattleHeroReal(Ptr<AcHeroReal> hero, Ptr<AcCardDeck> deck);

  void SetHeroReal(Ptr<AcHeroReal> hero, Ptr<AcCardDeck> deck);
  void SetCardDeck(Ptr<AcCardDeck> deck);
  bool IsValid() const;
  // Only a card that its deck has marked as equipped.
  bool EquipCard(Ptr<AcCardReal> card, int slotNo);
  // Returns whether there was a valid hero to compute for.
  bool RecalcStatus();
  // Takes off the equipped card and returns true even without a hero.
  bool Rematch();
  // Refused once the level has passed BT_LV_MAX.
  bool AddHeroLevel(int levels);
  void ResetLevel();

  const Ptr<AcHeroReal>& HeroRealLink() const { return m_heroRealLink; }
  // Null when no hero is set.
  Ptr<const AcMasterDataHeroRecord> HeroRecordLink() const;
  const Ptr<AcCardDeck>& CardDeckLink() const { return m_cardDeckLink; }
  const Ptr<AcCardReal>& EquipCardRealLink() const { return m_equipCardRealLink; }
  int EquipCardSlotNo() const { return m_equipCardSlotNo; }
  // None while no card is equipped or the hero is not valid.
  EAttributeType GetCurrentAttributeType() const;
  int HeroLevel() const { return m_heroLevel; }
  // These three are made with the object and never null, but hold no record until a pass has run.
  const Growth& HeroSpecialParamGrowth() const { return m_heroSpecialParamGrowth; }
  const Growth& HeroPassiveParamGrowth() const { return m_heroPassiveParamGrowth; }
  const Growth& HeroActionParamGrowth() const { return m_heroActionParamGrowth; }

  // The only total kept as a whole number.
  int TotalLife() const { return m_totalLife; }
  float TotalDefense() const { return m_totalDefense; }
  float TotalAttack() const { return m_totalAttack; }
  // The record's minimum, whatever the level.
  float TotalAttackSpeedRatio() const { return m_totalAttackSpeedRatio; }
  float TotalSpeedRatio() const { return m_totalSpeedRatio; }
  float TotalAttributeRatio() const { return m_totalAttributeRatio; }
  float TotalAttackRangeRatio() const { return m_totalAttackRangeRatio; }
  float TotalDashAttackPush() const { return m_totalDashAttackPush; }
  // The seconds that the hero-skill gauge takes to fill.
  float TotalSkillPower() const { return m_totalSkillPower; }
  // From here down, each value is a factor that starts every pass at 1, so after a pass 1 means
  // that nothing altered it.
  float TotalCoolTimeRatio() const { return m_totalCoolTimeRatio; }
  float TotalHeroSkillGaugeRatio() const { return m_totalHeroSkillGaugeRatio; }
  float TotalCaptureSpeedRatio() const { return m_totalCaptureSpeedRatio; }
  float TotalDefenseFireRatio() const { return m_totalDefenseFireRatio; }
  float TotalDefenseWaterRatio() const { return m_totalDefenseWaterRatio; }
  float TotalDefenseWoodRatio() const { return m_totalDefenseWoodRatio; }
  float TotalStunTimeRatio() const { return m_totalStunTimeRatio; }
  float TotalSilentTimeRatio() const { return m_totalSilentTimeRatio; }
  float TotalPoisonTimeRatio() const { return m_totalPoisonTimeRatio; }

 protected:
  void _onDisposeManaged() override;

 private:
  void Recompute();
  // Must come first in a pass: it assigns the totals that ApplyMedals and ApplyRule only multiply.
  void ApplyLevelAndCards(const AcMasterDataHeroRecord& hero);
  void ApplyMedals();
  // The role is the record's hero_type.
  void ApplyRule(const CustomRule& rule, int role);
  // A value of 0 leaves its total as it is. Attack, defence and life are multiplied, skill power
  // is divided.
  void ScaleByRule(float skillPower, float attack, float defence, float life);
  void GrowSkills(const AcMasterDataHeroRecord& hero);

  Ptr<AcHeroReal> m_heroRealLink;
  Ptr<AcCardDeck> m_cardDeckLink;
  Ptr<AcCardReal> m_equipCardRealLink;
  // Back to 0 after Rematch. Whether a card is equipped shows in m_equipCardRealLink, not here.
  int m_equipCardSlotNo = 0;
  int m_heroLevel = 1;
  Growth m_heroSpecialParamGrowth = MakePtr<AcSkillParamGrowth>();
  Growth m_heroPassiveParamGrowth = MakePtr<AcSkillParamGrowth>();
  Growth m_heroActionParamGrowth = MakePtr<AcSkillParamGrowth>();

  // All totals read 0 until the first pass with a hero record, even the factors that otherwise
  // rest at 1.
  int m_totalLife = 0;
  float m_totalDefense = 0;
  float m_totalAttack = 0;
  float m_totalAttackSpeedRatio = 0;
  float m_totalSpeedRatio = 0;
  float m_totalAttributeRatio = 0;
  float m_totalAttackRangeRatio = 0;
  float m_totalDashAttackPush = 0;
  float m_totalSkillPower = 0;
  float m_totalCoolTimeRatio = 0;
  float m_totalHeroSkillGaugeRatio = 0;
  float m_totalCaptureSpeedRatio = 0;
  float m_totalDefenseFireRatio = 0;
  float m_totalDefenseWaterRatio = 0;
  float m_totalDefenseWoodRatio = 0;
  float m_totalStunTimeRatio = 0;
  float m_totalSilentTimeRatio = 0;
  float m_totalPoisonTimeRatio = 0;
};

}  // namespace varnex
