/*
 * Maps single battles onto tables. A challenge is found by hero and number, and names its stage
 * and its bots; each bot row then brings a hero, a behaviour tree and a deck. Board rewards and
 * placed objects are tied to a challenge board by the hero id they carry.
 */
#include "masterdata/records/rows/single_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(SingleChallengeRow, "Single_Challenge") {
  table.Vocabulary("MASTER_SINGLE_ID");
  VARNEX_COLUMN(hero_id).Key().Refers("Hero");
  // Numbers start over for each hero, so the key is the pair of hero_id and challenge_no.
  VARNEX_COLUMN(challenge_no).Key();
  VARNEX_COLUMN(open_type);
  VARNEX_COLUMN(open_param_1);
  VARNEX_COLUMN(stage_id).Refers("Arena_Stage_Info");
  VARNEX_COLUMN(rule_id);
  VARNEX_COLUMN(rule_text_id).Text(TEXT_GROUP_INDEX::CHALLENGE);
  // Comes from a different text group than rule_text_id, so the same number in both columns would
  // name two different texts.
  VARNEX_COLUMN(rule_text_id_in_game).Text(TEXT_GROUP_INDEX::BATTLE);
  VARNEX_COLUMN(rule_param_1);
  VARNEX_COLUMN(rule_param_2);
  VARNEX_COLUMN(rule_param_3);
  VARNEX_COLUMN(rule_param_4);
  VARNEX_COLUMN(support_type);
  // Up to two supporting bots and three enemies, all rows of the same bot table, so one bot can
  // serve on either side.
  VARNEX_COLUMN(support_bot_id_1).Refers("Single_Bot");
  VARNEX_COLUMN(support_bot_id_2).Refers("Single_Bot");
  VARNEX_COLUMN(enemy_bot_id_1).Refers("Single_Bot");
  VARNEX_COLUMN(enemy_bot_id_2).Refers("Single_Bot");
  VARNEX_COLUMN(enemy_bot_id_3).Refers("Single_Bot");
}

VARNEX_TABLE(SingleBotRow, "Single_Bot") {
  VARNEX_COLUMN(bot_id).Key();
  VARNEX_COLUMN(name_id).Text(TEXT_GROUP_INDEX::SINGLE);
  VARNEX_COLUMN(name);
  VARNEX_COLUMN(hero_id).Refers("Hero");
  VARNEX_COLUMN(variation_no);
  // May be empty, in which case the bot uses the behaviour tree of its hero.
  VARNEX_COLUMN(ai_file).AssetIn("Battle/AI/");
  VARNEX_COLUMN(ai_lv);
  // The deck's four slots, each a card column and a level column of its own.
  VARNEX_COLUMN(card1_id).Refers("Card");
  VARNEX_COLUMN(card1_lv);
  VARNEX_COLUMN(card2_id).Refers("Card");
  VARNEX_COLUMN(card2_lv);
  VARNEX_COLUMN(card3_id).Refers("Card");
  VARNEX_COLUMN(card3_lv);
  VARNEX_COLUMN(card4_id).Refers("Card");
  VARNEX_COLUMN(card4_lv);
}

VARNEX_TABLE(SingleBoardRewardRow, "Single_Board_Reward") {
  table.Vocabulary("MASTER_SINGLE_ID");
  VARNEX_COLUMN(hero_id).Key().Refers("Hero");
  // Numbers a line of the board, not a challenge, so it must not be matched against challenge_no.
  VARNEX_COLUMN(line_no).Key();
  VARNEX_COLUMN(reward_id).Refers("Reward");
}

VARNEX_TABLE(SingleChallengePutRow, "Single_Challenge_Put") {
  // No column is a key here: several objects may carry the same hero_id and challenge_no, the pair
  // that identifies their challenge.
  VARNEX_COLUMN(hero_id).Refers("Hero");
  VARNEX_COLUMN(challenge_no);
  VARNEX_COLUMN(put_type);
  VARNEX_COLUMN(put_param);
  VARNEX_COLUMN(position_x);
  VARNEX_COLUMN(position_y);
  VARNEX_COLUMN(position_z);
  VARNEX_COLUMN(rotate_y);
}

}  // namespace varnex
