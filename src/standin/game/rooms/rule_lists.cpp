#include "standin/game/rooms/rule_lists.h"

#include <algorithm>

#include "masterdata/records/packed_tables.h"
#include "masterdata/records/regulation_values.h"
#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/vocabulary/card_kinds.h"
#include "protocol/datagram_body.h"
#include "protocol/serializer.h"
#include "standin/game/commands.h"
#include "standin/game/game_server.h"

namespace varnex::standin {
namespace {

using common::BattleRegulation;
using Type = BattleRegulation::RegulationType;

// The editor's kind toggles, from the first kind of card on, one kind of ten apart.
bool IsCardKind(int option) {
  return option >= MASTER_CARD_ID::SORT_TYPE_FRONT_ATTACK &&
         option <= MASTER_CARD_ID::SORT_TYPE_OTHER &&
         option % MASTER_CARD_ID::SORT_TYPE_FRONT_ATTACK == 0;
}

// The rows of the custom-rule table by type and the hero ids of the hero table, sorted.
struct EditorIds {
  explicit EditorIds(GameServer& server) {
    for (const CustomRuleRow& row : server.Tables().Rows<CustomRuleRow>()) rules.push_back(&row);
    for (const HeroRow& hero : server.Tables().Rows<HeroRow>()) heroes.push_back(hero.id);
    std::ranges::sort(rules, {}, &CustomRuleRow::type);
    std::ranges::sort(heroes);
  }

  // Null for a type that the table has not.
  const CustomRuleRow* RowOf(int type) const {
    const auto found = std::ranges::lower_bound(rules, type, {}, &CustomRuleRow::type);
    return found != rules.end() && (*found)->type == type ? *found : nullptr;
  }

  std::vector<const CustomRuleRow*> rules;
  std::vector<int> heroes;
};

bool IsOption(const EditorIds& ids, Type type, int option) {
  switch (type) {
    case Type::CARD_TYPE: return IsCardKind(option);
    case Type::HERO_LIMITED: return std::ranges::binary_search(ids.heroes, option);
    default: return false;
  }
}

bool HasTwice(std::vector<int> values) {
  std::ranges::sort(values);
  return std::ranges::adjacent_find(values) != values.end();
}

// The editor's stepper offers its row's values and writes the one chosen into the field of the
// rule's kind as `SetValue` does, the other two left unset; a rule that it hides keeps its default
// of 0. A value that is not finite is none of them.
bool IsEditorValue(const CustomRuleRow& row, const BattleRegulation& rule) {
  BattleRegulation offered{.type = rule.type};
  std::vector<float> values = row.ValueList();
  values.push_back(row.DefaultValue());
  for (const float value : values) {
    BattleRegulation_Extensions::SetValue(offered, value);
    if (offered.valueInt == rule.valueInt && offered.valueFloat == rule.valueFloat &&
        offered.valueBool == rule.valueBool)
      return true;
  }
  return false;
}

bool IsEditorRule(const EditorIds& ids, const BattleRegulation& rule) {
  const CustomRuleRow* row = ids.RowOf(static_cast<int>(rule.type));
  if (!row || !IsEditorValue(*row, rule)) return false;
  return std::ranges::all_of(rule.options,
                             [&](int option) { return IsOption(ids, rule.type, option); }) &&
         !HasTwice(rule.options);
}

// A slot holds 0 while its rule is off, or else one of its row's values.
bool IsEditorSlotValue(GameServer& server, int slot, float value) {
  if (value == 0) return true;
  const CustomRuleRow* row = server.Tables().Find(&CustomRuleRow::type, slot);
  if (!row) return false;
  const std::vector<float> values = row->ValueList();
  return std::ranges::find(values, value) != values.end();
}

}  // namespace

Ptr<common::BattleRegulationList> EditorRuleList(GameServer& server,
                                                 const Ptr<common::BattleRegulationList>& sent) {
  if (!sent) return MakePtr<common::BattleRegulationList>();
  const EditorIds ids(server);
  std::vector<int> types;
  for (const Ptr<BattleRegulation>& rule : sent->regulations) {
    Require(rule && IsEditorRule(ids, *rule));
    types.push_back(static_cast<int>(rule->type));
  }
  Require(!HasTwice(std::move(types)));
  // What an honest client sends is kept as it came.
  const bool hasUnknown =
      !sent->unknownFields.empty() || std::ranges::any_of(sent->regulations, [](const auto& rule) {
        return !rule->unknownFields.empty();
      });
  if (!hasUnknown) return sent;
  Ptr<common::BattleRegulationList> kept = VnxSerializer::DeepCopy(*sent);
  DropUnknownFields(*kept);
  return kept;
}

std::vector<float> EditorRuleValues(GameServer& server, const std::vector<float>& sent) {
  Require(sent.size() <= static_cast<size_t>(Type::AC_GAME_RULE_LENGTH));
  for (size_t slot = 0; slot < sent.size(); ++slot)
    Require(IsEditorSlotValue(server, static_cast<int>(slot), sent[slot]));
  return sent;
}

}  // namespace varnex::standin
