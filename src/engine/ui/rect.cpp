/*
 * Works out where a widget's rectangle lies and how large it is, and converts between its own
 * space and the screen. Size and Origin prefer the slot given by a parent's layout and otherwise
 * use fixed sizes, anchors, margin and content; PlaceIn then writes the result to the object's
 * local position. m_placedAt remembers that write, so that AnchoredPosition can tell a move made
 * from outside. Changes to the layout's inputs raise a revision and note the object as reshaped,
 * and RebuildLayout runs the passes at once.
 */
#include "engine/ui/rect.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/structure.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kept_screen_rect.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

Ref<Camera> CameraOf(const SceneObject& object) {
  const UiCanvas* canvas = UiCanvas::Root(object);
  return canvas ? canvas->ViewCamera() : nullptr;
}

// A value of the rectangle on `object` that changed; `revision` counts it.
template <class T>
void Change(T& field, const T& value, unsigned& revision, SceneObject& object) {
  // Writing an equal value leaves the revision alone, so a setter called every frame with the same
  // value does not make a layout look changed.
  if (field == value) return;
  field = value;
  ++revision;
  object.NoteReshaped();
}

// ScreenBoxOf for a pose seen on an overlay: each corner is the matrix's product with (x, y, 0, 1),
// whose terms, (x m0 + y m1) + (0 m2 + m3), are those that glm adds, in its order, each worked
// out once for the four corners.
Rect OverlayBoxOf(const Rect& local, const Mat4& toWorld) {
  // The corners have z = 0, yet the third column stays in the sum to keep the result the same to
  // the bit.
  const Vec4 offset = toWorld[2] * 0.0f + toWorld[3];
  const Vec2 min = local.Min() + local.Size() * 0.0f;
  const Vec2 max = local.Min() + local.Size() * 1.0f;
  const Vec4 xs[] = {toWorld[0] * min.x, toWorld[0] * max.x};
  const Vec4 ys[] = {toWorld[1] * min.y, toWorld[1] * max.y};
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  for (const Vec4& x : xs) {
    for (const Vec4& y : ys) {
      const Vec2 point((x + y) + offset);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  return Rect::FromMinMax(low, high);
}

}  // namespace

void ReadValue(Insets& value, const DataNode& node, const ReadContext&) {
  // A pair is repeated: [8, 4] gives left 8, top 4, right 8, bottom 4.
  const Vec4 sides = node.Size() == 2 ? Vec4(Read<Vec2>(node), Read<Vec2>(node)) : Read<Vec4>(node);
  value = {sides.x, sides.y, sides.z, sides.w};
}

UiRect& UiRect::Of(SceneObject& object) { return object.GetOrAddComponent<UiRect>(); }

UiRect& UiComponent::OwnRect() const { return UiRect::Of(Object()); }

bool HoldsWidgets(const SceneObject& object) {
  return object.GetComponent<UiRect>() || object.GetComponent<UiComponent>() ||
         std::ranges::any_of(object.Children(), [](auto& child) { return HoldsWidgets(*child); });
}

Rect UiRect::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  const Ref<UiRect> rect = parent ? parent->GetComponent<UiRect>() : nullptr;
  return rect ? rect->LocalRect() : Rect{};
}

Rect UiRect::AnchorBox(const Rect& parent) const {
  // y points up, so the lower corner moves by the bottom margin. Across a parent from -100 to 100
  // with margins of 10, the corner is -90 and the room 180; anchors 0 and 0.5 then give a box from
  // -90 to 0.
  const Vec2 corner = parent.Min() + Vec2(m_margin.left, m_margin.bottom);
  const Vec2 room = parent.Size() - Vec2(m_margin.Sum(kAxisX), m_margin.Sum(kAxisY));
  return Rect::FromMinMax(corner + room * m_anchorMin, corner + room * m_anchorMax);
}

// Where the pivot is when the anchored position is zero.
Vec2 UiRect::Origin(const Rect& parent) const {
  const Rect box = m_slot ? *m_slot : AnchorBox(parent);
  return box.Min() + box.Size() * m_pivot;
}

void UiRect::PlaceIn(const Rect& parent) {
  m_placedAt = Origin(parent) + m_anchoredPosition;
  const Vec3 position = Object().LocalPosition();
  // Only x and y belong to the rectangle; z is kept as it was found.
  if (Vec2(position) != m_placedAt) Object().SetLocalPosition(Vec3(m_placedAt, position.z));
}

