#pragma once

#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataChipRecord : ChipRow {
  std::string Name() const;
  std::string Image() const { return "Icon/" + image; }
};

// The data chips that time rewards hand out.
class AcMasterDataChip final
    : public KeyedTable<AcMasterDataChip, AcMasterDataChipRecord, &ChipRow::chip_id> {};

struct AcMasterDataTicketRecord : TicketRow {
  std::string Image() const { return "Icon/" + image; }
};

// The gacha tickets.
class AcMasterDataTicket final
    : public KeyedTable<AcMasterDataTicket, AcMasterDataTicketRecord, &TicketRow::ticket_id> {};

}  // namespace varnex
