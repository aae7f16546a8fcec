#include "tutorial/widgets/tutorial_hud_clearance.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/hud/notices/battle_gui_cut_in_death_manager.h"
#include "battle/hud/notices/battle_gui_game_call_manager.h"
#include "battle/hud/panels/battle_gui_ally_hero_manager.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "core/update_order.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace varnex {
namespace {

// The HUD's widgets that a box keeps clear of, each column from its top down: the column moves as
// one, so that its widgets keep their order. The faces' row is found by its manager, the banners
// below the banners' object.
constexpr const char* kFaces = "";
constexpr std::array<const char*, 4> kLeftColumn = {kFaces, "Capture1", "Death1", "Skill1"};
constexpr std::array<const char*, 3> kRightColumn = {"Capture2", "Death2", "Skill2"};

// Where a moved widget stood, kept on it while it is moved.
class AcTutorialHudShift final : public Component {
 public:
  static void Describe(Schema<AcTutorialHudShift>& schema) {}

  Vec2 home{0};
};
VARNEX_COMPONENT(AcTutorialHudShift);

// Hidden ones too, as a banner is while it waits.
UiRect* Widget(const char* name) {
  SceneObject* object = nullptr;
  if (name == kFaces) {
    const auto* faces = FindComponent<AcBattleGuiAllyHeroManager>();
    object = faces ? &faces->Object() : nullptr;
  } else if (const auto* banners = FindComponent<AcBattleGuiCutInDeathManager>()) {
    object = banners->Object().FindChild(name);
  }
  return object ? object->GetComponent<UiRect>() : nullptr;
}

// Its place on the screen where it stands unmoved.
Rect HomeRect(UiRect& widget) {
  Rect box = widget.ScreenRect();
  if (const auto* shift = widget.Object().GetComponent<AcTutorialHudShift>()) {
    const UiCanvas* canvas = UiCanvas::Root(widget.Object());
    const float perUnit = canvas ? canvas->ScaleFactor() : 1;
    box.y += (shift->home.y - widget.AnchoredPosition().y) * perUnit;
  }
  return box;
}

void MoveDown(UiRect& widget, float pixels) {
  auto* shift = widget.Object().GetComponent<AcTutorialHudShift>();
  if (!shift && pixels <= 0) return;
  if (!shift) {
    shift = &widget.Object().AddComponent<AcTutorialHudShift>();
    shift->home = widget.AnchoredPosition();
  }
  const UiCanvas* canvas = UiCanvas::Root(widget.Object());
  const float perUnit = canvas ? canvas->ScaleFactor() : 1;
  widget.SetAnchoredPosition({shift->home.x, shift->home.y - pixels / perUnit});
}

// The bands of the battle's calls that show now, as "30 SECONDS" across the screen.
std::vector<Rect> CallBands() {
  std::vector<Rect> bands;
  if (const auto* calls = FindComponent<AcBattleGuiGameCallManager>()) {
    for (SceneObject* call : calls->Object().Children()) {
      // One faded out no longer covers anything.
      const auto* group = call->GetComponent<UiGroup>();
      if (!call->IsActive() || (group && group->Alpha() <= 0)) continue;
      if (const auto* band = call->GetComponent<UiRect>()) bands.push_back(band->ScreenRect());
    }
  }
  return bands;
}

// How far the column must go down so that the highest of its widgets that `box` lies over, or
// comes within `gap` above, and all below it, start `gap` under `box`, when it has gone `drop`
// down already; the screen's y goes up.
template <size_t N>
float DropUnder(const std::array<const char*, N>& column, const Rect& box, float gap, float drop) {
  for (const char* path : column) {
    UiRect* widget = Widget(path);
    if (!widget || !widget->Object().IsActive()) continue;
    const Rect home = HomeRect(*widget);
    const float bottom = home.y - drop;
    const float top = home.Max().y - drop;
    const bool isAcross = home.x < box.Max().x && box.x < home.Max().x;
    if (isAcross && bottom < box.Max().y && top > box.y - gap) drop += top - (box.y - gap);
  }
  return drop;
}

// Moves the column down under the box, and on under each call's band that it would meet there.
template <size_t N>
void KeepColumnClear(const std::array<const char*, N>& column, const Rect& box, float gap) {
  float drop = DropUnder(column, box, gap, 0);
  const std::vector<Rect> bands = CallBands();
  // A band met moves the column under it, where it may meet the next one down.
  for (size_t pass = 0; drop > 0 && pass < bands.size(); ++pass) {
    for (const Rect& band : bands) drop = DropUnder(column, band, gap, drop);
  }
  for (const char* path : column) {
    if (UiRect* widget = Widget(path)) MoveDown(*widget, drop);
  }
}

// A marker with what shows on it, as the shield of a guarded land beside its top.
Rect ShownRect(const UiRect& marker) {
  Rect shown = marker.ScreenRect();
  for (const SceneObject* part : marker.Object().Children()) {
    const auto* rect = part->IsActive() ? part->GetComponent<UiRect>() : nullptr;
    if (rect) {
      const Rect box = rect->ScreenRect();
      shown = Rect::FromMinMax(glm::min(shown.Min(), box.Min()), glm::max(shown.Max(), box.Max()));
    }
  }
  return shown;
}

}  // namespace

