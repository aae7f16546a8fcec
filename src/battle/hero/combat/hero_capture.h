/*
 * Declares the capture part of a hero, which the targeting and dash attack code also ask whether a
 * land can be taken now.
 */
#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

class AcStageLand;

// The hero's side of capturing a land. Progress, guarding and completion are the land's.
class HeroCapture : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  // With dashCheck, a dash refuses the capture unless AI steers the hero. The leap check passes
  // false because it asks in mid-dash.
  bool CanLandCapture(const AcStageLand& land, bool dashCheck) const;
  void CaptureLand(AcStageLand& land);
  void FaildCaptureLand(const AcStageLand& land);
  void SuccessCaptureLand(const AcStageLand& land);
  void ActionCaptureLand(float deltaTime);

  int captureLandId() const { return m_captureLandId; }
  int captureLandGuardingCount() const { return m_captureLandGuardingCount; }

 private:
  bool IsBodyBusy() const;
  bool HasOtherIntent(const AcStageLand& land, bool dashCheck) const;
  bool IsSweptAway() const;
  void HoldAtEdge(float deltaTime);
  bool IsStillCapturing() const;

  // CaptureLand alone writes these four, and they keep the last land's values after the capture
  // ends.
  Vec3 m_captureLandPos = kZero;
  float m_captureLandRadius = 0;
  int m_captureLandId = 0;
  int m_captureLandGuardingCount = 0;
};

}  // namespace varnex
