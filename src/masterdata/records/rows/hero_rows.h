#pragma once

#include "masterdata/records/row.h"

// Heroes: their stats, growth, animation states, cameras, costumes and medals.
namespace varnex {

// One form of a hero. A stat grows from its min to its max along its growth curve.
struct HeroRow {
  static const TableSchema& Table();

  bool se_check = false;
  bool voice_check = false;
  int id = 0;
  std::string file;  // stem of the hero's asset, sound and effect names
  TextId text_name = 0;
  TextId text_short_name = 0;
  TextId text_info = 0;
  int bgm_id = 0;
  TextId illust_url = 0;
  TextId pv_url = 0;
  TextId text_illust = 0;
  TextId text_cv = 0;
  std::string text_variation;  // key stem of the costume names
  int display_order = 0;       // 0 keeps the hero out of every list
  int hero_type = 0;           // role
  float life_min = 0;
  float life_max = 0;
  int life_growth = 0;
  float def_min = 0;
  float def_max = 0;
  int def_growth = 0;
  float at_min = 0;
  float at_max = 0;
  int at_growth = 0;
  float at_attr_ratio = 0;
  float at_speed_min = 0;
  float at_speed_max = 0;
  int at_speed_growth = 0;
  int at_area_shape = 0;
  float at_area_length_min = 0;
  float at_area_length_max = 0;
  int at_area_length_growth = 0;
  float at_area_param2 = 0;
  float at_area_param3 = 0;
  float at_area_search = 0;  // target search area, as a factor on the attack range
  float at_area_active = 0;  // share of the attack range in which an attack begins
  int at_target = 0;
  float at_push_ratio = 0;
  float at_upper_ratio = 0;
  int at_push_shape = 0;
  float at_push_min = 0;
  float at_push_max = 0;
  int at_push_growth = 0;
  float at_push_time = 0;
  float mv_speed_min = 0;
  float mv_speed_max = 0;
  int mv_speed_growth = 0;
  float dash_rot_acc = 0;
  float dash_rot_max = 0;
  float dash_at_length = 0;
  float dash_attack_ratio = 0;
  float dash_attack_push_pow = 0;
  bool dash_attack_l_damage = false;
  int action_id = 0;
  int passive_id = 0;
  int skill_id = 0;
  int skill_pow = 0;
  float hitstop_rate = 0;
  float dmg_push_rate = 1;
  float dmg_pull_rate = 1;
  std::string variation_list;  // one comma-separated flag for each costume number
  DateTicks release_date = 0;
};

// A growth curve.
struct HeroLevelRow {
  static const TableSchema& Table();

  int id = 0;
  std::array<float, 50> m_levelList{};  // the ratios at the odd levels 1 to 99
};

// What a hero may do in one animation state, or in all states with one tag.
struct HeroStateRow {
  static const TableSchema& Table();

  std::string state;
  int move_type = 0;
  int camera_type = 0;
  int finish_camera_type = 0;
  bool can_attack = false;
  bool can_move = false;
  bool rot_to_cam = false;
  bool can_skill = false;
  bool can_pull = false;
  bool can_push = false;
  bool can_ldamage = false;  // may be knocked down
  float receive_push_rate = 0;
  float receive_pull_rate = 0;
  int turn_dir = 0;
  float lookat_weight = 0;
  bool visible_attack_area = false;
};

// The movement settings that a state names.
struct HeroMoveRow {
  static const TableSchema& Table();

  int id = 0;
  float move_acc = 0;
  float move_brake = 0;
  float move_max = 0;
  float rot_acc = 0;
  float rot_max = 0;
  float push_pow = 0;  // a push the hero gives itself on entering the state
  float push_x = 0;
  float push_y = 0;
  float push_z = 0;
};

// One setting of the camera that follows a hero. The comp fields are easing rates.
struct HeroCameraRow {
  static const TableSchema& Table();

  int hero_id = 0;
  int id = 0;
  int type = 0;  // a CAM_TYPE value: what the camera frames
  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;
  float pos_comp = 0;
  float look_x = 0;
  float look_y = 0;
  float look_z = 0;
  float look_comp = 0;
  float fov = 0;
  float fov_comp = 0;
  float shake_pos_freq = 0;
  float shake_rot_freq = 0;
  float shake_pos_amount = 0;
  float shake_rot_amount = 0;
  int reset = 0;            // a CAM_INIT value: how the setting starts
  int visible_ui_name = 0;  // 1 shows the name plates
};

// A costume of a hero.
struct HeroVariationRow {
  static const TableSchema& Table();

  int hero_id = 0;
  int costume_id = 0;
  int display_order = 0;
  int display_flag = 0;  // 1: listed; 0: not available
  int bgm_id = 0;        // 0: the hero's own music
  DateTicks open_date = 0;
};

// A medal that adds to one ability of a hero.
struct HeroMedalRow {
  static const TableSchema& Table();

  int id = 0;
  std::string file;
  TextId text_name = 0;
  TextId text_info = 0;
  int level = 0;
  float param1 = 0;  // basic value, a fraction
  float param2 = 0;  // added for two medals of a colour
  float param3 = 0;  // added for three
};

// A reward of a hero challenge.
struct HeroChallengeRow {
  static const TableSchema& Table();

  int id = 0;
  int reward_id = 0;
  std::string reward_text_long;
  std::string reward_text_short;
  int reward_type = 0;
  float reward_value = 0;
};

}  // namespace varnex
