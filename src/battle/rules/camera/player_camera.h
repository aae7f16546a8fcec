#pragma once

#include "battle/rules/camera/player_camera_base.h"

namespace varnex {

struct BattleColorFilter;

// The battle's main view. It also marks the local player's kills and deaths.
class AcPlayerCamera final : public AcPlayerCameraBase {
 public:
  // The picture's glow swells, holds and fades. Times are seconds; a Pow shapes that slope.
  struct BloomPulse {
    static void Describe(Schema<BloomPulse>& schema);

    float delayTime = 0;
    float threshold = 0.75f;
    float upTime = 0.1f;
    float upPow = 1;
    float keepTime = 0;
    float downTime = 1;
    float downPow = 1;
  };

  AcPlayerCamera();
  static void Describe(Schema<AcPlayerCamera>& schema);
  void OnStart() override;

  // During the finish camera a record waits for its end, unless it plays a clip.
  void SetCameraParam(CameraRecordPtr record) override;
  void SetFinishCameraParam(const CameraRecordPtr& record, float seconds);
  void EndFinishCamera(bool isCancel);
  void ForceEndFinishCamera() { EndFinishCamera(true); }

  void PlayKill();
  void PlayDead();
  void EndDead();
  bool IsPlayDead() const { return m_isPlayDead; }

 private:
  Routine StateFinishCamera(float seconds);
  Routine StatePlayBloom(BloomPulse pulse);
  Routine StatePlayDeadColor();

  BloomPulse m_killBloom;
  BloomPulse m_deadBloom;
  Ptr<BattleColorFilter> m_deadColorFilterParam;
  float m_defaultBloomThreshold = 0.75f;
  bool m_isPlayDead = false;
  bool m_isInFinishCamera = false;
  CameraRecordPtr m_normalCameraParam;
  RoutineHandle m_finishCamera;
  RoutineHandle m_bloom;
  RoutineHandle m_deadColor;
};

}  // namespace varnex
