/*
 * Judges one player's deck and hero against a list of rules. BrokenRegulations passes each enabled
 * rule to IsBroken, which counts the cards of a limited rarity and looks for banned cards and
 * heroes. A count is measured against valueInt, while a ban holds only if valueBool is set. Types
 * that none of these checks name are never broken.
 */
#include "masterdata/records/regulation_breaches.h"

#include <algorithm>

#include "masterdata/records/vocabulary/hero_kinds.h"

namespace varnex {
namespace {

using Rule = common::BattleRegulation;
using Type = Rule::RegulationType;

constexpr int kRarityR = 2;
constexpr int kRaritySR = 3;
constexpr int kRarityUR = 4;

// The options hold hero ids for HERO_LIMITED and card sort types for CARD_TYPE.
bool Names(const Rule& rule, int id) { return std::ranges::count(rule.options, id) > 0; }

}  // namespace

bool LimitsRarity(const Rule& rule, int rarity) {
  return (rule.type == Type::CARD_UR_NUM && rarity == kRarityUR) ||
         (rule.type == Type::CARD_SR_NUM && rarity == kRaritySR) ||
         (rule.type == Type::CARD_R_NUM && rarity == kRarityR);
}

bool BansHero(const Rule& rule, int heroId, int role) {
  return (rule.type == Type::HERO_LIMITED && Names(rule, heroId)) ||
         (rule.type == Type::HERO_ATTCKER_LIMITED && role == MASTER_HERO_ID::HERO_ATTACKER) ||
         (rule.type == Type::HERO_TANK_LIMITED && role == MASTER_HERO_ID::HERO_DEFENDER) ||
         (rule.type == Type::HERO_GUNNER_LIMITED && role == MASTER_HERO_ID::HERO_GUNNER) ||
         (rule.type == Type::HERO_SPRINTER_LIMITED && role == MASTER_HERO_ID::HERO_SPRINTER);
}

bool IsBroken(const Rule& rule, const std::vector<RegulatedCard>& deck, int heroId, int role) {
  int limited = 0;
  bool hasBannedCard = false;
  for (const RegulatedCard& card : deck) {
    limited += LimitsRarity(rule, card.rarity);
    hasBannedCard |= rule.type == Type::CARD_TYPE && Names(rule, card.sortType);
  }
  // Only the rarity types can count a card, so valueInt is read for them alone. With a value of 2,
  // two such cards pass and a third breaks the rule; with 0 the first one does. A rarity rule that
  // counts no card falls through and gives false, as no ban matches its type.
  if (limited > 0) return limited > rule.valueInt;
  return rule.valueBool && (hasBannedCard || BansHero(rule, heroId, role));
}

std::vector<Type> BrokenRegulations(const std::vector<Ptr<Rule>>& rules,
                                    const std::vector<RegulatedCard>& deck, int heroId, int role) {
  std::vector<Type> broken;
  for (const Ptr<Rule>& rule : rules) {
    // Null entries are skipped. Two broken rules of one type give that type twice.
    if (rule && rule->enabled && IsBroken(*rule, deck, heroId, role)) broken.push_back(rule->type);
  }
  return broken;
}

}  // namespace varnex
