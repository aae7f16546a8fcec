/*
 * Selects reward spots by date or by id, and defines when two spots count as the same.
 */
#include "masterdata/reward/reward_gps_table.h"

#include "masterdata/table/table_helpers.h"

namespace varnex {

bool AcMasterDataRewardGpsRecord::IsAvailable() const {
  const DateTicks now = ServerTicks();
  return start_date < now && now < end_date;
}

// Must compare the same two fields that the hash below combines, so that equal spots hash alike. A
// null spot equals nothing.
bool AcMasterDataRewardGps::RewardGpsRecordComparer::operator()(const RecordPtr& a,
                                                                const RecordPtr& b) const {
  return a && b && a->group_id == b->group_id && a->reward_id == b->reward_id;
}

size_t AcMasterDataRewardGps::RewardGpsRecordComparer::operator()(const RecordPtr& spot) const {
  // Groups and rewards may collide: 5 and 3 give 6, as do 3 and 5. The equality tells them apart.
  return spot ? static_cast<size_t>(spot->group_id ^ spot->reward_id) : 0;
}

AcMasterDataRewardGps::List AcMasterDataRewardGps::GetAvailableRecords() {
  return records::Where(Records(), &Record::IsAvailable);
}

AcMasterDataRewardGps::List AcMasterDataRewardGps::GetRecordsByIds(const std::vector<int>& ids) {
  List spots;
  // Keeps the order and the repeats of `ids`, so entry i answers `ids[i]`.
  for (const int id : ids) spots.push_back(GetById(id));
  return spots;
}

}  // namespace varnex
