// The tutorial's tapping finger: how far inside the control it points at its tip lies.

#include <algorithm>

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect.h"
#include "tutorial/widgets/tutorial_ui_object.h"

namespace varnex::drive {
namespace {

// How far the point lies inside the rectangle, from its nearest edge; below zero outside it.
float Inside(const Rect& box, Vec2 point) {
  return std::min({point.x - box.x, box.Max().x - point.x, point.y - box.y, box.Max().y - point.y});
}

// "finger [SHARE]": for each finger that points at a control, the least depth of its tip inside
// the control through the whole beat, in pixels and as a share of the control's smaller side; with
// SHARE, fails where one lies less deep, give or take a pixel, or where no finger shows.
std::string Finger(const Arguments& arguments) {
  std::string lines;
  std::string shallow;
  int fingers = 0;
  for (const AcTutorialUIObject* hint : FindComponents<AcTutorialUIObject>()) {
    const UiRect* aim = hint->Target();
    const auto tips = hint->TipAtTheBeatsEnds();
    if (!aim || !tips) continue;
    ++fingers;
    const Rect box = aim->ScreenRect();
    // The tip moves along a line as the finger beats, so its ends are its least deep.
    const float depth = std::min(Inside(box, tips->first), Inside(box, tips->second));
    const float share = depth / std::min(box.width, box.height);
    const std::string line =
        fmt::format("{}: {:.0f} x {:.0f}, the tip {:.1f} px inside ({:.3f}){}\n",
                    aim->Object().Name(), box.width, box.height, depth, share,
                    hint->Object().LocalScale().y < 0 ? ", hand above" : "");
    lines += line;
    if (arguments.Count() > 0 &&
        depth + 1 < arguments.Number(0) * std::min(box.width, box.height)) {
      shallow += line;
    }
  }
  if (arguments.Count() > 0 && fingers == 0) throw CommandError("no finger shows");
  if (!shallow.empty()) throw CommandError("less deep than asked: " + shallow);
  return fingers == 0 ? "no finger\n" : lines;
}

const bool kRegistered = RegisterCommand(
    "finger", "[SHARE] (the tip's least depth in its control through the beat)", Finger);

}  // namespace
}  // namespace varnex::drive
