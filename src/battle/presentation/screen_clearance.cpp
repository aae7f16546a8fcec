#include "battle/presentation/screen_clearance.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "battle/presentation/hero_outline.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"
#include "core/app.h"
#include "engine/io/screen.h"
#include "engine/ui/rect.h"

namespace varnex::ScreenClearance {
namespace {

// The lifts, between `low` and `high` but for the ends, that would bring `box`, swept along
// `drift`, within the gap of `other`; none where the two never share a column.
struct Lifts {
  float low = 0;
  float high = 0;
};

std::optional<Lifts> LiftsOnto(const Rect& box, Vec2 drift, const Rect& other) {
  const float left = box.x + std::min(0.0f, drift.x);
  const float right = box.x + box.width + std::max(0.0f, drift.x);
  if (other.x + other.width <= left - kGap || other.x >= right + kGap) return std::nullopt;
  const float low = box.y + std::min(0.0f, drift.y);
  const float high = box.y + box.height + std::max(0.0f, drift.y);
  return Lifts{other.y - kGap - high, other.y + other.height + kGap - low};
}

// The lifts onto each of some boxes, counted fast at any lift.
class LiftsOntoAll {
 public:
  LiftsOntoAll() = default;
  LiftsOntoAll(const Rect& box, Vec2 drift, const std::vector<Rect>& others) {
    for (const Rect& other : others) {
      if (const std::optional<Lifts> lifts = LiftsOnto(box, drift, other)) {
        m_lows.push_back(lifts->low);
        m_highs.push_back(lifts->high);
      }
    }
    std::ranges::sort(m_lows);
    std::ranges::sort(m_highs);
  }

  // How many of them the box meets at that lift.
  int Meets(float lift) const {
    const auto begun = std::lower_bound(m_lows.begin(), m_lows.end(), lift) - m_lows.begin();
    const auto ended = std::upper_bound(m_highs.begin(), m_highs.end(), lift) - m_highs.begin();
    return static_cast<int>(begun - ended);
  }
  // The lifts at which what the box meets changes.
  const std::vector<float>& Lows() const { return m_lows; }
  const std::vector<float>& Highs() const { return m_highs; }

