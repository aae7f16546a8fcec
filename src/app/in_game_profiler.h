#pragma once

#include "core/singleton.h"

namespace varnex {

// Measures a battle's frame rate. Rank matching sends the score, 0..1, as the device's.
class InGameProfiler final : public CreatableSingleton<InGameProfiler> {
 public:
  void Begin();
  void End();
  float GetLastPerformanceScore();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  static constexpr float defaultScore = 0.5f;

  float lastPerformanceScore = -1;
  double beginTime = 0;
  double pauseTime = -1;
  double pauseDuration = 0;
  int64_t frameCount = 0;
};

}  // namespace varnex
