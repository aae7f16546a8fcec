/*
 * Maps rewards, the things they consist of and the occasions that grant them onto tables. Reward
 * is the hub: login, location, campaign and shop rows hold reward ids, and a reward row in turn
 * points to a card, a hero or a ticket. A change to the key of Reward therefore touches most
 * blocks below.
 */
#include "masterdata/records/rows/reward_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(RewardRow, "Reward") {
  table.Vocabulary("MASTER_REWARD_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(name_id).Text(TEXT_GROUP_INDEX::REWARD);
  VARNEX_COLUMN(name);
  VARNEX_COLUMN(info_id).Text(TEXT_GROUP_INDEX::REWARD);
  VARNEX_COLUMN(info);
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(card_id).Refers("Card");
  VARNEX_COLUMN(hero_id).Refers("Hero");
  VARNEX_COLUMN(hero_variation_id);
  // Has no reference to Chip, because the number is a chip id in some rows and a chip grade in
  // others, and a grade is no key of that table.
  VARNEX_COLUMN(tmr_id);
  VARNEX_COLUMN(ticket_id).Refers("Ticket");
  // Also without a reference: its meaning varies from an amount to several kinds of id, so it
  // cannot be checked against one table.
  VARNEX_COLUMN(value);
  VARNEX_COLUMN(replace_text);
}

VARNEX_TABLE(ChipRow, "Chip") {
  table.Vocabulary("MASTER_REWARD_ID");
  VARNEX_COLUMN(chip_id).Key();
  VARNEX_COLUMN(chip_name).Text(TEXT_GROUP_INDEX::GACHATEXT);
  VARNEX_COLUMN(image).AssetIn("Icon/");
  VARNEX_COLUMN(sound_file).AssetIn("SE/*/");
}

VARNEX_TABLE(TicketRow, "Ticket") {
  table.Vocabulary("MASTER_GACHA_ID");
  VARNEX_COLUMN(ticket_id).Key();
  VARNEX_COLUMN(ticket_type);
  VARNEX_COLUMN(image).AssetIn("Icon/");
  VARNEX_COLUMN(txt_info).Text(TEXT_GROUP_INDEX::COMMON);
  VARNEX_COLUMN(display);
}

VARNEX_TABLE(RewardGpsRow, "Reward_Gps") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(group_id);
  VARNEX_COLUMN(start_date);
  VARNEX_COLUMN(end_date);
  VARNEX_COLUMN(description).Text(TEXT_GROUP_INDEX::REWARD);
  VARNEX_COLUMN(banner_img).Text(TEXT_GROUP_INDEX::REWARD);
  VARNEX_COLUMN(banner_url).Text(TEXT_GROUP_INDEX::REWARD);
  VARNEX_COLUMN(lat);
  VARNEX_COLUMN(lng);
  VARNEX_COLUMN(reward_id).Refers("Reward");
}

VARNEX_TABLE(RewardLoginRow, "Reward_Login") {
  table.Vocabulary("MASTER_REWARD_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(to_whom);
  VARNEX_COLUMN(prime_rank);
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  VARNEX_COLUMN(every);
  VARNEX_COLUMN(dialog);
  VARNEX_COLUMN(reward_id).Refers("Reward");
}

VARNEX_TABLE(RewardLoginStraightRow, "Reward_Login_Straight") {
  VARNEX_COLUMN(id).Key();
  // Points back into this same table, so rows can form a chain in which one offer leads to the
  // next.
  VARNEX_COLUMN(reservation_id).Refers("Reward_Login_Straight");
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  VARNEX_COLUMN(every);
  VARNEX_COLUMN(reward_id00).Refers("Reward");
  VARNEX_COLUMN(reward_id01).Refers("Reward");
  VARNEX_COLUMN(reward_id02).Refers("Reward");
}

VARNEX_TABLE(RewardSerialRow, "Reward_Serial") {
  table.Vocabulary("MASTER_REWARD_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(param1);
  VARNEX_COLUMN(to_whom);
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  VARNEX_COLUMN(period);
  VARNEX_COLUMN(banner).Text(TEXT_GROUP_INDEX::REWARD);
  VARNEX_COLUMN(text).Text(TEXT_GROUP_INDEX::REWARD);
  // Seven separate columns, one for each day of the campaign; a longer campaign would need new
  // fields in the struct as well as new columns here.
  VARNEX_COLUMN(reward_id_day1).Refers("Reward");
  VARNEX_COLUMN(reward_id_day2).Refers("Reward");
  VARNEX_COLUMN(reward_id_day3).Refers("Reward");
  VARNEX_COLUMN(reward_id_day4).Refers("Reward");
  VARNEX_COLUMN(reward_id_day5).Refers("Reward");
  VARNEX_COLUMN(reward_id_day6).Refers("Reward");
  VARNEX_COLUMN(reward_id_day7).Refers("Reward");
}

VARNEX_TABLE(PurchaseRow, "Purchase") {
  table.Vocabulary("MASTER_VNX_DEFINE_PURCHASE");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(itemId);
  VARNEX_COLUMN(id_ios);
  VARNEX_COLUMN(id_aos);
  VARNEX_COLUMN(id_mycard);
  VARNEX_COLUMN(id_kos);
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  // Read by Schedule::IsOnSale. With 7 the item is on sale on days 0, 7 and 14 from its start;
  // with 0 on day 0 alone; with -1 daily, since a remainder by -1 is always 0.
  VARNEX_COLUMN(every);
  VARNEX_COLUMN(count);
  VARNEX_COLUMN(text_name).Text(TEXT_GROUP_INDEX::PURCHASE);
  VARNEX_COLUMN(text_info).Text(TEXT_GROUP_INDEX::PURCHASE);
  VARNEX_COLUMN(price_type);
  VARNEX_COLUMN(price);
  VARNEX_COLUMN(price_ios);
  // The prefix ends inside a file name instead of at a folder, because the field is a number that
  // completes the name.
  VARNEX_COLUMN(icon).AssetIn("Icon/ui_shop_icon_");
  VARNEX_COLUMN(banner).Text(TEXT_GROUP_INDEX::PURCHASE);
  VARNEX_COLUMN(url).Text(TEXT_GROUP_INDEX::PURCHASE);
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(param1);
  VARNEX_COLUMN(param2);
  VARNEX_COLUMN(reward_id).Refers("Reward");
}

}  // namespace varnex
