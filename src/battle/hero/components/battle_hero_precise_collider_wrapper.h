#pragma once

#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;

// Leads from a hero's precise hit capsule back to its controller.
class AcBattleHeroPreciseColliderWrapper : public Component {
 public:
  const Ref<AcBattleHeroControl>& HeroControl() const { return m_heroControl; }
  void SetHeroControl(Ref<AcBattleHeroControl> control) { m_heroControl = control; }

 private:
  Ref<AcBattleHeroControl> m_heroControl;
};

}  // namespace varnex
