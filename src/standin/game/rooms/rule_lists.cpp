#include "standin/game/rooms/rule_lists.h"

#include <algorithm>

#include "masterdata/records/packed_tables.h"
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

// The rule types of the custom-rule table and the hero ids of the hero table, sorted.
struct EditorIds {
  explicit EditorIds(GameServer& server) {
    for (const CustomRuleRow& row : server.Tables().Rows<CustomRuleRow>())
      types.push_back(row.type);
    for (const HeroRow& hero : server.Tables().Rows<HeroRow>()) heroes.push_back(hero.id);
    std::ranges::sort(types);
    std::ranges::sort(heroes);
  }

  std::vector<int> types;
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

bool IsEditorRule(const EditorIds& ids, const BattleRegulation& rule) {
  if (!std::ranges::binary_search(ids.types, static_cast<int>(rule.type))) return false;
  return std::ranges::all_of(rule.options,
                             [&](int option) { return IsOption(ids, rule.type, option); }) &&
         !HasTwice(rule.options);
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

std::vector<float> EditorRuleValues(const std::vector<float>& sent) {
  Require(sent.size() <= static_cast<size_t>(Type::AC_GAME_RULE_LENGTH));
  return sent;
}

}  // namespace varnex::standin
