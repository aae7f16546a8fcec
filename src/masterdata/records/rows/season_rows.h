#pragma once

#include "masterdata/records/row.h"

// Ranked seasons, battle points and what a season pays.
namespace varnex {

// A ranked season.
struct SeasonRow {
  static const TableSchema& Table();

  int id = 0;
  TextId title = 0;
  DateTicks start00 = 0;  // opens
  DateTicks start01 = 0;  // the boost begins
  DateTicks end00 = 0;    // play ends and totaling begins
  DateTicks end01 = 0;    // the ranking is final
  DateTicks end02 = 0;    // stops being current
  std::string banner_url00;
  std::string banner_url01;
  std::string banner_url02;
  std::string url;
  int reward00 = 0;
  int reward01 = 0;
  int team_matching_limit = 0;        // leading phases in which team matching is limited
  int team_matching_limit_param = 0;  // lowest rank that the limit affects
  int team_matching_limit_team = 0;   // not 0 switches the limit on
  int team_matching_limit_hero_rol_param = 0;
  int team_matching_limit_hero_role = 0;
  TextId start_image_url = 0;
  TextId start_rank_reset_image_url = 0;  // 0: no rank-reset window
};

// The battle points of a rank, which begin where the previous row's end.
struct SeasonPointRow {
  static const TableSchema& Table();

  int id = 0;       // the battle rank
  int rank_up = 0;  // total points at which the next rank begins
};

// The point rate of a band of places within a guild.
struct SeasonGuildScoreRow {
  static const TableSchema& Table();

  int id = 0;
  int rank_start = 0;
  int rank_end = 0;
  float rate = 0;
};

// The grade and rewards of a range of guild ranking places.
struct SeasonGuildGradeRow {
  static const TableSchema& Table();

  int rank_grade = 0;
  int rank_start = 0;
  int rank_end = 0;
  int reward00 = 0;
  int reward01 = 0;
  int reward02 = 0;
  int reward03 = 0;
  int reward04 = 0;
  int reward05 = 0;
};

// A season's rewards for a range of final places.
struct SeasonReward00Row {
  static const TableSchema& Table();

  int id = 0;  // 0 continues the group of the row above
  int rank_start = 0;
  int rank_end = 0;
  int reward00 = 0;
  int reward01 = 0;
  int reward02 = 0;
  int reward03 = 0;
  int reward04 = 0;
  int reward05 = 0;
};

// A season's rewards for a battle rank.
struct SeasonReward01Row {
  static const TableSchema& Table();

  int id = 0;
  int rank = 0;
  int reward00 = 0;
  int reward01 = 0;
  int reward02 = 0;
  int reward03 = 0;
  int reward04 = 0;
  int reward05 = 0;
};

}  // namespace varnex
