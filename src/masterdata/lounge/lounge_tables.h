/*
 * Defines the tables behind the lounges: topics, lobby banners, chat lines, stages and stamps.
 * Most only pair a row type with a table, while a few records add a path or a flag test. The
 * banners alone depend on the time, since their list is filtered by the server clock and then
 * sorted on each request.
 */
#pragma once

#include "masterdata/news/news_shapes.h"
#include "masterdata/records/rows/lounge_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataLoungeAttrRecord : LoungeAttrRow {
  bool IsFilterOnly() const { return filter_only == 1; }
};

// The topics of lounges.
class AcMasterDataLoungeAttr final
    : public KeyedTable<AcMasterDataLoungeAttr, AcMasterDataLoungeAttrRecord> {};

struct AcMasterDataLoungeBannerRecord : DatedRecord<LoungeBannerRow> {
  std::string WebImagePath() const { return NewsImageAddress(image); }
};

// The banners of the lobby. The server replaces the rows.
class AcMasterDataLoungeBanner final
    : public RecordTable<AcMasterDataLoungeBanner, AcMasterDataLoungeBannerRecord> {
 public:
  // Returns a new list by value, so a caller that keeps it must ask again to notice banners that
  // have started or ended since.
  static List GetVisibleRecords() { return VisibleByPriority(Records()); }
};

using AcMasterDataLoungeFixPhraseRecord = LoungeFixPhraseRow;

// The ready-made chat lines.
class AcMasterDataLoungeFixPhrase final
    : public RecordTable<AcMasterDataLoungeFixPhrase, LoungeFixPhraseRow> {
 public:
  static const List& GetAllRecord() { return ReadyRecords(); }
};

using AcMasterDataLoungeStageRecord = LoungeStageRow;

// The stages of lounges.
class AcMasterDataLoungeStage final : public KeyedTable<AcMasterDataLoungeStage, LoungeStageRow> {};

struct AcMasterDataLoungeStampRecord : LoungeStampRow {
  // The path is the fixed folder followed by the row's file name, with nothing checked or
  // appended.
  std::string Path() const { return "Lounge/Stamp/" + file_name; }
};

// The chat stamps.
class AcMasterDataLoungeStamp final
    : public KeyedTable<AcMasterDataLoungeStamp, AcMasterDataLoungeStampRecord> {
 public:
  static const List& GetAllRecord() { return ReadyRecords(); }
};

}  // namespace varnex