void KeepLandMarkersOff(const Rect& box, float gap, bool eitherWay) {
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    UiRect* marker =
        land ? AcBattleGuiStageLandNameManager::GetLandIconRectTransform(land->LandId()) : nullptr;
    if (!marker || !marker->Object().IsActive()) continue;
    const Rect shown = ShownRect(*marker);
    const bool isAcross = shown.x < box.Max().x && box.x < shown.Max().x;
    const float down = shown.Max().y - (box.y - gap);
    const float up = box.Max().y + gap - shown.y;
    // One that the box hides wholly stays by its land.
    const bool canGoDown = shown.y < box.y;
    const bool canGoUp = eitherWay && shown.Max().y > box.Max().y;
    if (!isAcross || down <= 0 || up <= 0 || !(canGoDown || canGoUp)) continue;
    const float rise = canGoUp && (!canGoDown || up < down) ? up : -down;
    const UiCanvas* canvas = UiCanvas::Root(marker->Object());
    const float perUnit = canvas ? canvas->ScaleFactor() : 1;
    SceneObject& object = marker->Object();
    object.SetLocalPosition(object.LocalPosition() + Vec3(0, rise / perUnit, 0));
  }
}

void AcTutorialHudClearance::Describe(Schema<AcTutorialHudClearance>& schema) {
  schema.VARNEX_FIELD(m_gap);
  schema.UpdateOrder(UpdateOrder::kTutorialBoxes);
}
VARNEX_COMPONENT(AcTutorialHudClearance);

void AcTutorialHudClearance::OnLateUpdate() {
  SceneObject* frame = Object().FindChild("Frame");
  if (!frame || !frame->IsActive()) return;
  const Rect box = UiRect::Of(*frame).ScreenRect();
  KeepColumnClear(kLeftColumn, box, m_gap);
  KeepColumnClear(kRightColumn, box, m_gap);
  KeepLandMarkersOff(box, m_gap, false);
}

// The last box to go puts them back.
void AcTutorialHudClearance::OnDestroy() {
  for (const AcTutorialHudClearance* other :
       FindComponents<AcTutorialHudClearance>(Inactive::Include)) {
    if (other != this) return;
  }
  const auto back = [](const char* path) {
    UiRect* widget = Widget(path);
    auto* shift = widget ? widget->Object().GetComponent<AcTutorialHudShift>() : nullptr;
    if (!shift) return;
    widget->SetAnchoredPosition(shift->home);
    Destroy(shift);
  };
  for (const char* path : kLeftColumn) back(path);
  for (const char* path : kRightColumn) back(path);
}

}  // namespace varnex
