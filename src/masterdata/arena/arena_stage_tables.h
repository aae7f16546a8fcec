#pragma once

#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataArenaStageInfoRecord : ArenaStageInfoRow {
  // In the player's language; `name` and `info` are the ones stored in the row.
  std::string Name() const;
  std::string Info() const;

  // Asset names.
  std::string Banner() const;
  std::string CameraAnimationNameBlue() const;
  std::string CameraAnimationNameRed() const;
  std::string CameraEventAnimationName() const;
};

// The battle stages.
class AcMasterDataArenaStageInfo final
    : public KeyedTable<AcMasterDataArenaStageInfo, AcMasterDataArenaStageInfoRecord> {
 public:
  // The banners of the random choice, for teams of three and of two.
  static constexpr const char* RANDOM_STAGE_IMAGE_PATH = "Banner/banner_st_00";
  static constexpr const char* RANDOM_STAGE_IMAGE_PATH2 = "Banner/banner_st_random2";

  static RecordPtr GetRecordByRandom(int teamMembers);
  static bool Is2on2Stage(int id);
};

// The stage lists, which only the servers read.
class AcMasterDataArenaStage final : public RecordTable<AcMasterDataArenaStage, ArenaStageRow> {};

}  // namespace varnex
