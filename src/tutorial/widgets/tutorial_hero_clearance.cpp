#include "tutorial/widgets/tutorial_hero_clearance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "core/app.h"
#include "core/update_order.h"
#include "engine/io/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_hud_clearance.h"

namespace varnex {
namespace {

// The score above and the cards below, which the box stays between, and the column of buttons at
// the top right, which ends with those that turn the camera.
constexpr const char* kScore = "Header/Bar/LandCount";
constexpr const char* kCards = "Footer/Bar/Plate";
constexpr const char* kButtons = "Header/Bar/Buttons";
// A step of the search for a place, in pixels.
constexpr float kStep = 4;

float Covered(const Rect& box, const std::vector<Rect>& kept) {
  float area = 0;
  for (const Rect& rect : kept) {
    const Rect shared = box.Intersection(rect);
    if (!shared.IsEmpty()) area += shared.width * shared.height;
  }
  return area;
}

Rect ScreenRectOf(const char* path) {
  const SceneObject* object = SceneObject::Find(path);
  const UiRect* rect = object && object->IsActive() ? object->GetComponent<UiRect>() : nullptr;
  return rect ? rect->ScreenRect() : Rect{};
}

// The bounds on the screen of what stands in front of the camera; none where a point is behind it.
Rect OnScreen(const Camera& camera, std::span<const Vec3> points) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vec3& point : points) {
    const Vec3 seen = camera.WorldToScreenPoint(point);
    if (seen.z <= 0) return {};
    low = glm::min(low, Vec2(seen));
    high = glm::max(high, Vec2(seen));
  }
  return Rect::FromMinMax(low, high);
}

// A land's pillar, from the ground to the top of the gem above it, by the box round the body that
// stands in the way of heroes and cameras, whose corners reach as far as the plinth's; none for a
// land that the stage does not show.
Rect PillarOnScreen(const Camera& camera, const AcStageLand& land) {
  const auto* body = land.Object().GetComponent<CapsuleCollider>();
  if (!body || !land.Object().IsActive()) return {};
  const Bounds bounds = body->WorldBounds();
  const Vec3 low(bounds.Min().x, std::max(bounds.Min().y, land.Position().y), bounds.Min().z);
  const Vec3 high = bounds.Max();
  std::vector<Vec3> corners;
  for (const float x : {low.x, high.x}) {
    for (const float y : {low.y, high.y}) {
      for (const float z : {low.z, high.z}) corners.emplace_back(x, y, z);
    }
  }
  return OnScreen(camera, corners);
}

// The hero from its feet to the top of its head, its name plate, and the lands' markers and
// pillars that show.
std::vector<Rect> KeptInSight(const AcBattleHeroControl& hero, float gap) {
  std::vector<Rect> kept;
  const Camera* camera = App::MainCamera();
  if (camera) {
    const Vec3 feet = camera->WorldToScreenPoint(hero.Position());
    const Vec3 head =
        camera->WorldToScreenPoint(hero.Position() + Vec3(0, hero.Hero()->Height(), 0));
    if (feet.z > 0 && head.z > 0) {
      // As wide as it is tall, about, which holds a hero's arms and weapon.
      const float tall = std::abs(head.y - feet.y);
      kept.push_back(Rect::FromMinMax({feet.x - tall * 0.5f, std::min(feet.y, head.y)},
                                      {feet.x + tall * 0.5f, std::max(feet.y, head.y)}));
    }
  }
  if (const UiRect* plate = AcTutorialManager::GetPlayerNameTrans();
      plate && plate->Object().IsActive()) {
    kept.push_back(plate->ScreenRect());
  }
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    const UiRect* marker =
        land ? AcBattleGuiStageLandNameManager::GetLandIconRectTransform(land->LandId()) : nullptr;
    if (marker && marker->Object().IsActive()) kept.push_back(marker->ScreenRect());
    if (const Rect pillar = land && camera ? PillarOnScreen(*camera, *land) : Rect{};
        !pillar.IsEmpty()) {
      kept.push_back(pillar);
    }
  }
  for (Rect& rect : kept) {
    rect = Rect::FromMinMax(rect.Min() - Vec2(gap), rect.Max() + Vec2(gap));
  }
  return kept;
}

