// Assets of kind `lut`: a colour grade, written as a few adjustments and kept as a lookup texture.
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr int kSteps = 16;

struct ColorGrade {
  static void Describe(Schema<ColorGrade>& schema) {
    schema.VARNEX_FIELD(invert);
    schema.VARNEX_FIELD(saturation);
    schema.VARNEX_FIELD(contrast);
    schema.VARNEX_FIELD(shadows);
    schema.VARNEX_FIELD(highlights);
  }

  Color Apply(Vec3 color) const {
    color = invert ? 1.0f - color : color;
    color = LerpUnclamped(Vec3(Dot(color, Vec3(0.299f, 0.587f, 0.114f))), color, saturation);
    color = LerpUnclamped(Vec3(0.5f), color, contrast);
    return Color::FromVec4(
        glm::mix(shadows.ToVec4(), highlights.ToVec4(), Vec4(glm::clamp(color, 0.0f, 1.0f), 1)));
  }

  bool invert = false;
  float saturation = 1;
  float contrast = 1;
  Color shadows = kBlack;
  Color highlights = kWhite;
};

// One square of red against green for each step of blue, side by side.
Ptr<Asset> DecodeColorTable(const AssetFile& file) {
  const auto grade = Read<ColorGrade>(file.ParseData());
  Bitmap table(kSteps * kSteps, kSteps);
  for (int y = 0; y < table.height; ++y) {
    for (int x = 0; x < table.width; ++x) {
      const Vec3 color = Vec3(glm::ivec3(x % kSteps, y, x / kSteps)) / Vec3(kSteps - 1);
      std::ranges::copy(grade.Apply(color).ToBytes(), table.At(x, y));
    }
  }
  return Texture::FromBitmap(std::move(table));
}

const bool kRegistered = AssetLibrary::RegisterKind("lut", DecodeColorTable);

}  // namespace
}  // namespace varnex
