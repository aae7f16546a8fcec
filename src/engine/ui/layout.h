#pragma once

#include "engine/base/enum.h"
#include "engine/ui/rect.h"

namespace varnex {

VARNEX_ENUM(LayoutKind, Stack, Column, Row, Grid);
// Start is the left or the top. Stretch as `justify` spreads the children out.
VARNEX_ENUM(LayoutAlign, Start, Center, End, Stretch);

// Arranges the active, non-floating children on top of each other, downwards, sideways or in cells.
class UiLayout : public UiComponent {
 public:
  static void Describe(Schema<UiLayout>& schema);

  LayoutKind kind = LayoutKind::Stack;
  Insets padding;
  float gap = 16;
  LayoutAlign align = LayoutAlign::Stretch;  // across the direction
  LayoutAlign justify = LayoutAlign::Start;  // along it
  int columns = 0;                           // of a grid; 0 for as many as fit
};

// What a widget asks of the layout it is in. Negative sizes are unset.
class UiLayoutItem : public UiComponent {
 public:
  static void Describe(Schema<UiLayoutItem>& schema);

  Vec2 minSize{-1};
  Vec2 preferredSize{-1};
  Vec2 maxSize{-1};
  // Growing children share what the others leave of a row or column, in this proportion.
  float grow = 0;
  // Width over height; when above 0 the height follows the width.
  float aspect = 0;
};

}  // namespace varnex
