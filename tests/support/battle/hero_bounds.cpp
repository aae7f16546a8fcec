#include "support/battle/hero_bounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hero/body/battle_hero.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace varnex {

Json HeroIn(const Json& stats, int userId) {
  for (const Json& entry : stats["scores"].Items()) {
    if (entry["user"].AsInt() == userId) return entry;
  }
  return Json();
}

void ExpectWithinWhatAHeroCanBe(const Json& hero, const std::string& name) {
  constexpr float kReach = 100;
  constexpr float kDepth = -20;
  constexpr float kPastTheEdge = 1;
  EXPECT_GE(hero["hp"].AsInt(), 0) << name;
  EXPECT_LE(hero["hp"].AsInt(), hero["maxHp"].AsInt()) << name;
  const std::vector<Json>& at = hero["position"].Items();
  ASSERT_EQ(at.size(), 3u) << name;
  EXPECT_LE(std::abs(at[0].AsFloat()), kReach + kPastTheEdge) << name;
  EXPECT_GE(at[1].AsFloat(), kDepth - kPastTheEdge) << name;
  EXPECT_LE(at[1].AsFloat(), kReach) << name;
  EXPECT_LE(std::abs(at[2].AsFloat()), kReach + kPastTheEdge) << name;
}

float TopOfModel(const AcBattleHero& hero) {
  float top = hero.Position().y;
  for (const ModelPart* part : hero.Object().GetComponentsInChildren<ModelPart>()) {
    if (!part->GetMesh()) continue;
    const Bounds bounds = part->GetMesh()->LocalBounds().Transformed(part->Object().WorldMatrix());
    top = std::max(top, bounds.Max().y);
  }
  return top - hero.Position().y;
}

}  // namespace varnex
