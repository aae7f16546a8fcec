/*
 * Turns draw items into vertices and indices in one shared list, and into the draw calls that
 * cover them. Neighbouring items of one material form a run: its look is worked out once, the
 * geometry of its items is appended, and then calls are recorded over the index range that this
 * filled. Vertices are placed in the world here, so items with different transforms can share a
 * call. Outlines and the shapes of hidden models draw the same range again with another state,
 * instead of adding geometry. Canvases are handed to their own batcher, which appends to the same
 * list.
 */
#include "engine/render/gl/scene_batcher.h"

#include "engine/render/gl/canvas_batcher.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/lighting.h"
#include "engine/render/texture.h"

namespace varnex {
namespace {

constexpr float kDepthTestAlways = 8;

// Toon writes depth even when it blends, so its nearer parts can hide those drawn later behind
// them. A blended Stage material culls its backs and writes no depth, while a cutout one shows
// both sides and writes it.
DrawState BaseState(const Material& material) {
  const BlendMode blend = material.Blend();
  const bool isSolid = blend == BlendMode::Opaque || blend == BlendMode::Cutout;
  const ShaderProgram program = material.GetShader().program;
  const bool isOneSided = blend == BlendMode::Opaque || program == ShaderProgram::Toon ||
                          (program == ShaderProgram::Stage && !isSolid);
  return {.program = program,
          .blend = blend,
          .culling = isOneSided && !material.IsKeywordEnabled("_TWO_SIDED") ? Culling::Back
                                                                            : Culling::None,
          .testsDepth = !material.IsKeywordEnabled("_ON_TOP"),
          .writesDepth = isSolid || program == ShaderProgram::Toon};
}

std::optional<DrawState> OutlineOf(const Material& material) {
  const Vec4 color = material.GetVector("_OutlineColor");
  // The three factors multiply, so 0.8, 0.5 and 1 give an alpha of 0.4 and a blended outline; any
  // factor of 0 removes the outline.
  const float alpha =
      Clamp01(color.a * material.GetFloat("_OutlineAlphaScale") * material.GetColor().a);
  const float width = material.GetFloat("_Outline");
  if (alpha <= 0 || width <= 0) {
    return std::nullopt;
  }
  const float noise =
      material.IsKeywordEnabled("_AURA_NOISE_OFF") ? 0 : material.GetFloat("_AuraNoiseMag");
  // Culling the front leaves the far side of the widened hull, which the model covers except for a
  // rim round its edge.
  return DrawState{
      .program = ShaderProgram::Outline,
      .blend = alpha < 1 ? BlendMode::Alpha : BlendMode::Opaque,
      .culling = Culling::Front,
      .testsDepth = material.GetFloat("_ZTest_Outline") != kDepthTestAlways,
      .writesDepth = true,
      .parameters = {
          Vec4(Vec3(color) * material.GetFloat("_OutlineColorScale"), alpha),
          Vec4(width, material.IsKeywordEnabled(Shader::kConstantOutlineKeyword), noise, 0)}};
}

// A model hidden by what stands before it shows through as a flat shape of this colour, solid, so
// that its parts that lie over each other show as one. With `_BehindWhole` it shows as itself over
// all that was drawn before it, the figures too: the shape clears the depth under the model, which
// then draws there.
std::optional<DrawState> BehindOf(const Material& material) {
  const Vec4 color = material.GetVector("_BehindColor");
  if (color.a <= 0) {
    return std::nullopt;
  }
  // The one setting drives both the depth writing and the shader's parameter, so the two can't
  // disagree. The alpha of the colour only switches the shape on; the shape itself is drawn with
  // 1.
  const float whole = material.GetFloat("_BehindWhole") > 0 ? 1 : 0;
  return DrawState{.program = ShaderProgram::Flat,
                   .blend = BlendMode::Opaque,
                   .culling = Culling::Back,
                   .testsDepth = true,
                   .writesDepth = whole > 0,
                   .showsBehind = true,
                   .parameters = {Vec4(Vec3(color), 1), Vec4(whole, 0, 0, 0)}};
}

// Lays a texture over the world from the side that a surface faces most.
Vec2 WorldUv(Vec3 position, Vec3 normal) {
  // Takes a normal of length 1. With (0, 0.6, 0.8) the texture lies flat on x and z, though the
  // surface leans more to z, because y wins from 0.5 on. With (0.9, 0.1, 0.4) it lies on z and y.
  const Vec3 weight = glm::abs(normal);
  if (weight.y >= 0.5f) {
    return {position.x, position.z};
  }
  return {weight.x > weight.z ? position.z : position.x, position.y};
}

// As seen from the front, where +x is on the left.
Vec2 DecalUv(const Rect& decal, const Bounds& bounds, Vec3 position) {
  // The lower limit keeps a flat mesh, whose size is 0 along one axis, from dividing by zero. A
  // point half the size to +x of the centre has a `unit.x` of 0.5 and lands on the decal's left
  // edge.
  const Vec3 unit = (position - bounds.center) / glm::max(bounds.size, 0.0001f);
  return decal.Center() + Vec2(-unit.x, unit.y) * decal.Size();
}

// Unlike the inverse, this also exists for a transform that flattens.
glm::mat3 NormalMatrix(const glm::mat3& m) {
  // These cross products are the inverse transpose times the determinant. Lengths therefore
  // change, which is why results go through `Direction`, and a mirroring transform turns them
  // round, which `AddVertices` undoes with `facing`.
  return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

// A zero vector stays zero, where plain normalising would divide by zero and spread NaN.
Vec3 Direction(Vec3 v) { return v * glm::inversesqrt(std::max(glm::dot(v, v), 1e-30f)); }

}  // namespace

// An empty result tells `AddRun` to leave out the whole run.
std::optional<SceneBatcher::Look> SceneBatcher::LookOf(const Material& material) const {
  Look look{.state = BaseState(material),
            .tint = material.GetVector(kMainColor),
            .uvScale = material.TextureScale(),
            .uvOffset = material.TextureOffset()};
  DrawState& state = look.state;
  const Atmosphere& air = Atmosphere::Current();
  if (const Ptr<Texture> texture = material.GetTexture()) {
    state.texture = m_textures.Own(*texture).ColorTexture();
  }
  if (m_replacement) {
    // An opaque replacement draws only materials that write depth, and a blended one only those
    // that don't. A blended Toon material thus counts as opaque here.
    if (state.writesDepth != (m_replacement->blend == BlendMode::Opaque)) {
      return std::nullopt;
    }
    state.program = m_replacement->program;
    state.blend = m_replacement->blend;
    // Returning here leaves `outline` and `behind` unset, so a replaced model is drawn once, still
    // with its own texture and tint.
    state.parameters[0] = Material::Globals().GetVector("_COLORMASK_Color");
    return look;
  }
  switch (state.program) {
    case ShaderProgram::Toon:
      // The tint moves into the shader's parameters and white takes its place, or the vertex
      // colours would apply it a second time.
      state.parameters = {std::exchange(look.tint, Vec4(1)), material.GetVector("_HColor"),
                          material.GetVector("_SColor"),
                          material.GetVector("_AddColor") + material.GetVector("_EmissionColor")};
      // A tint with an alpha of 0.5 makes an opaque Toon material blend, but `writesDepth` keeps
      // the value set before.
      state.blend = state.parameters[0].a < 1 ? BlendMode::Alpha : state.blend;
      look.outline = OutlineOf(material);
      look.behind = BehindOf(material);
      break;
    case ShaderProgram::Stage:
      state.reflects = material.GetShader().reflects && air.reflectionIntensity > 0;
      // Only a custom reflection sets the environment here; with another source the state still
      // reflects but keeps its default environment.
      if (state.reflects && air.reflectionSource == ReflectionSource::Custom &&
          air.customReflection) {
        state.environment = m_textures.Own(*air.customReflection).ColorTexture();
      }
      state.parameters[0] =
          Vec4(Vec3(material.GetVector("_EmissionColor")), material.GetFloat("_Cutoff"));
      state.parameters[1].x = material.GetFloat("_MipBias");
      look.tileSize = material.GetFloat("_TileSize");
      break;
    case ShaderProgram::Unlit:
      // The scale brightens the colour alone; the 1 keeps alpha as it was.
      look.tint *= Vec4(Vec3(material.GetFloat("_ColorScale")), 1);
      state.parameters[0] =
          Vec4(Vec3(material.GetVector("_AddColor")) * material.GetFloat("_AddColorScale"),
               material.GetFloat("_Cutoff"));
      state.parameters[1].x = material.GetFloat("_Rim");
      state.hasRim = state.parameters[1].x != 0;
      break;
    case ShaderProgram::Distortion: state.parameters[0].x = material.GetFloat("_Strength"); break;
    default: break;
  }
  // Something fully transparent can still hide what lies behind it by its depth, so it is dropped
  // only if it writes none.
  if (look.tint.a <= 0 && !state.writesDepth) {
    return std::nullopt;
  }
  return look;
}

void SceneBatcher::Add(std::span<const DrawItem* const> items,
                       std::span<const DrawItem* const> receivers) {
  while (!items.empty()) {
    const DrawItem& first = *items.front();
    size_t count = 1;
    if (first.canvas) {
      // A canvas is a run of its own, and a replacement shader leaves canvases out.
      if (!m_replacement) {
        CanvasBatcher(m_textures, m_list).AddCanvas(*first.canvas);
      }
    } else {
      // Only neighbours are joined, which keeps the drawing order: materials A, A, B, A make three
      // runs, not two. `receivers` and `isScenery` must match as well because `AddRun` reads them
      // from the first item for the whole run.
      while (count < items.size() && items[count]->material == first.material &&
             items[count]->receivers == first.receivers &&
             items[count]->isScenery == first.isScenery) {
        ++count;
      }
      AddRun(items.first(count), receivers);
    }
    items = items.subspan(count);
  }
}

void SceneBatcher::AddRun(std::span<const DrawItem* const> items,
                          std::span<const DrawItem* const> receivers) {
  std::optional<Look> look = LookOf(*items.front()->material);
  if (!look) {
    return;
  }
  look->state.isProjected = items.front()->receivers != 0;
  // Has to be read before any geometry is appended, as each call of this run starts here.
  const size_t firstIndex = m_list.indices.size();
  for (const DrawItem* item : items) {
    if (item->mesh) {
      AddMesh(*item, *look);
    } else if (look->state.isProjected) {
      for (const DrawItem* receiver : receivers) {
        AddProjection(*item, *receiver, *look);
      }
    } else {
      AddQuads(*item, *look);
    }
  }
  const size_t endIndex = m_list.indices.size();
  if (look->behind && m_showsBehind) {
    // The model's shape goes first where the scenery stands before it, then the model itself over
    // it where nothing does, so that its own parts never show through each other.
    m_list.AddLastCall(*look->behind, firstIndex, endIndex);
    m_list.AddLastCall(look->state, firstIndex, endIndex);
    if (look->outline) m_list.AddLastCall(*look->outline, firstIndex, endIndex);
    return;
  }
  // The figures, heroes and what else is drawn as they are, come after the shapes, which thus show
  // through the scenery alone: a hero or an effect that passes before the camera hides the model
  // as it would hide anything. A stage's giant is toon-shaded too, but scenery.
  const DrawItem& first = *items.front();
  if (look->state.program == ShaderProgram::Toon && DrawQueue::IsOpaque(first) &&
      !first.isScenery) {
    m_list.AddFigureCall(look->state, firstIndex, endIndex);
    if (look->outline) m_list.AddFigureCall(*look->outline, firstIndex, endIndex);
    return;
  }
  // Blended Toon runs and scenery end up here, in the order they were added. So does a model with
  // a shape to show while `m_showsBehind` is off, unless it counts as a figure.
  m_list.AddCall(look->state, firstIndex, endIndex);
  if (look->outline) {
    m_list.AddCall(*look->outline, firstIndex, endIndex);
  }
}

void SceneBatcher::AddMesh(const DrawItem& item, const Look& look) {
  const Mesh& mesh = *item.mesh;
  // A negative determinant means that the transform mirrors, for example by a scale of -1 on one
  // axis. That turns the winding of the triangles and the cofactor normals round, and both have to
  // be turned back.
  const bool isMirrored = glm::determinant(glm::mat3(item.transform)) < 0;
  // Has to be read before the vertices are added: with 100 in the list, the mesh's index 2 becomes
  // 102.
  const auto first = static_cast<uint32_t>(m_list.vertices.size());
  if (item.skin) {
    AddVertices<true>(item, look, isMirrored);
  } else {
    AddVertices<false>(item, look, isMirrored);
  }
  const size_t firstIndex = m_list.indices.size();
  for (const uint32_t index : mesh.Indices()) {
    m_list.indices.push_back(first + index);
  }
  if (isMirrored) {
    // Reversing the whole range turns 0 1 2 3 4 5 into 5 4 3 2 1 0, which flips the winding of
    // each triangle. Without it, culling would remove the wrong side.
    std::reverse(m_list.indices.begin() + static_cast<ptrdiff_t>(firstIndex), m_list.indices.end());
  }
}

// A skinned mesh's vertices above its origin follow the bone above; both bones mirror alike.
template <bool kSkinned>
void SceneBatcher::AddVertices(const DrawItem& item, const Look& look, bool isMirrored) {
  const Mesh& mesh = *item.mesh;
  const float facing = isMirrored ? -1.0f : 1.0f;
  const glm::mat3 turn = NormalMatrix(item.transform) * facing;
  const Mat4& upper = kSkinned ? item.skin->upper : item.transform;
  const glm::mat3 upperTurn = kSkinned ? NormalMatrix(upper) * facing : turn;
  const Vec4 tint = item.color.ToVec4() * look.tint;
  // Hull directions are fetched only for an outline; otherwise the vertex's `hull` is free to
  // carry something else.
  const std::span<const Vec3> hull = look.outline ? mesh.HullDirections() : std::span<const Vec3>();
  for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
    const MeshVertex& source = mesh.Vertices()[i];
    float share = 0;
    if constexpr (kSkinned) {
      share = item.skin->WeightAt(source.position.y);
    }
    // A share of 0.25 puts a point three quarters of the way to the item's own transform and one
    // quarter to the upper bone's. The ends skip the mixing, so most of the work falls on the bend
    // between them.
    const auto place = [&](Vec3 point) {
      if (!kSkinned || share <= 0) return item.transform * Vec4(point, 1);
      if (share >= 1) return upper * Vec4(point, 1);
      return item.transform * Vec4(point, 1) * (1 - share) + upper * Vec4(point, 1) * share;
    };
    // Mixes the directions as `place` mixes points, then brings them back to length 1, which a mix
    // of two directions seldom has.
    const auto bend = [&](Vec3 direction) {
      if (!kSkinned || share <= 0) return Direction(turn * direction);
      if (share >= 1) return Direction(upperTurn * direction);
      return Direction((turn * direction) * (1 - share) + (upperTurn * direction) * share);
    };
    GpuVertex vertex{.position = place(source.position),
                     .normal = Vec4(bend(source.normal), 0),
                     .uv = source.uv,
                     .color = source.color.ToVec4() * tint};
    // A decal takes precedence over tiling. `normal.w` then carries the normal's z from the mesh's
    // own space, which can't be told from the turned normal.
    if (item.decal) {
      vertex.uv = DecalUv(*item.decal, mesh.LocalBounds(), source.position);
      vertex.normal.w = source.normal.z;
    } else if (look.tileSize > 0) {
      // With a tile size of 4, a floor point at x = 10 gets 2.5 across, so tiles run on from one
      // item to the next.
      vertex.uv = WorldUv(vertex.position, vertex.normal) / look.tileSize;
    }
    // `normal.w` has a second use here and this one wins, as it is written last. The flag is per
    // vertex because items of one run may differ in it.
    if (look.state.reflects) {
      vertex.normal.w = item.reflects ? 1 : 0;
    }
    // Comes after the choice above, so the material's scale and offset also apply to decals and
    // world tiling.
    vertex.uv = vertex.uv * look.uvScale + look.uvOffset;
    // Without an outline this holds the offset from the middle of the texture, from -0.5 to 0.5
    // for coordinates from 0 to 1, taken before scale and offset.
    vertex.hull = hull.empty() ? Vec3(source.uv - 0.5f, 0) : bend(hull[i]);
    m_list.vertices.push_back(vertex);
  }
}

void SceneBatcher::AddQuads(const DrawItem& item, const Look& look) {
  const auto first = static_cast<uint32_t>(m_list.vertices.size());
  // Positions are used as the queue gives them, with neither the item's transform nor its colour
  // applied here.
  for (const MeshVertex& source : m_queue.QuadsOf(item)) {
    m_list.vertices.push_back({source.position, Vec4(source.normal, 0),
                               source.uv * look.uvScale + look.uvOffset,
                               source.color.ToVec4() * look.tint, Vec3(source.uv - 0.5f, 0)});
  }
  // Four vertices in a row make a quad, split into 0 1 2 and 0 2 3. The limit leaves out a last
  // group with fewer than four.
  for (uint32_t corner = first; corner + 4 <= m_list.vertices.size(); corner += 4) {
    m_list.indices.insert(m_list.indices.end(),
                          {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
  }
}

// Draws the receiver's triangles that face the projector once more. The place in the projector's
// box travels in `hull`, and the shader drops what lies outside.
void SceneBatcher::AddProjection(const DrawItem& projection, const DrawItem& receiver,
                                 const Look& look) {
  constexpr float kLeastFacing = 0.3f;
  // `receivers` has one bit per layer, so a value of 8 accepts layer 3 alone. The bounds are
  // compared last, before the costlier walk over the triangles.
  if (!receiver.mesh || (projection.receivers >> receiver.layer & 1u) == 0 ||
      receiver.material->GetShader().program == ShaderProgram::Toon ||
      !projection.bounds.Intersects(receiver.bounds)) {
    return;
  }
  // The third row of the transform is the world direction along which depth in the box grows
  // fastest; its length depends on the box's scale, so it is dropped.
  const Vec3 beam = Direction(glm::transpose(projection.transform)[2]);
  const glm::mat3 turn = NormalMatrix(receiver.transform);
  const std::span<const MeshVertex> vertices = receiver.mesh->Vertices();
  const std::span<const uint32_t> indices = receiver.mesh->Indices();
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
    // The first corner's normal decides for the whole triangle. A dot product of -1 is met head-on
    // and kept, while -0.2 is too slanting and skipped; the limit is about 72 degrees from
    // head-on.
    if (glm::dot(Direction(turn * vertices[indices[i]].normal), beam) > -kLeastFacing) {
      continue;
    }
    for (const uint32_t index : indices.subspan(i, 3)) {
      const Vec4 position = receiver.transform * Vec4(vertices[index].position, 1);
      const Vec3 inBox = projection.transform * position;
      // Each corner gets a vertex of its own, since its data belongs to this projection. The index
      // is the count before the vertex is added, so these two steps can't change places.
      m_list.indices.push_back(static_cast<uint32_t>(m_list.vertices.size()));
      // The box runs from -0.5 to 0.5, so its middle gets the coordinate 0.5 before scale and
      // offset. The normal points back along the beam and not away from the surface.
      m_list.vertices.push_back({position, Vec4(-beam, 0),
                                 (Vec2(inBox) + 0.5f) * look.uvScale + look.uvOffset, look.tint,
                                 inBox});
    }
  }
}

}  // namespace varnex
