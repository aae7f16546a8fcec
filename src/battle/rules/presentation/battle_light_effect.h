#pragma once

#include "core/singleton.h"

namespace varnex {

// Turns the stage's light toward the local hero for the length of a hero skill. In a scene without
// one the operations do nothing.
class AcBattleLightEffect final : public Singleton<AcBattleLightEffect> {
 public:
  static void Describe(Schema<AcBattleLightEffect>& schema);
  void OnCreate() override;

  static void AdaptSpecialLight();
  static void RevertDefault();
  // Euler degrees from the hero's facing.
  static void SetSpecialLightRot(const Vec3& rotation, float lightPower);
  static void SetDefaultSpecialLightRot();

 private:
  enum class EEffectState { None, Special };

  Vec3 m_specialLightRot{0, 180, 0};
  float m_specialLightPower = 1;
  EEffectState m_effectState = EEffectState::None;
  Vec3 m_defaultSpecialLightRot = kZero;
};

}  // namespace varnex
