/*
 * Converts battle rules between lists of records and the float values that the game status works
 * with, and answers small questions about rules and decks. Custom and tournament rules share
 * WriteRuleValues and differ only in the vector they fill. Functions that take a list by reference
 * need it to be present, while ToCommon also accepts an absent one.
 */
#include "data/regulation_extensions.h"

#include <algorithm>

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "masterdata/account/account_table.h"
#include "masterdata/master_data_utility.h"
#include "protocol/serializer.h"
#include "protocol/structure/deck.h"

namespace varnex {
namespace {

using common::BattleRegulation;
using common::BattleRegulationList;

// The number of a rule's type is its index in `values`. Slots whose type is not in the list keep
// what they held, and if a type occurs twice the later rule wins.
void WriteRuleValues(const BattleRegulationList& list, std::vector<float>& values) {
  for (const Ptr<BattleRegulation>& rule : list.regulations) {
    const auto slot = static_cast<size_t>(rule->type);
    // One test covers both ends, because a negative type turns into a very large size_t. With 10
    // values, types 0 to 9 are written and 10 is skipped.
    if (slot >= values.size()) continue;
    values[slot] = rule->enabled ? BattleRegulation_Extensions::ToFloatValue(*rule) : 0;
  }
}

}  // namespace

float BattleRegulation_Extensions::ToFloatValue(const BattleRegulation& regulation) {
  // Only the member that fits the type's kind is read, so an integer rule of 3 gives 3.0 whatever
  // its flag or float holds.
  switch (ValueKindOf(regulation.type)) {
    case RegulationValueKind::Integer: return static_cast<float>(regulation.valueInt);
    case RegulationValueKind::Real: return regulation.valueFloat;
    case RegulationValueKind::Flag: return regulation.valueBool ? 1 : 0;
    case RegulationValueKind::None: break;
  }
  return 0;
}

bool BattleRegulation_Extensions::IsSame(const Ptr<BattleRegulation>& a,
                                         const Ptr<BattleRegulation>& b) {
  // Every value member counts, even those that the type does not use, and floats must match
  // exactly.
  return a && b && a->type == b->type && a->enabled == b->enabled && a->valueBool == b->valueBool &&
         a->valueFloat == b->valueFloat && a->valueInt == b->valueInt && a->options == b->options;
}

int BattleRegulation_Extensions::TeamSizeOf(const BattleRegulation& teamMembers) {
  // A value of 0 or -2 gives 1. Whether the rule is enabled is not considered here.
  return std::clamp(teamMembers.valueInt, 1, AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM);
}

Ptr<BattleRegulationList> BattleRegulation_Extensions::ToCommon(
    const Ptr<BattleRegulationList>& list) {
  return list ? VnxSerializer::DeepCopy(*list) : MakePtr<BattleRegulationList>();
}

Ptr<BattleRegulationList> commonBattleRegulationList_Extensions::ToStructure(
    const Ptr<BattleRegulationList>& list) {
  return BattleRegulation_Extensions::ToCommon(list);
}

void BattleRegulationList_Extensions::ToCustomRuleValue(const BattleRegulationList& list) {
  WriteRuleValues(list, AcGameStatus::Instance()->customRuleValue);
}

void BattleRegulationList_Extensions::ToCompeRuleValue(const BattleRegulationList& list) {
  WriteRuleValues(list, AcGameStatus::Instance()->compeRuleValue);
}

Ptr<BattleRegulationList> BattleRegulationList_Extensions::FromCustomRuleList(
    const Ptr<BattleRegulationList>& list,
    const std::vector<Ptr<const ArenaCustomRuleRow>>& records) {
  // Rules already in the list stay in front, and a type that is there already is added again
  // rather than replaced.
  for (const auto& record : records) list->regulations.push_back(RegulationOf(*record));
  return list;
}

bool BattleRegulationList_Extensions::Is2on2(const BattleRegulationList& list) {
  return std::ranges::any_of(list.regulations, [](const Ptr<BattleRegulation>& rule) {
    // Compares the raw value, not the clamped TeamSizeOf, and an empty list gives false.
    return rule->type == BattleRegulation::RegulationType::TEAM_MEMBERS && rule->enabled &&
           rule->valueInt == 2;
  });
}

std::array<Ptr<structure::CardInfo>, 4> BattleDeckInfo_Extensions::ToArrayCards(
    const structure::BattleDeckInfo& deck) {
  return {deck.card1, deck.card2, deck.card3, deck.card4};
}

bool DeckInfo_Extensions::IsLock(const structure::DeckInfo& deck) {
  // Indices count from 0: with 5 slots, 4 is the last open deck and 5 the first locked one. The
  // user is dereferenced, so it must have been set before.
  return deck.index >= AcMasterDataAccount::DeckSlot(*Main::CacheData::ObservableUserData::User());
}

}  // namespace varnex
