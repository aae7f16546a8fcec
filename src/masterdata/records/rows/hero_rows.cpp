/*
 * Describes the tables behind a hero: stats, growth curves, animation states, movement, cameras,
 * costumes, medals and challenge rewards. A growing stat is spread over a min, a max and a growth
 * id, and that id leads to a curve in Hero_Level. A state leads in the same way to its movement in
 * Hero_Move and to two settings in Hero_Camera, so an edit to one such setting reaches every state
 * that names it. Costumes and cameras point back to their hero. All tables here use the
 * MASTER_HERO_ID vocabulary.
 */
#include "masterdata/records/rows/hero_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(HeroRow, "Hero") {
  table.Vocabulary("MASTER_HERO_ID");
  // These two flags stand before the id: the key is marked by Key() and need not be the first
  // column.
  VARNEX_COLUMN(se_check);
  VARNEX_COLUMN(voice_check);
  VARNEX_COLUMN(id).Key();
  // The stem ends each of the three paths, so stem 001 gives Hero/ui_game_hero_001 for the first
  // one.
  VARNEX_COLUMN(file)
      .AssetIn("Hero/ui_game_hero_")
      .AssetIn("HeroHome/ui_Main_MenuAccountRoot_HERO_")
      .AssetIn("HeroHome/ui_Main_MenuAccountRoot_HERO_small_");
  VARNEX_COLUMN(text_name).Text(TEXT_GROUP_INDEX::HERO);
  VARNEX_COLUMN(text_short_name).Text(TEXT_GROUP_INDEX::HERO);
  VARNEX_COLUMN(text_info).Text(TEXT_GROUP_INDEX::HERO);
  VARNEX_COLUMN(bgm_id).Refers("Sound_Bgm");
  // Both URL columns hold text ids like the names around them, so the URL itself is an entry of
  // the HERO text group.
  VARNEX_COLUMN(illust_url).Text(TEXT_GROUP_INDEX::HERO);
  VARNEX_COLUMN(pv_url).Text(TEXT_GROUP_INDEX::HERO);
  VARNEX_COLUMN(text_illust).Text(TEXT_GROUP_INDEX::HERO);
  VARNEX_COLUMN(text_cv).Text(TEXT_GROUP_INDEX::HERO);
  // This is a string and not a text id, because it holds only the stem from which the keys of the
  // costume names are made.
  VARNEX_COLUMN(text_variation);
  VARNEX_COLUMN(display_order);
  VARNEX_COLUMN(hero_type);
  VARNEX_COLUMN(life_min);
  VARNEX_COLUMN(life_max);
  // Each growing stat names its own curve, so life, defence and attack can rise at different paces
  // between their min and max.
  VARNEX_COLUMN(life_growth).Refers("Hero_Level");
  VARNEX_COLUMN(def_min);
  VARNEX_COLUMN(def_max);
  VARNEX_COLUMN(def_growth).Refers("Hero_Level");
  VARNEX_COLUMN(at_min);
  VARNEX_COLUMN(at_max);
  VARNEX_COLUMN(at_growth).Refers("Hero_Level");
  VARNEX_COLUMN(at_attr_ratio);
  VARNEX_COLUMN(at_speed_min);
  VARNEX_COLUMN(at_speed_max);
  VARNEX_COLUMN(at_speed_growth).Refers("Hero_Level");
  VARNEX_COLUMN(at_area_shape);
  VARNEX_COLUMN(at_area_length_min);
  VARNEX_COLUMN(at_area_length_max);
  VARNEX_COLUMN(at_area_length_growth).Refers("Hero_Level");
  VARNEX_COLUMN(at_area_param2);
  VARNEX_COLUMN(at_area_param3);
  VARNEX_COLUMN(at_area_search);
  VARNEX_COLUMN(at_area_active);
  VARNEX_COLUMN(at_target);
  VARNEX_COLUMN(at_push_ratio);
  VARNEX_COLUMN(at_upper_ratio);
  VARNEX_COLUMN(at_push_shape);
  VARNEX_COLUMN(at_push_min);
  VARNEX_COLUMN(at_push_max);
  VARNEX_COLUMN(at_push_growth).Refers("Hero_Level");
  VARNEX_COLUMN(at_push_time);
  VARNEX_COLUMN(mv_speed_min);
  VARNEX_COLUMN(mv_speed_max);
  VARNEX_COLUMN(mv_speed_growth).Refers("Hero_Level");
  VARNEX_COLUMN(dash_rot_acc);
  VARNEX_COLUMN(dash_rot_max);
  VARNEX_COLUMN(dash_at_length);
  VARNEX_COLUMN(dash_attack_ratio);
  VARNEX_COLUMN(dash_attack_push_pow);
  VARNEX_COLUMN(dash_attack_l_damage);
  // All three ids lead to Card_Skill, so heroes and cards take their skills from one table and an
  // edit to a skill row can affect both.
  VARNEX_COLUMN(action_id).Refers("Card_Skill");
  VARNEX_COLUMN(passive_id).Refers("Card_Skill");
  VARNEX_COLUMN(skill_id).Refers("Card_Skill");
  VARNEX_COLUMN(skill_pow);
  VARNEX_COLUMN(hitstop_rate);
  // This rate and the next start at 1 in the row, whereas its other numbers start at 0.
  VARNEX_COLUMN(dmg_push_rate);
  VARNEX_COLUMN(dmg_pull_rate);
  // The flags stay one string here; the position of a flag in the list tells which costume it
  // belongs to.
  VARNEX_COLUMN(variation_list);
  VARNEX_COLUMN(release_date);
}

