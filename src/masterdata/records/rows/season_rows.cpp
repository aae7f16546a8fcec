/*
 * Maps ranked seasons, battle points and season payouts onto tables. A season row leads to its
 * payouts in two steps: it names a group in one of the two season reward tables, and the rows
 * there name the entries of Reward. The point, guild score and guild grade tables are not
 * referenced from the season row.
 */
#include "masterdata/records/rows/season_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(SeasonRow, "Season") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(title).Text(TEXT_GROUP_INDEX::SEASON);
  // Schedule::PhaseOf compares these five moments in the order start00, start01, end00, end01,
  // end02, so their values must not decrease in that order.
  VARNEX_COLUMN(start00);
  VARNEX_COLUMN(start01);
  VARNEX_COLUMN(end00);
  VARNEX_COLUMN(end01);
  VARNEX_COLUMN(end02);
  VARNEX_COLUMN(banner_url00);
  VARNEX_COLUMN(banner_url01);
  VARNEX_COLUMN(banner_url02);
  VARNEX_COLUMN(url);
  // Despite the name, not an id of Reward: it selects a group of rows by final place, and reward01
  // selects rows by battle rank.
  VARNEX_COLUMN(reward00).Refers("Season_Reward00");
  VARNEX_COLUMN(reward01).Refers("Season_Reward01");
  VARNEX_COLUMN(team_matching_limit);
  VARNEX_COLUMN(team_matching_limit_param);
  VARNEX_COLUMN(team_matching_limit_team);
  VARNEX_COLUMN(team_matching_limit_hero_rol_param);
  VARNEX_COLUMN(team_matching_limit_hero_role);
  VARNEX_COLUMN(start_image_url).Text(TEXT_GROUP_INDEX::SEASON);
  VARNEX_COLUMN(start_rank_reset_image_url).Text(TEXT_GROUP_INDEX::SEASON);
}

VARNEX_TABLE(SeasonPointRow, "Season_Point") {
  VARNEX_COLUMN(id).Key();
  // A running total, not the cost of one rank. If rank 1 has 100 and rank 2 has 250, rank 2 covers
  // the points from 100 up to 250, which is 150 points.
  VARNEX_COLUMN(rank_up);
}

VARNEX_TABLE(SeasonGuildScoreRow, "Season_Guild_Score") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(rank_start);
  VARNEX_COLUMN(rank_end);
  VARNEX_COLUMN(rate);
}

VARNEX_TABLE(SeasonGuildGradeRow, "Season_Guild_Grade") {
  VARNEX_COLUMN(rank_grade).Key();
  VARNEX_COLUMN(rank_start);
  VARNEX_COLUMN(rank_end);
  VARNEX_COLUMN(reward00).Refers("Reward");
  VARNEX_COLUMN(reward01).Refers("Reward");
  VARNEX_COLUMN(reward02).Refers("Reward");
  VARNEX_COLUMN(reward03).Refers("Reward");
  VARNEX_COLUMN(reward04).Refers("Reward");
  VARNEX_COLUMN(reward05).Refers("Reward");
}

VARNEX_TABLE(SeasonReward00Row, "Season_Reward00") {
  // Not a key, since 0 repeats: ids 5, 0, 0, 6 make a group of three rows for 5, then one for 6.
  // The order of the rows carries meaning, and sorting them would break the groups.
  VARNEX_COLUMN(id);
  VARNEX_COLUMN(rank_start);
  VARNEX_COLUMN(rank_end);
  VARNEX_COLUMN(reward00).Refers("Reward");
  VARNEX_COLUMN(reward01).Refers("Reward");
  VARNEX_COLUMN(reward02).Refers("Reward");
  VARNEX_COLUMN(reward03).Refers("Reward");
  VARNEX_COLUMN(reward04).Refers("Reward");
  VARNEX_COLUMN(reward05).Refers("Reward");
}

VARNEX_TABLE(SeasonReward01Row, "Season_Reward01") {
  VARNEX_COLUMN(id).Key();
  // Second half of a joint key: one id recurs with different ranks, and only the pair identifies a
  // row.
  VARNEX_COLUMN(rank).Key();
  VARNEX_COLUMN(reward00).Refers("Reward");
  VARNEX_COLUMN(reward01).Refers("Reward");
  VARNEX_COLUMN(reward02).Refers("Reward");
  VARNEX_COLUMN(reward03).Refers("Reward");
  VARNEX_COLUMN(reward04).Refers("Reward");
  VARNEX_COLUMN(reward05).Refers("Reward");
}

}  // namespace varnex
