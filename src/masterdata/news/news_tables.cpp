/*
 * Picks the news, banners and notices to show, starting from a table's visible rows and then
 * narrowing them by category, place or rank.
 */
#include "masterdata/news/news_tables.h"

namespace varnex {

bool AcMasterDataInfomationRecord::BetweenDate(DateTime date) const {
  // The base class must be named here, since a bare BetweenDate would call this method again
  // without end. News can be hidden on a day between its dates when its cycle skips that day.
  return DatedRecord::BetweenDate(date) && Schedule::IsCycleDay(start, every, date.Ticks());
}

AcMasterDataInfomation::RecordPtr AcMasterDataInfomation::GetRecordById(int id) {
  return records::First(Records(), &Record::id, id);
}

AcMasterDataInfomation::List AcMasterDataInfomation::GetVisibleList() {
  return VisibleNow(Records());
}

AcMasterDataInfomation::List AcMasterDataInfomation::GetVisibleListByCategory(int category) {
  return records::Where(GetVisibleList(),
                        [=](const Record& entry) { return entry.category == category; });
}

AcMasterDataRotationBanner::List AcMasterDataRotationBanner::GetVisibleRecords() {
  return VisibleByPriority(Records());
}

AcMasterDataFixBanner::List AcMasterDataFixBanner::GetVisibleRecords(int place) {
  return records::Where(VisibleByPriority(Records()),
                        [=](const Record& banner) { return banner.place == place; });
}

AcMasterDataFixBanner::RecordPtr AcMasterDataFixBanner::GetOneRecordByRank(int place, int rank) {
  // Both ends of a rank range count, so 10 to 20 takes 10 and 20. Where ranges at one place
  // overlap, the order of GetVisibleRecords decides.
  return records::First(GetVisibleRecords(place),
                        [=](const Record& banner) { return banner.IsInRank(rank); });
}

AcMasterDataJubbo::List AcMasterDataJubbo::GetValidRecords() {
  return VisibleByPriority(Records());
}

}  // namespace varnex
