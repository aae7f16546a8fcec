#pragma once

#include "engine/scene/component.h"

namespace varnex {

// What a hero's template says about its name plates, its lighting and its size.
class AcBattleHeroParam : public Component {
 public:
  static void Describe(Schema<AcBattleHeroParam>& schema);

  int m_defaultFaceId = 1;
  int m_battleDefaultFaceId = 1;
  Vec3 m_guiNamePosOffset{0, 1.8f, 0};
  Vec3 m_guiNameBottomPosOffset{0, -0.25f, 0};
  float m_battleResultCutSceneTime = 0;
  // Rotations are Euler degrees.
  Vec3 m_specialLightRot{10, 180, 0};
  float m_specialLightPower = 1;
  bool m_isWinLightOverride = false;
  Vec3 m_winLightRot = kZero;
  bool m_isWinLightPowerOverride = false;
  float m_winLightPower = 1;
  bool m_isIgnoreSpecialSkillColorChange = false;
  float PreciseColliderHeight = 2;
  float PreciseColliderRadius = 0.4f;
};

}  // namespace varnex
