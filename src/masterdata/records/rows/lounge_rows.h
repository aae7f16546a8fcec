#pragma once

#include "masterdata/records/row.h"

// The lounges of the lobby world.
namespace varnex {

// A topic that a lounge is tagged with.
struct LoungeAttrRow {
  static const TableSchema& Table();

  int id = 0;
  int filter_only = 0;  // 1: only a search filter
  TextId label_text_id = 0;
};

// A banner shown in the lobby.
struct LoungeBannerRow {
  static const TableSchema& Table();

  DateTicks start = 0;
  DateTicks end = 0;
  TextId image = 0;
  float priority = 0;
};

// A ready-made chat line.
struct LoungeFixPhraseRow {
  static const TableSchema& Table();

  int id = 0;
  TextId fix_phrase = 0;
};

// A stage on which a lounge can take place.
struct LoungeStageRow {
  static const TableSchema& Table();

  int id = 0;
  TextId name_id = 0;
  TextId info_id = 0;
  std::string file;
  std::string icon_file;
  int target_lounge_type = 0;  // 1: offered when a lounge is created
};

// A chat stamp.
struct LoungeStampRow {
  static const TableSchema& Table();

  int id = 0;
  std::string file_name;
  TextId message_text_id = 0;
};

}  // namespace varnex
