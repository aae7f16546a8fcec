#include "outgame/home/world/hero_face_clearance.h"

#include <algorithm>

#include "core/app.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/top_views.h"
#include "outgame/home/world/hero.h"
#include "outgame/home/world/hero_manager.h"

namespace varnex::Main::World {
namespace {

// From the head's bone to the top of the hair and to the chin, in metres.
constexpr float kAboveHead = 0.4f;
constexpr float kBelowHead = 0.32f;
constexpr float kGap = 24;

bool IsTheHomeShown() {
  if (!Common::MainContentViewManager::IsValid()) return false;
  const auto view = Common::MainContentViewManager::Instance()->CurrentView();
  return view && dynamic_cast<const HomeTopView*>(view.Get()) != nullptr;
}

SceneObject* HomeHerosHead() {
  if (!HeroManager::IsValid()) return nullptr;
  const auto& hero = HeroManager::Instance()->CurrentHomeHero();
  SceneObject* model = hero ? hero->GetHeroObject().Get() : nullptr;
  return model && model->IsActive() ? model->FindDescendant("Character1_Head") : nullptr;
}

// The lowest edge of the home's side buttons that stand beside the frame, `limit` where none is
// lower: a frame under the face stands under them too, or it would cut their labels.
float UnderTheSideButtons(const Rect& frame, float limit) {
  for (const char* column : {"LoungeLayout/Left", "LoungeLayout/Right"}) {
    SceneObject* buttons = SceneObject::Find(column);
    if (!buttons || !buttons->IsActive()) continue;
    const Rect box = UiRect::Of(*buttons).ScreenRect();
    if (box.x < frame.Max().x && frame.x < box.Max().x) limit = std::min(limit, box.y);
  }
  return limit;
}

}  // namespace

VARNEX_COMPONENT(HeroFaceClearance);

void HeroFaceClearance::Keep(SceneObject& root) {
  if (!root.FindChild("Frame")) return;
  HeroFaceClearance& clearance = root.GetOrAddComponent<HeroFaceClearance>();
  clearance.GoBack();
  clearance.m_waits = !clearance.Place();
}

// A frame that grows or shrinks, such as a window that turns to a longer page, takes its place
// again, so that a frame moved down never reaches past the screen's foot. One that took its place
// just before another view came over the home, such as the data-changed notice that the News's
// opening brings, goes back to the middle, where it stands over the other screens, and waits for
// the home to be shown again.
void HeroFaceClearance::OnLateUpdate() {
  if (!m_waits) {
    SceneObject* frame = Object().FindChild("Frame");
    if (!frame) return;
    const bool homeLeft = m_shift != 0 && !IsTheHomeShown();
    if (!homeLeft && UiRect::Of(*frame).Size().y == m_height) return;
    GoBack();
  }
  m_waits = !Place();
}

void HeroFaceClearance::OnDisable() {
  m_waits = false;
  GoBack();
}

void HeroFaceClearance::GoBack() {
  SceneObject* frame = Object().FindChild("Frame");
  if (!frame || m_shift == 0) return;
  UiRect& rect = UiRect::Of(*frame);
  rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, m_shift));
  m_shift = 0;
}

bool HeroFaceClearance::Place() {
  if (!IsTheHomeShown()) return false;
  SceneObject* head = HomeHerosHead();
  const Camera* camera = App::MainCamera();
  SceneObject* frame = Object().FindChild("Frame");
  const UiCanvas* canvas = UiCanvas::Root(Object());
  if (!head || !camera || !frame || !canvas) return false;
  const Vec3 center = head->Position();
  const float top = camera->WorldToScreenPoint(center + Vec3(0, kAboveHead, 0)).y;
  UiRect& rect = UiRect::Of(*frame);
  UiRect::Of(Object()).RebuildLayout();
  m_height = rect.Size().y;
  const Rect box = rect.ScreenRect();
  const float scale = canvas->ScaleFactor();
  const float gap = kGap * scale;
  const float chin =
      UnderTheSideButtons(box, camera->WorldToScreenPoint(center - Vec3(0, kBelowHead, 0)).y);
  if (box.Max().y <= chin - gap || box.y >= top + gap) return true;
  const float drop = box.Max().y - (chin - gap);
  const float lift = top + gap - box.y;
  float shift = 0;
  if (box.y - drop >= gap) {
    shift = -drop;
  } else if (box.Max().y + lift <= Screen::Size().y - gap) {
    shift = lift;
  }
  m_shift = shift / scale;
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, m_shift));
  return true;
}

}  // namespace varnex::Main::World
