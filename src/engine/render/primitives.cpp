/*
 * Builds meshes for simple shapes and shares them between equal descriptions. PrimitiveMesh looks
 * a description up and, when it is new, wraps Build as a recipe. Round shapes start as an outline
 * from ProfileOf, which MeshBuilder turns round the y axis; flat-sided ones are put together from
 * faces. Both are made in a box of size 1, then stretched to size and tapered last, because the
 * taper needs the real height. A rounded box with visible edges is built at full size instead, as
 * stretching would distort its rounding.
 */
#include "engine/render/primitives.h"

#include "engine/base/global.h"
#include "engine/render/mesh.h"

namespace varnex {
namespace {

// A point of an outline that is turned round the y axis, in a box of size 1. Outlines run upwards
// on the outside; a point given twice makes a sharp edge.
struct ProfilePoint {
  Vec2 position;  // Radius and height.
  Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

// Collects vertices and the triangles between them. Triangles run clockwise as seen from outside,
// and the cross product of their first two edges then points outwards; AddFace and Facet take
// their normals from this, so new shapes must keep to it.
class MeshBuilder {
 public:
  // Joins a grid of vertices that was added row by row, rows going up and columns to the right as
  // seen from outside.
  void JoinGrid(uint32_t first, int columns, int rows) {
    for (int row = 0; row + 1 < rows; ++row) {
      for (int column = 0; column + 1 < columns; ++column) {
        // With 3 columns, the first cell joins 0, 3, 4 and 0, 4, 1.
        const uint32_t corner = first + row * columns + column;
        AddTriangle(corner, corner + columns, corner + columns + 1);
        AddTriangle(corner, corner + columns + 1, corner + 1);
      }
    }
  }

  // Corners clockwise from the bottom left.
  void AddFace(std::initializer_list<Vec3> corners) {
    // One entry for each corner, so a face can have at most four.
    static constexpr Vec2 kUvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Vec3* corner = corners.begin();
    const Vec3 normal = Normalize(Cross(corner[1] - corner[0], corner[2] - corner[0]));
    const uint32_t first = NextIndex();
    for (uint32_t i = 0; i < corners.size(); ++i) {
      vertices.push_back({corner[i], normal, kUvs[i]});
      // A fan from the first corner: three corners give one triangle, four give two.
      if (i >= 2) {
        AddTriangle(first, first + i - 1, first + i);
      }
    }
  }

  void Turn(const Profile& profile, int sides, float arc) {
    const uint32_t first = NextIndex();
    for (const auto& [position, normal] : profile) {
      // One column more than there are sides: on a full turn the first and last share their place
      // but have u 0 and 1, so the texture does not run backwards across the last side.
      for (int side = 0; side <= sides; ++side) {
        const float u = static_cast<float>(side) / static_cast<float>(sides);
        // The angle falls as u grows, which makes columns run to the right as JoinGrid expects.
        // Four sides over 360 degrees stand at 180, 90, 0, -90 and -180, so a smaller arc stays
        // centred on +z.
        const float angle = (0.5f - u) * arc * kDegToRad;
        const Vec3 out(std::sin(angle), 0, std::cos(angle));
        const Vec3 point = out * position.x + kUp * position.y;
        // Flat rows, whose normal is exactly vertical, take the texture from above; all others
        // wrap it round the side.
        const Vec2 uv = normal.x == 0 ? Vec2(point.x, point.z) + 0.5f : Vec2(u, position.y + 0.5f);
        vertices.push_back({point, out * normal.x + kUp * normal.y, uv});
      }
    }
    JoinGrid(first, sides + 1, static_cast<int>(profile.size()));
  }

  void Stretch(Vec3 size) {
    // Normals scale by the inverse of the size. These products are that inverse times the volume,
    // so a side of 0 needs no division: size (2, 1, 1) gives (1, 2, 2).
    const Vec3 normalScale(size.y * size.z, size.x * size.z, size.x * size.y);
    for (MeshVertex& vertex : vertices) {
      vertex.position *= size;
      const Vec3 normal = vertex.normal * normalScale;
      // With height 0 the normal of an upright wall becomes zero, which cannot be normalized, so
      // it keeps its old direction.
      vertex.normal = normal == Vec3(0) ? vertex.normal : glm::normalize(normal);
    }
  }

