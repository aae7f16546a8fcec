#pragma once

namespace varnex {

// Whether the player may still draw the tutorial's gacha of that id: a record of it in the table
// is on sale, and the player's state of it says that it was never drawn, or there is none.
template <class Table, class States>
bool IsOnSaleAndUndrawn(int gachaId, States& states) {
  for (const auto& gacha : Table::GetRecordList()) {
    if (gacha->id != gachaId || !gacha->IsOnSale()) continue;
    const auto state = states.Get(gachaId);
    if (!state || state->total_count == 0) return true;
  }
  return false;
}

}  // namespace varnex
