#include "battle/presentation/hero_outline.h"

#include <limits>

#include "battle/hero/components/battle_hero_param.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace varnex {
namespace {

// Half a hero's width with its arms at its sides, a little wider than its body's collider: a hero
// seen behind it as far off shows half of its own body beside it, and a number kept off it still
// finds room beside it within its reach.
constexpr float kHalfWidth = 0.5f;

}  // namespace

std::optional<Rect> HeroOutlineOnScreen(const Camera& camera, const SceneObject& hero) {
  const auto* figure = hero.GetComponent<AcBattleHeroParam>();
  if (!figure) return std::nullopt;
  const Vec3 feet = hero.Position();
  const Vec3 head = feet + kUp * figure->m_guiNamePosOffset.y;
  const Vec3 side = camera.Object().Right() * kHalfWidth;
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vec3& corner : {feet - side, feet + side, head - side, head + side}) {
    const Vec3 seen = camera.WorldToScreenPoint(corner);
    if (seen.z <= 0) return std::nullopt;
    low = glm::min(low, Vec2(seen));
    high = glm::max(high, Vec2(seen));
  }
  return Rect::FromMinMax(low, high);
}

}  // namespace varnex
