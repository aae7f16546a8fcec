/*
 * Describes the tables of guild icons, profile icons, phrases, labels and post tags. Image columns
 * hold names relative to a fixed folder. Labels form a chain of three tables, from the label to
 * its middle category and on to the large one.
 */
#include "masterdata/records/rows/item_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(GuildIconRow, "ExItem_GuildIcon") {
  VARNEX_COLUMN(id).Key();
  // All three layers take their images from the same folder, and each has its own colour, which
  // starts as black in the row.
  VARNEX_COLUMN(base_file).AssetIn("Guild/Icon/");
  VARNEX_COLUMN(base_color);
  VARNEX_COLUMN(pict_file).AssetIn("Guild/Icon/");
  VARNEX_COLUMN(pict_color);
  VARNEX_COLUMN(frame_file).AssetIn("Guild/Icon/");
  VARNEX_COLUMN(frame_color);
  VARNEX_COLUMN(hide);
}

VARNEX_TABLE(ProfileIconRow, "ExItem_Icon") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(init);
  VARNEX_COLUMN(hide);
  VARNEX_COLUMN(file).AssetIn("Profile/Icon/");
}

VARNEX_TABLE(PhraseRow, "ExItem_Message") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(init);
  VARNEX_COLUMN(hide);
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(filter);
  VARNEX_COLUMN(message_id).Text(TEXT_GROUP_INDEX::EXITEM);
  VARNEX_COLUMN(message);
}

VARNEX_TABLE(ProfileLabelRow, "ExItem_ProfileLabel") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(dist_type);
  VARNEX_COLUMN(category_m).Refers("ExItem_ProfileLabel_M");
  VARNEX_COLUMN(text_id).Text(TEXT_GROUP_INDEX::EXITEM);
}

VARNEX_TABLE(ProfileLabelLRow, "ExItem_ProfileLabel_L") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(disp_order);
  VARNEX_COLUMN(text_id).Text(TEXT_GROUP_INDEX::EXITEM);
  VARNEX_COLUMN(is_one_line);
}

VARNEX_TABLE(ProfileLabelMRow, "ExItem_ProfileLabel_M") {
  VARNEX_COLUMN(id).Key();
  // A label stores only its middle category, so its large category is found by way of this row.
  VARNEX_COLUMN(category_l).Refers("ExItem_ProfileLabel_L");
}

VARNEX_TABLE(TweetTagRow, "ExItem_Tweet_Tag") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(selectable);
  // Tag texts are in the MAIN group, while the phrases and labels above use EXITEM.
  VARNEX_COLUMN(text_id).Text(TEXT_GROUP_INDEX::MAIN);
}

}  // namespace varnex
