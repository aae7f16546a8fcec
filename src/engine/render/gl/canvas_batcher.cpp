/*
 * Turns the triangles of 2D canvases into few draw calls. While a canvas draws, AddTriangles clips
 * its graphics, drops invisible ones, writes vertices straight to the draw list and keeps indices
 * in the batch that BatchFor picks. Once the canvas is done, AddCanvas copies the indices over
 * batch by batch, without those that HideUnder marked as covered. Batches and placed graphics last
 * for one canvas, so nothing merges or hides across canvases.
 */
#include "engine/render/gl/canvas_batcher.h"

#include "engine/base/log.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace varnex {
namespace {

using Polygon = std::vector<Vertex2D>;

// Without vertices the low corner stays above the high one; AddTriangles returns on empty indices
// before it uses such an area.
Rect AreaOf(std::span<const Vertex2D> vertices) {
  Vec2 low(kLargestFloat);
  Vec2 high(-kLargestFloat);
  for (const Vertex2D& vertex : vertices) {
    low = glm::min(low, Vec2(vertex.position));
    high = glm::max(high, Vec2(vertex.position));
  }
  return Rect::FromMinMax(low, high);
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.Min(), inner.Min())) &&
         glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

// Every canvas program scales its colour by the vertices' alpha, so these would change no pixel.
bool IsClear(std::span<const Vertex2D> vertices, float tintAlpha) {
  return tintAlpha <= 0 ||
         std::ranges::all_of(vertices, [](const Vertex2D& vertex) { return vertex.color.a <= 0; });
}

bool StaysOnTexture(std::span<const Vertex2D> vertices) {
  // Measured from the middle, so coordinates from -0.001 to 1.001 pass and small rounding errors
  // do no harm.
  constexpr float kReach = 0.501f;
  return std::ranges::all_of(vertices, [](const Vertex2D& vertex) {
    return std::abs(vertex.uv.x - 0.5f) <= kReach && std::abs(vertex.uv.y - 0.5f) <= kReach;
  });
}

// Keeps the part where (position[axis] - edge) * side is not negative.
void CutPolygon(Polygon& polygon, int axis, float edge, float side) {
  const auto depthOf = [&](const Vertex2D& vertex) {
    return (vertex.position[axis] - edge) * side;
  };
  if (std::ranges::all_of(polygon, [&](const Vertex2D& vertex) { return depthOf(vertex) >= 0; })) {
    return;
  }
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex2D& from = polygon[i];
    const Vertex2D& to = polygon[(i + 1) % polygon.size()];
    if (depthOf(from) >= 0) {
      kept.push_back(from);
    }
    if ((depthOf(from) >= 0) != (depthOf(to) >= 0)) {
      // The signs differ here, so the divisor is never 0. With edge 10 and side 1, an edge of the
      // polygon from 13 to 9 has depths 3 and -1; t is 0.75, which lands on 10.
      const float t = depthOf(from) / (depthOf(from) - depthOf(to));
      kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                      Lerp(from.color, to.color, t)});
    }
  }
  polygon = std::move(kept);
}

struct Triangles {
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;
};

// Cuts each triangle by the four sides of the rectangle in turn. What is left of a triangle is
// convex, so a fan from its first corner fills it: five corners give 0 1 2, 0 2 3 and 0 3 4. A
// triangle that lies wholly outside adds nothing.
Triangles Clip(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
               const Rect& clip) {
  Triangles clipped;
  Polygon polygon;
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
    polygon = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
    for (int axis = 0; axis < 2; ++axis) {
      CutPolygon(polygon, axis, clip.Min()[axis], 1);
      CutPolygon(polygon, axis, clip.Max()[axis], -1);
    }
    const auto first = static_cast<uint32_t>(clipped.vertices.size());
    clipped.vertices.insert(clipped.vertices.end(), polygon.begin(), polygon.end());
    for (uint32_t corner = 2; corner < polygon.size(); ++corner) {
      clipped.indices.insert(clipped.indices.end(), {first, first + corner - 1, first + corner});
    }
  }
  return clipped;
}

