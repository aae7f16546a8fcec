#pragma once

#include "masterdata/records/row.h"

// The card and hero gachas: what is on sale, at what price and with which line-up.
namespace varnex {

// A card gacha.
struct CardGachaRow {
  static const TableSchema& Table();

  int id = 0;
  TextId name_id = 0;
  std::string name;  // shown by separator rows
  int display = 0;   // larger values come first
  int currency = 0;
  DateTicks start_date = 0;
  int rotation = 0;  // on sale every so many days; 0: every day
  int type = 0;
  int type_param1 = 0;  // hours of a TIME, hour of a DAILY, draws of a COUNT gacha
  int ticket_reward_num = 0;
  int ticket_reward_id = 0;
  int ticket_reward_num2 = 0;
  int ticket_reward_id2 = 0;
  TextId balloon_1_id = 0;  // shown while it can be drawn
  std::string balloon_1;
  TextId balloon_2_id = 0;  // shown while it cannot
  std::string balloon_2;
};

// The two buttons of a card gacha for a band of battle ranks. A count of 0 turns one off.
struct CardGachaPriceRow {
  static const TableSchema& Table();

  int gacha_id = 0;
  int ge_battle_rank = 0;
  int le_battle_rank = 0;
  TextId button1_name_id = 0;
  std::string button1_name;
  int button1_count = 0;
  int button1_price = 0;
  int button1_ticket = 0;
  TextId button2_name_id = 0;
  std::string button2_name;
  int button2_count = 0;
  int button2_price = 0;
  int button2_ticket = 0;
};

// One line-up of a card gacha, which runs up to and including its end date.
struct CardGachaPatternRow {
  static const TableSchema& Table();

  int gacha_id = 0;
  int pattern = 0;
  TextId image = 0;
  int txt_info = 0;
  TextId information_id = 0;
  int sheet_id = 0;
  float energy_rate = 0;
  std::array<float, 10> ratio_rare{};  // by rarity, from 1
  DateTicks end_date = 0;
};

// A hero gacha; the fields it shares with a card gacha mean the same.
struct HeroGachaRow {
  static const TableSchema& Table();

  int id = 0;
  TextId name_id = 0;
  std::string name;
  int display = 0;
  int currency = 0;
  DateTicks start_date = 0;
  int rotation = 0;
  int type = 0;
  int type_param1 = 0;
  int condition = 0;
  int condition_param1 = 0;  // the hero that must be owned
  TextId balloon_1_id = 0;
  std::string balloon_1;
  TextId balloon_2_id = 0;
  std::string balloon_2;
};

// The button of a hero gacha for a band of battle ranks.
struct HeroGachaPriceRow {
  static const TableSchema& Table();

  int gacha_id = 0;
  int ge_battle_rank = 0;
  int le_battle_rank = 0;
  TextId button_name_id = 0;
  std::string button_name;
  int price = 0;
  int ticket_id = 0;
};

// One line-up of a hero gacha.
struct HeroGachaPatternRow {
  static const TableSchema& Table();

  int gacha_id = 0;
  int pattern = 0;
  TextId image = 0;
  int txt_info = 0;
  TextId information_id = 0;
  std::string information;
  int sheet_id = 0;
  DateTicks end_date = 0;
};

}  // namespace varnex
