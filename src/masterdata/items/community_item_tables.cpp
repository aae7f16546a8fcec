/*
 * Builds guild icon paths and tag texts from their rows, and picks out the rows that a player may
 * choose.
 */
#include "masterdata/items/community_item_tables.h"

#include "engine/base/format.h"
#include "masterdata/text/text_table.h"

namespace varnex {

std::string AcMasterDataExItemGuildIconRecord::RankFilePath(int rank) {
  // The rank is padded to three digits: rank 7 gives "Guild/Icon/GuildIconRank007".
  return Format("{0}{1}{2:000}", GUILD_ICON_PATH, RANK_FILE_NAME, rank);
}

AcMasterDataExItemGuildIcon::List AcMasterDataExItemGuildIcon::GetAvailableRecordList() {
  // Any hide value of 1 or more withholds the icon; 0 and below offer it.
  return records::Where(ReadyRecords(), [](const Record& icon) { return icon.hide < 1; });
}

std::string AcMasterDataExItemTweetTagRecord::Text() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::MAIN, text_id);
}

std::string AcMasterDataExItemTweetTagRecord::ViewText() const {
  return Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TWEET_TAG_FORMAT")), Text());
}

AcMasterDataExItemTweetTag::List AcMasterDataExItemTweetTag::GetSelectableRecords() {
  return records::Where(Records(), &Record::IsSelectable);
}

}  // namespace varnex