DrawState StateOf(const Material* material) {
  DrawState state;
  if (!material) {
    return state;
  }
  // A transition reads its parameters in another way, so it must return before the colour settings
  // below fill the same slot.
  if (material->GetShader().program == ShaderProgram::Transition) {
    state.program = ShaderProgram::Transition;
    state.parameters[0] = {material->GetFloat("_Cutoff"), material->GetFloat("_Softness"),
                           material->GetFloat("_DotSize"), 0};
    return state;
  }
  if (material->Blend() == BlendMode::Additive) {
    state.blend = BlendMode::Additive;
  }
  // Saturation 0.3 gives a grayness of 0.7; a material without the property keeps its colours.
  const float grayness =
      material->HasProperty("_Saturation") ? 1 - material->GetFloat("_Saturation") : 0;
  state.parameters[0] = Vec4(Vec3(material->GetVector("_AddColor")), grayness);
  return state;
}

}  // namespace

void CanvasBatcher::AddCanvas(CanvasDrawer& canvas) {
  Guarded("drawing a canvas", [&] {
    m_placement = canvas.Placement();
    canvas.Draw(*this);
  });
  // These entries refer to batches by index and would point at the wrong ones once the batches are
  // taken away.
  m_placed.clear();
  for (Batch& batch : std::exchange(m_batches, {})) {
    const size_t first = m_list.indices.size();
    // Ranges were noted in the order they were covered, but the copy below walks forward through
    // the gaps. With 18 indices and the range (6, 6) hidden, it copies 0 to 5 and 12 to 17. Ranges
    // cannot overlap, as HideUnder forgets a graphic once it is hidden.
    std::ranges::sort(batch.hidden);
    size_t from = 0;
    for (const auto& [start, count] : batch.hidden) {
      m_list.indices.insert(m_list.indices.end(), batch.indices.begin() + from,
                            batch.indices.begin() + start);
      from = start + count;
    }
    m_list.indices.insert(m_list.indices.end(), batch.indices.begin() + from, batch.indices.end());
    m_list.AddCall(batch.state, first, m_list.indices.size());
  }
}

// Two triangles over the four corners of `area`, split along a diagonal.
bool CanvasBatcher::IsOpaqueRectangle(std::span<const Vertex2D> vertices,
                                      std::span<const uint32_t> indices, const Rect& area) const {
  if (indices.size() != 6 || area.width <= 0 || area.height <= 0) return false;
  const auto corner = [&](uint32_t index) {
    const Vec3 at = vertices[index].position;
    const bool isLeft = at.x == area.Min().x;
    const bool isLow = at.y == area.Min().y;
    if ((!isLeft && at.x != area.Max().x) || (!isLow && at.y != area.Max().y)) return -1;
    // Numbers the corners: 0 low left, 1 low right, 2 high left, 3 high right. A vertex that is on
    // no corner gives -1.
    return (isLeft ? 0 : 1) + (isLow ? 0 : 2);
  };
  std::array<int, 6> corners{};
  for (size_t i = 0; i < 6; ++i) {
    if (vertices[indices[i]].color.a < 1 || (corners[i] = corner(indices[i])) < 0) return false;
  }
  // Each triangle leaves out one corner; the two must leave out opposite ones.
  const auto missing = [&](size_t first) {
    // All four numbers add up to 6. Triangles 0 2 3 and 0 3 1 leave out 1 and 2, which add up to
    // 3; of all pairs of different corners only the opposite ones do.
    return 6 - corners[first] - corners[first + 1] - corners[first + 2];
  };
  const auto isTriangle = [&](size_t first) {
    return corners[first] != corners[first + 1] && corners[first + 1] != corners[first + 2] &&
           corners[first] != corners[first + 2];
  };
  return isTriangle(0) && isTriangle(3) && missing(0) + missing(3) == 3;
}

// Leaves out the graphics so far that lie wholly under `cover`: it replaces their pixels.
void CanvasBatcher::HideUnder(const Rect& cover) {
  std::erase_if(m_placed, [&](const Placed& placed) {
    if (!Encloses(cover, placed.area)) return false;
    m_batches[placed.batch].hidden.emplace_back(placed.firstIndex, placed.indexCount);
    return true;
  });
}

