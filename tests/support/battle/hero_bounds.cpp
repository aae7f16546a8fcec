/*
 * Lets tests judge a hero by its reported stats and by its figure. HeroIn picks a user's entry,
 * which ExpectWithinWhatAHeroCanBe then checks for possible health and place; TopOfModel and
 * StanceOf measure the model in the world, relative to the hero's position or name plate.
 */
#include "support/battle/hero_bounds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_param.h"
#include "engine/base/math.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace varnex {

Json HeroIn(const Json& stats, int userId) {
  for (const Json& entry : stats["scores"].Items()) {
    if (entry["user"].AsInt() == userId) return entry;
  }
  // An empty value, not an exception, tells the caller that the user has no entry.
  return Json();
}

void ExpectWithinWhatAHeroCanBe(const Json& hero, const std::string& name) {
  constexpr float kReach = 100;
  constexpr float kDepth = -20;
  constexpr float kPastTheEdge = 1;
  EXPECT_GE(hero["hp"].AsInt(), 0) << name;
  EXPECT_LE(hero["hp"].AsInt(), hero["maxHp"].AsInt()) << name;
  const std::vector<Json>& at = hero["position"].Items();
  // Leaves the function when it fails, so the three parts below are there to be indexed.
  ASSERT_EQ(at.size(), 3u) << name;
  EXPECT_LE(std::abs(at[0].AsFloat()), kReach + kPastTheEdge) << name;
  EXPECT_GE(at[1].AsFloat(), kDepth - kPastTheEdge) << name;
  EXPECT_LE(at[1].AsFloat(), kReach) << name;
  EXPECT_LE(std::abs(at[2].AsFloat()), kReach + kPastTheEdge) << name;
}

float TopOfModel(const AcBattleHero& hero) {
  // Begins at the hero's own height, so the result is 0, not less, when no part has a mesh or all
  // lie lower.
  float top = hero.Position().y;
  for (const ModelPart* part : hero.Object().GetComponentsInChildren<ModelPart>()) {
    if (!part->GetMesh()) continue;
    const Bounds bounds = part->GetMesh()->LocalBounds().Transformed(part->Object().WorldMatrix());
    top = std::max(top, bounds.Max().y);
  }
  return top - hero.Position().y;
}

FigureStance StanceOf(const AcBattleHero& hero) {
  // The face's half height, over the head bone's point.
  constexpr float kHeadTop = 0.25f;
  const SceneObject* model = hero.Model();
  const SceneObject* hips = model ? model->FindDescendant("Hips") : nullptr;
  const SceneObject* head = model ? model->FindDescendant("Character1_Head") : nullptr;
  const auto* param = hero.Object().GetComponent<AcBattleHeroParam>();
  if (!hips || !head || !param) throw std::runtime_error("the hero has no figure");
  // For a unit vector, y is the cosine of its angle to the vertical: 1 gives a lean of 0 degrees,
  // 0 gives 90. Rounding can carry it just past 1, where acos has no answer, hence the clamp
  // below.
  const Vec3 up = Normalize(head->Position() - hips->Position());
  // With the hero at height 0, a plate offset of 2 and the head bone at 1.5, the head ends at 1.75
  // and is 0.25 under the plate; a negative result means that it reaches above.
  const float plate = hero.Position().y + param->m_guiNamePosOffset.y;
  return {.lean = std::acos(std::clamp(up.y, -1.0f, 1.0f)) * kRadToDeg,
          .headUnderPlate = plate - (head->Position().y + kHeadTop)};
}

}  // namespace varnex