VARNEX_TABLE(HeroLevelRow, "Hero_Level") {
  table.Vocabulary("MASTER_HERO_ID");
  VARNEX_COLUMN(id).Key();
  // The numbering starts at 1 and goes up by 2, so element 0 is lv1, element 1 is lv3 and element
  // 49 is lv99. Even levels have no column.
  table.Series(&Row::m_levelList, "lv{}", 1, 2);
}

VARNEX_TABLE(HeroStateRow, "Hero_State") {
  table.Numbered();
  table.Vocabulary("MASTER_HERO_ID");
  // The key is a name, that of a state or of a tag, so this table has no numeric id.
  VARNEX_COLUMN(state).Key();
  VARNEX_COLUMN(move_type).Refers("Hero_Move");
  VARNEX_COLUMN(camera_type).Refers("Hero_Camera");
  VARNEX_COLUMN(finish_camera_type).Refers("Hero_Camera");
  VARNEX_COLUMN(can_attack);
  VARNEX_COLUMN(can_move);
  VARNEX_COLUMN(rot_to_cam);
  VARNEX_COLUMN(can_skill);
  VARNEX_COLUMN(can_pull);
  VARNEX_COLUMN(can_push);
  VARNEX_COLUMN(can_ldamage);
  VARNEX_COLUMN(receive_push_rate);
  VARNEX_COLUMN(receive_pull_rate);
  VARNEX_COLUMN(turn_dir);
  VARNEX_COLUMN(lookat_weight);
  VARNEX_COLUMN(visible_attack_area);
}

VARNEX_TABLE(HeroMoveRow, "Hero_Move") {
  table.Vocabulary("MASTER_HERO_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(move_acc);
  VARNEX_COLUMN(move_brake);
  VARNEX_COLUMN(move_max);
  VARNEX_COLUMN(rot_acc);
  VARNEX_COLUMN(rot_max);
  VARNEX_COLUMN(push_pow);
  VARNEX_COLUMN(push_x);
  VARNEX_COLUMN(push_y);
  VARNEX_COLUMN(push_z);
}

VARNEX_TABLE(HeroCameraRow, "Hero_Camera") {
  table.Vocabulary("MASTER_HERO_ID");
  VARNEX_COLUMN(hero_id).Refers("Hero");
  // The id alone is the key. The hero_id before it is only a reference, so two heroes cannot both
  // have a setting with the same id.
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(pos_x);
  VARNEX_COLUMN(pos_y);
  VARNEX_COLUMN(pos_z);
  VARNEX_COLUMN(pos_comp);
  VARNEX_COLUMN(look_x);
  VARNEX_COLUMN(look_y);
  VARNEX_COLUMN(look_z);
  VARNEX_COLUMN(look_comp);
  VARNEX_COLUMN(fov);
  VARNEX_COLUMN(fov_comp);
  VARNEX_COLUMN(shake_pos_freq);
  VARNEX_COLUMN(shake_rot_freq);
  VARNEX_COLUMN(shake_pos_amount);
  VARNEX_COLUMN(shake_rot_amount);
  VARNEX_COLUMN(reset);
  VARNEX_COLUMN(visible_ui_name);
}

VARNEX_TABLE(HeroVariationRow, "Hero_Variation") {
  table.Vocabulary("MASTER_HERO_ID");
  // Only hero and costume together identify a row, so costume 1 can occur under every hero.
  VARNEX_COLUMN(hero_id).Key().Refers("Hero");
  VARNEX_COLUMN(costume_id).Key();
  VARNEX_COLUMN(display_order);
  VARNEX_COLUMN(display_flag);
  // A value of 0 is valid although the column refers to Sound_Bgm: it names no track and leaves
  // the hero's own music in place.
  VARNEX_COLUMN(bgm_id).Refers("Sound_Bgm");
  VARNEX_COLUMN(open_date);
}

VARNEX_TABLE(HeroMedalRow, "Hero_Medal") {
  table.Vocabulary("MASTER_HERO_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(file).AssetIn("Medal/");
  VARNEX_COLUMN(text_name).Text(TEXT_GROUP_INDEX::HERO);
  VARNEX_COLUMN(text_info).Text(TEXT_GROUP_INDEX::HERO);
  VARNEX_COLUMN(level);
  VARNEX_COLUMN(param1);
  VARNEX_COLUMN(param2);
  VARNEX_COLUMN(param3);
}

VARNEX_TABLE(HeroChallengeRow, "Hero_Challenge") {
  table.Vocabulary("MASTER_HERO_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(reward_id);
  // The reward texts are plain strings, unlike the medal texts, which are ids in the HERO group.
  VARNEX_COLUMN(reward_text_long);
  VARNEX_COLUMN(reward_text_short);
  VARNEX_COLUMN(reward_type);
  VARNEX_COLUMN(reward_value);
}

}  // namespace varnex
