/*
 * Gives the movement rows readable accessors and a table that looks them up by key.
 */
#pragma once

#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

// The accessors pass on the row's values without conversion or limits, so a change to a row field
// reaches callers directly.
struct AcMasterDataHeroMoveRecord : HeroMoveRow {
  int Id() const { return id; }
  float MoveAccel() const { return move_acc; }
  float MoveMaxSpeed() const { return move_max; }
  float RotAccel() const { return rot_acc; }
  float RotMaxSpeed() const { return rot_max; }
  float PushPower() const { return push_pow; }
  float PushX() const { return push_x; }
  float PushY() const { return push_y; }
  float PushZ() const { return push_z; }
};

// The movement settings, by move type.
class AcMasterDataHeroMove final
    : public KeyedTable<AcMasterDataHeroMove, AcMasterDataHeroMoveRecord> {};

}  // namespace varnex
