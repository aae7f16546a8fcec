#include "tutorial/widgets/tutorial_hud_clearance.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "battle/hud/notices/battle_gui_cut_in_death_manager.h"
#include "battle/hud/notices/battle_gui_game_call_manager.h"
#include "battle/hud/notices/battle_gui_level_up_manager.h"
#include "battle/hud/panels/battle_gui_ally_hero_manager.h"
#include "battle/hud/plates/battle_gui_stage_land_name.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/hud/plates/hud_keep_clear.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "core/update_order.h"
#include "engine/base/global.h"
#include "engine/scene/frame.h"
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
// The call of a new level, in the middle, which goes under the banners at the sides that show.
constexpr const char* kLevelUp = "LevelUp";
constexpr std::array<const char*, 1> kMiddleColumn = {kLevelUp};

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
  } else if (name == kLevelUp) {
    object = AcBattleGuiLevelUpManager::IsValid() ? &AcBattleGuiLevelUpManager::Instance()->Object()
                                                  : nullptr;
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

// Whether a widget shows: a banner stays active while it waits for its next call, faded out.
bool IsSeen(const SceneObject& widget) {
  if (!widget.IsActive()) return false;
  if (widget.Children().empty()) return true;
  return std::ranges::any_of(widget.Children(), [](const SceneObject* part) {
    const auto* group = part->GetComponent<UiGroup>();
    return part->IsActive() && (!group || group->Alpha() > 0);
  });
}

// Adds the boxes on the screen of the column's widgets that show.
template <size_t N>
void AddSeen(const std::array<const char*, N>& column, std::vector<Rect>& boxes) {
  for (const char* path : column) {
    const UiRect* widget = Widget(path);
    if (widget && IsSeen(widget->Object())) boxes.push_back(widget->ScreenRect());
  }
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
void KeepColumnClear(const std::array<const char*, N>& column, const Rect& box, float gap,
                     const std::vector<Rect>& bands) {
  float drop = DropUnder(column, box, gap, 0);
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

// The boxes that showed in this frame, to be placed after the late updates and before the layout
// pass: one that shows in the middle of a frame has its first late update only in the next, and
// the HUD would be drawn once where it lies.
struct LateBoxes {
  std::vector<Ref<UiComponent>> boxes;
};

void PlaceLateBoxes() {
  for (const Ref<UiComponent>& box : std::exchange(Global<LateBoxes>().boxes, {})) {
    if (!box || !box->Object().IsActive()) continue;
    box->OwnRect().RebuildLayout();
    box->OnLateUpdate();
  }
}
const bool kPlacesLateBoxes = AddFrameStep(FramePhase::Late, PlaceLateBoxes, -1);

// Whether the marker says that its land is under attack.
bool IsWarning(const UiRect& marker) {
  const SceneObject* plate = marker.Object().Parent();
  const auto* name = plate ? plate->GetComponent<AcBattleGuiStageLandName>() : nullptr;
  return name && name->IsWarning();
}

// Whether the rectangle meets one of the team mates' faces, which the boxes may have moved since
// the markers were last placed.
bool MeetsTheFaces(const Rect& shown) {
  const UiRect* faces = Widget(kFaces);
  if (!faces || !faces->Object().IsActive()) return false;
  return std::ranges::any_of(faces->Object().Children(), [&](const SceneObject* face) {
    const auto* rect = face->IsActive() ? face->GetComponent<UiRect>() : nullptr;
    return rect && AcBattleGuiKeepClear::Meets(shown, {rect->ScreenRect()});
  });
}

}  // namespace

void LateUpdateThisFrame(UiComponent& box) { Global<LateBoxes>().boxes.emplace_back(&box); }

Rect OpenScreenRect(const UiRect& frame) {
  const Rect drawn = frame.ScreenRect();
  const Vec3 scale = frame.Object().LocalScale();
  if (scale.x <= 0 || scale.y <= 0) return drawn;
  const Vec2 pivot = frame.LocalToScreen(Vec2(0));
  const Vec2 shrink(1 / scale.x, 1 / scale.y);
  const Vec2 low = pivot + (drawn.Min() - pivot) * shrink;
  const Vec2 high = pivot + (drawn.Max() - pivot) * shrink;
  return Rect::FromMinMax(glm::min(low, drawn.Min()), glm::max(high, drawn.Max()));
}

void KeepLandMarkersOff(const Rect& box, float gap, bool eitherWay) {
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    UiRect* marker =
        land ? AcBattleGuiStageLandNameManager::GetLandIconRectTransform(land->LandId()) : nullptr;
    if (!marker || !marker->Object().IsActive()) continue;
    const Rect shown = ShownRect(*marker);
    const bool isAcross = shown.x < box.Max().x && box.x < shown.Max().x;
    const float down = shown.Max().y - (box.y - gap);
    const float up = box.Max().y + gap - shown.y;
    SceneObject& object = marker->Object();
    if (!isAcross || down <= 0 || up <= 0) {
      if (MeetsTheFaces(shown)) object.SetActive(false);
      continue;
    }
    const bool canGoDown = shown.y < box.y || IsWarning(*marker);
    const bool canGoUp = eitherWay && shown.Max().y > box.Max().y;
    if (!canGoDown && !canGoUp) {
      object.SetActive(false);
      continue;
    }
    const float rise = canGoUp && (!canGoDown || up < down) ? up : -down;
    const UiCanvas* canvas = UiCanvas::Root(object);
    const float perUnit = canvas ? canvas->ScaleFactor() : 1;
    object.SetLocalPosition(object.LocalPosition() + Vec3(0, rise / perUnit, 0));
    const Rect moved = ShownRect(*marker);
    if (AcBattleGuiKeepClear::Meets(moved) || MeetsTheFaces(moved)) object.SetActive(false);
  }
}

void AcTutorialHudClearance::Describe(Schema<AcTutorialHudClearance>& schema) {
  schema.VARNEX_FIELD(m_gap);
  schema.UpdateOrder(UpdateOrder::kTutorialBoxes);
}
VARNEX_COMPONENT(AcTutorialHudClearance);

void AcTutorialHudClearance::OnEnable() { LateUpdateThisFrame(*this); }

void AcTutorialHudClearance::OnLateUpdate() {
  SceneObject* frame = Object().FindChild("Frame");
  if (!frame || !frame->IsActive()) return;
  const Rect box = OpenScreenRect(UiRect::Of(*frame));
  std::vector<Rect> bands = CallBands();
  KeepColumnClear(kLeftColumn, box, m_gap, bands);
  KeepColumnClear(kRightColumn, box, m_gap, bands);
  // The call goes on under what shows of the columns, which stay where they are for it.
  AddSeen(kLeftColumn, bands);
  AddSeen(kRightColumn, bands);
  KeepColumnClear(kMiddleColumn, box, m_gap, bands);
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
  for (const char* path : kMiddleColumn) back(path);
}

}  // namespace varnex
