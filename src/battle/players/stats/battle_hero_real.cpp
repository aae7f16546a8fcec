/*
 * Turns a hero, its deck and its level into the totals used in battle. Each change of an input
 * ends in Recompute, which first assigns the totals from cards and level, then multiplies them by
 * medals and by the custom rule, and last grows the three hero skills. Since the first step
 * overwrites what the later ones multiply, the pass can run again at will without factors piling
 * up. The equipped card only decides the current attribute and is not read by the pass.
 */
#include "battle/players/stats/battle_hero_real.h"

#include "app/custom_rule.h"
#include "battle/actions/hero_real.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/stats/hero_medal_param.h"
#include "battle/rules/queries/game_queries.h"
#include "masterdata/card/deck_figures.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/hero.h"

namespace varnex {
namespace {

// A rule value of 0 is a rule that is not set.
float FactorOf(float ruleValue) { return ruleValue > kSmallestFloat ? ruleValue : 1; }

// Life is a whole number, so the fraction is cut after every factor: 5 times 1.5 gives 7, and 7
// times 1.5 gives 10, where 5 times 2.25 would give 11. Merging or reordering the factors can
// therefore change the result.
int Scaled(int life, float factor) { return ToInt(static_cast<float>(life) * factor); }

}  // namespace

AcBattleHeroReal::AcBattleHeroReal(Ptr<AcHeroReal> hero, Ptr<AcCardDeck> deck) {
  SetHeroReal(std::move(hero), std::move(deck));
}

void AcBattleHeroReal::SetHeroReal(Ptr<AcHeroReal> hero, Ptr<AcCardDeck> deck) {
  m_heroRealLink = std::move(hero);
  SetCardDeck(std::move(deck));
}

// Calls Recompute even when the hero is not valid, since Recompute itself stops when there is no
// hero record.
void AcBattleHeroReal::SetCardDeck(Ptr<AcCardDeck> deck) {
  m_cardDeckLink = std::move(deck);
  Recompute();
}

bool AcBattleHeroReal::IsValid() const { return m_heroRealLink && m_heroRealLink->IsValid(); }

Ptr<const AcMasterDataHeroRecord> AcBattleHeroReal::HeroRecordLink() const {
  return m_heroRealLink ? m_heroRealLink->HeroRecordLink() : nullptr;
}

// A refused card leaves the one equipped before, and its slot number, in place.
bool AcBattleHeroReal::EquipCard(Ptr<AcCardReal> card, int slotNo) {
  const bool isEquipped = card && card->UseBattleSystem() && card->BattleCardSystem()->IsEquip();
  if (!IsValid() || !isEquipped) return false;
  m_equipCardRealLink = std::move(card);
  m_equipCardSlotNo = slotNo;
  return RecalcStatus();
}

EAttributeType AcBattleHeroReal::GetCurrentAttributeType() const {
  if (!IsValid() || !m_equipCardRealLink) return EAttributeType::None;
  return m_equipCardRealLink->GetAttributeType();
}

bool AcBattleHeroReal::RecalcStatus() {
  if (IsValid()) Recompute();
  return IsValid();
}

// The level survives a rematch; ResetLevel is what puts it back to 1.
bool AcBattleHeroReal::Rematch() {
  m_equipCardRealLink = nullptr;
  m_equipCardSlotNo = 0;
  RecalcStatus();
  return true;
}

bool AcBattleHeroReal::AddHeroLevel(int levels) {
  if (m_heroLevel > ToInt(TunableOf({"BT_LV_MAX", 1}))) return false;
  m_heroLevel += levels;
  RecalcStatus();
  return true;
}

void AcBattleHeroReal::ResetLevel() {
  m_heroLevel = 1;
  RecalcStatus();
}

void AcBattleHeroReal::Recompute() {
  const Ptr<const AcMasterDataHeroRecord> hero = HeroRecordLink();
  // Past this point m_heroRealLink is known to be set, because the record came through it.
  // ApplyMedals and GrowSkills use the link without a check of their own.
  if (!hero) return;
  const Ptr<const CustomRule> rule = AcGameUtility::GetCustomRule();
  ApplyLevelAndCards(*hero);
  // Medals count when there is no rule set, or when the rule set does not switch them off.
  if (!rule || !rule->isInvalidMedalEffect()) ApplyMedals();
  if (rule) ApplyRule(*rule, hero->hero_type);
  GrowSkills(*hero);
}

void AcBattleHeroReal::ApplyLevelAndCards(const AcMasterDataHeroRecord& hero) {
  std::vector<AcMasterDataCard::CardParam> cards;
  for (const auto& card : m_cardDeckLink ? m_cardDeckLink->CardRealList() : AcCardDeck::Cards()) {
    // Empty entries and cards without a battle system add nothing to the sums.
    if (!card || !card->UseBattleSystem()) continue;
    const AcCardParamGrowth& grown = *card->CardParamGrowth();
    cards.push_back({.Life = grown.Life(), .Defence = grown.Deffence(), .Attack = grown.Attack()});
  }

  // As the deck screens count the deck, which show the same figures.
  const auto atLevel = AcMasterDataUtility::GetHeroParam(hero, m_heroLevel);
  const AcMasterDataCard::CardParam totals =
      CardFigures::TimesHero(CardFigures::SumOfCards(cards), atLevel);
  m_totalLife = CardFigures::Whole(totals.Life);
  m_totalDefense = totals.Defence;
  m_totalAttack = totals.Attack;
  m_totalSpeedRatio = atLevel.MoveSpeed;
  m_totalSkillPower = atLevel.SkillPow;
  // These four come from the record as they stand, so the hero's level does not change them.
  m_totalAttackSpeedRatio = hero.at_speed_min;
  m_totalAttackRangeRatio = hero.at_area_length_min;
  m_totalDashAttackPush = hero.dash_attack_push_pow;
  m_totalAttributeRatio = hero.at_attr_ratio;
  // Plain multipliers with no base value of their own. They go back to 1 on every pass, or the
  // medals of the pass before would count twice.
  for (float* ratio :
       {&m_totalCoolTimeRatio, &m_totalHeroSkillGaugeRatio, &m_totalCaptureSpeedRatio,
        &m_totalDefenseFireRatio, &m_totalDefenseWaterRatio, &m_totalDefenseWoodRatio,
        &m_totalStunTimeRatio, &m_totalSilentTimeRatio, &m_totalPoisonTimeRatio}) {
    *ratio = 1;
  }
}

void AcBattleHeroReal::ApplyMedals() {
  const Ptr<structure::HeroInfo>& info = m_heroRealLink->HeroInfo();
  // A hero without this info keeps the totals of cards and level.
  if (!info) return;
  AcHeroMedalParam medals;
  medals.CalcHeroMedalParam(info->costumeNo, info->medalList);

  using namespace MASTER_HERO_ID;
  // Get answers 1 for a medal type that is not worn, so each line is harmless without such a
  // medal.
  m_totalLife = Scaled(m_totalLife, medals.Get(MEDAL_TYPE_LIFE_LIMIT));
  m_totalAttack *= medals.Get(MEDAL_TYPE_ATTACK);
  m_totalDefense *= medals.Get(MEDAL_TYPE_DEFENCE);
  m_totalSpeedRatio *= medals.Get(MEDAL_TYPE_SPEED);
  m_totalCoolTimeRatio *= medals.Get(MEDAL_TYPE_COOL_DOWN);
  m_totalHeroSkillGaugeRatio *= medals.Get(MEDAL_TYPE_HERO_SKILL_GAUGE);
  m_totalCaptureSpeedRatio *= medals.Get(MEDAL_TYPE_CAPTURE);
  m_totalDefenseFireRatio *= medals.Get(MEDAL_TYPE_DEFENCE_FIRE);
  m_totalDefenseWaterRatio *= medals.Get(MEDAL_TYPE_DEFENCE_WATER);
  m_totalDefenseWoodRatio *= medals.Get(MEDAL_TYPE_DEFENCE_WOOD);
  m_totalStunTimeRatio *= medals.Get(MEDAL_TYPE_STAN_TIME);
  m_totalSilentTimeRatio *= medals.Get(MEDAL_TYPE_SILENT_TIME);
  m_totalPoisonTimeRatio *= medals.Get(MEDAL_TYPE_POISON_TIME);
}

// The factors for all heroes come first and those for the role on top: a heroAttack of 2 with an
// attackerAttack of 1.5 makes an attacker's attack three times as high. A role outside the four
// cases gets only the first set.
void AcBattleHeroReal::ApplyRule(const CustomRule& rule, int role) {
  m_totalAttributeRatio *= FactorOf(rule.attributeDamage());
  // Divides, as more resistance means a shorter stun: a rule value of 2 halves the ratio.
  m_totalStunTimeRatio *= 1 / FactorOf(rule.resistStunRatio());
  ScaleByRule(rule.heroSkillPower(), rule.heroAttack(), rule.heroDefence(), rule.heroLife());
  switch (role) {
    case MASTER_HERO_ID::HERO_ATTACKER:
      return ScaleByRule(rule.attackerSkillPower(), rule.attackerAttack(), rule.attackerDefence(),
                         rule.attackerLife());
    case MASTER_HERO_ID::HERO_DEFENDER:
      return ScaleByRule(rule.tankSkillPower(), rule.tankAttack(), rule.tankDefence(),
                         rule.tankLife());
    case MASTER_HERO_ID::HERO_GUNNER:
      return ScaleByRule(rule.gunnerSkillPower(), rule.gunnerAttack(), rule.gunnerDefence(),
                         rule.gunnerLife());
    case MASTER_HERO_ID::HERO_SPRINTER:
      return ScaleByRule(rule.sprinterSkillPower(), rule.sprinterAttack(), rule.sprinterDefence(),
                         rule.sprinterLife());
    default: return;
  }
}

void AcBattleHeroReal::ScaleByRule(float skillPower, float attack, float defence, float life) {
  // Skill power is a fill time, so a higher rule value must shorten it: 60 seconds at a value of 2
  // become 30. FactorOf turns an unset 0 into 1, which also keeps the division from meeting a
  // zero.
  m_totalSkillPower *= 1 / FactorOf(skillPower);
  m_totalAttack *= FactorOf(attack);
  m_totalDefense *= FactorOf(defence);
  m_totalLife = Scaled(m_totalLife, FactorOf(life));
}

void AcBattleHeroReal::GrowSkills(const AcMasterDataHeroRecord& hero) {
  using Type = AcSkillParamGrowth::Type;
  // All three skills grow along the hero's attack curve. The growth objects are refilled, not
  // replaced, so whoever shares one sees the new level's values.
  const auto grow = [&](const Growth& growth, const AcHeroReal::SkillRecord& skill, Type type) {
    growth->SetParamAndCalcGrowth(skill, m_heroLevel, hero.at_growth, type, 0);
  };
  grow(m_heroSpecialParamGrowth, m_heroRealLink->HeroSpecialRecordLink(), Type::HeroSkill);
  grow(m_heroPassiveParamGrowth, m_heroRealLink->HeroPassiveRecordLink(), Type::HeroPassive);
  grow(m_heroActionParamGrowth, m_heroRealLink->HeroActionRecordLink(), Type::HeroAction);
}

// With the hero link gone, IsValid is false and later passes stop early. The totals and the grown
// skills stay readable.
void AcBattleHeroReal::_onDisposeManaged() {
  m_heroRealLink = nullptr;
  m_cardDeckLink = nullptr;
  m_equipCardRealLink = nullptr;
}

}  // namespace varnex
