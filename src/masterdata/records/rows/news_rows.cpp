/*
 * Maps news entries, banners and notices onto their tables. The four blocks stand alone but use
 * one vocabulary and one text group, and each row carries an area, a language, a start and end,
 * and a priority.
 */
#include "masterdata/records/rows/news_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(InformationRow, "Infomation") {
  table.Vocabulary("MASTER_INFOMATION_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(area);
  VARNEX_COLUMN(language);
  VARNEX_COLUMN(color);
  VARNEX_COLUMN(category);
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  // Counts in days: 0 and 1 both mean daily, while 3 leaves two days out between showings.
  VARNEX_COLUMN(every);
  VARNEX_COLUMN(push);
  VARNEX_COLUMN(push_start);
  VARNEX_COLUMN(push_text).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(limit_type);
  VARNEX_COLUMN(for_apple);
  VARNEX_COLUMN(auther).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(message).Text(TEXT_GROUP_INDEX::INFOMATION);
  // Holds a text id, not an address or an asset name: the picture's address is the text found
  // under that id in the group.
  VARNEX_COLUMN(url_image).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(link_type);
  VARNEX_COLUMN(url_link).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(priority);
}

VARNEX_TABLE(RotationBannerRow, "Rotation_Banner") {
  table.Vocabulary("MASTER_INFOMATION_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(area);
  VARNEX_COLUMN(language);
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  VARNEX_COLUMN(every);
  VARNEX_COLUMN(for_apple);
  VARNEX_COLUMN(image).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(link_type);
  VARNEX_COLUMN(url_link).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(priority);
}

VARNEX_TABLE(FixBannerRow, "Fix_Banner") {
  table.Vocabulary("MASTER_INFOMATION_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(place);
  VARNEX_COLUMN(area);
  VARNEX_COLUMN(language);
  // The rank band exists only in this banner table; a rotating banner has no columns to restrict
  // it by rank.
  VARNEX_COLUMN(rank_min);
  VARNEX_COLUMN(rank_max);
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  VARNEX_COLUMN(every);
  VARNEX_COLUMN(for_apple);
  VARNEX_COLUMN(image).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(link_type);
  VARNEX_COLUMN(url_link).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(info_text).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(priority);
}

VARNEX_TABLE(JubboRow, "Jubbo") {
  table.Vocabulary("MASTER_INFOMATION_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(area);
  VARNEX_COLUMN(language);
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  VARNEX_COLUMN(text).Text(TEXT_GROUP_INDEX::INFOMATION);
  // A plain string in the row itself, whereas url_link in the other three tables is a text id.
  // Adding a text group here would not fit the field's type. There is also no `every` column, so a
  // notice has no day cycle.
  VARNEX_COLUMN(url);
  VARNEX_COLUMN(priority);
}

}  // namespace varnex
