/*
 * Loads the rule sets at first use and carries edits between each slot's working and fixed lists.
 * Saved rules are laid over fresh defaults, so a save can change a rule but not add or drop one.
 * Save moves the working lists into the fixed ones and stores them; Revert goes the other way.
 */
#include "data/battle_regulation_holder.h"

#include "app/save/save.h"
#include "data/regulation_extensions.h"
#include "engine/base/log.h"
#include "masterdata/arena/custom_rule_table.h"
#include "protocol/serializer.h"

namespace varnex::Main::CacheData {
namespace {

using BattleRegulation_Extensions::ToCommon;
using common::BattleRegulationList;

// The defaults decide which rules there are, and their order.
void LayOver(BattleRegulationList& defaults, const Bytes& savedBytes) {
  try {
    const auto saved = VnxSerializer::Read<BattleRegulationList>(savedBytes);
    for (Ptr<common::BattleRegulation>& rule : defaults.regulations) {
      for (const Ptr<common::BattleRegulation>& savedRule : saved->regulations) {
        // Rules are matched by type, not by position. A default without a saved match stays, and a
        // saved rule of an unknown type is ignored.
        if (savedRule->type == rule->type) rule = savedRule;
      }
    }
  } catch (const WireError& error) {
    // A failed read throws before the loop has replaced anything, so the slot keeps its defaults.
    LogDebug("Saved battle rules are unreadable: {}", error.what());
  }
}

}  // namespace

std::vector<BattleRegulationHolder::Slot>& BattleRegulationHolder::Slots() {
  if (!m_slots.empty()) return m_slots;
  const auto saved = AcSave::LoadHomeValues<ArrayByteWrapper>(m_saveId);
  for (size_t i = 0; i < OFFICIAL_INDEX; ++i) {
    const Ptr<BattleRegulationList> rules =
        AcMasterDataCustomRule::GetDefaultBattleRegulationList();
    // A save with fewer sets, or none, leaves the remaining slots at their defaults.
    if (i < saved.size()) LayOver(*rules, saved[i].array);
    m_slots.push_back({ToCommon(rules), rules});
  }
  const Ptr<BattleRegulationList> official =
      AcMasterDataCustomRule::GetOffitialBattleRegulationList();
  // Pushed after the four own sets, which puts it at OFFICIAL_INDEX.
  m_slots.push_back({ToCommon(official), official});
  return m_slots;
}

Ptr<BattleRegulationList> BattleRegulationHolder::BattleRegulationListWork() {
  // at() throws if the selected index has no slot.
  return Slots().at(m_selectedIndex).work;
}

Ptr<BattleRegulationList> BattleRegulationHolder::BattleRegulationListFix() {
  return Slots().at(m_selectedIndex).fix;
}

void BattleRegulationHolder::Revert() {
  // Assigns into the existing list instead of swapping the pointer, so a caller that holds the
  // working list sees the reverted rules.
  for (const Slot& slot : Slots()) *slot.work = *ToCommon(slot.fix);
}

bool BattleRegulationHolder::IsChanged() const {
  // Looks at m_slots directly: before first use it is empty, so nothing counts as changed and Save
  // returns without loading.
  return std::ranges::any_of(m_slots, [](const Slot& slot) {
    return !std::ranges::equal(slot.work->regulations, slot.fix->regulations,
                               BattleRegulation_Extensions::IsSame);
  });
}

void BattleRegulationHolder::Save() {
  if (!IsChanged()) return;
  // Must come before the writing below, which reads the fixed lists. The official set is updated
  // here too but is not stored.
  for (const Slot& slot : m_slots) *slot.fix = *ToCommon(slot.work);
  std::vector<ArrayByteWrapper> saved;
  for (int i = 0; i < OFFICIAL_INDEX; ++i) saved.push_back({VnxSerializer::Write(*m_slots[i].fix)});
  AcSave::SaveHomeValues(m_saveId, saved);
}

}  // namespace varnex::Main::CacheData
