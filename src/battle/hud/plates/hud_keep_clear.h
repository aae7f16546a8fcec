#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace varnex {

// A HUD widget that the labels of the world keep clear of, so that it reads the same whatever of
// the world lies behind it.
class AcBattleGuiKeepClear final : public UiComponent {
 public:
  // Whether the rectangle of the screen shares more than a pixel's width with such a widget.
  static bool Meets(const Rect& screenRect);
  // The boxes on the screen of those that show now, for several questions in a row; they hold
  // until the next call.
  static const std::vector<Rect>& Boxes();
  static bool Meets(const Rect& screenRect, const std::vector<Rect>& boxes);
  // The same of the rectangle from `low` to `high`.
  static bool Meets(Vec2 low, Vec2 high, const std::vector<Rect>& boxes);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace varnex
