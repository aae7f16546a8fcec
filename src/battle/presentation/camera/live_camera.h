#pragma once

#include <string>

#include "battle/rules/camera/camera_base.h"

namespace varnex {

class AcBattleObject;
class AcStageLiveCameraSetting;
class JitterMotion;

// How much one player deserves the spectator's camera.
struct CameraAutoSwitchPointInfo {
  int total() const { return dist + captureArea + targeted + inEnemyArea + unfavorable; }

  std::string name;
  int dist = 0;
  int captureArea = 0;
  int targeted = 0;
  int inEnemyArea = 0;
  int unfavorable = 0;
  bool isHeroSkill = false;
  bool isSelected = false;
};

// Stands at one of the stage's camera placements, and turns and zooms to keep a hero in view.
class AcLiveCamera final : public AcLateUpdateCamera {
 public:
  static void Describe(Schema<AcLiveCamera>& schema);

  using AcLateUpdateCamera::SetTarget;
  // Without `isEnableInter` it cuts to the placement.
  void SetTarget(const Ref<AcBattleObject>& target, const Ref<AcStageLiveCameraSetting>& setting,
                 const Vec3& offset, bool isEnableInter);
  void SetLookOffsetPos(const Vec3& offset) { m_offsetLookPos = offset; }

  void FollowTarget() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 TargetMiddle() const;
  Quat WantedRotation() const;
  float WantedFieldOfView() const;

  float m_interPos = 2;
  float m_interRot = 8;
  float m_interFov = 0.5f;
  Ref<JitterMotion> m_shaker;
  float m_shakePosFreq = 0.4f;
  float m_shakeRotFreq = 0.8f;
  float m_shakePosAmount = 0.04f;
  float m_shakeRotAmount = 0.2f;
  Ref<AcStageLiveCameraSetting> m_setting;
  Ref<AcBattleObject> m_target;
  Vec3 m_offsetLookPos = kZero;
};

}  // namespace varnex