 private:
  std::vector<float> m_lows;
  std::vector<float> m_highs;
};

// Boxes that a place meets as few of as it can, one list before the next: swept along the drift,
// or as they stand, for boxes that drift alike.
struct Counted {
  const std::vector<Rect>* boxes = nullptr;
  bool isSwept = true;
};

// A place that a box may move to: what it meets of each counted list, and how far it is.
struct Choice {
  using Met = std::array<int, kMostKeptOff + 1>;
  Met met{};
  float distance = 0;
  float down = 0;
  Vec2 move{0};
  auto Order() const { return std::tie(met, distance, down); }
  bool IsClear() const { return met == Met{}; }
};

// Each aside is tried with no lift and with the lifts that bring the box just off a plate or a
// text, the only places where what it meets changes; the nearer asides first, so that the search
// ends once a clear place is nearer than any farther aside could be.
std::optional<Choice> Nearest(const Rect& start, Vec2 drift, const std::vector<Rect>& plates,
                              const std::vector<Counted>& counted, const Reach& reach) {
  std::optional<Choice> best;
  for (float step = 0; step <= reach.aside; step += reach.asideStep) {
    if (best && best->IsClear() && best->distance <= step) break;
    for (const float aside : {step, -step}) {
      Rect box = start;
      box.x += aside;
      const LiftsOntoAll offPlates(box, drift, plates);
      std::array<LiftsOntoAll, kMostKeptOff + 1> offs;
      for (size_t each = 0; each < counted.size(); ++each) {
        offs.at(each) =
            LiftsOntoAll(box, counted[each].isSwept ? drift : Vec2(0), *counted[each].boxes);
      }
      const auto consider = [&](float lift) {
        if (std::abs(lift) > reach.lift || offPlates.Meets(lift) > 0) return;
        const Vec2 move(aside, lift);
        Choice choice{.distance = Length(move), .down = -lift, .move = move};
        for (size_t each = 0; each < counted.size(); ++each)
          choice.met.at(each) = offs[each].Meets(lift);
        if (!best || choice.Order() < best->Order()) best = choice;
      };
      consider(0);
      const auto considerAt = [&](const LiftsOntoAll& each) {
        for (const float lift : each.Lows()) consider(lift);
        for (const float lift : each.Highs()) consider(lift);
      };
      considerAt(offPlates);
      for (size_t each = 0; each < counted.size(); ++each) considerAt(offs[each]);
      if (step == 0) break;
    }
  }
  return best;
}

}  // namespace

std::optional<Vec2> NearestClearMove(const Rect& start, Vec2 drift, const std::vector<Rect>& plates,
                                     const std::vector<Rect>& others, const Reach& reach,
                                     std::initializer_list<const std::vector<Rect>*> keptOff) {
  std::vector<Counted> counted{{.boxes = &others, .isSwept = false}};
  for (const std::vector<Rect>* list : keptOff) counted.push_back({.boxes = list});
  const std::optional<Choice> choice = Nearest(start, drift, plates, counted, reach);
  if (!choice) return std::nullopt;
  return choice->move;
}

// What has come onto the box and what it keeps off are counted where they stand: a place clear of
// them now, beside the followed hero's outline, stays so as the box rises by it. A place clear of
// the blocks the rest of the way gives way to one clear of them only as it stands where that meets
// fewer of the settled and of those kept off.
std::optional<Vec2> GiveWay(const Rect& box, Vec2 drift, const std::vector<Rect>& blocks,
                            const std::vector<Rect>& settled, const std::vector<Rect>& keptOff) {
  const auto meets = [&box](const Rect& other) { return box.Overlaps(other); };
  if (std::ranges::none_of(blocks, meets) && std::ranges::none_of(settled, meets) &&
      std::ranges::none_of(keptOff, meets))
    return std::nullopt;
  const std::vector<Counted> counted{{.boxes = &settled, .isSwept = false},
                                     {.boxes = &keptOff, .isSwept = false}};
  std::optional<Choice> choice = Nearest(box, drift, blocks, counted, kGiveWayReach);
  if ((!choice || !choice->IsClear()) && drift != Vec2(0)) {
    const std::optional<Choice> standing = Nearest(box, Vec2(0), blocks, counted, kGiveWayReach);
    if (standing && (!choice || standing->met < choice->met)) choice = standing;
  }
  // In a huddle of plates no place within reach may clear them all: the box goes where it meets
  // the fewest of those on it, hiding less of the names and lives, and onto none that it is clear
  // of, such as what lies beyond the screen, which would cut its words.
  if (!choice) {
    std::vector<Rect> onIt;
    std::vector<Rect> clearOf;
    for (const Rect& block : blocks) (meets(block) ? onIt : clearOf).push_back(block);
    const std::vector<Counted> fewest{{.boxes = &onIt, .isSwept = false}, counted[0], counted[1]};
    choice = Nearest(box, Vec2(0), clearOf, fewest, kGiveWayReach);
  }
  if (!choice || choice->move == Vec2(0)) return std::nullopt;
  return choice->move;
}

bool MayMeet(const Rect& start, const Rect& other, const Reach& reach) {
  Rect wide = start;
  wide.x -= reach.aside;
  wide.width += 2 * reach.aside;
  const std::optional<Lifts> lifts = LiftsOnto(wide, Vec2(0), other);
  return lifts && lifts->high > -reach.lift && lifts->low < reach.lift;
}

std::vector<Rect> BeyondTheScreen(const UiRect& space) {
  const Vec2 screen = Screen::Size();
  const float far = 4 * std::max(screen.x, screen.y);
  std::vector<Rect> beyond;
  for (const Rect& side :
       {Rect{-far, -far, far, screen.y + 2 * far}, Rect{screen.x, -far, far, screen.y + 2 * far},
        Rect{-far, -far, screen.x + 2 * far, far}, Rect{-far, screen.y, screen.x + 2 * far, far}}) {
    if (const std::optional<Rect> box = FromScreen(space, side)) beyond.push_back(*box);
  }
  return beyond;
}

std::vector<Rect> FollowedOutline(const UiRect& space, const SceneObject& labelled) {
  const SceneObject* followed = AcBattleController::GetPlayerCameraOwner().Get();
  const Camera* camera = App::MainCamera();
  if (!followed || followed == &labelled || !camera) return {};
  // A hero down is gone from the view until it returns: nothing of it stands there to keep off.
  const auto* body = followed->GetComponent<AcBattleObject>();
  if (body && body->IsDead()) return {};
  const std::optional<Rect> outline = HeroOutlineOnScreen(*camera, *followed);
  if (!outline) return {};
  return FromScreen(space, std::vector<Rect>{*outline});
}

std::optional<Rect> FromScreen(const UiRect& space, const Rect& screen) {
  const std::optional<Vec2> corner = space.ScreenToLocal(screen.Min());
  const std::optional<Vec2> across = space.ScreenToLocal(screen.Max());
  if (!corner || !across) return std::nullopt;
  return Rect::FromMinMax(glm::min(*corner, *across), glm::max(*corner, *across));
}

std::vector<Rect> FromScreen(const UiRect& space, const std::vector<Rect>& screen) {
  std::vector<Rect> boxes;
  for (const Rect& box : screen) {
    if (const std::optional<Rect> inSpace = FromScreen(space, box)) boxes.push_back(*inSpace);
  }
  return boxes;
}

Rect ToScreen(const UiRect& space, const Rect& box) {
  const Vec2 corner = space.LocalToScreen(box.Min());
  const Vec2 across = space.LocalToScreen(box.Max());
  return Rect::FromMinMax(glm::min(corner, across), glm::max(corner, across));
}

float IntoTheScreen(const Rect& box, const Rect& screen, float gap) {
  if (box.Max().x <= screen.x || box.x >= screen.Max().x) return 0;
  return std::max(screen.x + gap - box.x, 0.0f) -
         std::max(box.Max().x + gap - screen.Max().x, 0.0f);
}

float IntoTheScreen(const UiRect& space, const Rect& box) {
  const std::optional<Rect> screen = FromScreen(space, Rect::FromMinMax(Vec2(0), Screen::Size()));
  return screen ? IntoTheScreen(box, *screen, kGap) : 0;
}

}  // namespace varnex::ScreenClearance
