/*
 * Declares a component whose single routine spans several frames, started by Play or at OnStart.
 */
#pragma once

#include "engine/scene/component.h"

namespace varnex {

// One timed shake of the player camera.
class AcCameraShake final : public Component {
 public:
  static void Describe(Schema<AcCameraShake>& schema);

  void Play(float delay, float duration, float fadeOutDuration, float power, bool isAutoDeath);

  void OnStart() override;

 private:
  Routine Shake();

  float m_delay = 0;
  float m_duration = 1;
  float m_fadeOutDuration = 1;
  float m_power = 0.1f;
  // When false, nothing shakes until Play is called.
  bool m_isAutoPlay = false;
  bool m_isAutoDeath = true;
};

}  // namespace varnex
