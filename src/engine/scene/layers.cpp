/*
 * Keeps one process-wide table of layer names and turns names into numbers and bit masks, claiming
 * a slot for a name it has not met.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace varnex {
namespace {

// Built on first use, so Define() can run from another file's static initialiser.
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names{"Default"};
  return names;
}

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
  return mask;
}

bool Layers::Define(int layer, std::string_view name) {
  Names().at(layer) = name;
  return true;
}

int Layers::Index(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  if (found != Names().end()) return static_cast<int>(found - Names().begin());
  // With only "Default" present, the first unknown name gets 31 and the next 30.
  for (int layer = kCount - 1; layer > 0; --layer) {
    if (!Names()[layer].empty()) continue;
    Define(layer, name);
    return layer;
  }
  throw std::length_error("no layer is free for " + std::string(name));
}

const std::string& Layers::Name(int layer) { return Names().at(layer); }

}  // namespace varnex
