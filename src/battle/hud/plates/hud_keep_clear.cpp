#include "battle/hud/plates/hud_keep_clear.h"

#include <vector>

#include "engine/base/global.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/kept_screen_rect.h"

namespace varnex {
namespace {

// The widgets that show, each with its box on the screen, which stands still between layout
// passes and is kept until it moves.
struct Shown {
  struct Widget {
    Ref<AcBattleGuiKeepClear> widget;
    KeptScreenRect box;
  };
  std::vector<Widget> widgets;
  std::vector<Rect> boxes;
};

std::vector<Shown::Widget>& Widgets() { return Global<Shown>().widgets; }

// A shared edge, or a pixel's width of antialiasing, is not a meeting.
constexpr float kTouch = 1;

}  // namespace

VARNEX_COMPONENT(AcBattleGuiKeepClear);

bool AcBattleGuiKeepClear::Meets(const Rect& screenRect) { return Meets(screenRect, Boxes()); }

const std::vector<Rect>& AcBattleGuiKeepClear::Boxes() {
  Shown& shown = Global<Shown>();
  shown.boxes.clear();
  for (Shown::Widget& widget : shown.widgets) {
    if (widget.widget && widget.box.IsPresent()) shown.boxes.push_back(widget.box.Get());
  }
  return shown.boxes;
}

bool AcBattleGuiKeepClear::Meets(const Rect& screenRect, const std::vector<Rect>& boxes) {
  return std::ranges::any_of(boxes, [&](const Rect& box) {
    const Rect shared = box.Intersection(screenRect);
    return shared.width > kTouch && shared.height > kTouch;
  });
}

void AcBattleGuiKeepClear::OnEnable() {
  Widgets().push_back(
      {.widget = Ref<AcBattleGuiKeepClear>(this), .box = KeptScreenRect(OwnRect())});
}

void AcBattleGuiKeepClear::OnDisable() {
  std::erase_if(Widgets(), [this](const Shown::Widget& shown) {
    return !shown.widget || shown.widget.Get() == this;
  });
}

}  // namespace varnex
