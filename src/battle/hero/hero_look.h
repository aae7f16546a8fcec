#pragma once

#include <optional>

#include "battle/hero/hero_unit.h"

namespace varnex {

// Where a hero and its camera look, and how finely its model is animated and drawn.
class HeroLook : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void UpdateLook(float deltaTime);

  // IK runs while it is enabled here and the buffs allow it.
  void EnableIK(bool enable);
  void DisableIK() { EnableIK(false); }
  void UpdateIKEnabled();
  void SetIKIterationCount(int count);
  void EnableLookIK(bool enable);
  void DisableLookIK() { EnableLookIK(false); }

  void FixLODHighModel();
  void ReleaseFixedLODLevel();

 private:
  Vec3 LookPoint() const;
  std::optional<Vec3> CameraDirection(int reset) const;

  bool isIKEnabled = false;
};

}  // namespace varnex