Vec2 UiRect::AnchoredPosition() const {
  const Vec2 position(Object().LocalPosition());
  // While nobody else has moved the object, the stored offset is returned exactly. With the origin
  // at 50 and an offset of 10 it was placed at 60; if other code moves it to 75, the offset is
  // worked out as 25.
  if (position == m_placedAt) return m_anchoredPosition;
  return position - Origin(ParentRect());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  m_anchoredPosition = position;
  PlaceIn(ParentRect());
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  // Read before the anchors change, because for a moved object the offset depends on the origin,
  // which depends on the anchors. Writing it back keeps the offset and moves the object to the new
  // origin.
  const Vec2 position = AnchoredPosition();
  Change(m_anchorMin, min, m_inputsRevision, Object());
  Change(m_anchorMax, max, m_inputsRevision, Object());
  SetAnchoredPosition(position);
}

void UiRect::SetPivot(Vec2 pivot) {
  const Vec2 position = AnchoredPosition();
  Change(m_pivot, pivot, m_inputsRevision, Object());
  SetAnchoredPosition(position);
}

void UiRect::SetMargin(const Insets& margin) {
  // Does not place the object again: its position follows the new margin only at the next PlaceIn.
  Change(m_margin, margin, m_inputsRevision, Object());
}

bool UiRect::IsStretched(int axis) const {
  return !FixedSize(axis) && m_anchorMin[axis] != m_anchorMax[axis];
}

Vec2 UiRect::Size() const {
  if (m_slot) return m_slot->Size();
  Vec2 size = m_contentSize;
  const bool stretches = IsStretched(kAxisX) || IsStretched(kAxisY);
  // Worked out only when an axis stretches, because ParentRect asks for the parent's size, which
  // may in turn climb further up the tree. With a parent of 200, margins of 10, anchors 0 and 1
  // and a delta of -20, the size is 160.
  const Vec2 span = stretches ? AnchorBox(ParentRect()).Size() : Vec2(0);
  for (const int axis : {kAxisX, kAxisY}) {
    size[axis] = IsStretched(axis) ? span[axis] + m_stretchDelta[axis]
                                   : FixedSize(axis).value_or(size[axis]);
  }
  return size;
}

void UiRect::SetFixedSize(int axis, std::optional<float> size) {
  Change(axis == kAxisX ? m_width : m_height, size, m_inputsRevision, Object());
  // The slot outranks the fixed size in Size, so the new size goes into it too and is seen before
  // the next layout. Clearing the size leaves the slot as it is.
  if (!m_slot || !size) return;
  float& slotSize = axis == kAxisX ? m_slot->width : m_slot->height;
  // Change says nothing if the fixed size was already 100, though the slot may have held 80; this
  // notes that case.
  if (std::exchange(slotSize, *size) != *size) Object().NoteReshaped();
}

void UiRect::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

Vec2 UiRect::SizeDelta() const {
  Vec2 delta = Size();
  for (const int axis : {kAxisX, kAxisY}) {
    if (IsStretched(axis) && !m_slot) delta[axis] = m_stretchDelta[axis];
  }
  return delta;
}

void UiRect::SetSizeDelta(Vec2 delta) {
  // An axis that is handed back unchanged goes on following its layout or its content.
  const Vec2 before = SizeDelta();
  for (const int axis : {kAxisX, kAxisY}) {
    if (delta[axis] == before[axis]) continue;
    // Only a stretched axis without a slot keeps its stretch. Otherwise the delta becomes a fixed
    // size, which also ends a stretch between anchors.
    if (IsStretched(axis) && !m_slot) {
      Change(m_stretchDelta[axis], delta[axis], m_inputsRevision, Object());
    } else {
      SetFixedSize(axis, delta[axis]);
    }
  }
}

// On an axis stretched with a delta of -20, a pivot of 0.5 and an offset of 10, this gives 10 + 10
// = 20, and OffsetMax gives 20 - 20 = 0.
Vec2 UiRect::OffsetMin() const { return AnchoredPosition() - SizeDelta() * m_pivot; }

Vec2 UiRect::OffsetMax() const { return OffsetMin() + SizeDelta(); }

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  // The size comes first: in a slot it changes the slot's size, and with it the origin that
  // SetAnchoredPosition places from.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + (max - min) * m_pivot);
}

Rect UiRect::LocalRect() const {
  const Vec2 size = Size();
  return Rect::FromMinMax(-size * m_pivot, size * (1.0f - m_pivot));
}

Vec2 UiRect::LocalToScreen(Vec2 point) const {
  const Vec3 world = MultiplyPoint(Object().WorldMatrix(), Vec3(point, 0));
  const Ref<Camera> camera = CameraOf(Object());
  return Vec2(camera ? camera->WorldToScreenPoint(world) : world);
}

