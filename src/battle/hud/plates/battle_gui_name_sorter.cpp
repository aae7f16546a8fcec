#include "battle/hud/plates/battle_gui_name_sorter.h"

#include <cmath>
#include <optional>
#include <span>

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "battle/hud/plates/hud_keep_clear.h"
#include "battle/rules/battle_utility.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect.h"

namespace varnex {
namespace {

// Whether the object shows whenever `root`, one of its ancestors, does.
bool IsShownWith(const SceneObject& object, const SceneObject& root) {
  for (const SceneObject* at = &object; at && at != &root; at = at->Parent()) {
    if (!at->IsActiveSelf()) return false;
  }
  return true;
}

// A pose on an overlay that takes the plane of its rectangle to the screen whatever the depth
// within it: a point of its own plane then goes to the screen and back.
bool IsFlatOnScreen(const Mat4& pose) {
  return pose[0].w == 0 && pose[1].w == 0 && pose[2].w == 0 && pose[3].w == 1 && pose[2].x == 0 &&
         pose[2].y == 0;
}

// Wider on each side than rounding can move a box that went to a layout's plane and back.
Rect Widened(const Rect& box) {
  const Vec2 far = glm::max(glm::abs(box.Min()), glm::abs(box.Max()));
  const float margin = 0.5f + 1e-5f * std::max(far.x, far.y);
  return Rect::FromMinMax(box.Min() - margin, box.Max() + margin);
}

}  // namespace

PlateLayoutParts::PlateLayoutParts(SceneObject& layout)
    : m_layout(&layout), m_box(UiRect::Of(layout)) {
  for (UiGraphic* graphic : layout.GetComponentsInChildren<UiGraphic>(Inactive::Include)) {
    SceneObject& part = graphic->Object();
    const std::vector<Tween*> found = part.GetComponents<Tween>();
    std::vector<Ref<Tween>> tweens(found.begin(), found.end());
    m_parts.push_back(
        {.graphic = graphic, .box = KeptScreenRect(UiRect::Of(part)), .tweens = std::move(tweens)});
  }
}

// An endless pulse round a marker grows and fades by turns; a plate that it took off the screen
// would blink.
bool PlateLayoutParts::IsSteadyPart(const Part& part) const {
  if (!part.graphic || !part.box.IsPresent()) return false;
  if (!IsShownWith(part.graphic->Object(), *m_layout)) return false;
  return std::ranges::none_of(part.tweens, [](const Ref<Tween>& tween) {
    return tween && tween->IsEnabled() && tween->style != TweenStyle::Once;
  });
}

const std::vector<Rect>& PlateLayoutParts::ShownBoxes() {
  m_shown.clear();
  m_shown.push_back(m_box.Get());
  for (Part& part : m_parts) {
    if (IsSteadyPart(part)) m_shown.push_back(part.box.Get());
  }
  return m_shown;
}

Rect PlateLayoutParts::ShownScreenRect() {
  const std::vector<Rect>& shown = ShownBoxes();
  Rect bounds = shown.front();
  for (const Rect& box : std::span(shown).subspan(1)) {
    bounds = Rect::FromMinMax(glm::min(bounds.Min(), box.Min()), glm::max(bounds.Max(), box.Max()));
  }
  return bounds;
}

// Most plates lie clear of every HUD widget, which the box that they lie within tells at once, and
// else the corners round all their boxes: a box that meets a widget makes them meet it too.
bool PlateLayoutParts::IsClearOfHud() {
  const std::vector<Rect>& hud = AcBattleGuiKeepClear::Boxes();
  if (const std::optional<Rect> reach = ScreenReach();
      reach && !AcBattleGuiKeepClear::Meets(*reach, hud))
    return true;
  const std::vector<Rect>& shown = ShownBoxes();
  Vec2 low = shown.front().Min();
  Vec2 high = shown.front().Max();
  for (const Rect& box : shown) {
    low = glm::min(low, box.Min());
    high = glm::max(high, box.Max());
  }
  if (!AcBattleGuiKeepClear::Meets(low, high, hud)) return true;
  return std::ranges::none_of(
      shown, [&](const Rect& box) { return AcBattleGuiKeepClear::Meets(box, hud); });
}

// The parts move with the layout as long as nothing moved or was reshaped within it, which its
// arrangement tells, and its own rectangle stays as it was, which a stretch may change from above.
std::optional<Rect> PlateLayoutParts::ScreenReach() {
  if (!m_box.IsPresent() || !m_box.IsOnOverlay()) return std::nullopt;
  const Mat4& pose = m_layout->WorldMatrix();
  if (!IsFlatOnScreen(pose)) return std::nullopt;
  const unsigned arrangement = m_layout->ArrangementVersion();
  const Rect layoutRect = m_box.Widget().LocalRect();
  if (!m_reach || m_reach->arrangement != arrangement || m_reach->layoutRect != layoutRect) {
    m_reach.reset();
    const std::optional<Rect> inLayout = ReachInLayout(pose);
    if (!inLayout) return std::nullopt;
    m_reach = Reach{.arrangement = arrangement, .layoutRect = layoutRect, .inLayout = *inLayout};
  }
  return Widened(ScreenBoxOf(m_reach->inLayout, pose, nullptr));
}

std::optional<Rect> PlateLayoutParts::ReachInLayout(const Mat4& pose) {
  Rect onScreen = m_box.Get();
  for (Part& part : m_parts) {
    if (!part.graphic || !part.box.IsPresent()) continue;
    const Rect box = part.box.Get();
    onScreen =
        Rect::FromMinMax(glm::min(onScreen.Min(), box.Min()), glm::max(onScreen.Max(), box.Max()));
  }
  const glm::mat2 plane{Vec2(pose[0]), Vec2(pose[1])};
  const float scale = std::max(glm::length(plane[0]), glm::length(plane[1]));
  if (!(std::abs(glm::determinant(plane)) > 1e-6f * scale * scale)) return std::nullopt;
  const glm::mat2 back = glm::inverse(plane);
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 point = back * (onScreen.Min() + onScreen.Size() * corner - Vec2(pose[3]));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  if (!std::isfinite(low.x + low.y + high.x + high.y)) return std::nullopt;
  return Widened(Rect::FromMinMax(low, high));
}

bool AcBattleGuiNameBase::Project(SceneObject& contents, const Vec3& world, const Camera& camera,
                                  const Vec3& canvasOffset) {
  bool isInFront = false;
  const Vec2 place = AcBattleUtility::ConvertWorldToGuiPosition(
      world, isInFront, m_sortPosZ, UiRect::Of(*Object().Parent()), camera);
  contents.SetLocalPosition(Vec3(place, 0) + canvasOffset);
  NotePlace(place, isInFront);
  return isInFront;
}

// Half of a frame's move goes into the pace, so that a step of the walk does not swing it.
void AcBattleGuiNameBase::NotePlace(Vec2 place, bool isInFront) {
  constexpr float kPaceWeight = 0.5f;
  if (!isInFront) {
    m_lastPlace.reset();
    m_pace = Vec2(0);
    return;
  }
  const float delta = Time::Delta();
  if (m_lastPlace && delta > 0) m_pace += ((place - *m_lastPlace) / delta - m_pace) * kPaceWeight;
  m_lastPlace = place;
}

Vec2 AcBattleGuiNameBase::ScreenPace() const {
  const UiRect& space = UiRect::Of(*Object().Parent());
  return space.LocalToScreen(m_pace) - space.LocalToScreen(Vec2(0));
}

PlateLayoutParts& AcBattleGuiNameBase::PartsOf(SceneObject& layout) const {
  std::erase_if(m_layoutParts, [](const PlateLayoutParts& parts) { return !parts.Layout(); });
  const auto found = std::ranges::find(m_layoutParts, &layout, &PlateLayoutParts::Layout);
  return found != m_layoutParts.end() ? *found : m_layoutParts.emplace_back(layout);
}

bool AcBattleGuiNameBase::IsClearOfHud(SceneObject& layout) const {
  return PartsOf(layout).IsClearOfHud();
}

Rect AcBattleGuiNameBase::ShownScreenRect(SceneObject& layout) const {
  return PartsOf(layout).ShownScreenRect();
}

std::optional<Rect> AcBattleGuiNameBase::ShownScreenReach(SceneObject& layout) const {
  return PartsOf(layout).ScreenReach();
}

VARNEX_COMPONENT(AcBattleGuiNameSorter);

void AcBattleGuiNameSorter::RegistSortObject(AcBattleGuiNameBase* plate) {
  if (IsValid() && plate) Instance()->m_sortObjectList.emplace_back(plate);
}

void AcBattleGuiNameSorter::UnregisterSortObject(const AcBattleGuiNameBase* plate) {
  if (!IsValid() || !plate) return;
  auto& plates = Instance()->m_sortObjectList;
  if (const auto found = std::ranges::find(plates, plate, &Ref<AcBattleGuiNameBase>::Get);
      found != plates.end())
    plates.erase(found);
}

void AcBattleGuiNameSorter::ForceSort() {
  if (IsValid()) Instance()->m_elapsedTime = INTERVAL_UPDATE_SORT;
}

void AcBattleGuiNameSorter::ResetSortIndex() {
  if (!IsValid()) return;
  std::vector<AcBattleGuiNameBase*> plates(Instance()->m_sortObjectList.begin(),
                                           Instance()->m_sortObjectList.end());
  std::erase(plates, nullptr);
  std::ranges::stable_sort(plates, {}, &AcBattleGuiNameBase::GetSortIndex);
  int index = 0;
  for (AcBattleGuiNameBase* plate : plates) plate->SetSortIndex(index++);
}

void AcBattleGuiNameSorter::OnLateUpdate() {
  if (!AcConfigParam::IsEnableQualityLevel(
          AcConfigQualityLevelDefine::ENABLE_GUI_PLAYER_NAME_SORT) ||
      !AcBattleUtility::IsBattleRunning())
    return;
  std::erase_if(m_sortObjectList, [](const AcBattleGuiNameBase* plate) { return !plate; });
  if (std::exchange(m_isFirstUpdate, false)) {
    for (AcBattleGuiNameBase* plate : m_sortObjectList)
      plate->SetSortIndex(plate->Object().SiblingIndex());
  }
  m_elapsedTime += AcGameTimer::Game().deltaTime();
  if (m_elapsedTime < INTERVAL_UPDATE_SORT) return;
  m_elapsedTime = 0;
  if (!ExchangePass()) return;
  for (const AcBattleGuiNameBase* plate : m_sortObjectList)
    plate->Object().SetSiblingIndex(plate->GetSortIndex());
}

bool AcBattleGuiNameSorter::ExchangePass() const {
  bool hasSwapped = false;
  for (auto i = std::ssize(m_sortObjectList) - 1; i >= 1; --i) {
    for (auto j = i - 1; j >= 0; --j) {
      AcBattleGuiNameBase& later = *m_sortObjectList[i];
      AcBattleGuiNameBase& earlier = *m_sortObjectList[j];
      const int laterIndex = later.GetSortIndex();
      const int earlierIndex = earlier.GetSortIndex();
      const bool belongsInFront = later.GetSortPosZ() <= earlier.GetSortPosZ();
      if (belongsInFront == (laterIndex > earlierIndex)) continue;
      later.SetSortIndex(earlierIndex);
      earlier.SetSortIndex(laterIndex);
      hasSwapped = true;
    }
  }
  return hasSwapped;
}

}  // namespace varnex
