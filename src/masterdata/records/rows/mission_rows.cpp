/*
 * Maps the fields of four mission structs onto the columns of four named tables, one block per
 * struct. A column call may add that the field is a key, a text id of some group, an asset name or
 * a reference to another table. The blocks share no state; the first three share one helper for
 * their texts.
 */
#include "masterdata/records/rows/mission_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {
namespace {

// A mission's title and description, as text ids and as the words that the ids stand for.
template <class Row>
void DeclareMissionTexts(TableBuilder<Row>& table) {
  // The column macro relies on the parameter being called `table`, and Row must have all four
  // fields. SecretMissionRow has none of them, so it cannot use this helper.
  VARNEX_COLUMN(title_id).Text(TEXT_GROUP_INDEX::MISSION).JsonKey("title_id");
  VARNEX_COLUMN(text_title);
  VARNEX_COLUMN(info_id).Text(TEXT_GROUP_INDEX::MISSION).JsonKey("info_id");
  VARNEX_COLUMN(text_info);
}

}  // namespace

VARNEX_TABLE(MissionRow, "Mission") {
  table.Vocabulary("MASTER_MISSION_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(start_day);
  VARNEX_COLUMN(end_day);
  // Works together with limit_type and limit_param in Schedule::TermOf: a rotation of 7 with a
  // limit of 2 days opens windows on days 0, 7 and 14, each two days long.
  VARNEX_COLUMN(rotation_day);
  VARNEX_COLUMN(condition_type);
  VARNEX_COLUMN(condition_param);
  VARNEX_COLUMN(mission_type);
  VARNEX_COLUMN(mission_sum);
  DeclareMissionTexts(table);
  VARNEX_COLUMN(start_banner).AssetIn("Banner/");
  VARNEX_COLUMN(finish_banner).AssetIn("Banner/");
  VARNEX_COLUMN(icon).AssetIn("Icon/");
  // A text id, unlike the asset names in start_banner and finish_banner. Its group is not the one
  // that title_id and info_id use, so the ids are not interchangeable.
  VARNEX_COLUMN(banner).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(url).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(reward00).Refers("Reward");
  VARNEX_COLUMN(limit_type);
  VARNEX_COLUMN(limit_param);
  VARNEX_COLUMN(param0);
  VARNEX_COLUMN(param1);
  VARNEX_COLUMN(count);
}

VARNEX_TABLE(MissionForAllRow, "Mission_For_All") {
  table.Vocabulary("MASTER_MISSION_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(start_day);
  VARNEX_COLUMN(end_day);
  VARNEX_COLUMN(mission_type);
  DeclareMissionTexts(table);
  VARNEX_COLUMN(icon).AssetIn("Icon/");
  VARNEX_COLUMN(banner).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(url).Text(TEXT_GROUP_INDEX::INFOMATION);
  VARNEX_COLUMN(reward00).Refers("Reward");
  VARNEX_COLUMN(param0);
  VARNEX_COLUMN(param1);
  VARNEX_COLUMN(count);
}

VARNEX_TABLE(RandomMissionRow, "Random_Mission") {
  table.Vocabulary("MASTER_MISSION_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(start_day);
  VARNEX_COLUMN(end_day);
  VARNEX_COLUMN(mission_type);
  DeclareMissionTexts(table);
  VARNEX_COLUMN(reward00).Refers("Reward");
  VARNEX_COLUMN(param0);
  VARNEX_COLUMN(param1);
  VARNEX_COLUMN(count);
}

VARNEX_TABLE(SecretMissionRow, "Secret_Mission") {
  table.Vocabulary("MASTER_SECRETMISSION_ID");
  VARNEX_COLUMN(id).Key();
  VARNEX_COLUMN(start_day);
  VARNEX_COLUMN(end_day);
  VARNEX_COLUMN(condition_type);
  VARNEX_COLUMN(param0);
  VARNEX_COLUMN(param1);
  VARNEX_COLUMN(reward00).Refers("Reward");
}

}  // namespace varnex
