#include "battle/presentation/camera/close_shot_clearance.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/presentation/hero_outline.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/camera/camera_steps.h"
#include "core/app.h"
#include "core/update_order.h"
#include "engine/render/camera.h"
#include "engine/render/left_out_of_view.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using Battle = AcBattleController;

// How far a hero's middle stands above its feet.
constexpr float kMiddleHeight = 0.8f;
// How far past its outline, in its widths to either side, what a hero holds may reach.
constexpr float kHeldReach = 0.5f;
float DepthOf(const Camera& view, const SceneObject& hero) {
  const Vec3 middle = hero.Position() + kUp * kMiddleHeight;
  return Dot(middle - view.Object().Position(), view.Object().Forward());
}

// What lies on the ground under a hero, beside its body: its shadow, its reach's ring, its arrow.
SceneObject* MarkerOf(const AcBattleHeroControl& hero) {
  auto* marker = hero.TargetUI().As<Component>();
  return marker ? &marker->Object() : nullptr;
}

}  // namespace

void AcCloseShotClearance::Describe(Schema<AcCloseShotClearance>& schema) {
  schema.VARNEX_FIELD(m_mostShare);
  schema.UpdateOrder(UpdateOrder::kViewClearance);
}
VARNEX_COMPONENT(AcCloseShotClearance);

bool AcCloseShotClearance::IsLeftOut(const SceneObject& body) {
  const Camera* view = App::MainCamera();
  const LeftOutOfView* leftOut = view ? LeftOutOfView::Of(*view) : nullptr;
  return leftOut && leftOut->Leaves(body);
}

AcBattleHeroControl* AcCloseShotClearance::OwnHeroInCloseShot() {
  AcBattleHeroControl* own = Battle::GetManualPlayer().Get();
  if (!own || !Battle::IsPlayerCameraOwner(own) || !HasSkillCamera(*own)) return nullptr;
  const AcBattleHero& body = *own->Hero();
  return body.IsSpecialAttaking() || body.IsSpecialAttackEnding() ? own : nullptr;
}

bool AcCloseShotClearance::StandsInTheWay(const std::optional<Rect>& own,
                                          const std::optional<Rect>& other, bool isNearer,
                                          const Rect& picture, float mostShare) {
  if (!isNearer) return false;
  if (!other) return true;
  // What a hero holds reaches out past its arms, as a shield or a hammer held out does.
  const Rect reach{other->x - other->width * kHeldReach, other->y,
                   other->width * (1 + 2 * kHeldReach), other->height};
  if (own && !reach.Intersection(*own).IsEmpty()) return true;
  const Rect seen = other->Intersection(picture);
  return !seen.IsEmpty() && seen.width * seen.height > mostShare * picture.width * picture.height;
}

bool AcCloseShotClearance::IsInTheWay(const Camera& view, const AcBattleHeroControl& own,
                                      const AcBattleHeroControl& other) const {
  const bool isNearer = DepthOf(view, other.Object()) < DepthOf(view, own.Object());
  return isNearer && StandsInTheWay(HeroOutlineOnScreen(view, own.Object()),
                                    HeroOutlineOnScreen(view, other.Object()), isNearer,
                                    view.PixelRect(), m_mostShare);
}

// A hero left out stays out to the shot's end, so that none blinks in and out at the edges of the
// rule as the camera moves, nor walks back into the picture at its edge, cut by it, once it stands
// beyond the own hero. Its marker on the ground goes with it.
void AcCloseShotClearance::OnLateUpdate() {
  Camera* view = App::MainCamera();
  const AcBattleHeroControl* own = OwnHeroInCloseShot();
  if (!view || !own) return Release();
  std::vector<Ref<SceneObject>> leftOut;
  for (const auto& hero : Flow().GetAllPlayer()) {
    if (!hero || hero.Get() == own) continue;
    SceneObject& body = hero->Hero()->Object();
    const bool wasLeftOut =
        std::ranges::find(m_leftOut, &body, &Ref<SceneObject>::Get) != m_leftOut.end();
    if (!wasLeftOut && !IsInTheWay(*view, *own, *hero)) continue;
    leftOut.emplace_back(&body);
    if (SceneObject* marker = MarkerOf(*hero)) leftOut.emplace_back(marker);
  }
  AddTheirEffects(leftOut);
  if (leftOut == m_leftOut) return;
  m_leftOut = std::move(leftOut);
  LeftOutOfView::Set(*view, m_leftOut);
}

// What the heroes left out made beside their bodies, in the world: a strike's flash where it
// struck, a hit's sparks, the cubes of a fall.
void AcCloseShotClearance::AddTheirEffects(std::vector<Ref<SceneObject>>& leftOut) {
  if (leftOut.empty()) return;
  const size_t heroes = leftOut.size();
  for (const AcEffectMaker* effect : FindComponents<AcEffectMaker>()) {
    const auto end = leftOut.begin() + static_cast<std::ptrdiff_t>(heroes);
    if (std::find(leftOut.begin(), end, effect->Maker()) != end)
      leftOut.emplace_back(&effect->Object());
  }
}

void AcCloseShotClearance::OnDisable() { Release(); }

void AcCloseShotClearance::Release() {
  if (m_leftOut.empty()) return;
  m_leftOut.clear();
  if (Camera* view = App::MainCamera()) LeftOutOfView::Set(*view, {});
}

}  // namespace varnex
