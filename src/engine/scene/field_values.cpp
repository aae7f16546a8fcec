/*
 * Converts data nodes into the basic field kinds: numbers, text, vectors, rotations, colours,
 * layers, enums and assets. The vector and colour readers build on each other, so a form that one
 * accepts also works inside the next. Bad input ends in the node's Fail, which does not return, so
 * the code after such a check can rely on a good value.
 */
#include "engine/scene/field_values.h"

#include "engine/base/diagnostics.h"

namespace varnex {
namespace {

// Null is a constant initialiser, so it is in place before any source file's dynamic
// initialisation runs. A resolver set from a constant elsewhere is therefore not overwritten
// later.
std::optional<Color> (*colorNameResolver)(std::string_view) = nullptr;

template <class Vector>
Vector ReadVector(const DataNode& node) {
  if (node.IsScalar()) return Vector(node.AsFloat());
  if (std::ssize(node.Items()) != Vector::length()) {
    node.Fail(fmt::format("expected {} numbers", Vector::length()));
  }
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = node.At(i).AsFloat();
  return vector;
}

Color ReadColorText(const DataNode& node) {
  // The resolver is asked first, so a name it knows wins over what ParseColor would make of the
  // same text.
  std::optional<Color> color = colorNameResolver ? colorNameResolver(node.AsText()) : std::nullopt;
  if (!color) color = ParseColor(node.AsText());
  if (!color) node.Fail(fmt::format("\"{}\" is not a colour", node.AsText()));
  return *color;
}

}  // namespace

void ReadValue(bool& value, const DataNode& node, const ReadContext&) { value = node.AsBool(); }
void ReadValue(float& value, const DataNode& node, const ReadContext&) { value = node.AsFloat(); }
void ReadValue(double& value, const DataNode& node, const ReadContext&) { value = node.AsDouble(); }
void ReadValue(DataNode& value, const DataNode& node, const ReadContext&) { value = node; }

void ReadValue(std::string& value, const DataNode& node, const ReadContext&) {
  value = node.AsText();
}

void ReadValue(Vec2& value, const DataNode& node, const ReadContext&) {
  value = ReadVector<Vec2>(node);
}

void ReadValue(Vec3& value, const DataNode& node, const ReadContext&) {
  value = ReadVector<Vec3>(node);
}

void ReadValue(Vec4& value, const DataNode& node, const ReadContext&) {
  value = ReadVector<Vec4>(node);
}

void ReadValue(Quat& value, const DataNode& node, const ReadContext&) {
  value = FromEuler(ReadVector<Vec3>(node));
}

void ReadValue(Color& value, const DataNode& node, const ReadContext&) {
  if (node.IsScalar()) {
    value = ReadColorText(node);
  } else if (node.Size() == 2) {
    // The first part may have any colour form, even one with its own alpha, which the second part
    // replaces: [[1, 0, 0, 0.8], 0.5] ends with alpha 0.5.
    value = Read<Color>(node.At(0));
    value.a = node.At(1).AsFloat();
  } else {
    // Three numbers get alpha 1. Every other count that reaches this line is read as four, so a
    // list of five fails with "expected 4 numbers".
    const Vec4 parts = node.Size() == 3 ? Vec4(ReadVector<Vec3>(node), 1) : ReadVector<Vec4>(node);
    value = {parts.x, parts.y, parts.z, parts.w};
  }
}

void ReadValue(LayerMask& value, const DataNode& node, const ReadContext&) {
  // Clears what the field held before, so the listed layers replace its default instead of adding
  // to it.
  value = {};
  for (const DataNode& name : node.OneOrMany()) {
    value = value | (name.AsText() == "all" ? LayerMask::All() : LayerMask::Of({name.AsText()}));
  }
}

bool SetColorNameResolver(std::optional<Color> (*resolver)(std::string_view)) {
  colorNameResolver = resolver;
  return true;
}

int detail::ReadEnum(const DataNode& node, std::span<const EnumEntry> entries) {
  const std::string& text = node.AsText();
  if (const std::optional<int> value = ValueOfName(entries, text)) return *value;
  // Names were tried first. A number is taken as it is, without a check that some entry has that
  // value.
  if (text.find_first_not_of("-0123456789") == std::string::npos) return node.AsInt();
  std::string names;
  for (const EnumEntry& entry : entries) names += fmt::format(" {}", entry.name);
  node.Fail(fmt::format("\"{}\" is not one of:{}", text, names));
}

Ptr<Asset> detail::ReadAsset(const DataNode& node) {
  // Empty text means no asset and is accepted; only a path that finds nothing is an error.
  if (node.AsText().empty()) return nullptr;
  Ptr<Asset> asset = AssetLibrary::FindAny(node.AsText());
  if (!asset) node.Fail(fmt::format("there is no asset \"{}\"", node.AsText()));
  return asset;
}

void detail::FailWrongType(const DataNode& node, const std::type_info& expected) {
  node.Fail(fmt::format("\"{}\" is not a {}", node.AsText(), ReadableName(expected)));
}

}  // namespace varnex
