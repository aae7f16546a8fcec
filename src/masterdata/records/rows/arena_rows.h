#pragma once

#include "masterdata/records/row.h"

// Arenas, stages, room rules and tournament prizes.
namespace varnex {

// One fixed rule of an arena. Rows with one id form a rule list.
struct ArenaCustomRuleRow {
  static const TableSchema& Table();

  int id = 0;
  int type = 0;  // a regulation type
  float param = 0;
  std::array<int, 50> optionSlots{};  // 0 is an empty slot

  // The slots that are not empty.
  std::vector<int> GetOptions() const;
};

// A rule that players can set for a room. The indexes count the slots that are not empty.
struct CustomRuleRow {
  static const TableSchema& Table();

  int id = 0;
  int type = 0;  // a regulation type
  TextId label = 0;
  std::string formatter;
  int default_idx = 0;      // negative: no default, and hidden
  int competition_idx = 0;  // negative: off in the official list
  int competition_editable = 0;
  int invalid_compe = 0;
  int invalid_lounge = 0;
  std::array<float, 20> valueSlots = Filled<20>(-1.0F);  // negative: an empty slot

  // The choices, in the order in which a player steps through them: the slots that are not empty.
  std::vector<float> ValueList() const;
  // The choice that a rule starts at; 0 for a rule without one.
  float DefaultValue() const;
};

// A casual arena.
struct ArenaEnjoyMatchRow {
  static const TableSchema& Table();

  int id = 0;
  DateTicks start = 0;
  DateTicks end = 0;
  int every = 0;   // days of a cycle that begins at the start; 0: always open
  int period = 0;  // hours that it is open in each cycle
  TextId title = 0;
  TextId info = 0;
  TextId banner_url = 0;
  int stage_list = 0;
  int rule_list = 0;
};

// A ranked arena.
struct ArenaRankMatchRow {
  static const TableSchema& Table();

  int id = 0;
  DateTicks start = 0;
  DateTicks end = 0;
  int every = 0;
  int period = 0;
  std::string banner_url;
  int list = 0;
  int rank = 0;
};

// A battle stage.
struct ArenaStageInfoRow {
  static const TableSchema& Table();

  int id = 0;
  TextId name_id = 0;
  std::string name;
  std::string file;  // its scene
  TextId info_id = 0;
  std::string info;
  int random_flg = 0;  // 1: a candidate of the random choice
  int custom_flg = 0;  // 0: not for custom rooms; 2: for operators only
  int team_members = 0;
  int camera_id = 0;  // number of its game-start camera animations
};

// A weighted entry of a stage list. Rows with one id form a list.
struct ArenaStageRow {
  static const TableSchema& Table();

  int id = 0;
  int stage_id = 0;
  int rule = 0;
  float weight = 0;
  int bgm_id = 0;
};

// A prize that a tournament can offer, with up to ten rewards to choose from.
struct CompeRewardRow {
  static const TableSchema& Table();

  int id = 0;
  int order = 0;
  int type = 0;       // 10 basic, 20 top, 30 personal, 40 special, 50 role top
  int condition = 0;  // 10: the winning team; 20: all who take part
  TextId name = 0;
  int param01 = 0;
  int param02 = 0;
  int param03 = 0;
  int fix_selection = 0;
  int hide = 0;
  int reward01 = 0;
  int cost01 = 0;
  int reward02 = 0;
  int cost02 = 0;
  int reward03 = 0;
  int cost03 = 0;
  int reward04 = 0;
  int cost04 = 0;
  int reward05 = 0;
  int cost05 = 0;
  int reward06 = 0;
  int cost06 = 0;
  int reward07 = 0;
  int cost07 = 0;
  int reward08 = 0;
  int cost08 = 0;
  int reward09 = 0;
  int cost09 = 0;
  int reward10 = 0;
  int cost10 = 0;

  // Slots count from 0; any other index gives 0, as an empty slot does.
  int GetRewardIdByIndex(int index) const;
  int GetCostByIndex(int index) const;
};

}  // namespace varnex
