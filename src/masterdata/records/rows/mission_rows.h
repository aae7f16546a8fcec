#pragma once

#include "masterdata/records/row.h"

// Missions. In descriptions `param0` is the goal and `param1` a hero or a card.
namespace varnex {

// A personal or guild mission.
struct MissionRow {
  static const TableSchema& Table();

  int id = 0;
  int type = 0;
  DateTicks start_day = 0;
  DateTicks end_day = 0;
  int rotation_day = 0;  // days between the starts of its windows; 0: one period
  int condition_type = 0;
  int condition_param = 0;
  int mission_type = 0;  // the counted action
  int mission_sum = 0;
  TextId title_id = 0;
  std::string text_title;
  TextId info_id = 0;
  std::string text_info;
  std::string start_banner;
  std::string finish_banner;
  std::string icon;
  TextId banner = 0;
  TextId url = 0;
  int reward00 = 0;
  int limit_type = 0;
  int limit_param = 0;  // length of a window, in days or hours
  int param0 = 0;
  int param1 = 0;
  int count = 0;  // not 0: the progress is shown
};

// A mission that all players work on together.
struct MissionForAllRow {
  static const TableSchema& Table();

  int id = 0;
  int type = 0;
  DateTicks start_day = 0;
  DateTicks end_day = 0;
  int mission_type = 0;
  TextId title_id = 0;
  std::string text_title;
  TextId info_id = 0;
  std::string text_info;
  std::string icon;
  TextId banner = 0;
  TextId url = 0;
  int reward00 = 0;
  int param0 = 0;
  int param1 = 0;
  int count = 0;
};

// A mission that is drawn anew every day.
struct RandomMissionRow {
  static const TableSchema& Table();

  int id = 0;
  DateTicks start_day = 0;  // its time of day is the daily reset
  DateTicks end_day = 0;
  int mission_type = 0;
  TextId title_id = 0;
  std::string text_title;
  TextId info_id = 0;
  std::string text_info;
  int reward00 = 0;
  int param0 = 0;
  int param1 = 0;
  int count = 0;
};

// A mission that the player is not shown: its reward comes once the player has played its count of
// battles with a hero, or with any hero of a role (MASTER_SECRETMISSION_ID `condition_type`).
struct SecretMissionRow {
  static const TableSchema& Table();

  int id = 0;
  DateTicks start_day = 0;
  DateTicks end_day = 0;
  int condition_type = 0;
  int param0 = 0;  // the battles
  int param1 = 0;  // the hero's id, or the role (`hero_type`)
  int reward00 = 0;
};

}  // namespace varnex