  void Taper(float top, float height) {
    for (MeshVertex& vertex : vertices) {
      // Goes from 1 at the bottom to `top` at the top: for top 0.5 and height 2, the width at y 0
      // is 0.75.
      const float width = Lerp(1.0f, top, vertex.position.y / height + 0.5f);
      // A wall that leans inwards faces upwards a little, more so the farther it is from the axis.
      // This needs the position before it is narrowed, so it precedes the next line.
      const float lean = Dot(vertex.normal * Vec3(1, 0, 1), vertex.position) * (1 - top) / height;
      vertex.position *= Vec3(width, 1, width);
      vertex.normal = Normalize(vertex.normal + kUp * lean);
    }
  }

  // Gives every triangle its own normal.
  void Facet() {
    // Vertices are copied for each triangle, as a shared one could hold only one normal. Indices
    // then simply count up. Triangles without area would have no normal, but AddTriangle has
    // already dropped them.
    std::vector<MeshVertex> faceted;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vec3 origin = vertices[indices[i]].position;
      const Vec3 normal = glm::normalize(Cross(vertices[indices[i + 1]].position - origin,
                                               vertices[indices[i + 2]].position - origin));
      for (size_t corner = i; corner < i + 3; ++corner) {
        faceted.push_back(vertices[indices[corner]]);
        faceted.back().normal = normal;
        indices[corner] = static_cast<uint32_t>(corner);
      }
    }
    vertices = std::move(faceted);
  }

  uint32_t NextIndex() const { return static_cast<uint32_t>(vertices.size()); }

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

 private:
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    constexpr float kNoArea = 1e-14f;
    const Vec3 origin = vertices[a].position;
    // Rows that shrink to a point on the axis, and outline points given twice, produce triangles
    // without area. They are left out while their vertices stay, so the grid's numbering holds.
    if (SqrLength(Cross(vertices[b].position - origin, vertices[c].position - origin)) > kNoArea) {
      indices.insert(indices.end(), {a, b, c});
    }
  }
};

void AddArc(Profile& profile, Vec2 center, Vec2 radii, float from, float to, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const float angle =
        Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)) * kDegToRad;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // An ellipse's normal divides the direction by the radii; swapping them gives the same
    // direction without dividing. For radii (0.5, 1) at 45 degrees it is (0.89, 0.45).
    profile.push_back({center + direction * radii, Normalize(direction * Vec2(radii.y, radii.x))});
  }
}

void AddLine(Profile& profile, Vec2 from, Vec2 to) {
  // The direction turned clockwise: a line going up faces outwards, one going out from the axis
  // faces down. Reversing a line turns its surface over.
  const Vec2 normal = Normalize(Vec2(to.y - from.y, from.x - to.x));
  profile.push_back({from, normal});
  profile.push_back({to, normal});
}

Profile Polyline(std::initializer_list<Vec2> points) {
  Profile profile;
  // Inner points appear twice, once with the normal of each line, so 3 points give 4 entries. The
  // list must not be empty.
  for (const Vec2* point = points.begin(); point + 1 != points.end(); ++point) {
    AddLine(profile, point[0], point[1]);
  }
  return profile;
}

