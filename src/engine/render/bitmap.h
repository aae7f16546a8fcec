#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace varnex {

// RGBA pixels in memory, not premultiplied. Row 0 is the bottom row.
struct Bitmap {
  static constexpr int kChannels = 4;

  Bitmap() = default;
  Bitmap(int width, int height);

  uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * kChannels]; }
  const uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * kChannels];
  }

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// These read PNG and JPEG, and refuse anything else and pictures of absurd size.
std::optional<glm::ivec2> MeasureImage(std::span<const uint8_t> file);
std::optional<Bitmap> DecodeImage(std::span<const uint8_t> file);

std::vector<uint8_t> EncodePng(const Bitmap& bitmap);

}  // namespace varnex
