/*
 * Registers the minimap fields with the schema; their defaults stay in the struct itself.
 */
#include "battle/stage/minimap_info.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace varnex {

void MinimapInfo::Describe(Schema<MinimapInfo>& schema) {
  schema.VARNEX_FIELD(rate);
  schema.VARNEX_FIELD(rot);
  schema.VARNEX_FIELD(minimap);
  schema.VARNEX_FIELD(pivot);
}

}  // namespace varnex
