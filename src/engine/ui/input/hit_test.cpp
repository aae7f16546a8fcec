#include "engine/ui/input/hit_test.h"

#include <array>
#include <cstdint>
#include <deque>
#include <numeric>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/kept_screen_rect.h"

namespace varnex {
namespace {

// What a search asks of a component, the same for all of its class.
enum HitRole : uint8_t {
  kCanvasRole = 1 << 0,
  kGroupRole = 1 << 1,
  kMaskRole = 1 << 2,
  kFilterRole = 1 << 3,
  kGraphicRole = 1 << 4,
  kControlRole = 1 << 5,
  kRectRole = 1 << 6,
  kHandlerRole = 1 << 7,  // of presses or drags
};

uint8_t LearnRoles(Component& part) {
  const auto role = [](bool is, HitRole bit) { return is ? bit : 0; };
  return role(part.As<UiCanvas>(), kCanvasRole) | role(part.As<UiGroup>(), kGroupRole) |
         role(part.As<UiMask>(), kMaskRole) | role(part.As<HitFilter>(), kFilterRole) |
         role(part.As<UiGraphic>(), kGraphicRole) | role(part.As<UiControl>(), kControlRole) |
         role(part.As<UiRect>(), kRectRole) |
         role(part.As<PressHandler>() || part.As<DragHandler>(), kHandlerRole);
}

// Asked for every part of every widget searched, so kept for the classes seen last, by a hash of
// the class: a class that finds its slot taken is learnt again.
uint8_t RolesOf(Component& part) {
  struct Known {
    const ComponentType* type = nullptr;
    uint8_t roles = 0;
  };
  // Facts about classes, which no test can make stale.
  static std::array<Known, 256> known;
  const ComponentType* type = &part.GetComponentType();
  Known& slot = known[(reinterpret_cast<uintptr_t>(type) >> 4) % known.size()];
  if (slot.type != type) slot = {type, LearnRoles(part)};
  return slot.roles;
}

// A part whose roles say that it is one of these classes, which derive from Component alone and
// need no search to be cast to.
template <class T>
T& Known(Component& part) {
  return static_cast<T&>(part);
}

// What the walk found in an object's parts: its first graphic, whether it is a control or handles
// presses or drags, and its rectangle.
struct Parts {
  Component* graphic = nullptr;
  bool isControl = false;
  bool isHandler = false;
  UiRect* rect = nullptr;

  void Note(Component& part, uint8_t roles) {
    if (!graphic && (roles & kGraphicRole)) graphic = &part;
    if (!rect && (roles & kRectRole)) rect = &Known<UiRect>(part);
    isControl = isControl || (roles & kControlRole);
    isHandler = isHandler || (roles & kHandlerRole);
  }
  // A control needs no graphic of its own to be touched; a graphic is a target as its
  // IsHitTarget() says.
  bool StopTouches() const {
    if (!graphic) return isControl;
    if (!graphic->IsEnabled()) return false;
    return Known<UiGraphic>(*graphic).HitTargetSetting().value_or(isHandler);
  }
};

// Looks for the widgets under many points in one walk of a tree. Each point goes the way that a
// search for it alone would go, in the same order, and drops out at its first hit; what does not
// depend on the point is asked once for all of them.
class Search {
 public:
  explicit Search(std::span<const Vec2> points) : m_points(points), m_hits(points.size()) {}

  // All that a search of one canvas meets is seen through that canvas's camera, as the canvases
  // below it that it passes into are drawn with it.
  void SeenThrough(const Camera* camera) { m_camera = camera; }

  const std::vector<SceneObject*>& Hits() const { return m_hits; }

  // Those of `points` that have no hit yet, searched in the object and below it. A canvas below
  // the one searched that sorts by itself is searched by itself.
  void In(SceneObject& object, const std::vector<uint32_t>& points, size_t depth = 0) {
    // Growing a deque keeps its elements in place, so `points` stays valid.
    if (m_levels.size() <= depth) m_levels.resize(depth + 1);
    std::vector<uint32_t>& reaching = m_levels[depth];
    reaching.clear();
    for (const uint32_t point : points) {
      if (!m_hits[point]) reaching.push_back(point);
    }
    Parts parts;
    bool seenCanvas = false;
    for (Component* part : object.Components()) {
      if (reaching.empty()) return;
      const uint8_t roles = RolesOf(*part);
      if ((roles & kCanvasRole) && !std::exchange(seenCanvas, true) && depth > 0 &&
          Known<UiCanvas>(*part).IsSortedByItself()) {
        return;
      }
      LetThrough(*part, roles, reaching);
      parts.Note(*part, roles);
    }
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (reaching.empty()) return;
      if (!(*child)->IsActiveSelf()) continue;
      In(**child, reaching, depth + 1);
      std::erase_if(reaching, [&](uint32_t point) { return m_hits[point] != nullptr; });
    }
    if (reaching.empty() || !parts.StopTouches()) return;
    const UiRect& rect = parts.rect ? *parts.rect : UiRect::Of(object);
    for (const uint32_t point : reaching) {
      if (Contains(rect, m_points[point])) m_hits[point] = &object;
    }
  }

 private:
  // `UiRect::ContainsScreenPoint`, with the camera that the canvas is seen through.
  bool Contains(const UiRect& rect, Vec2 point) const {
    const std::optional<Vec2> local = ScreenToPlane(point, rect.Object().WorldMatrix(), m_camera);
    return local && rect.LocalRect().Contains(*local);
  }

  // Keeps the points at which a component lets a touch reach its object and that object's
  // descendants.
  void LetThrough(Component& part, uint8_t roles, std::vector<uint32_t>& points) const {
    const auto keep = [&](auto accepts) {
      std::erase_if(points, [&](uint32_t point) { return !accepts(m_points[point]); });
    };
    if (roles & kCanvasRole) {
      if (!part.IsEnabled() || !Known<UiCanvas>(part).TakesPointer()) points.clear();
      return;
    }
    if (!part.IsEnabled()) return;
    if (roles & kGroupRole) {
      if (!Known<UiGroup>(part).TakesPointer()) points.clear();
      return;
    }
    if (roles & kMaskRole) {
      const UiRect& rect = Known<UiMask>(part).OwnRect();
      return keep([&](Vec2 point) { return Contains(rect, point); });
    }
    if (roles & kFilterRole) {
      auto* filter = part.As<HitFilter>();
      keep([&](Vec2 point) { return filter->AcceptsHit(point); });
    }
  }

  std::span<const Vec2> m_points;
  const Camera* m_camera = nullptr;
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
    if (IsBelowClosedGroup(root)) continue;
    search.SeenThrough((*canvas)->ViewCamera().Get());
    search.In(root, all);
  }
  return {search.Hits().begin(), search.Hits().end()};
}

Ref<SceneObject> FindWidgetAt(Vec2 screenPoint) {
  return FindWidgetsAt(std::span(&screenPoint, 1)).front();
}

}  // namespace varnex