Profile ProfileOf(const Primitive& primitive, int sides) {
  const int quarter = std::max(2, sides / 4);
  const float hole = 0.5f * primitive.inner;
  Profile profile;
  switch (primitive.shape) {
    case PrimitiveShape::Sphere:
      AddArc(profile, {0, 0}, Vec2(0.5f), -90, 90, 2 * quarter);
      return profile;
    case PrimitiveShape::Dome:
      AddLine(profile, {0, -0.5f}, {0.5f, -0.5f});
      // Centred on the floor with a vertical radius of 1, so that the half circle fills the whole
      // height of the box.
      AddArc(profile, {0, -0.5f}, {0.5f, 1}, 0, 90, quarter);
      return profile;
    case PrimitiveShape::Capsule: {
      // Makes the caps round after the stretch. For size (1, 2, 1) it is 0.25, which stretches to
      // 0.5, the same as the radius. A capsule wider than high stops at 0.5, where the two caps
      // meet. The rows between the arcs form the straight wall.
      const float cap = 0.5f * Clamp01(std::min(primitive.size.x, primitive.size.z) /
                                       std::max(primitive.size.y, 0.001f));
      AddArc(profile, {0, cap - 0.5f}, {0.5f, cap}, -90, 0, quarter);
      AddArc(profile, {0, 0.5f - cap}, {0.5f, cap}, 0, 90, quarter);
      return profile;
    }
    case PrimitiveShape::Torus:
      // The centre lies midway between hole and rim: inner 0.75 gives a hole of 0.375, a centre of
      // 0.4375 and a radius of 0.0625.
      AddArc(profile, {(0.5f + hole) / 2, 0}, {(0.5f - hole) / 2, 0.5f}, -180, 180,
             std::clamp(sides / 2, 4, 10));
      return profile;
    case PrimitiveShape::Tube: return Polyline({{0.5f, -0.5f}, {0.5f, 0.5f}});
    case PrimitiveShape::Cone:
    case PrimitiveShape::Pyramid: return Polyline({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
    case PrimitiveShape::Gem: return Polyline({{0, -0.5f}, {0.5f, 0}, {0, 0.5f}});
    // Runs from the rim inwards, so that the normal points up.
    case PrimitiveShape::Ring: return Polyline({{0.5f, 0}, {hole, 0}});
    case PrimitiveShape::Disc: return Polyline({{0.5f, 0}, {0, 0}});
    // A closed outline with floor, wall and lid, which the cylinder and the prism use.
    default: return Polyline({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}});
  }
}

bool IsFaceted(PrimitiveShape shape) {
  return shape == PrimitiveShape::Prism || shape == PrimitiveShape::Pyramid ||
         shape == PrimitiveShape::Gem;
}

int SidesOf(const Primitive& primitive, float pixelsPerUnit) {
  if (primitive.sides > 0) {
    return std::clamp(primitive.sides, 3, 128);
  }
  switch (primitive.shape) {
    case PrimitiveShape::Prism: return 6;
    case PrimitiveShape::Pyramid:
    case PrimitiveShape::Gem: return 4;
    case PrimitiveShape::Ring:
    case PrimitiveShape::Disc:
    case PrimitiveShape::Tube: return 48;
    default: break;
  }
  const float width = std::max(primitive.size.x, primitive.size.z);
  const float finest = width < 0.12f ? 8 : width < 0.35f ? 14 : width < 2.5f ? 24 : 40;
  // With so many sides, the edge strays from a circle by less than a pixel.
  const float enough = 2.6f * std::sqrt(std::max(width / 2, 0.001f) * pixelsPerUnit);
  // Halving, rounding and doubling gives an even number. Width 1 at 100 pixels per unit needs 18.4
  // and gets 18; small shapes are held down by their limit, whatever the resolution.
  return 2 * RoundToInt(std::clamp(enough, 6.0f, finest) / 2);
}

// The right, up and outward direction of each side of a box, as seen from outside.
struct BoxSide {
  Vec3 right;
  Vec3 up;
  // The order matters: up +y with right +x gives -z, and swapping them would turn every side
  // inwards.
  Vec3 Out() const { return Cross(up, right); }
};
constexpr BoxSide kBoxSides[] = {
    {{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}},  {{1, 0, 0}, {0, 0, -1}},
};

void AddSquare(MeshBuilder& builder, Vec3 center, const BoxSide& side) {
  const Vec3 right = side.right / 2.0f;
  const Vec3 up = side.up / 2.0f;
  builder.AddFace(
      {center - right - up, center - right + up, center + right + up, center + right - up});
}

void AddRoundedBox(MeshBuilder& builder, Vec3 size, float radius) {
  // Half the size of the inner box, whose corners are the centres of the rounding. The radius must
  // not exceed half the shortest side, or this turns negative.
  const Vec3 core = size / 2.0f - radius;
  // Across a side: which end of the core, and how far the normal leans that way.
  static constexpr Vec2 kSteps[] = {{-1, -1}, {-1, 0}, {1, 0}, {1, 1}};
  for (const BoxSide& side : kBoxSides) {
    const uint32_t first = builder.NextIndex();
    for (const Vec2& row : kSteps) {
      for (const Vec2& column : kSteps) {
        // Inner grid points keep the side's own normal; outer ones lean halfway to the next side.
        // Both sides thus reach the same point and normal on their common edge, and three sides do
        // so at a corner, which closes the surface.
        const Vec3 normal = Normalize(side.Out() + side.right * column.y + side.up * row.y);
        const Vec3 point =
            core * (side.Out() + side.right * column.x + side.up * row.x) + normal * radius;
        const Vec3 unit = point / glm::max(size, 0.001f);
        builder.vertices.push_back(
            {point, normal, Vec2(Dot(unit, side.right), Dot(unit, side.up)) + 0.5f});
      }
    }
    builder.JoinGrid(first, std::size(kSteps), std::size(kSteps));
  }
}

// A ramp that rises towards +z.
void AddWedge(MeshBuilder& builder) {
  constexpr float kHalf = 0.5f;
  const Vec3 foot(kHalf, -kHalf, -kHalf);
  const Vec3 heel(kHalf, -kHalf, kHalf);
  const Vec3 top(kHalf);
  // Turns a corner on the right into its partner on the left.
  const Vec3 mirror(-1, 1, 1);
  builder.AddFace({foot * mirror, top * mirror, top, foot});
  builder.AddFace({heel, top, top * mirror, heel * mirror});
  builder.AddFace({heel * mirror, foot * mirror, foot, heel});
  builder.AddFace({foot, top, heel});
  // Mirroring reverses the winding, so this end lists its corners the other way round.
  builder.AddFace({heel * mirror, top * mirror, foot * mirror});
}

void AddUnitShape(MeshBuilder& builder, const Primitive& primitive, float pixelsPerUnit) {
  switch (primitive.shape) {
    // A rounded box comes here only when its rounding is too small to show.
    case PrimitiveShape::RoundedBox:
    case PrimitiveShape::Box:
      for (const BoxSide& side : kBoxSides) {
        AddSquare(builder, side.Out() / 2.0f, side);
      }
      return;
    case PrimitiveShape::Plane: return AddSquare(builder, Vec3(0), {kRight, kForward});
    case PrimitiveShape::Quad: return AddSquare(builder, Vec3(0), {kRight, kUp});
    case PrimitiveShape::Wedge: return AddWedge(builder);
    default: break;
  }
  const int sides = SidesOf(primitive, pixelsPerUnit);
  builder.Turn(ProfileOf(primitive, sides), sides, primitive.arc);
  if (IsFaceted(primitive.shape)) {
    builder.Facet();
  }
}

Ptr<Mesh> Build(const Primitive& primitive, float pixelsPerUnit) {
  constexpr float kLeastRoundingPixels = 3;
  const Vec3 size = primitive.size;
  // Half the shortest side is the most that fits: round 0.25 on (2, 1, 4) gives a radius of 0.25.
  const float rounding = std::min(primitive.round, 0.5f) * std::min({size.x, size.y, size.z});
  MeshBuilder builder;
  if (primitive.shape == PrimitiveShape::RoundedBox &&
      rounding * pixelsPerUnit > kLeastRoundingPixels) {
    AddRoundedBox(builder, size, rounding);
  } else {
    AddUnitShape(builder, primitive, pixelsPerUnit);
    builder.Stretch(primitive.size);
  }
  // Taper divides by the height, so flat shapes are left as they are.
  if (primitive.taper != 1 && primitive.size.y > 0) {
    builder.Taper(primitive.taper, primitive.size.y);
  }
  return MakePtr<Mesh>(std::move(builder.vertices), std::move(builder.indices));
}

struct PrimitiveCache {
  using Key = std::tuple<PrimitiveShape, int, std::array<float, 7>>;
  std::map<Key, Ptr<Mesh>> meshes;
};

}  // namespace

Ptr<Mesh> PrimitiveMesh(const Primitive& primitive) {
  // The binding has to name every field, so a new one stops the build here until it is added; it
  // belongs in the key too, or different shapes would share a mesh.
  const auto& [shape, size, sides, taper, inner, round, arc] = primitive;
  if (shape == PrimitiveShape::None) {
    return {};
  }
  // A missing key creates an empty entry, and the reference lets the code below fill it in place.
  Ptr<Mesh>& mesh = Global<PrimitiveCache>()
                        .meshes[{shape, sides, {size.x, size.y, size.z, taper, inner, round, arc}}];
  if (!mesh) {
    // Binds a copy of the description, so the recipe does not depend on the caller's. Its pixels
    // per unit stay open until it is called.
    mesh = Mesh::FromRecipe(std::bind_front(Build, primitive));
  }
  return mesh;
}

}  // namespace varnex
