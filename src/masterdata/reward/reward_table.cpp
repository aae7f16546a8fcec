/*
 * Turns a reward row into the texts, amounts and image that stand for it. The reward's type
 * decides how its amount is counted, and the value, the unit and the number all follow from that
 * one choice. The image is sought in the table of the item concerned, and an empty result falls
 * back to an image for the type.
 */
#include "masterdata/reward/reward_table.h"

#include "engine/base/strings.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/table/table_helpers.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

using namespace MASTER_REWARD_ID;

// Whether the amount is left out, given as a bare number, or given with the word for pieces or for
// days.
enum class Counted { No, Plainly, InPieces, InDays };

Counted HowCounted(int type) {
  switch (type) {
    case TYPE_MONEY:
    case TYPE_EXP: return Counted::Plainly;
    case TYPE_PRIME: return Counted::InDays;
    case TYPE_CARD:
    case TYPE_TMR:
    case TYPE_HERO_TICKET:
    case TYPE_HERO_MEDAL:
    case TYPE_FREE_MEDAL:
    case TYPE_CARD_TICKET: return Counted::InPieces;
    // A type not listed above shows no amount and counts as 1.
    default: return Counted::No;
  }
}

std::string UnitWord(int type) {
  switch (HowCounted(type)) {
    case Counted::InPieces:
      return AcMasterDataText::GetText(TEXT_ID_COMMON("TX_COMMON_RWARD_SHEET"));
    case Counted::InDays: return AcMasterDataText::GetText(TEXT_ID_COMMON("TX_COMMON_RWARD_DAY"));
    // Plainly counted types end here too: their amount has no unit word.
    default: return "";
  }
}

std::string ChipImage(int chipId) {
  if (const auto chip = AcMasterDataChip::GetRecordById(chipId)) return chip->Image();
  // A chip without a row can still be a grade code, whose last two digits choose the image. Any
  // other id gives an empty path, which makes Icon() use the type's image.
  const bool isGrade = chipId >= DATA_BRONZE && chipId <= DATA_EX2;
  return isGrade ? "Icon/ui_menu_datacard" + LastTwoDigits(chipId) : "";
}

std::string ItemImage(const RewardRow& reward) {
  switch (reward.type) {
    case TYPE_CARD: return AcMasterDataCard::GetFileById(reward.card_id);
    case TYPE_HERO:
      return AcMasterDataHero::GetDeckIconFileById(reward.hero_id, reward.hero_variation_id);
    case TYPE_TMR: return ChipImage(reward.tmr_id);
    case TYPE_ICON: return AcMasterDataExItemIcon::Path(reward.value);
    case TYPE_HERO_TICKET:
    case TYPE_CARD_TICKET: {
      const auto ticket = AcMasterDataTicket::GetRecordById(reward.ticket_id);
      return ticket ? ticket->Image() : "";
    }
    default: return "";
  }
}

}  // namespace

std::string AcMasterDataRewardRecord::Name() const {
  const std::string text = AcMasterDataText::GetText(TEXT_GROUP_INDEX::REWARD, name_id);
  // The amount goes in first, so a "#value" inside `replace_text` stays as written.
  return ReplaceAll(ReplaceAll(text, "#value", std::to_string(value)), "#name", replace_text);
}

std::string AcMasterDataRewardRecord::Info() const {
  return OptionalText(TEXT_GROUP_INDEX::REWARD, info_id);
}

std::string AcMasterDataRewardRecord::Value() const {
  return HowCounted(type) == Counted::No ? "" : std::to_string(value) + UnitWord(type);
}

std::string AcMasterDataRewardRecord::Unit() const {
  // For days the unit includes the amount, so it equals Value(). For pieces it is the word alone.
  return HowCounted(type) == Counted::InDays ? Value() : UnitWord(type);
}

int AcMasterDataRewardRecord::NumInt() const { return HowCounted(type) == Counted::No ? 1 : value; }

std::string AcMasterDataRewardRecord::Icon() const {
  const std::string image = ItemImage(*this);
  // The type is padded to four digits: 20 would give "Icon/ui_reward_type_0020".
  return image.empty() ? fmt::format("Icon/ui_reward_type_{:04}", type) : image;
}

}  // namespace varnex
