/*
 * Turns profile icon ids into image paths and phrase rows into text in the player's language.
 */
#include "masterdata/items/profile_item_tables.h"

#include "masterdata/table/table_helpers.h"

namespace varnex {

std::string AcMasterDataExItemIcon::Path(int id) {
  const RecordPtr icon = GetRecordById(id);
  return icon ? icon->Path() : "";
}

std::string AcMasterDataExItemMessageRecord::Message() const {
  return OptionalLines(TEXT_GROUP_INDEX::EXITEM, message_id);
}

}  // namespace varnex
