/*
 * Moves a tutorial window's frame up or down so that it does not cover the face of the home's
 * hero. The head's position, projected through the main camera, gives a band on the screen that
 * the frame's box is compared with. The first try is made at once; while the home, the hero or
 * another needed object is absent, a component on the window repeats it in each late update and
 * removes itself once the place is settled.
 */
#include "tutorial/tours/home_hero_clearance.h"

#include "core/app.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/world/hero.h"
#include "outgame/home/world/hero_manager.h"
#include "outgame/hub/home/sns_home_view.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

using Main::Common::MainContentViewManager;

// From the head's bone to the top of the hair and to the chin, in metres.
constexpr float kAboveHead = 0.4f;
constexpr float kBelowHead = 0.32f;
constexpr float kGap = 24;

bool IsTheHomeShown() {
  if (!MainContentViewManager::IsValid()) return false;
  const auto view = MainContentViewManager::Instance()->CurrentView();
  return view && dynamic_cast<const Main::Sns::SNSHomeView*>(view.Get()) != nullptr;
}

SceneObject* HomeHerosHead() {
  if (!Main::World::HeroManager::IsValid()) return nullptr;
  const auto hero = Main::World::HeroManager::Instance()->CurrentHomeHero();
  SceneObject* model = hero ? hero->GetHeroObject().Get() : nullptr;
  return model && model->IsActive() ? model->FindDescendant("Character1_Head") : nullptr;
}

// Whether the window's place is settled: the home and its hero are shown, and the frame keeps off
// the face.
bool StandClear(AcTutorialWindow& window) {
  if (!IsTheHomeShown()) return false;
  SceneObject* head = HomeHerosHead();
  const Camera* camera = App::MainCamera();
  SceneObject* frame = window.Object().FindChild("Frame");
  const UiCanvas* canvas = UiCanvas::Root(window.Object());
  if (!head || !camera || !frame || !canvas) return false;
  const Vec3 center = head->Position();
  const float top = camera->WorldToScreenPoint(center + Vec3(0, kAboveHead, 0)).y;
  const float chin = camera->WorldToScreenPoint(center - Vec3(0, kBelowHead, 0)).y;
  UiRect& rect = UiRect::Of(*frame);
  // The box is measured next, so the layout has to be current first.
  window.OwnRect().RebuildLayout();
  const Rect box = rect.ScreenRect();
  const float scale = canvas->ScaleFactor();
  const float gap = kGap * scale;
  if (box.Max().y <= chin - gap || box.y >= top + gap) return true;
  // Down is tried before up. With a gap of 24, the chin at 900 and a box from 800 to 1000, drop is
  // 1000 - 876 = 124 and the box lands at 676 to 876. If neither way fits on the screen, shift
  // stays 0 and the place still counts as settled.
  const float drop = box.Max().y - (chin - gap);
  const float lift = top + gap - box.y;
  float shift = 0;
  if (box.y - drop >= gap) {
    shift = -drop;
  } else if (box.Max().y + lift <= Screen::Size().y - gap) {
    shift = lift;
  }
  // The shift is in screen pixels and the anchored position in canvas units: at a scale of 2, -124
  // becomes -62.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, shift / scale));
  return true;
}

}  // namespace

VARNEX_COMPONENT(TutorialWindowClearOfTheHero);

void TutorialWindowClearOfTheHero::OnLateUpdate() {
  auto* window = GetComponent<AcTutorialWindow>();
  if (!window || StandClear(*window)) Destroy(this);
}

void StandClearOfTheHomeHerosFace(AcTutorialWindow& window) {
  if (!StandClear(window)) window.Object().AddComponent<TutorialWindowClearOfTheHero>();
}

}  // namespace varnex
