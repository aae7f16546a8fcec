/*
 * Describes the tables of the card and hero gachas, their prices and their line-ups. Three
 * templates declare the columns that a card table and its hero counterpart have in common, and the
 * table bodies add their own columns around them. Price and line-up rows point back to their gacha
 * through gacha_id, which is the first part of a two-part key.
 */
#include "masterdata/records/rows/gacha_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {
namespace {

// The card and the hero gachas share these columns, in this order, and their meaning.
template <class Row>
void DeclareGachaHead(TableBuilder<Row>& table) {
  // A column added here needs a member of the same name in both CardGachaRow and HeroGachaRow,
  // since the template is used with each of them.
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(name_id).Text(TEXT_GROUP_INDEX::GACHATEXT);
  VARNEX_COLUMN(name);
  VARNEX_COLUMN(display);
  VARNEX_COLUMN(currency);
  VARNEX_COLUMN(start_date);
  VARNEX_COLUMN(rotation);
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(type_param1);
}

// What a gacha's button says while it can be drawn and while it cannot.
template <class Row>
void DeclareBalloons(TableBuilder<Row>& table) {
  // Each message has two separate columns, a text id in the GACHATEXT group and a plain string.
  VARNEX_COLUMN(balloon_1_id).Text(TEXT_GROUP_INDEX::GACHATEXT);
  VARNEX_COLUMN(balloon_1);
  VARNEX_COLUMN(balloon_2_id).Text(TEXT_GROUP_INDEX::GACHATEXT);
  VARNEX_COLUMN(balloon_2);
}

// A line-up's number within its gacha, and its picture and texts.
template <class Row>
void DeclarePatternHead(TableBuilder<Row>& table) {
  // This completes a key that the caller starts with gacha_id, so line-up 1 can occur once in
  // every gacha.
  VARNEX_COLUMN(pattern).Key();
  VARNEX_COLUMN(image).Text(TEXT_GROUP_INDEX::GACHA);
  // The member is a plain int in both rows, and its column is marked as text without naming a
  // group.
  VARNEX_COLUMN(txt_info).Text(std::nullopt);
  VARNEX_COLUMN(information_id).Text(TEXT_GROUP_INDEX::GACHA);
}

}  // namespace

VARNEX_TABLE(CardGachaRow, "Card_Gacha") {
  table.Vocabulary("MASTER_GACHA_ID");
  DeclareGachaHead(table);
  VARNEX_COLUMN(ticket_reward_num);
  VARNEX_COLUMN(ticket_reward_id).Refers("Reward");
  VARNEX_COLUMN(ticket_reward_num2);
  VARNEX_COLUMN(ticket_reward_id2).Refers("Reward");
  DeclareBalloons(table);
}

VARNEX_TABLE(CardGachaPriceRow, "Card_Gacha_Price") {
  VARNEX_COLUMN(gacha_id).Key().Refers("Card_Gacha");
  // The start of the rank band is part of the key and its end is not, so two bands of one gacha
  // need different starts.
  VARNEX_COLUMN(ge_battle_rank).Key();
  VARNEX_COLUMN(le_battle_rank);
  VARNEX_COLUMN(button1_name_id).Text(TEXT_GROUP_INDEX::GACHATEXT);
  VARNEX_COLUMN(button1_name);
  VARNEX_COLUMN(button1_count);
  VARNEX_COLUMN(button1_price);
  VARNEX_COLUMN(button1_ticket).Refers("Ticket");
  VARNEX_COLUMN(button2_name_id).Text(TEXT_GROUP_INDEX::GACHATEXT);
  VARNEX_COLUMN(button2_name);
  VARNEX_COLUMN(button2_count);
  VARNEX_COLUMN(button2_price);
  VARNEX_COLUMN(button2_ticket).Refers("Ticket");
}

VARNEX_TABLE(CardGachaPatternRow, "Card_Gacha_Table") {
  VARNEX_COLUMN(gacha_id).Key().Refers("Card_Gacha");
  DeclarePatternHead(table);
  VARNEX_COLUMN(sheet_id);
  VARNEX_COLUMN(energy_rate);
  // The ten elements belong to the columns ratio_rare1 to ratio_rare10. Column numbers start at 1
  // and indexes at 0, so rarity 3 is element 2.
  table.Series(&Row::ratio_rare, "ratio_rare{}", 1);
  VARNEX_COLUMN(end_date);
}

VARNEX_TABLE(HeroGachaRow, "Hero_Gacha") {
  table.Vocabulary("MASTER_GACHA_ID");
  DeclareGachaHead(table);
  // These two columns stand between the shared head and the balloons, where a card gacha has its
  // ticket rewards.
  VARNEX_COLUMN(condition);
  VARNEX_COLUMN(condition_param1);
  DeclareBalloons(table);
}

VARNEX_TABLE(HeroGachaPriceRow, "Hero_Gacha_Price") {
  VARNEX_COLUMN(gacha_id).Key().Refers("Hero_Gacha");
  // Keyed like the card prices, but a band has a single button and no draw count.
  VARNEX_COLUMN(ge_battle_rank).Key();
  VARNEX_COLUMN(le_battle_rank);
  VARNEX_COLUMN(button_name_id).Text(TEXT_GROUP_INDEX::GACHATEXT);
  VARNEX_COLUMN(button_name);
  VARNEX_COLUMN(price);
  VARNEX_COLUMN(ticket_id).Refers("Ticket");
}

VARNEX_TABLE(HeroGachaPatternRow, "Hero_Gacha_Table") {
  VARNEX_COLUMN(gacha_id).Key().Refers("Hero_Gacha");
  DeclarePatternHead(table);
  VARNEX_COLUMN(information);
  VARNEX_COLUMN(sheet_id);
  VARNEX_COLUMN(end_date);
}

}  // namespace varnex
