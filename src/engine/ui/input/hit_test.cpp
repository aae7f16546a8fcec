#include "engine/ui/input/hit_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"

namespace varnex {
namespace {

// Whether a component lets a touch at the point reach its object and that object's descendants.
bool LetsThrough(Component& part, Vec2 point) {
  if (auto* canvas = part.As<UiCanvas>()) return part.IsEnabled() && canvas->TakesPointer();
  if (!part.IsEnabled()) return true;
  if (auto* group = part.As<UiGroup>()) return group->TakesPointer();
  if (auto* mask = part.As<UiMask>()) return mask->OwnRect().ContainsScreenPoint(point);
  auto* filter = part.As<HitFilter>();
  return !filter || filter->AcceptsHit(point);
}

// A control needs no graphic of its own to be touched.
bool StopsTouches(const SceneObject& object) {
  const auto* graphic = object.GetComponent<UiGraphic>();
  if (!graphic) return object.GetComponent<UiControl>() != nullptr;
  return graphic->IsEnabled() && graphic->IsHitTarget();
}

SceneObject* Search(SceneObject& object, Vec2 point) {
  for (Component* part : object.Components()) {
    if (!LetsThrough(*part, point)) return nullptr;
  }
  const auto& children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const Ref<UiCanvas> canvas = (*child)->GetComponent<UiCanvas>();
    if (!(*child)->IsActiveSelf() || (canvas && canvas->IsSortedByItself())) continue;
    if (SceneObject* hit = Search(**child, point)) return hit;
  }
  return StopsTouches(object) && UiRect::Of(object).ContainsScreenPoint(point) ? &object : nullptr;
}

bool IsBelowClosedGroup(const SceneObject& object) {
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    const Ref<UiGroup> group = above->GetComponent<UiGroup>();
    if (group && group->IsEnabled() && !group->TakesPointer()) return true;
  }
  return false;
}

}  // namespace

Ref<SceneObject> FindWidgetAt(Vec2 screenPoint) {
  const std::vector<Ref<UiCanvas>> canvases = UiCanvas::Sorted();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    SceneObject& root = (*canvas)->Object();
    if (IsBelowClosedGroup(root)) continue;
    if (SceneObject* hit = Search(root, screenPoint)) return hit;
  }
  return nullptr;
}

}  // namespace varnex
