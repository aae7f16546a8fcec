#pragma once

#include "engine/base/date_time.h"
#include "masterdata/records/schedule.h"
#include "masterdata/table/record_table.h"
#include "masterdata/table/table_helpers.h"

namespace varnex {

// What the card and the hero gacha tables have in common.

// One unit more than the whole days, hours or minutes of the span, with the unit's word.
std::string GachaRemainingTime(TimeSpan timeSpan);
std::string GachaBalloon(TextId text, int param1, TimeSpan timeSpan, int count);
// Empty for a price of 0 and for the tickets of the other kind of gacha.
std::string GachaPriceText(int priceType, int price, int ticketType);

template <class Row>
struct GachaRecord : Row {
  std::string Name() const { return OptionalText(TEXT_GROUP_INDEX::GACHATEXT, this->name_id); }
  bool IsOnSale() const {
    return Schedule::IsCycleDay(this->start_date, this->rotation, ServerTicks());
  }
  static std::string NokoriJikan(TimeSpan timeSpan) { return GachaRemainingTime(timeSpan); }

  // The balloons for while it can and cannot be drawn, with their placeholders filled.
  std::string Balloon1(TimeSpan timeSpan, int cnt) const {
    return GachaBalloon(this->balloon_1_id, this->type_param1, timeSpan, cnt);
  }
  std::string Balloon2(TimeSpan timeSpan, int cnt) const {
    return GachaBalloon(this->balloon_2_id, this->type_param1, timeSpan, cnt);
  }
};

// Gachas. A loaded asset is ordered by `display`, larger first; rows given otherwise (JSON from the
// server, a set list) keep their order.
template <class T, class Record, int TicketType>
class GachaList : public KeyedTable<T, Record> {
 public:
  static std::string PriceText(int priceType, int price) {
    return GachaPriceText(priceType, price, TicketType);
  }

 private:
  void _onCompleteLoad(bool isSuccess) override {
    if (!isSuccess) return;
    this->m_recordList = records::SortedBy(this->m_recordList, &Record::display, std::greater<>());
  }
};

template <class T, class Record>
class GachaPrices : public RecordTable<T, Record> {
 public:
  static Ptr<const Record> GetRecord(int gachaId, int battleRank) {
    return records::First(T::GetRecordList(), [=](const Record& price) {
      return price.gacha_id == gachaId && price.ge_battle_rank <= battleRank &&
             battleRank <= price.le_battle_rank;
    });
  }
};

template <class T, class Record>
class GachaPatterns : public RecordTable<T, Record> {
 public:
  // The pattern that ends soonest of those that have not ended; 0 if there is none.
  static int FindPattern(int gachaId) {
    const auto running =
        records::Where(T::GetRecordList(), [gachaId, now = ServerTicks()](const Record& row) {
          return row.gacha_id == gachaId && now <= row.end_date;
        });
    return running.empty() ? 0 : records::SortedBy(running, &Record::end_date).front()->pattern;
  }

  static Ptr<const Record> GetRecordByKey(int gachaId, int pattern) {
    return records::First(T::GetRecordList(), [=](const Record& row) {
      return row.gacha_id == gachaId && row.pattern == pattern;
    });
  }
};

}  // namespace varnex
