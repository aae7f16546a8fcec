/*
 * Lays four masks over the canvas so that together they cover all of it, all but a hole over a
 * target, or nothing. Setting the mode or the target lays them out at once, and each late update
 * does so again, which lets the hole follow a moving target. Targets are measured in screen pixels
 * and turned into canvas units by way of their share of the view.
 */
#include "tutorial/widgets/tutorial_touch_block.h"

#include "core/app.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace varnex {
namespace {

constexpr Vec2 kDefaultCanvasSize{1080, 1920};

// Screen pixels as shares of the main camera's view.
Vec2 ToViewport(Vec2 screenPoint) {
  if (const Camera* camera = App::MainCamera()) {
    return Vec2(camera->ScreenToViewportPoint(Vec3(screenPoint, 0)));
  }
  return screenPoint / Screen::Size();
}

}  // namespace

void AcTutorialTouchBlock::OnStart() {
  canvas = UiCanvas::Nearest(Object());
  canvasRectTransform = canvas ? &canvas->OwnRect() : nullptr;
  UpdateBlockMask();
}

void AcTutorialTouchBlock::SetBlockMode(TutorialTouchBlockMode mode) {
  blockMode = mode;
  UpdateBlockMask();
}

void AcTutorialTouchBlock::SetTargetRectTransform(UiRect* rect, bool isRectUICameraNull) {
  target.Set(rect);
  UpdateBlockMask();
}

// Until OnStart has found the canvas, a mode or target set early is laid out on the default size.
Vec2 AcTutorialTouchBlock::CanvasSize() const {
  return canvasRectTransform ? canvasRectTransform->Size() : kDefaultCanvasSize;
}

std::optional<varnex::Rect> AcTutorialTouchBlock::Hole() const {
  if (!target.IsSet()) return std::nullopt;
  const varnex::Rect screen = target.Target()->ScreenRect();
  const Vec2 size = CanvasSize();
  const Vec2 lower = ToViewport(screen.Min()) * size;
  const Vec2 upper = ToViewport(screen.Max()) * size;
  // A target 200 by 100 units with its corner at (300, 500) has an inset of (20, 10), so its hole
  // runs from (320, 510) to (480, 590).
  const Vec2 inset = (upper - lower) * Padding;
  return varnex::Rect::FromMinMax(lower + inset, upper - inset);
}

void AcTutorialTouchBlock::UpdateBlockMask() {
  switch (blockMode) {
    case TutorialTouchBlockMode::ExceptTarget:
      if (const std::optional<varnex::Rect> hole = Hole()) return LayOutAround(*hole);
      // With no target set, or once it is gone, everything is blocked rather than nothing.
      return LayOutAll();
    case TutorialTouchBlockMode::All: return LayOutAll();
    default: return LayOutNone();
  }
}

// With anchors and pivot at the lower left corner, the position is the mask's own corner in canvas
// units, as Hole gives it. A hole that reaches past the canvas's edge gives a negative size, which
// is held to 0.
void AcTutorialTouchBlock::Place(UiRect& mask, Vec2 position, Vec2 size) {
  mask.SetAnchors(Vec2(0), Vec2(0));
  mask.SetPivot(Vec2(0));
  mask.SetSize(glm::max(size, Vec2(0)));
  mask.SetAnchoredPosition(position);
}

void AcTutorialTouchBlock::LayOutNone() {
  for (UiRect* mask : {TopBlockMaskRectTransform.Get(), LeftBlockMaskRectTransform.Get(),
                       RightBlockMaskRectTransform.Get(), BottomBlockMaskRectTransform.Get()}) {
    mask->SetSize(Vec2(0));
    mask->Object().SetPosition(Vec3(-1, -1, 0));
    // Writing the anchored position back keeps the move through the next layout.
    mask->SetAnchoredPosition(mask->AnchoredPosition());
  }
}

// The top mask alone covers the canvas; the others stay where they were, under it.
void AcTutorialTouchBlock::LayOutAll() { Place(*TopBlockMaskRectTransform, Vec2(0), CanvasSize()); }

// The top and bottom masks take the full width, and the side ones only the hole's height, so that
// none overlap. On a 1080 by 1920 canvas, a hole from (320, 510) to (480, 590) leaves 1330 above,
// 510 below, 320 on the left and 600 on the right.
void AcTutorialTouchBlock::LayOutAround(const varnex::Rect& hole) {
  const Vec2 size = CanvasSize();
  Place(*TopBlockMaskRectTransform, {0, hole.Max().y}, {size.x, size.y - hole.Max().y});
  Place(*LeftBlockMaskRectTransform, {0, hole.y}, {hole.x, hole.height});
  Place(*RightBlockMaskRectTransform, {hole.Max().x, hole.y}, {size.x - hole.Max().x, hole.height});
  Place(*BottomBlockMaskRectTransform, Vec2(0), {size.x, hole.y});
}

// The layouts use the masks without a null check, so all four are required.
void AcTutorialTouchBlock::Describe(Schema<AcTutorialTouchBlock>& schema) {
  schema.VARNEX_FIELD(TopBlockMaskRectTransform).Required();
  schema.VARNEX_FIELD(LeftBlockMaskRectTransform).Required();
  schema.VARNEX_FIELD(RightBlockMaskRectTransform).Required();
  schema.VARNEX_FIELD(BottomBlockMaskRectTransform).Required();
}
VARNEX_COMPONENT(AcTutorialTouchBlock);

}  // namespace varnex
