#include "engine/ui/input/hit_test.h"

#include <deque>
#include <numeric>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"

namespace varnex {
namespace {

// A control needs no graphic of its own to be touched.
bool StopsTouches(const SceneObject& object) {
  const auto* graphic = object.GetComponent<UiGraphic>();
  if (!graphic) return object.GetComponent<UiControl>() != nullptr;
  return graphic->IsEnabled() && graphic->IsHitTarget();
}

// Looks for the widgets under many points in one walk of a tree. Each point goes the way that a
// search for it alone would go, in the same order, and drops out at its first hit; what does not
// depend on the point is asked once for all of them.
class Search {
 public:
  explicit Search(std::span<const Vec2> points) : m_points(points), m_hits(points.size()) {}

  const std::vector<SceneObject*>& Hits() const { return m_hits; }

  // Those of `points` that have no hit yet, searched in the object and below it.
  void In(SceneObject& object, const std::vector<uint32_t>& points, size_t depth = 0) {
    // Growing a deque keeps its elements in place, so `points` stays valid.
    if (m_levels.size() <= depth) m_levels.resize(depth + 1);
    std::vector<uint32_t>& reaching = m_levels[depth];
    reaching.clear();
    for (const uint32_t point : points) {
      if (!m_hits[point]) reaching.push_back(point);
    }
    for (Component* part : object.Components()) {
      if (reaching.empty()) return;
      LetThrough(*part, reaching);
    }
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (reaching.empty()) return;
      const UiCanvas* canvas = (*child)->GetComponent<UiCanvas>();
      if (!(*child)->IsActiveSelf() || (canvas && canvas->IsSortedByItself())) continue;
      In(**child, reaching, depth + 1);
      std::erase_if(reaching, [&](uint32_t point) { return m_hits[point] != nullptr; });
    }
    if (reaching.empty() || !StopsTouches(object)) return;
    const UiRect& rect = UiRect::Of(object);
    for (const uint32_t point : reaching) {
      if (rect.ContainsScreenPoint(m_points[point])) m_hits[point] = &object;
    }
  }

 private:
  // Keeps the points at which a component lets a touch reach its object and that object's
  // descendants.
  void LetThrough(Component& part, std::vector<uint32_t>& points) const {
    const auto keep = [&](auto accepts) {
      std::erase_if(points, [&](uint32_t point) { return !accepts(m_points[point]); });
    };
    if (auto* canvas = part.As<UiCanvas>()) {
      if (!part.IsEnabled() || !canvas->TakesPointer()) points.clear();
      return;
    }
    if (!part.IsEnabled()) return;
    if (auto* group = part.As<UiGroup>()) {
      if (!group->TakesPointer()) points.clear();
      return;
    }
    if (auto* mask = part.As<UiMask>()) {
      const UiRect& rect = mask->OwnRect();
      return keep([&](Vec2 point) { return rect.ContainsScreenPoint(point); });
    }
    if (auto* filter = part.As<HitFilter>()) {
      keep([&](Vec2 point) { return filter->AcceptsHit(point); });
    }
  }

  std::span<const Vec2> m_points;
  std::vector<SceneObject*> m_hits;
  // The points that reach the object searched at each depth.
  std::deque<std::vector<uint32_t>> m_levels;
};

bool IsBelowClosedGroup(const SceneObject& object) {
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    const Ref<UiGroup> group = above->GetComponent<UiGroup>();
    if (group && group->IsEnabled() && !group->TakesPointer()) return true;
  }
  return false;
}

}  // namespace

std::vector<Ref<SceneObject>> FindWidgetsAt(std::span<const Vec2> screenPoints) {
  Search search(screenPoints);
  std::vector<uint32_t> all(screenPoints.size());
  std::iota(all.begin(), all.end(), 0);
  const std::vector<Ref<UiCanvas>> canvases = UiCanvas::Sorted();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    SceneObject& root = (*canvas)->Object();
    if (!IsBelowClosedGroup(root)) search.In(root, all);
  }
  return {search.Hits().begin(), search.Hits().end()};
}

Ref<SceneObject> FindWidgetAt(Vec2 screenPoint) {
  return FindWidgetsAt(std::span(&screenPoint, 1)).front();
}

}  // namespace varnex
