#pragma once

#include "masterdata/records/row.h"

// Rewards, the items they give and the occasions on which they are given.
namespace varnex {

// Anything the game hands out.
struct RewardRow {
  static const TableSchema& Table();

  int id = 0;
  TextId name_id = 0;
  std::string name;
  TextId info_id = 0;
  std::string info;
  int type = 0;
  int card_id = 0;
  int hero_id = 0;
  int hero_variation_id = 0;
  int tmr_id = 0;  // a chip id or a chip grade
  int ticket_id = 0;
  int value = 0;             // the amount, or the id of an icon, message or label
  std::string replace_text;  // stands for "#name" in the name
};

// A data chip, which opens after a wait.
struct ChipRow {
  static const TableSchema& Table();

  int chip_id = 0;
  TextId chip_name = 0;
  std::string image;
  std::string sound_file;
};

// A gacha ticket.
struct TicketRow {
  static const TableSchema& Table();

  int ticket_id = 0;
  int ticket_type = 0;
  std::string image;
  TextId txt_info = 0;
  int display = 0;  // 1: listed even when none is held
};

// A real-world spot at which a reward is collected.
struct RewardGpsRow {
  static const TableSchema& Table();

  int id = 0;
  int group_id = 0;
  DateTicks start_date = 0;
  DateTicks end_date = 0;
  TextId description = 0;
  TextId banner_img = 0;
  TextId banner_url = 0;
  float lat = 0;
  float lng = 0;
  int reward_id = 0;
};

// A login bonus of an event.
struct RewardLoginRow {
  static const TableSchema& Table();

  int id = 0;
  int to_whom = 0;
  int prime_rank = 0;
  DateTicks start = 0;
  DateTicks end = 0;
  int every = 0;
  int dialog = 0;
  int reward_id = 0;
};

// Three rewards to choose from for logging in on consecutive days.
struct RewardLoginStraightRow {
  static const TableSchema& Table();

  int id = 0;
  int reservation_id = 0;  // the row offered next
  DateTicks start = 0;     // its time of day is the daily reset
  DateTicks end = 0;
  int every = 0;
  int reward_id00 = 0;
  int reward_id01 = 0;
  int reward_id02 = 0;
};

// A seven-day login campaign.
struct RewardSerialRow {
  static const TableSchema& Table();

  int id = 0;
  int type = 0;
  int param1 = 0;
  int to_whom = 0;
  DateTicks start = 0;
  DateTicks end = 0;
  int period = 0;  // days from a player's first day, unless it is an event
  TextId banner = 0;
  TextId text = 0;
  int reward_id_day1 = 0;
  int reward_id_day2 = 0;
  int reward_id_day3 = 0;
  int reward_id_day4 = 0;
  int reward_id_day5 = 0;
  int reward_id_day6 = 0;
  int reward_id_day7 = 0;
};

// An item of the shop.
struct PurchaseRow {
  static const TableSchema& Table();

  int id = 0;
  std::string itemId;
  std::string id_ios;
  std::string id_aos;
  std::string id_mycard;
  std::string id_kos;
  DateTicks start = 0;
  DateTicks end = 0;
  int every = 0;  // sale cycle in days; 0: the first day only; -1: always
  int count = 0;  // how often one player may buy it
  TextId text_name = 0;
  TextId text_info = 0;
  int price_type = 0;
  int price = 0;
  int price_ios = 0;
  int icon = 0;
  TextId banner = 0;  // the text of its picture's web address
  TextId url = 0;
  int type = 0;
  int param1 = 0;
  int param2 = 0;
  int reward_id = 0;  // a bonus
};

}  // namespace varnex
