#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace varnex {

// Names a material property such as "_Color". Names convert to it; the default one names nothing.
class PropertyId {
 public:
  constexpr PropertyId() = default;
  constexpr PropertyId(std::string_view name) : m_hash(name.empty() ? 0 : kFnvOffset) {
    for (const char c : name) {
      m_hash = (m_hash ^ static_cast<uint8_t>(c)) * kFnvPrime;
    }
  }
  constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  constexpr explicit operator bool() const { return m_hash != 0; }
  constexpr auto operator<=>(const PropertyId&) const = default;

 private:
  static constexpr uint32_t kFnvOffset = 2166136261u;
  static constexpr uint32_t kFnvPrime = 16777619u;

  uint32_t m_hash = 0;
};

enum class ShaderProgram {
  Toon,
  Outline,
  Stage,
  Unlit,
  Distortion,
  Flat,
  Ui,
  Transition,
  Sky,
  DepthView
};

enum class BlendMode { Opaque, Cutout, Alpha, Additive };

// A way of drawing, and the properties that its materials have. See docs/content/rendering.md.
struct Shader {
  struct Property {
    PropertyId id;
    Vec4 value{0};
  };

  // Keeps a toon outline equally wide on screen at any distance; on by default.
  static constexpr std::string_view kConstantOutlineKeyword = "_CONSTANT_OUTLINE";

  // Null for an unknown name.
  static const Shader* Find(std::string_view name);

  std::string_view name;
  ShaderProgram program;
  BlendMode blend;
  std::span<const Property> properties;
  // Mirrors the sky on its surfaces, as strongly as the atmosphere says.
  bool reflects = false;
};

}  // namespace varnex
