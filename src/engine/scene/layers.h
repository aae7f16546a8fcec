#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace varnex {

// One bit per layer. Prefabs write it as a list of names, or as "all".
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Has(int layer) const { return (bits >> layer) & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  uint32_t bits = 0;
};

// The names of the 32 layers that cameras and physics select objects by. Layer 0 is "Default".
namespace Layers {

inline constexpr int kCount = 32;

// Fixes a layer's number. Returns true so that it can initialise a namespace-scope constant.
bool Define(int layer, std::string_view name);

// A name that was never defined takes the highest free number.
int Index(std::string_view name);
const std::string& Name(int layer);

}  // namespace Layers
}  // namespace varnex
