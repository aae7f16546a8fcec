#include "pack/image_converter.h"

#include <sstream>

#include <librsvg/rsvg.h>

#include "engine/base/byte_views.h"
#include "engine/render/texture.h"
#include "pack/registry.h"

// librsvg lays text out through fontconfig, which keeps for the whole process what it read of the
// system's fonts and frees some of it never. A sanitized build's leak check passes over what that
// library holds, so that packing a drawing with text does not fail the program at its exit, and
// does not list what it passed over.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): the checker's own hooks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
#endif
#endif

namespace varnex::pack {
namespace {

constexpr double kLargestSide = 4096;

template <class T, class Release>
auto Owned(T* object, Release release) {
  return std::unique_ptr<T, Release>(object, release);
}

void ThrowIfSet(GError* error) {
  if (error) throw ContentError(Owned(error, g_error_free)->message);
}

// The numbers in an attribute of the root element.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name) {
  svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
  svg = svg.substr(0, svg.find('>'));
  const size_t start = svg.find(fmt::format(" {}=", name));
  if (start == std::string_view::npos) return {};
  std::istringstream text{std::string(svg.substr(start + name.size() + 3))};
  std::vector<float> numbers;
  for (float number = 0; text >> number;) numbers.push_back(number);
  return numbers;
}

SpriteLayout ReadLayout(std::string_view svg) {
  SpriteLayout layout;
  const std::vector<float> border = RootAttribute(svg, "data-border");
  for (int side = 0; side < 4 && !border.empty(); ++side) {
    layout.border[side] = border[side % border.size()];
  }
  const std::vector<float> pivot = RootAttribute(svg, "data-pivot");
  if (!pivot.empty()) layout.pivot = {pivot.front(), pivot.back()};
  return layout;
}

RsvgRectangle Measure(RsvgHandle* drawing) {
  RsvgRectangle size{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing, &size.width, &size.height)) {
    rsvg_handle_get_intrinsic_dimensions(drawing, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         &size);
  }
  if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLargestSide) {
    throw ContentError("a drawing needs a size or viewBox of 1 to 4096 pixels a side");
  }
  return {0, 0, std::round(size.width), std::round(size.height)};
}

std::string ToPng(cairo_surface_t* surface) {
  std::string png;
  const auto append = [](void* out, const unsigned char* bytes, unsigned count) {
    *static_cast<std::string*>(out) += AsChars({bytes, count});
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface, append, &png) != CAIRO_STATUS_SUCCESS) {
    throw ContentError("the drawing could not be encoded");
  }
  return png;
}

std::string ConvertSvg(const Source& source) {
  const std::string png = Rasterise(source.bytes);
  return std::string(AsChars(Texture::Pack(AsBytes(png), ReadLayout(source.bytes))));
}

const bool kRegistered = RegisterConverter({"svg", "image", 1, ConvertSvg});

}  // namespace

std::string Rasterise(std::string_view svg) {
  GError* error = nullptr;
  const auto drawing =
      Owned(rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error), g_object_unref);
  ThrowIfSet(error);
  const RsvgRectangle size = Measure(drawing.get());
  const auto surface =
      Owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ToInt(size.width), ToInt(size.height)),
            cairo_surface_destroy);
  const auto canvas = Owned(cairo_create(surface.get()), cairo_destroy);
  rsvg_handle_render_document(drawing.get(), canvas.get(), &size, &error);
  ThrowIfSet(error);
  return ToPng(surface.get());
}

}  // namespace varnex::pack
