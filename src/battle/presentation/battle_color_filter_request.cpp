/*
 * Registers the settings that a request takes from data; owner_id and group_id are not among them,
 * and code supplies these, as the setters of AcBattleColorFilter do.
 */
#include "battle/presentation/battle_color_filter_request.h"

#include "engine/render/texture.h"
#include "engine/scene/curve_fields.h"
#include "engine/scene/schema.h"

namespace varnex {

void BattleColorFilter::Describe(Schema<BattleColorFilter>& schema) {
  schema.VARNEX_FIELD(priority);
  schema.VARNEX_FIELD(extent);
  schema.VARNEX_FIELD(begin_inter);
  schema.VARNEX_FIELD(target_amount);
  schema.VARNEX_FIELD(time);
  schema.VARNEX_FIELD(ignore_time_scale);
  schema.VARNEX_FIELD(useCurve);
  schema.VARNEX_FIELD(curve);
  schema.VARNEX_FIELD(end_inter);
  schema.VARNEX_FIELD(lut_tex);
  schema.VARNEX_FIELD(blend_tex);
}

}  // namespace varnex
