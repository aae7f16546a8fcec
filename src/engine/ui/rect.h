#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace varnex {

class DataNode;
struct ReadContext;

// Indexes into a Vec2.
inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  float Sum(int axis) const { return axis == kAxisX ? left + right : top + bottom; }
  bool operator==(const Insets&) const = default;
};

// One number, [x, y] or [left, top, right, bottom].
void ReadValue(Insets& value, const DataNode& node, const ReadContext& context);

// The layout rectangle of a widget, in canvas units, y up. It drives its object's local x and y;
// moving the object moves the anchored position with it.
//
// Each axis takes its size from the first of: the parent's row, column or grid; a size that was
// set; the stretch between two different anchors; the content. A new one fills its parent. In a
// row, column or grid the anchored position is an offset from the place that the parent gives.
class UiRect : public Component {
 public:
  static void Describe(Schema<UiRect>& schema);
  // The object's rectangle, which is added if it has none.
  static UiRect& Of(SceneObject& object);

  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot);
  // How far inside the parent the anchors are kept.
  const Insets& Margin() const { return m_margin; }
  void SetMargin(const Insets& margin);

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  // Sizes that come from a layout or from content are those of the last frame or RebuildLayout().
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetFixedSize(kAxisX, width); }
  void SetHeight(float height) { SetFixedSize(kAxisY, height); }
  std::optional<float> FixedSize(int axis) const { return axis == kAxisX ? m_width : m_height; }
  // None: stretch, or fit the content, again.
  void SetFixedSize(int axis, std::optional<float> size);
  // On a stretched axis, what the size has beyond the anchors; otherwise the size.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);
  // The lower-left and upper-right corners, measured from their anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);

  // In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  // The box round the rectangle in pixels of the screen, whatever the kind of canvas.
  Rect ScreenRect() const;
  Vec2 LocalToScreen(Vec2 point) const;
  // None where the screen point misses the rectangle's plane.
  std::optional<Vec2> ScreenToLocal(Vec2 point) const;
  bool ContainsScreenPoint(Vec2 point) const;

  // Lays out the whole canvas now. It also happens by itself after every frame's late updates.
  void RebuildLayout();
  // The size that the content asks for when it is `width` wide.
  float PreferredHeight(float width);
  float PreferredWidth();

  // A floating rectangle follows its anchors even in a row, column or grid, and takes no room.
  bool IsFloating() const { return m_floating; }
  void SetFloating(bool floating);
  bool IsStretched(int axis) const;

  // Grows each time the anchors, pivot, set size, stretch, margin or floating change, so that a
  // layout can tell that they did without reading them all.
  unsigned InputsRevision() const { return m_inputsRevision; }

 private:
  friend class LayoutPass;

  static void HearFieldWrite(Component& component);
  static const bool kHearsFieldWrites;

  Rect ParentRect() const;
  Rect AnchorBox(const Rect& parent) const;
  Vec2 Origin(const Rect& parent) const;
  void PlaceIn(const Rect& parent);

  Vec2 m_anchorMin{0};
  Vec2 m_anchorMax{1};
  Vec2 m_pivot{0.5f};
  Vec2 m_anchoredPosition{0};
  Vec2 m_stretchDelta{0};
  std::optional<float> m_width;
  std::optional<float> m_height;
  Insets m_margin;  // keeps the anchors this far inside the parent
  bool m_floating = false;

  Vec2 m_contentSize{0};
  std::optional<Rect> m_slot;  // given by the parent's layout, in the parent's space
  Vec2 m_placedAt{0};          // the local position last written, to notice outside moves
  unsigned m_inputsRevision = 0;
};

// A component that lives on a layout rectangle.
class UiComponent : public Component {
 public:
  UiRect& OwnRect() const;
};

// Whether the object or one of its descendants is a widget.
bool HoldsWidgets(const SceneObject& object);

}  // namespace varnex
