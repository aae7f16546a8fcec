#pragma once
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

// Blends a hero's colours.
// TODO(battle/presentation): the blend.
class AcHeroColorChange final : public Component {
 public:
  void SetColor(Color to, float toOutlineAlphaScale, float seconds, bool isIgnoreTimeScale) {}
  void SetFreezeEnabled(bool enabled, bool isIgnoreTimeScale) {}
};

}  // namespace varnex