// The corners are four points of one plane, seen by one camera. A pose's matrix gives a point
// whose w is 1, which MultiplyPoint would divide by to the same bits.
Rect ScreenBoxOf(const Rect& local, const Mat4& toWorld, const Camera* camera) {
  // Without a camera, world x and y are taken as the pixels themselves.
  const bool isPose =
      toWorld[0].w == 0 && toWorld[1].w == 0 && toWorld[2].w == 0 && toWorld[3].w == 1 && !camera;
  if (isPose) return OverlayBoxOf(local, toWorld);
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  // All four corners are needed, since after a turn any of them may be the outermost.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec3 inPlane(local.Min() + local.Size() * corner, 0);
    const Vec4 placed = toWorld * Vec4(inPlane, 1.0f);
    const Vec3 world = placed.w == 1.0f ? Vec3(placed) : MultiplyPoint(toWorld, inPlane);
    const Vec2 point(camera ? camera->WorldToScreenPoint(world) : world);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::FromMinMax(low, high);
}

Rect UiRect::ScreenRect() const {
  return ScreenBoxOf(LocalRect(), Object().WorldMatrix(), CameraOf(Object()).Get());
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 point) const {
  return ScreenToPlane(point, Object().WorldMatrix(), CameraOf(Object()).Get());
}

std::optional<Vec2> ScreenToPlane(Vec2 point, const Mat4& toWorld, const Camera* camera) {
  const Ray ray = camera ? camera->ScreenPointToRay(point) : Ray(Vec3(point, 0), kForward);
  // Solves origin + t * direction = position + x * right + y * up, which needs no z scale.
  const glm::mat3 axes(Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction);
  // The plane is seen edge-on or an axis is scaled to nothing, so there is no single solution.
  if (glm::determinant(axes) == 0) return std::nullopt;
  const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
  // A camera does not see what lies behind the ray's start. On an overlay the plane may lie at any
  // depth, so a negative distance still counts.
  if (camera && solution.z < 0) return std::nullopt;
  return Vec2(solution);
}

bool UiRect::ContainsScreenPoint(Vec2 point) const {
  // Tested in the rectangle's own plane, so a turned widget is hit only inside its outline, not in
  // the corners of its ScreenRect.
  const std::optional<Vec2> local = ScreenToLocal(point);
  return local && LocalRect().Contains(*local);
}

void UiRect::RebuildLayout() {
  // An inactive branch is no part of the canvas's pass, and gets one of its own.
  UiCanvas* canvas = UiCanvas::Root(Object());
  std::vector<UiRect*> roots;
  for (SceneObject* object = &Object(); object; object = object->Parent()) {
    const bool isRoot = !canvas || object == &canvas->Object();
    // Gathers this object and its ancestors where they are inactive, and the canvas's object last.
    // Without a canvas, the object itself is the only root.
    if (isRoot || !object->IsActiveSelf()) roots.push_back(&Of(*object));
    if (isRoot) break;
  }
  if (canvas) canvas->FitScreen();
  // Outermost first, because an inner branch takes its sizes from what the outer pass has settled.
  std::ranges::reverse(roots);
  for (UiRect* root : roots) LayoutPass(*root).Run();
  LayoutPass::NotePassAside();
}

void UiRect::SetFloating(bool floating) {
  Change(m_floating, floating, m_inputsRevision, Object());
}

float UiRect::PreferredWidth() { return LayoutPass(*this).PreferredWidth(); }

float UiRect::PreferredHeight(float width) { return LayoutPass(*this).PreferredHeight(width); }

void UiRect::Describe(Schema<UiRect>& schema) {
  schema.Field("anchor_min", &UiRect::m_anchorMin);
  schema.Field("anchor_max", &UiRect::m_anchorMax);
  schema.Field("pivot", &UiRect::m_pivot);
  schema.Field("offset", &UiRect::m_anchoredPosition);
  schema.Field("stretch_delta", &UiRect::m_stretchDelta);
  schema.Field("width", &UiRect::m_width);
  schema.Field("height", &UiRect::m_height);
  schema.Field("margin", &UiRect::m_margin);
  schema.Field("floating", &UiRect::m_floating);
  schema.Field("placed_at", &UiRect::m_placedAt);
}
VARNEX_COMPONENT(UiRect);

// A clip that keys a widget's fields writes them past its setters. All that a layout or an item
// holds is what it asks of the layout; of a text's, only its words and style.
void UiRect::HearFieldWrite(Component& component) {
  if (auto* rect = component.As<UiRect>()) {
    // The field is already written and its old value is gone, so every write counts as a change.
    ++rect->m_inputsRevision;
    rect->Object().NoteReshaped();
    return;
  }
  const auto* text = component.As<UiText>();
  if (component.As<UiLayout>() || component.As<UiLayoutItem>() || (text && text->NeedsShaping()))
    component.Object().NoteReshaped();
}
// Initialising this constant is what registers the listener; its value carries nothing.
const bool UiRect::kHearsFieldWrites = (ListenToFieldWrites(&UiRect::HearFieldWrite), true);

}  // namespace varnex
