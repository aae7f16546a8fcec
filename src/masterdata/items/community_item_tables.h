#pragma once

#include "masterdata/records/rows/item_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataExItemGuildIconRecord : GuildIconRow {
  static constexpr const char* GUILD_ICON_PATH = "Guild/Icon/";
  static constexpr const char* RANK_FILE_NAME = "GuildIconRank";

  std::string BaseFilePath() const { return GUILD_ICON_PATH + base_file; }
  std::string PictFilePath() const { return GUILD_ICON_PATH + pict_file; }
  std::string FrameFilePath() const { return GUILD_ICON_PATH + frame_file; }
  static std::string RankFilePath(int rank);
};

// The icons of guilds.
class AcMasterDataExItemGuildIcon final
    : public KeyedTable<AcMasterDataExItemGuildIcon, AcMasterDataExItemGuildIconRecord> {
 public:
  // Those that are offered for choice.
  static List GetAvailableRecordList();
};

struct AcMasterDataExItemTweetTagRecord : TweetTagRow {
  bool IsSelectable() const { return selectable != 0; }
  std::string Text() const;
  // The text as a post shows it.
  std::string ViewText() const;
};

// The tags of timeline posts.
class AcMasterDataExItemTweetTag final
    : public KeyedTable<AcMasterDataExItemTweetTag, AcMasterDataExItemTweetTagRecord> {
 public:
  static const List& GetFilterRecords() { return Records(); }
  static List GetSelectableRecords();
};

}  // namespace varnex
