#pragma once
#include "engine/scene/component.h"

namespace varnex {

class Animator;

// Shows a growing area by posing its animation at the growth, 0 to 1, instead of playing it.
class AcBattleSkillFxGrowthEffect final : public Component {
 public:
  static void Describe(Schema<AcBattleSkillFxGrowthEffect>& schema);
  float GetScale() const { return m_scale; }
  void UpdateScale(float scale) { m_scale = scale; }

 private:
  void OnUpdate() override;

  Ref<Animator> m_animator;
  float m_scale = 0;
};

}  // namespace varnex
