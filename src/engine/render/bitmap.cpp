/*
 * Reads PNG and JPEG files into RGBA bitmaps and writes bitmaps as PNG, through the stb image
 * library. DecodeImage first has MeasureImage refuse a file by its header, before memory is spent
 * on pixels. Both directions turn the rows over, since stb puts the top row first.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace varnex {
namespace {

constexpr int kLargestSide = 8192;

bool IsPngOrJpeg(std::span<const uint8_t> file) {
  // The size must fit the int that stb takes.
  return file.size() > 4 && file.size() < INT32_MAX &&
         ((file[0] == 0x89 && file[1] == 'P') || (file[0] == 0xFF && file[1] == 0xD8));
}

}  // namespace

// The pixels start as zeros, transparent black. The cast comes first so that the product is not
// computed in int.
Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height * kChannels) {}

std::optional<glm::ivec2> MeasureImage(std::span<const uint8_t> file) {
  glm::ivec2 size(0);
  if (!IsPngOrJpeg(file) ||
      !stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.x, &size.y,
                             nullptr) ||
      std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
    return std::nullopt;
  }
  return size;
}

std::optional<Bitmap> DecodeImage(std::span<const uint8_t> file) {
  std::optional<glm::ivec2> size = MeasureImage(file);
  if (!size) {
    return std::nullopt;
  }
  const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> rows(
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &size->x, &size->y, nullptr,
                            Bitmap::kChannels),
      &stbi_image_free);
  // A file with a sound header can still fail here, when its pixel data is broken.
  if (!rows) {
    return std::nullopt;
  }
  Bitmap bitmap(size->x, size->y);
  const size_t stride = static_cast<size_t>(bitmap.width) * Bitmap::kChannels;
  for (int y = 0; y < bitmap.height; ++y) {
    // In a picture three rows high, decoded row 0 goes to row 2 and row 2 to row 0.
    std::copy_n(rows.get() + y * stride, stride, bitmap.At(0, bitmap.height - 1 - y));
  }
  return bitmap;
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
  std::vector<uint8_t> file;
  const auto append = [](void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<uint8_t>*>(context);
    out.insert(out.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  // Starts at the top row, the last in memory, and steps back by a negative stride, so no flipped
  // copy is needed. The bitmap must have at least one pixel.
  stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, Bitmap::kChannels,
                         bitmap.At(0, bitmap.height - 1), -bitmap.width * Bitmap::kChannels);
  return file;
}

}  // namespace varnex
