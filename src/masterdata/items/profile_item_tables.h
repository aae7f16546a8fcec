#pragma once

#include "masterdata/records/rows/item_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataExItemIconRecord : ProfileIconRow {
  std::string Path() const { return "Profile/Icon/" + file; }
};

// The profile icons.
class AcMasterDataExItemIcon final
    : public KeyedTable<AcMasterDataExItemIcon, AcMasterDataExItemIconRecord> {
 public:
  // Empty for an unknown icon.
  static std::string Path(int id);
};

struct AcMasterDataExItemMessageRecord : PhraseRow {
  // In the player's language; `message` is the one stored in the row.
  std::string Message() const;
};

// The phrases of profiles and of the battle chat.
class AcMasterDataExItemMessage final
    : public KeyedTable<AcMasterDataExItemMessage, AcMasterDataExItemMessageRecord> {};

using AcMasterDataExItemProfileLabelRecord = ProfileLabelRow;
using AcMasterDataExItemProfileLabelLRecord = ProfileLabelLRow;
using AcMasterDataExItemProfileLabelMRecord = ProfileLabelMRow;

// Profile labels. Each names its middle category, which names its large category.
class AcMasterDataExItemProfileLabel final
    : public KeyedTable<AcMasterDataExItemProfileLabel, ProfileLabelRow> {};
class AcMasterDataExItemProfileLabelM final
    : public KeyedTable<AcMasterDataExItemProfileLabelM, ProfileLabelMRow> {};
class AcMasterDataExItemProfileLabelL final
    : public KeyedTable<AcMasterDataExItemProfileLabelL, ProfileLabelLRow> {};

}  // namespace varnex
