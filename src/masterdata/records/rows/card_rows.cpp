/*
 * Builds the table descriptions for cards, their skills and their experience, and looks up the
 * experience total of a level for one rarity. Each table body binds struct members to columns and
 * adds what a value alone does not tell: that it is a key, a text id, the stem of an image path or
 * the id of a row elsewhere. A card leads through skill_id to its skill, and through level_growth
 * and skill_growth to curves in Hero_Level, the table that hero stats use too.
 */
#include "masterdata/records/rows/card_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(CardRow, "Card") {
  table.Vocabulary("MASTER_CARD_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(star_max);
  VARNEX_COLUMN(star_limit);
  VARNEX_COLUMN(exp_reward);
  VARNEX_COLUMN(is_event);
  VARNEX_COLUMN(display_type);
  VARNEX_COLUMN(get_rank);
  VARNEX_COLUMN(ban);
  VARNEX_COLUMN(display_order);
  // One stem serves three images. The first two paths end where the stem begins, while the third
  // has a suffix, so {} marks its place: stem 0001 gives Card/1024/ui_game_skill_0001_1024.
  VARNEX_COLUMN(file)
      .AssetIn("CardUI/Deck00/ui_game_deck_")
      .AssetIn("Card/ui_game_skill_")
      .AssetIn("Card/1024/ui_game_skill_{}_1024");
  VARNEX_COLUMN(text_name).Text(TEXT_GROUP_INDEX::CARD);
  VARNEX_COLUMN(text_info).Text(TEXT_GROUP_INDEX::CARD);
  VARNEX_COLUMN(attr_type);
  VARNEX_COLUMN(level_ratio);
  VARNEX_COLUMN(level_growth).Refers("Hero_Level");
  VARNEX_COLUMN(star_ratio);
  VARNEX_COLUMN(star_growth);
  VARNEX_COLUMN(skill_id).Refers("Card_Skill");
  VARNEX_COLUMN(skill_growth).Refers("Hero_Level");
  VARNEX_COLUMN(timer_skill_min);
  VARNEX_COLUMN(timer_skill_max);
  VARNEX_COLUMN(life_min);
  VARNEX_COLUMN(life_max);
  VARNEX_COLUMN(def_min);
  VARNEX_COLUMN(def_max);
  VARNEX_COLUMN(at_min);
  VARNEX_COLUMN(at_max);
  VARNEX_COLUMN(mv_speed_min);
  VARNEX_COLUMN(mv_speed_max);
  VARNEX_COLUMN(at_attr_min);
  VARNEX_COLUMN(at_attr_max);
}

VARNEX_TABLE(CardSkillRow, "Card_Skill") {
  table.Vocabulary("MASTER_CARD_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(text_name).Text(TEXT_GROUP_INDEX::CARD);
  VARNEX_COLUMN(text_info).Text(TEXT_GROUP_INDEX::CARD);
  VARNEX_COLUMN(skill_filter_type);
  VARNEX_COLUMN(skill_sort_type);
  VARNEX_COLUMN(start_state);
  VARNEX_COLUMN(skill_state);
  VARNEX_COLUMN(file);
  VARNEX_COLUMN(file_hit);
  VARNEX_COLUMN(is_hero_fx);
  VARNEX_COLUMN(area_shape);
  VARNEX_COLUMN(area_length_min);
  VARNEX_COLUMN(area_length_max);
  VARNEX_COLUMN(area_param2);
  VARNEX_COLUMN(area_param3);
  VARNEX_COLUMN(area_active);
  VARNEX_COLUMN(effect_type);
  VARNEX_COLUMN(effect_delay);
  VARNEX_COLUMN(effect_time);
  VARNEX_COLUMN(effect_count);
  VARNEX_COLUMN(target);
  VARNEX_COLUMN(category);
  // Three effect slots follow, each with the same seven columns. Only the first two parameters of
  // a slot have a min and a max; the third and fourth are single values.
  VARNEX_COLUMN(skill_type1);
  VARNEX_COLUMN(skill_type1_param1_min);
  VARNEX_COLUMN(skill_type1_param1_max);
  VARNEX_COLUMN(skill_type1_param2_min);
  VARNEX_COLUMN(skill_type1_param2_max);
  VARNEX_COLUMN(skill_type1_param3);
  VARNEX_COLUMN(skill_type1_param4);
  VARNEX_COLUMN(skill_type2);
  VARNEX_COLUMN(skill_type2_param1_min);
  VARNEX_COLUMN(skill_type2_param1_max);
  VARNEX_COLUMN(skill_type2_param2_min);
  VARNEX_COLUMN(skill_type2_param2_max);
  VARNEX_COLUMN(skill_type2_param3);
  VARNEX_COLUMN(skill_type2_param4);
  VARNEX_COLUMN(skill_type3);
  VARNEX_COLUMN(skill_type3_param1_min);
  VARNEX_COLUMN(skill_type3_param1_max);
  VARNEX_COLUMN(skill_type3_param2_min);
  VARNEX_COLUMN(skill_type3_param2_max);
  VARNEX_COLUMN(skill_type3_param3);
  VARNEX_COLUMN(skill_type3_param4);
  VARNEX_COLUMN(reset_rotate_flg);
}

VARNEX_TABLE(CardExpRow, "Card_Exp") {
  // The level alone is the key, because one row holds the totals of all nine rarities side by
  // side.
  VARNEX_COLUMN(level).Key();
  VARNEX_COLUMN(star);
  VARNEX_COLUMN(exp);
  VARNEX_COLUMN(exp02);
  VARNEX_COLUMN(exp03);
  VARNEX_COLUMN(exp04);
  VARNEX_COLUMN(exp05);
  VARNEX_COLUMN(exp06);
  VARNEX_COLUMN(exp07);
  VARNEX_COLUMN(exp08);
  VARNEX_COLUMN(exp09);
}

// The rarity picks a column of this row: rarity 1 reads exp, rarity 4 reads exp04 and rarity 9
// reads exp09. The order of the array is therefore part of the result.
int CardExpRow::Exp(int rarity) const {
  const std::array totals = {exp, exp02, exp03, exp04, exp05, exp06, exp07, exp08, exp09};
  // The range test comes before at(), so a rarity of 0 or 10 gives INT32_MAX and not an exception.
  return rarity >= 1 && rarity <= std::ssize(totals) ? totals.at(rarity - 1) : INT32_MAX;
}

}  // namespace varnex
