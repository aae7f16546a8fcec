#pragma once

#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataRewardGpsRecord : RewardGpsRow {
  int Id() const { return id; }
  int GroupId() const { return group_id; }
  DateTicks BeginDate() const { return start_date; }
  DateTicks EndDate() const { return end_date; }
  TextId DescriptionKey() const { return description; }
  TextId BannerImgKey() const { return banner_img; }
  TextId BannerUrlKey() const { return banner_url; }
  float Latitude() const { return lat; }
  float Longitude() const { return lng; }
  int RewardId() const { return reward_id; }

  // Strictly between its two dates.
  bool IsAvailable() const;
};

// The real-world spots at which rewards are collected.
class AcMasterDataRewardGps final
    : public KeyedTable<AcMasterDataRewardGps, AcMasterDataRewardGpsRecord> {
 public:
  // The equality and the hash under which spots of one group with one reward are the same.
  struct RewardGpsRecordComparer {
    bool operator()(const RecordPtr& a, const RecordPtr& b) const;
    size_t operator()(const RecordPtr& spot) const;
  };

  // As of this call.
  static List GetAvailableRecords();
  // One entry for each id, absent for an unknown one.
  static List GetRecordsByIds(const std::vector<int>& ids);
};

}  // namespace varnex
