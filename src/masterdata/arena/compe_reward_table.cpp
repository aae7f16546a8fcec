/*
 * Builds a prize list in two passes over the loaded records: hidden ones drop out first, then one
 * group's predicate picks and `order` sorts.
 */
#include "masterdata/arena/compe_reward_table.h"

#include "masterdata/text/text_table.h"

namespace varnex {

std::string AcMasterDataCompeRewardRecord::Name() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::MAIN, name);
}

AcMasterDataCompeReward::List AcMasterDataCompeReward::Group(bool (Record::*isInGroup)() const) {
  const List available = records::Where(ReadyRecords(), &Record::IsAvailable);
  return records::SortedBy(records::Where(available, isInGroup), &Record::order);
}

}  // namespace varnex
