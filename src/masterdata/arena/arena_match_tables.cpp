/*
 * Reads team sizes from the arena rule lists and finds the casual arena that is open. A rule list
 * is the set of rows sharing one id, and an arena points to its list through `rule_list`, so the
 * arena methods pass their questions on to the rule table.
 */
#include "masterdata/arena/arena_match_tables.h"

#include "engine/base/math.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/schedule.h"
#include "masterdata/table/table_helpers.h"
#include "masterdata/text/text_table.h"
#include "protocol/common/regulation.h"

namespace varnex {
namespace {

constexpr int kTeamMembersRule =
    static_cast<int>(common::BattleRegulation::RegulationType::TEAM_MEMBERS);

}  // namespace

AcMasterDataArenaCustomRule::List AcMasterDataArenaCustomRule::GetRuleListById(int ruleListId) {
  return records::Where(Records(), [=](const Record& rule) { return rule.id == ruleListId; });
}

// A list without a team rule is not 2on2, which agrees with the default size in GetTeamMembers.
bool AcMasterDataArenaCustomRule::Is2on2(int ruleListId) {
  return std::ranges::any_of(GetRuleListById(ruleListId), [](const RecordPtr& rule) {
    return rule->type == kTeamMembersRule && rule->param == 2;
  });
}

int AcMasterDataArenaCustomRule::GetTeamMembers(int ruleListId) {
  // The first team rule decides if a list has several.
  const RecordPtr rule =
      records::First(GetRuleListById(ruleListId), &Record::type, kTeamMembersRule);
  return rule ? ToInt(rule->param) : AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
}

std::string AcMasterDataArenaEnjoyMatchRecord::Title() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::ARENA, title);
}

std::string AcMasterDataArenaEnjoyMatchRecord::Info() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::ARENA, info);
}

std::string AcMasterDataArenaEnjoyMatchRecord::BannerUrl() const {
  // The column is a key into the arena texts, so the file name comes from the text table.
  return "BattleMenu/" + AcMasterDataText::GetText(TEXT_GROUP_INDEX::ARENA, banner_url);
}

AcMasterDataArenaEnjoyMatch::RecordPtr AcMasterDataArenaEnjoyMatch::CurrentArena(bool twoOn2) {
  // The time is read once, so all rows are judged at the same moment.
  return records::First(Records(), [twoOn2, now = ServerTicks()](const Record& arena) {
    return AcMasterDataArenaCustomRule::Is2on2(arena.rule_list) == twoOn2 &&
           Schedule::IsOpen(arena, now);
  });
}

// An unknown arena gets the default team size, and Is2on2 answers false for it.
int AcMasterDataArenaEnjoyMatch::GetTeamMembers(int id) {
  const RecordPtr arena = GetById(id);
  return arena ? AcMasterDataArenaCustomRule::GetTeamMembers(arena->rule_list)
               : AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
}

bool AcMasterDataArenaEnjoyMatch::Is2on2(int id) {
  const RecordPtr arena = GetById(id);
  return arena && AcMasterDataArenaCustomRule::Is2on2(arena->rule_list);
}

}  // namespace varnex
