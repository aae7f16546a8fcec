/*
 * Registers the name and number of each game layer with the engine during static initialisation;
 * kDefined exists to trigger that.
 */
#include "core/layer_id.h"

#include "engine/scene/layers.h"

namespace varnex {
namespace {

bool DefineGameLayers() {
#define VARNEX_DEFINE_LAYER(name, number) Layers::Define(number, #name);
  VARNEX_GAME_LAYERS(VARNEX_DEFINE_LAYER)
#undef VARNEX_DEFINE_LAYER
  return true;
}

const bool kDefined = DefineGameLayers();

}  // namespace
}  // namespace varnex
