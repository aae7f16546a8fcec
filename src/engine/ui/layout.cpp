/*
 * Holds the setters and the loaded fields of layouts and of the items in them. Each setter ends in
 * `Change`, which stores a value and reports the object as reshaped only if the value differs; the
 * arranging itself is done by `LayoutPass`.
 */
#include "engine/ui/layout.h"

#include "engine/scene/schema.h"

namespace varnex {
namespace {

// The plain overload wins over the template for `Insets`, which are compared side by side.
bool Same(const Insets& a, const Insets& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
template <class T>
bool Same(const T& a, const T& b) {
  return a == b;
}

// A value of a layout or an item on `object` that changed.
template <class T>
void Change(T& field, const T& value, SceneObject& object) {
  // Returning before the note lets code set the same value in each frame without the object
  // counting as reshaped.
  if (Same(field, value)) return;
  field = value;
  object.NoteReshaped();
}

}  // namespace

void UiLayout::SetKind(LayoutKind kind) { Change(m_kind, kind, Object()); }
void UiLayout::SetPadding(const Insets& padding) { Change(m_padding, padding, Object()); }
void UiLayout::SetGap(float gap) { Change(m_gap, gap, Object()); }
void UiLayout::SetAlign(LayoutAlign align) { Change(m_align, align, Object()); }
void UiLayout::SetJustify(LayoutAlign justify) { Change(m_justify, justify, Object()); }
void UiLayout::SetColumns(int columns) { Change(m_columns, columns, Object()); }

void UiLayout::Describe(Schema<UiLayout>& schema) {
  schema.Field("kind", &UiLayout::m_kind);
  schema.Field("padding", &UiLayout::m_padding);
  schema.Field("gap", &UiLayout::m_gap);
  schema.Field("align", &UiLayout::m_align);
  schema.Field("justify", &UiLayout::m_justify);
  schema.Field("columns", &UiLayout::m_columns);
  schema.Requires<UiRect>();
}
VARNEX_COMPONENT(UiLayout);

void UiLayoutItem::SetMinSize(Vec2 size) { Change(m_minSize, size, Object()); }
void UiLayoutItem::SetPreferredSize(Vec2 size) { Change(m_preferredSize, size, Object()); }
// Keeps the other axis as it is and goes through the whole-size setter: from (-1, -1), axis 1 with
// 40 gives (-1, 40), so the width stays unset.
void UiLayoutItem::SetMinSize(int axis, float length) {
  Vec2 size = m_minSize;
  size[axis] = length;
  SetMinSize(size);
}
void UiLayoutItem::SetPreferredSize(int axis, float length) {
  Vec2 size = m_preferredSize;
  size[axis] = length;
  SetPreferredSize(size);
}
void UiLayoutItem::SetMaxSize(Vec2 size) { Change(m_maxSize, size, Object()); }
void UiLayoutItem::SetGrow(float grow) { Change(m_grow, grow, Object()); }
// At 2, a widget 300 wide wishes to be 150 high, unless a preferred height is set.
void UiLayoutItem::SetAspect(float aspect) { Change(m_aspect, aspect, Object()); }

void UiLayoutItem::Describe(Schema<UiLayoutItem>& schema) {
  schema.Field("min_size", &UiLayoutItem::m_minSize);
  schema.Field("preferred_size", &UiLayoutItem::m_preferredSize);
  schema.Field("max_size", &UiLayoutItem::m_maxSize);
  schema.Field("grow", &UiLayoutItem::m_grow);
  schema.Field("aspect", &UiLayoutItem::m_aspect);
  schema.Requires<UiRect>();
}
VARNEX_COMPONENT(UiLayoutItem);

}  // namespace varnex
