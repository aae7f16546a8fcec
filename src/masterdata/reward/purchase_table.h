#pragma once

#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataPurchaseRecord : PurchaseRow {
  bool IsOnSale() const;
  bool IsPrimeItem() const;
  // A pack of the paid currency.
  bool IsBmItem() const;
  bool HasBonusItem() const { return reward_id != 0; }
  // The asset of its banner.
  std::string Banner() const { return "Banner/" + std::to_string(banner); }
};

// The shop's catalogue. What is on sale is judged at each call.
class AcMasterDataPurchase final
    : public KeyedTable<AcMasterDataPurchase, AcMasterDataPurchaseRecord> {
 public:
  static RecordPtr GetRecordByItemId(std::string_view itemId);
  static List GetOnSaleList();
  static List GetPrimeList(bool onSaleOnly);
  static List GetBmList(bool onSaleOnly);
};

}  // namespace varnex
