/*
 * Turns the loaded custom rules into protocol regulation lists, one regulation for each record,
 * enabled or not. Both public lists come from the same loop, and the official one differs only in
 * the rules that have a competition index.
 */
#include "masterdata/arena/custom_rule_table.h"

#include "masterdata/records/regulation_values.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

// The index comes from table data, so one outside the list gives the fallback instead of an
// exception: with three values, index 2 gives the last, while 3 and -1 give the fallback.
float ValueAt(const std::vector<float>& values, int index, float fallback) {
  return index >= 0 && index < std::ssize(values) ? values.at(index) : fallback;
}

Ptr<common::BattleRegulationList> MakeRegulations(bool isOfficial) {
  auto list = MakePtr<common::BattleRegulationList>();
  for (const auto& rule : AcMasterDataCustomRule::GetAllRecords()) {
    const bool isEnabled = isOfficial && rule->HasCompetitionValue();
    const auto regulation = MakePtr<common::BattleRegulation>();
    regulation->type = static_cast<common::BattleRegulation::RegulationType>(rule->type);
    regulation->enabled = isEnabled;
    BattleRegulation_Extensions::SetValue(
        *regulation, isEnabled ? rule->CompetitionValue() : rule->DefaultValue());
    list->regulations.push_back(regulation);
  }
  return list;
}

}  // namespace

std::string AcMasterDataCustomRuleRecord::Label() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::MAIN, label);
}

float AcMasterDataCustomRuleRecord::CompetitionValue() const {
  return ValueAt(ValueList(), competition_idx, -1);
}

Ptr<common::BattleRegulationList> AcMasterDataCustomRule::GetDefaultBattleRegulationList() {
  return MakeRegulations(false);
}

Ptr<common::BattleRegulationList> AcMasterDataCustomRule::GetOffitialBattleRegulationList() {
  return MakeRegulations(true);
}

}  // namespace varnex
