/*
 * Declares a plate that follows a trunk rather than its hero, taking the wait, the fade and the
 * choice of layout from the base and adding the trunk and the control that supplies its ratio.
 */
#pragma once

#include "battle/hud/plates/hero_plate.h"

namespace varnex {

class AcBattleHero;
class AcBattlePlayer;
class AcHeroActionTrunk;
class AcHeroActionTrunkControl;
class Camera;

// The life bar over a trunk that is guarding someone.
class AcBattleGuiTrunkState final : public HeroPlateBase {
 public:
  void Setup(const Ptr<AcHeroActionTrunkControl>& control, AcHeroActionTrunk& trunk,
             const Ptr<AcBattlePlayer>& owner, const PlateSettings& settings);
  AcHeroActionTrunk* TrunkLink() const { return m_trunk; }

 private:
  void UpdatePlate(const AcBattleHero& hero, const Camera& camera) override;

  Ptr<AcHeroActionTrunkControl> m_control;
  Ref<AcHeroActionTrunk> m_trunk;
};

}  // namespace varnex
