#pragma once

#include "engine/base/date_time.h"
#include "masterdata/news/news_shapes.h"
#include "masterdata/records/rows/mission_rows.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "masterdata/table/record_table.h"

namespace varnex {

// The period in which a mission runs; both are the minimum date if it has none.
struct MissionTerm {
  DateTime start;
  DateTime end;
};

// A description with "%param", "%hero" and "%card" filled in, as far as they are known.
std::string MissionDescription(TextId text, int goal, int heroOrCardId);

// What the three kinds of mission have in common.
template <class Row>
struct MissionRecord : Row {
  // In the player's language; `text_title` is the one stored in the row.
  std::string TextTitle() const { return OptionalText(TEXT_GROUP_INDEX::MISSION, this->title_id); }
  std::string GetInfoText() const {
    return MissionDescription(this->info_id, this->param0, this->param1);
  }
  int GetRewardId() const { return this->reward00; }
  bool IsShowCount() const { return this->count != 0; }
};

template <class Row>
struct AdvertisedMissionRecord : MissionRecord<Row> {
  int Type() const { return this->type; }
  std::string PathBanner() const { return NewsImageAsset(this->banner); }
  std::string PathWebBanner() const { return NewsImageAddress(this->banner); }
  std::string URL() const { return NewsText(this->url); }
};

struct AcMasterDataMissionRecord : AdvertisedMissionRecord<MissionRow> {
  int GetRewardIdByIndex(int /*index*/) const { return reward00; }
  // Also fills in "%limit".
  std::string GetInfoText() const;
  std::string GetTitleTextAsGuildShortName(const std::string& guildShortName) const;
  MissionTerm Term(int acceptUnixTime) const;
};

// Personal and guild missions.
class AcMasterDataMission final
    : public KeyedTable<AcMasterDataMission, AcMasterDataMissionRecord> {
 public:
  // A period of this many years stands for a mission without an end.
  static constexpr int HIDE_LIMITE_DATE_YEAR = 100;
};

struct AcMasterDataMissionForAllRecord : AdvertisedMissionRecord<MissionForAllRow> {
  std::string TimeLimit() const;
};

// Missions that all players share.
class AcMasterDataMissionForAll final
    : public KeyedTable<AcMasterDataMissionForAll, AcMasterDataMissionForAllRecord> {};

struct AcMasterDataRandomMissionRecord : MissionRecord<RandomMissionRow> {
  static int Type() { return MASTER_MISSION_ID::TYPE_DAILY; }
  // The day that runs now, whenever it was accepted.
  MissionTerm Term(int acceptUnixTime) const;
};

// Missions that are drawn anew every day.
class AcMasterDataRandomMission final
    : public KeyedTable<AcMasterDataRandomMission, AcMasterDataRandomMissionRecord> {};

}  // namespace varnex