void CanvasBatcher::AddTriangles(const Paint2D& paint, std::span<const Vertex2D> vertices,
                                 std::span<const uint32_t> indices) {
  const Rect area = AreaOf(vertices);
  if (indices.empty() || (paint.clip && !paint.clip->Overlaps(area))) {
    return;
  }
  // The clipped triangles go through again without a clip, so this happens once, and their area is
  // worked out anew for batching and hiding.
  if (paint.clip && !Encloses(*paint.clip, area)) {
    const Triangles clipped = Clip(vertices, indices, *paint.clip);
    return AddTriangles({paint.texture, paint.material, std::nullopt}, clipped.vertices,
                        clipped.indices);
  }
  const Material* material = paint.material;
  const Vec4 tint =
      material && material->HasProperty(kMainColor) ? material->GetVector(kMainColor) : Vec4(1);
  if (IsClear(vertices, tint.a)) {
    return;
  }
  const Vec2 uvScale = material ? material->TextureScale() : Vec2(1);
  const Vec2 uvOffset = material ? material->TextureOffset() : Vec2(0);
  // The paint's own texture wins over the material's.
  const Texture* texture =
      paint.texture || !material ? paint.texture : material->GetTexture().get();
  // The spot may be just a part of a larger texture. Coordinates outside 0..1 would then reach
  // beyond that part, so the store is told whether they stay inside.
  const TextureSpot spot = m_textures.For2D(
      texture, uvScale == Vec2(1) && uvOffset == Vec2(0) && StaysOnTexture(vertices));

  DrawState state = StateOf(material);
  state.texture = spot.name;
  state.testsDepth = m_placement.space != CanvasSpace::Overlay;
  Batch& batch = BatchFor(state, area);
  // A vertex that the triangles repeat goes to the driver once, which then works it out once.
  const auto first = static_cast<uint32_t>(m_list.vertices.size());
  PlaceRepeatedVertices(vertices, m_places);
  for (uint32_t i = 0, next = 0; i < vertices.size(); ++i) {
    // A new vertex has the next free place, a repeated one an earlier place. For the corners A B C
    // A C D the places are 0 1 2 0 2 3, so four vertices are added.
    if (m_places[i] != next) continue;
    ++next;
    const Vertex2D& vertex = vertices[i];
    m_list.vertices.push_back(
        {.position = m_placement.transform * Vec4(vertex.position, 1),
         .uv = spot.area.Min() + (vertex.uv * uvScale + uvOffset) * spot.area.Size(),
         .color = vertex.color.ToVec4() * tint});
  }
  const size_t firstIndex = batch.indices.size();
  batch.indices.resize(firstIndex + indices.size());
  for (size_t i = 0; i < indices.size(); ++i) {
    batch.indices[firstIndex + i] = first + m_places[indices[i]];
  }
  // What an opaque rectangle covers in an overlay, which tests no depth, it replaces whole.
  if (state.testsDepth) return;
  // Any see-through part, be it from blending, tint, texture or vertices, would let the graphics
  // below show, so all of them are ruled out first.
  if (state.blend == BlendMode::Alpha && state.program == ShaderProgram::Ui && tint.a >= 1 &&
      (!texture || m_textures.IsOpaque(*texture)) && IsOpaqueRectangle(vertices, indices, area)) {
    HideUnder(area);
  }
  // Added after the hiding, or a rectangle would hide itself. The batch is kept as an index, since
  // the list of batches may move as it grows.
  m_placed.push_back(
      {static_cast<size_t>(&batch - m_batches.data()), firstIndex, indices.size(), area});
}

// Walks back from the latest batch to the earliest one of equal state that can be joined without
// passing under an overlapping graphic. An image after text and another image joins the first
// image's batch only if it does not overlap the text.
CanvasBatcher::Batch& CanvasBatcher::BatchFor(const DrawState& state, const Rect& area) {
  Batch* earliest = nullptr;
  for (auto batch = m_batches.rbegin(); batch != m_batches.rend(); ++batch) {
    // Tested before the overlap: a batch draws in the order of adding, so joining one that
    // overlaps still puts the new graphic on top.
    if (batch->state == state) {
      earliest = &*batch;
    }
    if (std::ranges::any_of(batch->covered,
                            [&](const Rect& covered) { return covered.Overlaps(area); })) {
      break;
    }
  }
  if (!earliest) {
    earliest = &m_batches.emplace_back(Batch{.state = state});
  }
  earliest->covered.push_back(area);
  return *earliest;
}

}  // namespace varnex
