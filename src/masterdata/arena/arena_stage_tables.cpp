/*
 * Builds the texts and asset names of a battle stage and picks random stages by team size.
 */
#include "masterdata/arena/arena_stage_tables.h"

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "masterdata/table/table_helpers.h"

namespace varnex {

std::string AcMasterDataArenaStageInfoRecord::Name() const {
  return OptionalLines(TEXT_GROUP_INDEX::ARENATEXT, name_id);
}

std::string AcMasterDataArenaStageInfoRecord::Info() const {
  return OptionalLines(TEXT_GROUP_INDEX::ARENATEXT, info_id);
}

std::string AcMasterDataArenaStageInfoRecord::Banner() const {
  // Pads to two digits: stage 7 gives "Banner/banner_st_07". An id of 0 would give the same name
  // as RANDOM_STAGE_IMAGE_PATH.
  return Format("Banner/banner_st_{0:D2}", id);
}

// Camera names follow `camera_id` rather than the stage id, so stages with the same value share
// their animations.
std::string AcMasterDataArenaStageInfoRecord::CameraAnimationNameBlue() const {
  return Format("Camera/ch_cam_anim_gamestart_Blue_{0:D2}", camera_id);
}

std::string AcMasterDataArenaStageInfoRecord::CameraAnimationNameRed() const {
  return Format("Camera/ch_cam_anim_gamestart_Red_{0:D2}", camera_id);
}

std::string AcMasterDataArenaStageInfoRecord::CameraEventAnimationName() const {
  return Format("Camera/ch_cam_anim_gamestart_Blue_Event_{0:D2}", camera_id);
}

AcMasterDataArenaStageInfo::RecordPtr AcMasterDataArenaStageInfo::GetRecordByRandom(
    int teamMembers) {
  const List candidates = records::Where(ReadyRecords(), [=](const Record& stage) {
    return stage.random_flg == 1 && stage.team_members == teamMembers;
  });
  // Null when no stage carries the random flag for this team size, so callers must check the
  // result.
  return candidates.empty() ? nullptr : Random::Pick(candidates);
}

bool AcMasterDataArenaStageInfo::Is2on2Stage(int id) {
  const RecordPtr stage = GetRecordById(id);
  // An unknown id counts as not 2on2.
  return stage && stage->team_members == 2;
}

}  // namespace varnex
