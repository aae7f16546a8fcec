/*
 * Turns the widgets of one canvas into triangles for a Batch2D. Paint gathers the fading from
 * above the canvas, PaintTree walks down from its object, and PaintGraphic builds, shades, places
 * and submits one mesh. The matrix, tint and clip go down by value, so a widget affects its
 * descendants but not its siblings. Parents are submitted before children.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/io/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

// A canvas in the world has no fixed pixel size; this suits one seen from a usual distance.
constexpr float kWorldCanvasPixel = 1.5f;

// Canvas units per pixel of the picture. With a screen 1080 wide, a picture 2160 wide and a scale
// factor of 0.5, it is 1080 / 2160 / 0.5 = 1.
float PixelSize(const UiCanvas& root) {
  if (root.Mode() == CanvasMode::World) return kWorldCanvasPixel;
  return Screen::Size().x / static_cast<float>(Screen::PictureSize().x) / root.ScaleFactor();
}

// The result is upright even if the matrix turns the rectangle: a 2 by 2 square turned by 45
// degrees gives a box about 2.83 wide.
Rect BoxAround(const Rect& rect, const Mat4& matrix) {
  const Bounds box =
      Bounds::FromMinMax(Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)).Transformed(matrix);
  return Rect::FromMinMax(Vec2(box.Min()), Vec2(box.Max()));
}

Mat4 LocalMatrix(const SceneObject& object) {
  return ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

// Puts tinted, shifted copies of the triangles behind them.
void AddShadow(std::vector<Vertex2D>& vertices, size_t ownCount, const UiShadow& shadow) {
  const Color color = shadow.EffectColor();
  std::vector<Vertex2D> copies;
  for (const Vec2& offset : shadow.Offsets()) {
    // The graphic's own vertices stay last, as copies go in at the front, so a second shadow does
    // not copy the first. Six vertices with four offsets make 24 copies and 30 in all.
    for (Vertex2D vertex : std::span(vertices).last(ownCount)) {
      vertex.position += Vec3(offset, 0);
      vertex.color = color.WithAlpha(color.a * vertex.color.a);
      copies.push_back(vertex);
    }
  }
  vertices.insert(vertices.begin(), copies.begin(), copies.end());
}

}  // namespace

// Root() cannot be null here, as the search starts at the canvas's own object.
CanvasPainter::CanvasPainter(UiCanvas& canvas, Batch2D& batch)
    : m_canvas(canvas), m_batch(batch), m_pixel(PixelSize(*UiCanvas::Root(canvas.Object()))) {}

void CanvasPainter::Paint() {
  Inherited state;
  // Starts at the parent, as PaintTree applies the group on the canvas's own object; counted
  // twice, an alpha of 0.5 would become 0.25.
  for (SceneObject* above = m_canvas.Object().Parent(); above; above = above->Parent()) {
    const Ref<UiGroup> group = above->GetComponent<UiGroup>();
    if (group && group->IsEnabled()) state.tint.a *= group->Alpha();
  }
  PaintTree(m_canvas.Object(), state);
}

void CanvasPainter::PaintTree(SceneObject& object, Inherited state) {
  UiGraphic* graphic = nullptr;
  UiText* text = nullptr;
  const UiMask* mask = nullptr;
  for (Component* part : object.Components()) {
    const auto* canvas = part->As<UiCanvas>();
    // A disabled canvas hides its whole branch, and one sorted by itself is painted by its own
    // painter.
    if (canvas && canvas != &m_canvas && (!canvas->IsEnabled() || canvas->IsSortedByItself()))
      return;
    if (!part->IsEnabled()) continue;
    // Asked first, because a text is a graphic too and would otherwise take the place of the
    // picture beneath it.
    if (auto* label = part->As<UiText>()) {
      text = label;
    } else if (auto* found = part->As<UiGraphic>()) {
      graphic = found;
    }
    if (auto* found = part->As<UiMask>()) mask = found;
    if (auto* group = part->As<UiGroup>()) state.tint.a *= group->Alpha();
    if (auto* control = part->As<UiControl>()) state.tint = state.tint * control->Tint();
  }
  // Alpha is only multiplied on the way down, so nothing below could show either.
  if (state.tint.a <= 0) return;
  if (graphic) PaintGraphic(*graphic, state);
  if (text) PaintGraphic(*text, state);
  if (mask) {
    // Set after the object's own graphics are painted, so the mask cuts only its descendants.
    // Nested masks leave their overlap.
    const Rect box = BoxAround(mask->OwnRect().LocalRect(), state.toCanvas);
    state.clip = state.clip ? state.clip->Intersection(box) : box;
    if (state.clip->IsEmpty()) return;
  }
  for (SceneObject* child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    PaintTree(*child, {state.toCanvas * LocalMatrix(*child), state.tint, state.clip});
  }
}

void CanvasPainter::PaintGraphic(UiGraphic& graphic, const Inherited& state) {
  const Rect rect = graphic.OwnRect().LocalRect();
  if (state.clip && !state.clip->Overlaps(BoxAround(rect, state.toCanvas))) return;
  std::vector<Vertex2D>& vertices = m_mesh.Vertices();
  vertices.clear();
  const Texture* texture = graphic.Build(m_mesh, rect);
  const size_t ownCount = vertices.size();
  if (ownCount == 0) return;
  for (const UiShadow* shadow : graphic.Object().GetComponents<UiShadow>()) {
    if (shadow->IsEnabled()) AddShadow(vertices, ownCount, *shadow);
  }
  // The mesh repeats the corners that its triangles share; each is moved into the canvas once.
  const uint32_t kept = PlaceRepeatedVertices(vertices, m_indices);
  // Relies on new indices being numbered by first appearance. For corners A B C A C D the indices
  // are 0 1 2 0 2 3, so D moves from place 5 to 3 and four vertices are kept.
  for (uint32_t i = 0, next = 0; i < vertices.size(); ++i) {
    if (m_indices[i] == next) vertices[next++] = vertices[i];
  }
  vertices.resize(kept);
  // Shadows are already in the mesh, so their offsets turn and scale with the widget and they take
  // its tint.
  for (Vertex2D& vertex : vertices) {
    vertex.position = MultiplyPoint(state.toCanvas, vertex.position);
    vertex.color = vertex.color * state.tint;
  }
  m_batch.AddTriangles({texture, graphic.GetMaterial().get(), state.clip}, vertices, m_indices);
}

}  // namespace varnex
