#pragma once

#include <vector>

#include "battle/presentation/screen_clearance.h"
#include "engine/ui/rect.h"

namespace varnex {

// A HUD widget that the labels of the world keep clear of, so that it reads the same whatever of
// the world lies behind it. One may be kept off instead by the damage numbers alone, where they
// can: the stick's hint, which lies below the own hero, where a number pushed down sat under it,
// and which the plates and the buffs' texts, rising away from it, may pass behind.
class AcBattleGuiKeepClear final : public UiComponent {
 public:
  static void Describe(Schema<AcBattleGuiKeepClear>& schema);

  // Whether the rectangle of the screen shares more than a pixel's width with such a widget that
  // the plates keep clear of.
  static bool Meets(const Rect& screenRect);
  // The boxes on the screen of those that show now and that the plates keep clear of, for several
  // questions in a row; they hold until the next call.
  static const std::vector<Rect>& Boxes();
  // What a number or a text over the battle keeps off: the heroes' plates and the lands' markers
  // that show, these widgets, and those that only the numbers keep off.
  static TextObstacles ObstaclesOfTexts();
  static bool Meets(const Rect& screenRect, const std::vector<Rect>& boxes);
  // The same of the rectangle from `low` to `high`.
  static bool Meets(Vec2 low, Vec2 high, const std::vector<Rect>& boxes);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_keptByPlates = true;
};

}  // namespace varnex
