// Meshes as content writes them: one shape, or a list of shapes welded into one mesh.
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// Adds placement and colour to a primitive. The shape is not among the described fields;
// ReadPrimitive handles it separately.
struct PlacedPrimitive : Primitive {
  static void Describe(Schema<PlacedPrimitive>& schema) {
    schema.VARNEX_FIELD(size);
    schema.VARNEX_FIELD(sides);
    schema.VARNEX_FIELD(taper);
    schema.VARNEX_FIELD(inner);
    schema.VARNEX_FIELD(round);
    schema.VARNEX_FIELD(arc);
    schema.VARNEX_FIELD(offset);
    schema.VARNEX_FIELD(turn);
    schema.VARNEX_FIELD(color);
  }

  Vec3 offset{0};
  Quat turn = kNoRotation;
  Color color = kWhite;
};

// "rounded_box" names RoundedBox.
PrimitiveShape ReadShape(const DataNode& node) {
  std::string name;
  bool startsWord = true;
  for (const char letter : node.AsText()) {
    if (letter != '_') {
      name +=
          startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    }
    startsWord = letter == '_';
  }
  // A name that parses as None is refused just like one that does not parse.
  const PrimitiveShape shape = ParseEnum<PrimitiveShape>(name).value_or(PrimitiveShape::None);
  if (shape == PrimitiveShape::None) {
    node.Fail("unknown shape " + node.AsText());
  }
  return shape;
}

PlacedPrimitive ReadPrimitive(DataNode node) {
  const PrimitiveShape shape = ReadShape(node.At("shape"));
  // Taken out before the rest is read, since the schema lists no such field. The shape is assigned
  // afterwards because Read returns a whole new value.
  node.Take("shape");
  PlacedPrimitive primitive = Read<PlacedPrimitive>(node);
  primitive.shape = shape;
  return primitive;
}

Ptr<Mesh> WeldAt(const std::vector<PlacedPrimitive>& primitives, float pixelsPerUnit) {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  for (const PlacedPrimitive& placed : primitives) {
    const Mesh& mesh = PrimitiveMesh(placed)->AtDetail(pixelsPerUnit);
    // Indices go in before this shape's vertices, while the vertex count is still the offset they
    // need: after a shape of 24 vertices, index 3 becomes 27.
    for (const uint32_t index : mesh.Indices()) {
      indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
    }
    for (const MeshVertex& vertex : mesh.Vertices()) {
      // Each shape turns about its own origin and then moves. Normals only turn, and the placed
      // colour replaces the primitive's own.
      vertices.push_back({placed.offset + placed.turn * vertex.position,
                          placed.turn * vertex.normal, vertex.uv, placed.color});
    }
  }
  return MakePtr<Mesh>(std::move(vertices), std::move(indices));
}

Ptr<Mesh> Weld(const DataNode& shapes) {
  std::vector<PlacedPrimitive> primitives;
  for (const DataNode& shape : shapes.OneOrMany()) {
    primitives.push_back(ReadPrimitive(shape));
  }
  // The recipe owns the parsed shapes, so coarser versions can be built later without the data
  // node.
  return Mesh::FromRecipe(std::bind_front(WeldAt, std::move(primitives)));
}

const bool kRegistered = AssetLibrary::RegisterKind(
    "mesh", [](const AssetFile& file) -> Ptr<Asset> { return Weld(file.ParseData()); });

}  // namespace

void ReadValue(Ptr<Mesh>& mesh, const DataNode& node, const ReadContext&) {
  // A plain shape uses the primitive's mesh directly. Any of these three keys needs Weld, which
  // applies them to the vertices.
  if (node.IsMap() && !node.Find("offset") && !node.Find("turn") && !node.Find("color")) {
    mesh = PrimitiveMesh(ReadPrimitive(node));
  } else if (node.IsMap() || node.IsList()) {
    mesh = Weld(node);
  } else {
    const Ptr<Asset> asset = detail::ReadAsset(node);
    mesh = asset.As<Mesh>();
    // A null asset gives a null mesh; only an asset of another type fails.
    if (asset && !mesh) {
      detail::FailWrongType(node, typeid(Mesh));
    }
  }
}

}  // namespace varnex
