#pragma once

#include "core/game_enums.h"
#include "engine/base/curve.h"
#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace varnex {

class Texture;

// The lower is the more important.
VARNEX_ENUM(BattleColorFilterPriority, Top = 0, Dead = 100, FreezeTime = 110, Effect = 200,
            SKILL = 300, Max = 99999);

// Who sees a filter.
VARNEX_ENUM(BattleColorFilterExtent, DEFAULT = 0, ALL = 1, TEAM = 100, LOCAL = 1000);

// A request to tint the screen, known to its manager by identity.
struct BattleColorFilter {
  static void Describe(Schema<BattleColorFilter>& schema);

  BattleColorFilterPriority priority = BattleColorFilterPriority::Top;
  BattleColorFilterExtent extent = BattleColorFilterExtent::DEFAULT;
  float begin_inter = 0;
  float target_amount = 0;
  // Seconds before it fades out.
  float time = 0;
  bool ignore_time_scale = false;
  // The curve gives the amount over the time, in place of the fade to target_amount.
  bool useCurve = false;
  Curve curve;
  float end_inter = 0;
  // Absent: the present one stays.
  Ptr<Texture> lut_tex;
  Ptr<Texture> blend_tex;
  int owner_id = 0;
  EGroupId group_id = EGroupId::None;
};

}  // namespace varnex
