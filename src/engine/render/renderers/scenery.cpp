/*
 * Marks the renderers once, inactive ones included, so that one switched on later is already
 * scenery.
 */
#include "engine/render/renderers/scenery.h"

#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {

void Scenery::Describe(Schema<Scenery>& schema) {}
VARNEX_COMPONENT(Scenery);

void Scenery::OnCreate() {
  for (Renderer* renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
    renderer->SetScenery(true);
  }
}

}  // namespace varnex
