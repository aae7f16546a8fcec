#pragma once

#include "masterdata/records/row.h"

// Single battles: each hero's board of sixteen challenges against bots.
namespace varnex {

// One challenge of a board.
struct SingleChallengeRow {
  static const TableSchema& Table();

  int hero_id = 0;
  int challenge_no = 0;
  int open_type = 0;
  int open_param_1 = 0;
  int stage_id = 0;
  int rule_id = 0;
  TextId rule_text_id = 0;
  TextId rule_text_id_in_game = 0;
  int rule_param_1 = 0;  // battle time in seconds
  int rule_param_2 = 0;  // the count to reach
  int rule_param_3 = 0;
  int rule_param_4 = 0;
  int support_type = 0;
  int support_bot_id_1 = 0;
  int support_bot_id_2 = 0;
  int enemy_bot_id_1 = 0;
  int enemy_bot_id_2 = 0;
  int enemy_bot_id_3 = 0;
};

// A bot and its deck.
struct SingleBotRow {
  static const TableSchema& Table();

  int bot_id = 0;
  TextId name_id = 0;
  std::string name;
  int hero_id = 0;
  int variation_no = 0;
  std::string ai_file;  // behaviour tree; empty for the hero's own
  int ai_lv = 0;
  int card1_id = 0;
  int card1_lv = 0;
  int card2_id = 0;
  int card2_lv = 0;
  int card3_id = 0;
  int card3_lv = 0;
  int card4_id = 0;
  int card4_lv = 0;
};

// The reward for clearing a row or a column of a board.
struct SingleBoardRewardRow {
  static const TableSchema& Table();

  int hero_id = 0;
  int line_no = 0;
  int reward_id = 0;
};

// An object placed for a challenge.
struct SingleChallengePutRow {
  static const TableSchema& Table();

  int hero_id = 0;
  int challenge_no = 0;
  int put_type = 0;
  int put_param = 0;
  int position_x = 0;
  int position_y = 0;
  int position_z = 0;
  int rotate_y = 0;
};

}  // namespace varnex
