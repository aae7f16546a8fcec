#pragma once

#include "masterdata/records/row.h"

// Cards, their skills and their experience.
namespace varnex {

// A skill card. Its stats grow from min to max along `level_growth`.
struct CardRow {
  static const TableSchema& Table();

  int id = 0;
  int star_max = 0;  // rarity
  int star_limit = 0;
  int exp_reward = 0;
  int is_event = 0;
  int display_type = 0;
  int get_rank = 0;  // battle rank from which it can be obtained
  int ban = 0;
  int display_order = 0;
  std::string file;  // stem of its image names
  TextId text_name = 0;
  TextId text_info = 0;
  int attr_type = 0;
  float level_ratio = 0;
  int level_growth = 0;
  float star_ratio = 0;
  int star_growth = 0;
  int skill_id = 0;
  int skill_growth = 0;
  float timer_skill_min = 0;
  float timer_skill_max = 0;
  float life_min = 0;
  float life_max = 0;
  float def_min = 0;
  float def_max = 0;
  float at_min = 0;
  float at_max = 0;
  float mv_speed_min = 0;
  float mv_speed_max = 0;
  float at_attr_min = 0;
  float at_attr_max = 0;
};

// A skill of a card or a hero: an area, a target class and up to three effects.
struct CardSkillRow {
  static const TableSchema& Table();

  int id = 0;
  TextId text_name = 0;
  TextId text_info = 0;
  int skill_filter_type = 0;  // a SKILL_TYPE value
  int skill_sort_type = 0;    // a SORT_TYPE value
  int start_state = 0;        // a STATE_SKILL_EVENT value: the cast time
  int skill_state = 0;        // a STATE value
  std::string file;           // name of its visual effect
  std::string file_hit;
  int is_hero_fx = 0;
  int area_shape = 0;
  float area_length_min = 0;
  float area_length_max = 0;
  float area_param2 = 0;  // for a fan, the opening angle in degrees
  float area_param3 = 0;
  float area_active = 0;
  int effect_type = 0;  // 10: one range test; 20: repeatedly, through a collider
  float effect_delay = 0;
  float effect_time = 0;
  int effect_count = 0;
  int target = 0;
  int category = 0;
  int skill_type1 = 0;
  float skill_type1_param1_min = 0;
  float skill_type1_param1_max = 0;
  float skill_type1_param2_min = 0;
  float skill_type1_param2_max = 0;
  float skill_type1_param3 = 0;
  float skill_type1_param4 = 0;
  int skill_type2 = 0;
  float skill_type2_param1_min = 0;
  float skill_type2_param1_max = 0;
  float skill_type2_param2_min = 0;
  float skill_type2_param2_max = 0;
  float skill_type2_param3 = 0;
  float skill_type2_param4 = 0;
  int skill_type3 = 0;
  float skill_type3_param1_min = 0;
  float skill_type3_param1_max = 0;
  float skill_type3_param2_min = 0;
  float skill_type3_param2_max = 0;
  float skill_type3_param3 = 0;
  float skill_type3_param4 = 0;
  bool reset_rotate_flg = false;
};

// The total experience at which cards of rarity 1 to 9 reach a level.
struct CardExpRow {
  static const TableSchema& Table();

  int level = 0;
  int star = 0;
  int exp = 0;
  int exp02 = 0;
  int exp03 = 0;
  int exp04 = 0;
  int exp05 = 0;
  int exp06 = 0;
  int exp07 = 0;
  int exp08 = 0;
  int exp09 = 0;

  // The largest int for a rarity outside 1 to 9.
  int Exp(int rarity) const;
};

}  // namespace varnex
