/*
 * Describes the tables of the lobby's lounges: topics, banners, chat lines, stages and stamps.
 * None of them refers to another table; their links lead only to texts and images.
 */
#include "masterdata/records/rows/lounge_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(LoungeAttrRow, "Lounge_Attr") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(filter_only);
  VARNEX_COLUMN(label_text_id).Text(TEXT_GROUP_INDEX::MAIN);
}

VARNEX_TABLE(LoungeBannerRow, "Lounge_Banner") {
  // Banners have no key, so two of them may share the same period.
  VARNEX_COLUMN(start);
  VARNEX_COLUMN(end);
  // The picture is given as a text id, not as a file name.
  VARNEX_COLUMN(image).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(priority);
}

VARNEX_TABLE(LoungeFixPhraseRow, "Lounge_FixPhrase") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(fix_phrase).Text(TEXT_GROUP_INDEX::MAIN);
}

VARNEX_TABLE(LoungeStageRow, "Lounge_Stage") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(name_id).Text(TEXT_GROUP_INDEX::MAIN);
  VARNEX_COLUMN(info_id).Text(TEXT_GROUP_INDEX::MAIN);
  VARNEX_COLUMN(file).AssetIn("Stage/");
  VARNEX_COLUMN(icon_file).AssetIn("");
  VARNEX_COLUMN(target_lounge_type);
}

VARNEX_TABLE(LoungeStampRow, "Lounge_Stamp") {
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(file_name).AssetIn("Lounge/Stamp/");
  VARNEX_COLUMN(message_text_id).Text(TEXT_GROUP_INDEX::LOBBY);
}

}  // namespace varnex