// The height between the score and the cards at which `box` covers the least of `kept`, and of
// those the nearest to `home`; where it stands, unless another covers less.
float LeastCovered(const Rect& box, const std::vector<Rect>& kept, float gap, float home) {
  const Rect score = ScreenRectOf(kScore);
  const Rect cards = ScreenRectOf(kCards);
  const float highest = (score.IsEmpty() ? Screen::Size().y : score.y) - gap;
  const float lowest = cards.IsEmpty() ? gap : cards.Max().y + gap;
  float best = box.y;
  float leastCovered = Covered(box, kept);
  for (float y = lowest; y + box.height <= highest; y += kStep) {
    Rect place = box;
    place.y = y;
    const float covered = Covered(place, kept);
    const bool isBetter = covered < leastCovered ||
                          (covered == leastCovered && std::abs(y - home) < std::abs(best - home));
    if (isBetter) {
      best = y;
      leastCovered = covered;
    }
  }
  return best;
}

}  // namespace

void AcTutorialHeroClearance::Describe(Schema<AcTutorialHeroClearance>& schema) {
  schema.VARNEX_FIELD(m_gap);
  schema.UpdateOrder(UpdateOrder::kTutorialBoxes);
}
VARNEX_COMPONENT(AcTutorialHeroClearance);

// A box that shows in the middle of a frame has its first late update only in the next.
void AcTutorialHeroClearance::OnEnable() {
  StopShortOfTheButtons();
  Place();
  LateUpdateThisFrame(*this);
}

// As wide as the screen, the box would lie over the buttons at the top right wherever it stood
// high; in a battle it keeps its left edge and stops short of them, as the top box does.
void AcTutorialHeroClearance::StopShortOfTheButtons() {
  SceneObject* frame = Object().FindChild("Frame");
  const UiCanvas* canvas = UiCanvas::Root(Object());
  const Rect buttons = ScreenRectOf(kButtons);
  if (!frame || !canvas || buttons.IsEmpty() || !AcBattleController::GetManualPlayer()) return;
  UiRect& rect = UiRect::Of(*frame);
  OwnRect().RebuildLayout();
  const float perUnit = canvas->ScaleFactor();
  const float over = (rect.ScreenRect().Max().x - (buttons.x - m_gap * perUnit)) / perUnit;
  if (over <= 0) return;
  rect.SetWidth(rect.Size().x - over);
  rect.SetAnchoredX(rect.AnchoredPosition().x - over * rect.Pivot().x);
  OwnRect().RebuildLayout();
}

void AcTutorialHeroClearance::OnLateUpdate() { Place(); }

// The screen's y goes up. The place holds while it leaves all in sight, so that the box does not
// wander while the camera settles.
void AcTutorialHeroClearance::Place() {
  SceneObject* frame = Object().FindChild("Frame");
  const UiCanvas* canvas = UiCanvas::Root(Object());
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  if (!frame || !frame->IsActive() || !canvas || !hero) return;
  UiRect& rect = UiRect::Of(*frame);
  OwnRect().RebuildLayout();
  if (!m_home) m_home = rect.AnchoredPosition();
  const float perUnit = canvas->ScaleFactor();
  const float gap = m_gap * perUnit;
  const std::vector<Rect> kept = KeptInSight(*hero, gap);
  const Rect box = rect.ScreenRect();
  if (Covered(box, kept) > 0) {
    // Measured from where the layout sets the frame; the box stays where it is unless a place
    // covers less.
    const float home = box.y - (rect.AnchoredPosition().y - m_home->y) * perUnit;
    rect.SetAnchoredPosition(*m_home +
                             Vec2(0, (LeastCovered(box, kept, gap, home) - home) / perUnit));
  }
  // Where no place leaves them all in sight, the lands' markers go aside.
  KeepLandMarkersOff(rect.ScreenRect(), gap, true);
}

}  // namespace varnex
