/*
 * Judges the main deck, the main hero and the player's collection against a list of battle rules.
 * Cards are reduced to rarity and sort type through the card and skill tables, and FindRule
 * supplies the rule that each ban or limit check works with. CheckRegulation reports what is
 * broken now, while the other checks tell whether a valid choice exists at all.
 */
#include "outgame/home/regulation_checks.h"

#include "data/observable_user_data.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/regulation_breaches.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::MainUtility {
namespace {

using CacheData::ObservableUserData;
using Rule = common::BattleRegulation;
using Type = Rule::RegulationType;

constexpr int kDeckSize = 4;

struct CardKind {
  int rarity = 0;
  int sortType = 0;
};

// Empty when the card or its skill has no row; the callers then leave the card out.
std::optional<CardKind> KindOf(int cardId) {
  const auto card = AcMasterDataCard::GetRecordById(cardId);
  const auto skill = card ? AcMasterDataCardSkill::GetRecordById(card->skill_id) : nullptr;
  if (!skill) return std::nullopt;
  return CardKind{card->star_max, skill->skill_sort_type};
}

bool Names(const Rule& rule, int id) { return std::ranges::count(rule.options, id) > 0; }

int RoleOf(int heroId) {
  const auto hero = AcMasterDataHero::GetById(heroId);
  return hero ? hero->RoleType() : 0;
}

// The first enabled rule that passes the test.
const Rule* FindRule(const Regulations& rules, auto test) {
  // The result is borrowed from the list, so it must not outlive the rules passed in.
  for (const Ptr<Rule>& rule : rules) {
    if (rule->enabled && test(*rule)) return rule.get();
  }
  return nullptr;
}

const Rule* CardBan(const Regulations& rules) {
  return FindRule(rules, [](const Rule& rule) { return rule.type == Type::CARD_TYPE; });
}

bool IsRoleBan(const Rule& rule) {
  // This range test relies on the role limits standing together in the enum, between these two
  // values.
  return rule.type >= Type::HERO_ATTCKER_LIMITED && rule.type <= Type::HERO_GUNNER_LIMITED;
}

// Only the first list of banned heroes counts; every role ban does.
const Rule* HeroBan(const Regulations& rules) {
  return FindRule(rules, [](const Rule& rule) { return rule.type == Type::HERO_LIMITED; });
}

bool AllowsHero(const Regulations& rules, int heroId) {
  const Rule* ban = HeroBan(rules);
  return !(ban && Names(*ban, heroId)) && !FindRule(rules, [&](const Rule& rule) {
    return IsRoleBan(rule) && BansHero(rule, heroId, RoleOf(heroId));
  });
}

// An empty list of banned heroes bans nobody, but a role ban counts by being there. When this is
// false, the callers answer yes without going through the heroes.
bool BansAnyHero(const Regulations& rules) {
  const Rule* ban = HeroBan(rules);
  return (ban && !ban->options.empty()) || FindRule(rules, IsRoleBan);
}

}  // namespace

// Decks that have not been loaded yet (a lounge entered straight from an invitation) break no
// card rule here; the game server judges them again.
std::vector<Type> CheckRegulation(const Regulations& rules) {
  const structure::User& user = *ObservableUserData::User();
  std::vector<RegulatedCard> deck;
  if (const Ptr<structure::DeckInfo> main = ObservableUserData::Deck().Get(user.mainDeckNo)) {
    for (const int cardId : {main->card1, main->card2, main->card3, main->card4}) {
      if (const std::optional<CardKind> kind = KindOf(cardId)) {
        deck.push_back({.rarity = kind->rarity, .sortType = kind->sortType});
      }
    }
  }
  return BrokenRegulations(rules, deck, user.mainHeroId, RoleOf(user.mainHeroId));
}

bool HasAvailableHero(const Regulations& rules) {
  return !BansAnyHero(rules) ||
         std::ranges::any_of(ObservableUserData::Hero().List(),
                             [&](const auto& hero) { return AllowsHero(rules, hero->heroId); });
}

bool HasAvailableCard(const Regulations& rules) {
  const Rule* ban = CardBan(rules);
  // With no card ban the answer is yes, without a look at the collection.
  if (!ban) return true;
  std::map<int, int> usedByRarity;
  int used = 0;
  for (const Ptr<structure::CardInfo>& owned : ObservableUserData::Card().List()) {
    const std::optional<CardKind> card = KindOf(owned->cardId);
    if (!card || Names(*ban, card->sortType)) continue;
    if (card->rarity < AcMasterDataCard::RARITY_N || card->rarity > AcMasterDataCard::RARITY_UR) {
      continue;
    }
    const Rule* limit =
        FindRule(rules, [&](auto& rule) { return LimitsRarity(rule, card->rarity); });
    // Cards beyond their rarity's limit do not count towards the deck. With a limit of 1 on one
    // rarity, three allowed cards of it and two of an unlimited rarity give 1 + 2 = 3, which is
    // short of four.
    if (++usedByRarity[card->rarity] <= (limit ? limit->valueInt : kDeckSize)) ++used;
  }
  return used >= kDeckSize;
}

bool CanStartBattleRule(const Regulations& rules) {
  const Rule* ban = CardBan(rules);
  // Sizes are compared, not contents: a ban with 11 options or more is taken to cover all 11 sort
  // types.
  if (ban && ban->options.size() >= GetCardSortTypeList().size()) return false;
  // This goes through the heroes in the display list, not the player's own as HasAvailableHero
  // does.
  return !BansAnyHero(rules) ||
         std::ranges::any_of(AcMasterDataHero::GetRecordListForDisplay(),
                             [&](const auto& hero) { return AllowsHero(rules, hero->Id()); });
}

// The length of this list is what CanStartBattleRule measures a card ban against, so a new sort
// type has to be added here too.
std::vector<int> GetCardSortTypeList() { return {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}; }

}  // namespace varnex::Main::MainUtility
