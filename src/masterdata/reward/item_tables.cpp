/*
 * Finds a data chip's display name in the gacha texts by `chip_name`.
 */
#include "masterdata/reward/item_tables.h"

#include "masterdata/text/text_table.h"

namespace varnex {

std::string AcMasterDataChipRecord::Name() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::GACHATEXT, chip_name);
}

}  // namespace varnex
