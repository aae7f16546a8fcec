#pragma once

#include "masterdata/news/news_shapes.h"
#include "masterdata/records/rows/news_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataInfomationRecord : DatedRecord<InformationRow> {
  std::string Auther() const { return NewsText(auther); }
  std::string Message() const { return NewsText(message); }
  std::string URL() const { return NewsText(url_link); }
  std::string ImagePath() const { return NewsImageAsset(url_image); }
  std::string WebImagePath() const { return NewsImageAddress(url_image); }
  int LinkType() const { return link_type; }
  // Within its dates, and on a day of its cycle.
  bool BetweenDate(DateTime date) const;
};

// The news of the home hub. The server replaces the rows, as it does those of the banners.
class AcMasterDataInfomation final
    : public RecordTable<AcMasterDataInfomation, AcMasterDataInfomationRecord> {
 public:
  static RecordPtr GetRecordById(int id);
  // In table order.
  static List GetVisibleList();
  static List GetVisibleListByCategory(int category);
};

using AcMasterDataRotationBannerRecord = BannerRecord<RotationBannerRow>;

// The rotating banners of the home hub.
class AcMasterDataRotationBanner final
    : public RecordTable<AcMasterDataRotationBanner, AcMasterDataRotationBannerRecord> {
 public:
  static List GetVisibleRecords();
};

struct AcMasterDataFixBannerRecord : BannerRecord<FixBannerRow> {
  int PlaceID() const { return place; }
  int RankMin() const { return rank_min; }
  int RankMax() const { return rank_max; }
  bool IsInRank(int rank) const { return rank_min <= rank && rank <= rank_max; }
  std::string InfoText() const { return NewsText(info_text); }
};

// The banners at fixed places.
class AcMasterDataFixBanner final
    : public RecordTable<AcMasterDataFixBanner, AcMasterDataFixBannerRecord> {
 public:
  static List GetVisibleRecords(int place);
  static RecordPtr GetOneRecordByRank(int place, int rank);
};

struct AcMasterDataJubboRecord : DatedRecord<JubboRow> {
  std::string Text() const { return NewsText(text); }
};

// The notices of the live-broadcast service.
class AcMasterDataJubbo final : public RecordTable<AcMasterDataJubbo, AcMasterDataJubboRecord> {
 public:
  static List GetValidRecords();
};

}  // namespace varnex
