#pragma once

#include "engine/scene/component.h"

// What practice battles and the tutorial add to a hero's object.
namespace varnex {

// Heals a living, hurt hero at intervals.
class AcBattleHeroAutoRecovery : public Component {
 public:
  void OnUpdate() override;

  float Interval = 2;
  int Amount = 100;

 private:
  float elapsedTime = 0;
};

// Fills the hero's skill gauge as time passes.
class AcBattleHeroAutoChargeSkillGuage : public Component {
 public:
  void OnUpdate() override;

  float ChargeSpeedModifier = 1;
};

// Keeps the hero running to a point, and standing on it.
class AcBattleHeroMoveToPosition : public Component {
 public:
  void OnUpdate() override;

  Vec3 TargetPosition = kZero;
};

}  // namespace varnex
