#pragma once

#include "engine/base/enum.h"
#include "engine/ui/rect.h"

namespace varnex {

VARNEX_ENUM(LayoutKind, Stack, Column, Row, Grid);
// Start is the left or the top. Stretch as `justify` spreads the children out.
VARNEX_ENUM(LayoutAlign, Start, Center, End, Stretch);

// Arranges the active, non-floating children on top of each other, downwards, sideways or in cells.
// Its setters tell the object that it was reshaped, so that a canvas can tell that nothing of it
// changed without reading it.
class UiLayout : public UiComponent {
 public:
  static void Describe(Schema<UiLayout>& schema);

  LayoutKind Kind() const { return m_kind; }
  void SetKind(LayoutKind kind);
  const Insets& Padding() const { return m_padding; }
  void SetPadding(const Insets& padding);
  float Gap() const { return m_gap; }
  void SetGap(float gap);
  // Across the direction.
  LayoutAlign Align() const { return m_align; }
  void SetAlign(LayoutAlign align);
  // Along it.
  LayoutAlign Justify() const { return m_justify; }
  void SetJustify(LayoutAlign justify);
  // Of a grid; 0 for as many as fit.
  int Columns() const { return m_columns; }
  void SetColumns(int columns);

 private:
  LayoutKind m_kind = LayoutKind::Stack;
  Insets m_padding;
  float m_gap = 16;
  LayoutAlign m_align = LayoutAlign::Stretch;
  LayoutAlign m_justify = LayoutAlign::Start;
  int m_columns = 0;
};

// What a widget asks of the layout it is in. Negative sizes are unset. Its setters tell the object
// that it was reshaped, as the layout's do.
class UiLayoutItem : public UiComponent {
 public:
  static void Describe(Schema<UiLayoutItem>& schema);

  Vec2 MinSize() const { return m_minSize; }
  void SetMinSize(Vec2 size);
  void SetMinSize(int axis, float length);
  Vec2 PreferredSize() const { return m_preferredSize; }
  void SetPreferredSize(Vec2 size);
  void SetPreferredSize(int axis, float length);
  Vec2 MaxSize() const { return m_maxSize; }
  void SetMaxSize(Vec2 size);
  // Growing children share what the others leave of a row or column, in this proportion.
  float Grow() const { return m_grow; }
  void SetGrow(float grow);
  // Width over height; when above 0 the height follows the width.
  float Aspect() const { return m_aspect; }
  void SetAspect(float aspect);

 private:
  Vec2 m_minSize{-1};
  Vec2 m_preferredSize{-1};
  Vec2 m_maxSize{-1};
  float m_grow = 0;
  float m_aspect = 0;
};

}  // namespace varnex
