#pragma once

#include <optional>

#include "battle/hero/hero_unit.h"

namespace varnex {

// Where a hero and its camera look, and how finely its model is animated and drawn.
class HeroLook : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void UpdateLook(float deltaTime);

  // Body IK is wanted while it is enabled here and the buffs allow it. The engine has no such
  // solver, so this is only kept for models that bring their own.
  bool IsIKWanted() const { return m_isIKWanted; }
  int IKIterationCount() const { return m_ikIterationCount; }
  void EnableIK(bool enable);
  void DisableIK() { EnableIK(false); }
  void UpdateIKEnabled();
  void SetIKIterationCount(int count) { m_ikIterationCount = count; }
  void EnableLookIK(bool enable);
  void DisableLookIK() { EnableLookIK(false); }

  void FixLODHighModel();
  void ReleaseFixedLODLevel();

 private:
  Vec3 LookPoint() const;
  Vec3 CompanionView(Vec3 fallback) const;
  std::optional<Vec3> CameraDirection(int reset) const;

  bool isIKEnabled = false;
  bool m_isIKWanted = false;
  int m_ikIterationCount = 0;
};

}  // namespace varnex
