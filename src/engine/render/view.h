#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace varnex {

// Where a camera stands and what it can see, fixed for one picture.
struct View {
  View() = default;
  View(const Mat4& view, const Mat4& projection);

  bool Sees(const Bounds& bounds) const;

  Mat4 viewProjection{1};
  Vec3 position{0};
  Vec3 right = kRight;
  Vec3 up = kUp;
  Vec3 forward = kForward;
  // The height seen at a clip-space w of 1.
  float unitHeight = 2;
  std::array<Vec4, 6> planes{};
};

}  // namespace varnex
