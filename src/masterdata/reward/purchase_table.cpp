/*
 * Answers what the shop offers by filtering the purchase table with the record's own tests. One
 * test compares the sale period with the server's clock, and the others sort items by type.
 */
#include "masterdata/reward/purchase_table.h"

#include "masterdata/records/schedule.h"
#include "masterdata/records/vocabulary/general_ids.h"
#include "masterdata/table/table_helpers.h"

namespace varnex {

using namespace MASTER_VNX_DEFINE_PURCHASE;

bool AcMasterDataPurchaseRecord::IsOnSale() const {
  return Schedule::IsOnSale(*this, ServerTicks());
}

bool AcMasterDataPurchaseRecord::IsPrimeItem() const {
  return type == TYPE_PRIME || type == TYPE_PRIME_TEMP || type == TYPE_PRIME_SUB;
}

bool AcMasterDataPurchaseRecord::IsBmItem() const {
  return type == TYPE_ZUDOZORI || type == TYPE_ZUDOZORI_ONCE;
}

AcMasterDataPurchase::RecordPtr AcMasterDataPurchase::GetRecordByItemId(std::string_view itemId) {
  return records::First(Records(), &Record::itemId, itemId);
}

AcMasterDataPurchase::List AcMasterDataPurchase::GetOnSaleList() {
  return records::Where(Records(), &Record::IsOnSale);
}

AcMasterDataPurchase::List AcMasterDataPurchase::GetPrimeList(bool onSaleOnly) {
  // The sale filter comes first if asked for, then the type filter. Without it, the list also
  // holds items that are not on sale now.
  return records::Where(onSaleOnly ? GetOnSaleList() : Records(), &Record::IsPrimeItem);
}

AcMasterDataPurchase::List AcMasterDataPurchase::GetBmList(bool onSaleOnly) {
  return records::Where(onSaleOnly ? GetOnSaleList() : Records(), &Record::IsBmItem);
}

}  // namespace varnex
