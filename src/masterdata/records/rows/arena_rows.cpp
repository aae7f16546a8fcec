/*
 * Declares the columns of the arena, stage, room rule and prize tables, and turns their slots into
 * usable values. Each table block ties the fields of one row struct to columns, marking keys, text
 * groups and references to other tables. The methods at the end work on a row once it is filled:
 * they leave out empty slots or guard an index, and store nothing.
 */
#include "masterdata/records/rows/arena_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(ArenaCustomRuleRow, "Arena_Custom_Rule") {
  VARNEX_COLUMN(id).Key();
  // The id names a whole rule list, so the type is needed to tell its rows apart.
  VARNEX_COLUMN(type).Key();
  VARNEX_COLUMN(param);
  table.Series(&Row::optionSlots, "option{:02}", 1);
}

VARNEX_TABLE(CustomRuleRow, "Custom_Rule") {
  VARNEX_COLUMN(id);
  // The type alone is the key here, unlike in Arena_Custom_Rule, where the id is part of it.
  VARNEX_COLUMN(type).Key();
  VARNEX_COLUMN(label).Text(TEXT_GROUP_INDEX::MAIN);
  VARNEX_COLUMN(formatter);
  VARNEX_COLUMN(default_idx);
  VARNEX_COLUMN(competition_idx);
  VARNEX_COLUMN(competition_editable);
  VARNEX_COLUMN(invalid_compe);
  VARNEX_COLUMN(invalid_lounge);
  // 0 is a real choice in these slots, so an empty one is marked by a negative number instead.
  table.Series(&Row::valueSlots, "value{:02}", 0);
}

VARNEX_TABLE(ArenaEnjoyMatchRow, "Arena_Enjoy_Match") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  VARNEX_COLUMN(every);
  VARNEX_COLUMN(period);
  VARNEX_COLUMN(title).Text(TEXT_GROUP_INDEX::ARENA);
  VARNEX_COLUMN(info).Text(TEXT_GROUP_INDEX::ARENA);
  // A text id here, whereas the ranked arenas hold the banner address as a plain string.
  VARNEX_COLUMN(banner_url).Text(TEXT_GROUP_INDEX::ARENA);
  VARNEX_COLUMN(stage_list).Refers("Arena_Stage");
  // Like stage_list, this holds the id of a list, which stands for all the rows that share it.
  VARNEX_COLUMN(rule_list).Refers("Arena_Custom_Rule");
}

VARNEX_TABLE(ArenaRankMatchRow, "Arena_Rank_Match") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  VARNEX_COLUMN(every);
  VARNEX_COLUMN(period);
  VARNEX_COLUMN(banner_url);
  VARNEX_COLUMN(list).Refers("Arena_Stage");
  VARNEX_COLUMN(rank);
}

VARNEX_TABLE(ArenaStageInfoRow, "Arena_Stage_Info") {
  VARNEX_COLUMN(id).Key();
  // The name and the info each have two columns, a text id and a plain string.
  VARNEX_COLUMN(name_id).Text(TEXT_GROUP_INDEX::ARENATEXT);
  VARNEX_COLUMN(name);
  VARNEX_COLUMN(file).AssetIn("Stage/");
  VARNEX_COLUMN(info_id).Text(TEXT_GROUP_INDEX::ARENATEXT);
  VARNEX_COLUMN(info);
  VARNEX_COLUMN(random_flg);
  VARNEX_COLUMN(custom_flg);
  VARNEX_COLUMN(team_members);
  VARNEX_COLUMN(camera_id);
}

VARNEX_TABLE(ArenaStageRow, "Arena_Stage") {
  VARNEX_COLUMN(id).Key();
  // The id names the list and the stage an entry in it, so both belong to the key.
  VARNEX_COLUMN(stage_id).Key().Refers("Arena_Stage_Info");
  VARNEX_COLUMN(rule);
  VARNEX_COLUMN(weight);
  VARNEX_COLUMN(bgm_id).Refers("Sound_Bgm");
}

VARNEX_TABLE(CompeRewardRow, "CompeReward") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(order);
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(condition);
  VARNEX_COLUMN(name).Text(TEXT_GROUP_INDEX::MAIN);
  VARNEX_COLUMN(param01);
  VARNEX_COLUMN(param02);
  VARNEX_COLUMN(param03);
  VARNEX_COLUMN(fix_selection);
  VARNEX_COLUMN(hide);
  // Ten slots, each a reward column and a cost column of its own, in that order.
  VARNEX_COLUMN(reward01).Refers("Reward");
  VARNEX_COLUMN(cost01);
  VARNEX_COLUMN(reward02).Refers("Reward");
  VARNEX_COLUMN(cost02);
  VARNEX_COLUMN(reward03).Refers("Reward");
  VARNEX_COLUMN(cost03);
  VARNEX_COLUMN(reward04).Refers("Reward");
  VARNEX_COLUMN(cost04);
  VARNEX_COLUMN(reward05).Refers("Reward");
  VARNEX_COLUMN(cost05);
  VARNEX_COLUMN(reward06).Refers("Reward");
  VARNEX_COLUMN(cost06);
  VARNEX_COLUMN(reward07).Refers("Reward");
  VARNEX_COLUMN(cost07);
  VARNEX_COLUMN(reward08).Refers("Reward");
  VARNEX_COLUMN(cost08);
  VARNEX_COLUMN(reward09).Refers("Reward");
  VARNEX_COLUMN(cost09);
  VARNEX_COLUMN(reward10).Refers("Reward");
  VARNEX_COLUMN(cost10);
}

// Read from the slots whenever asked, so that a table filled from JSON has its options as one
// loaded from its list does.
std::vector<int> ArenaCustomRuleRow::GetOptions() const {
  std::vector<int> options(optionSlots.begin(), optionSlots.end());
  // Empty slots may lie between filled ones, and the rest keep their order: 5, 0, 7 gives 5, 7. An
  // option of 0 can therefore not be expressed.
  std::erase(options, 0);
  return options;
}

std::vector<float> CustomRuleRow::ValueList() const {
  std::vector<float> values;
  // Keeps 0 and the order of the slots, so -1, 0, 1.5 gives 0, 1.5.
  std::ranges::copy_if(valueSlots, std::back_inserter(values),
                       [](float value) { return value >= 0; });
  return values;
}

float CustomRuleRow::DefaultValue() const {
  const std::vector<float> values = ValueList();
  // The index applies after the empty slots are gone: with slots 1, -1, 3 an index of 1 gives 3. A
  // negative index or one past the choices gives 0, which a caller cannot tell from a choice of 0.
  return default_idx >= 0 && default_idx < std::ssize(values) ? values.at(default_idx) : 0;
}

int CompeRewardRow::GetRewardIdByIndex(int index) const {
  // Index 0 is reward01 and index 9 is reward10. The order must match that of GetCostByIndex, so
  // that one index gives a reward and its own cost.
  const std::array slots = {reward01, reward02, reward03, reward04, reward05,
                            reward06, reward07, reward08, reward09, reward10};
  return index >= 0 && index < std::ssize(slots) ? slots.at(index) : 0;
}

int CompeRewardRow::GetCostByIndex(int index) const {
  const std::array slots = {cost01, cost02, cost03, cost04, cost05,
                            cost06, cost07, cost08, cost09, cost10};
  // The bounds are tested first because at() throws outside them; -1 and 10 both give 0.
  return index >= 0 && index < std::ssize(slots) ? slots.at(index) : 0;
}

}  // namespace varnex
