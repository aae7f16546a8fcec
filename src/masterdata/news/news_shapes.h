/*
 * Supplies the behaviour that dated entries and banners share, as templates laid over their row
 * types. Texts, image names and links are stored as text ids and resolved on each call. For lists,
 * rows pass through a filter on the server clock and then, if wanted, a sort by priority.
 */
#pragma once

#include "engine/base/date_time.h"
#include "masterdata/records/schedule.h"
#include "masterdata/table/record_list.h"
#include "masterdata/table/table_helpers.h"
#include "masterdata/text/web_addresses.h"

namespace varnex {

// What news entries and banners have in common. Their texts are of the information group.

inline std::string NewsText(TextId id) { return OptionalText(TEXT_GROUP_INDEX::INFOMATION, id); }
// Id 0 means no image and must give an empty string, or callers would receive the bare folder
// "Banner/".
inline std::string NewsImageAsset(TextId id) { return id == 0 ? "" : "Banner/" + NewsText(id); }
inline std::string NewsImageAddress(TextId id) {
  return WebAddresses::OfText(TEXT_GROUP_INDEX::INFOMATION, id);
}

// Shown from its start until just before its end.
template <class Row>
struct DatedRecord : Row {
  DateTime StartDate() const { return DateTime::FromTicks(this->start); }
  DateTime EndDate() const { return DateTime::FromTicks(this->end); }
  bool BetweenDate(DateTime date) const {
    return Schedule::Window{this->start, this->end}.Holds(date.Ticks());
  }
};

// The row must have image, link_type and url_link, but a missing one is reported only when a
// method that uses it is called.
template <class Row>
struct BannerRecord : DatedRecord<Row> {
  std::string ImagePath() const { return NewsImageAsset(this->image); }
  std::string WebImagePath() const { return NewsImageAddress(this->image); }
  int LinkType() const { return this->link_type; }
  std::string URL() const { return NewsText(this->url_link); }
};

template <class Record>
RecordList<Record> VisibleNow(const RecordList<Record>& list) {
  // The time is taken once, before filtering, so all records are compared with the same moment.
  const DateTime now = DateTime::FromTicks(ServerTicks());
  return records::Where(list, [now](const Record& record) { return record.BetweenDate(now); });
}

template <class Record>
RecordList<Record> VisibleByPriority(const RecordList<Record>& list) {
  // Filtering comes first, so only visible records are sorted; the list passed in is left
  // unchanged.
  return records::SortedBy(VisibleNow(list), &Record::priority);
}

}  // namespace varnex
