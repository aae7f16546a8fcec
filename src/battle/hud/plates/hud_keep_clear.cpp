#include "battle/hud/plates/hud_keep_clear.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/kept_screen_rect.h"
#include "engine/ui/layout_pass.h"

namespace varnex {
namespace {

// The widgets that show, each with its box on the screen, kept until it moves. The HUD stands still
// from the frame's tweens to its layout pass, and the plates ask in between, in their late updates:
// the boxes are read once in a frame, and again only after a layout pass or a change of the
// widgets.
struct Shown {
  struct Widget {
    Ref<AcBattleGuiKeepClear> widget;
    KeptScreenRect box;
    bool isKeptByPlates = true;
  };
  std::vector<Widget> widgets;
  // Those that the plates keep clear of, and those that only the numbers keep off.
  std::vector<Rect> boxes;
  std::vector<Rect> numbersOnly;
  std::optional<std::pair<int, unsigned>> boxesAt;
};

// A shared edge, or a pixel's width of antialiasing, is not a meeting.
constexpr float kTouch = 1;

Shown& Fresh() {
  Shown& shown = Global<Shown>();
  const std::pair at(Time::FrameCount(), LayoutPass::PassesAside());
  if (std::exchange(shown.boxesAt, at) == at) return shown;
  shown.boxes.clear();
  shown.numbersOnly.clear();
  for (Shown::Widget& widget : shown.widgets) {
    if (!widget.widget || !widget.box.IsPresent()) continue;
    (widget.isKeptByPlates ? shown.boxes : shown.numbersOnly).push_back(widget.box.Get());
  }
  return shown;
}

}  // namespace

void AcBattleGuiKeepClear::Describe(Schema<AcBattleGuiKeepClear>& schema) {
  schema.VARNEX_FIELD(m_keptByPlates);
}
VARNEX_COMPONENT(AcBattleGuiKeepClear);

bool AcBattleGuiKeepClear::Meets(const Rect& screenRect) { return Meets(screenRect, Boxes()); }

const std::vector<Rect>& AcBattleGuiKeepClear::Boxes() { return Fresh().boxes; }

TextObstacles AcBattleGuiKeepClear::ObstaclesOfTexts() {
  const Shown& shown = Fresh();
  return {.plates = AcBattleGuiPlayerNameManager::ShownPlateBoxes(),
          .plateMotions = AcBattleGuiPlayerNameManager::ShownPlateMotions(),
          .markers = AcBattleGuiStageLandNameManager::ShownMarkerBoxes(),
          .hud = shown.boxes,
          .numbersOnly = shown.numbersOnly};
}

bool AcBattleGuiKeepClear::Meets(const Rect& screenRect, const std::vector<Rect>& boxes) {
  return Meets(screenRect.Min(), screenRect.Max(), boxes);
}

bool AcBattleGuiKeepClear::Meets(Vec2 low, Vec2 high, const std::vector<Rect>& boxes) {
  return std::ranges::any_of(boxes, [&](const Rect& box) {
    const Vec2 shared = glm::min(high, box.Max()) - glm::max(low, box.Min());
    return shared.x > kTouch && shared.y > kTouch;
  });
}

void AcBattleGuiKeepClear::OnEnable() {
  Shown& shown = Global<Shown>();
  shown.widgets.push_back({.widget = Ref<AcBattleGuiKeepClear>(this),
                           .box = KeptScreenRect(OwnRect()),
                           .isKeptByPlates = m_keptByPlates});
  shown.boxesAt.reset();
}

void AcBattleGuiKeepClear::OnDisable() {
  Shown& shown = Global<Shown>();
  std::erase_if(shown.widgets, [this](const Shown::Widget& widget) {
    return !widget.widget || widget.widget.Get() == this;
  });
  shown.boxesAt.reset();
}

}  // namespace varnex
