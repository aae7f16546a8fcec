/*
 * Gives the camera rows readable accessors and a table that looks them up by key. The accessors
 * return the row's values unchanged.
 */
#pragma once

#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/vocabulary/camera_ids.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataHeroCameraRecord : HeroCameraRow {
  int Id() const { return id; }
  int Type() const { return type; }
  float OffsetX() const { return pos_x; }
  float OffsetY() const { return pos_y; }
  float OffsetZ() const { return pos_z; }
  // The row's "comp" fields appear as "Inter" and its "look" fields as "Target".
  float InterPos() const { return pos_comp; }
  float TargetPosX() const { return look_x; }
  float TargetPosY() const { return look_y; }
  float TargetPosZ() const { return look_z; }
  float InterTarget() const { return look_comp; }
  float FovAngle() const { return fov; }
  float InterFov() const { return fov_comp; }
  float ShakePosFreq() const { return shake_pos_freq; }
  float ShakeRotFreq() const { return shake_rot_freq; }
  float ShakePosAmount() const { return shake_pos_amount; }
  float ShakeRotAmount() const { return shake_rot_amount; }
  // True for this single reset value; any other reset value gives false.
  bool IsNoInterpolationReset() const {
    return reset == MASTER_HERO_ID::CAM_INIT_CHARA_FIX_NO_INTER_HIDE_CP;
  }
  // Overwrites every field of the target, the id included. Being const, it also works on a record
  // reached through a const pointer.
  void CopyTo(AcMasterDataHeroCameraRecord& target) const { target = *this; }
};

// The settings of the player camera. One id names one setting for all heroes.
class AcMasterDataHeroCamera final
    : public KeyedTable<AcMasterDataHeroCamera, AcMasterDataHeroCameraRecord> {};

}  // namespace varnex
