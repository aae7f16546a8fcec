#include "battle/hud/plates/hud_keep_clear.h"

#include <vector>

#include "engine/base/global.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

struct Shown {
  std::vector<Ref<AcBattleGuiKeepClear>> widgets;
};

std::vector<Ref<AcBattleGuiKeepClear>>& Widgets() { return Global<Shown>().widgets; }

// A shared edge, or a pixel's width of antialiasing, is not a meeting.
constexpr float kTouch = 1;

}  // namespace

VARNEX_COMPONENT(AcBattleGuiKeepClear);

bool AcBattleGuiKeepClear::Meets(const Rect& screenRect) {
  for (const Ref<AcBattleGuiKeepClear>& widget : Widgets()) {
    if (!widget) continue;
    const Rect shared = widget->OwnRect().ScreenRect().Intersection(screenRect);
    if (shared.width > kTouch && shared.height > kTouch) return true;
  }
  return false;
}

void AcBattleGuiKeepClear::OnEnable() { Widgets().emplace_back(this); }

void AcBattleGuiKeepClear::OnDisable() {
  std::erase_if(Widgets(), [this](const Ref<AcBattleGuiKeepClear>& widget) {
    return !widget || widget.Get() == this;
  });
}

}  // namespace varnex
