/*
 * Counts frames between Begin and End, takes paused time out, and saves the rate as a share of the
 * target. The object is active only while measuring, since Begin switches it on and End off.
 */
#include "app/in_game_profiler.h"

#include "app/save/save.h"
#include "engine/io/screen.h"
#include "engine/scene/frame.h"

namespace varnex {
namespace {

constexpr int kDefaultFrameRate = 30;

}  // namespace

void InGameProfiler::OnCreate() {
  CreatableSingleton::OnCreate();
  Lifecycle::Get().paused.Subscribe(this, [this](bool paused) {
    if (paused) pauseTime = Time::Real();
  });
}

void InGameProfiler::Begin() {
  beginTime = Time::Real();
  frameCount = 0;
  pauseTime = -1;
  pauseDuration = 0;
  Object().SetActive(true);
}

// The clock stands still between frames, so a pause shows in it only with the frame after.
void InGameProfiler::OnUpdate() {
  if (pauseTime >= 0) {
    // Clearing the mark to -1 adds each pause once. The frame that closes a pause is not counted.
    pauseDuration += Time::Real() - std::exchange(pauseTime, -1);
  } else {
    ++frameCount;
  }
}

void InGameProfiler::End() {
  const double elapsed = Time::Real() - beginTime - pauseDuration;
  const double frameRate = elapsed > 0 ? static_cast<double>(frameCount) / elapsed : 0;
  const int target = Screen::TargetFrameRate() < 1 ? kDefaultFrameRate : Screen::TargetFrameRate();
  // 27 frames a second against a target of 30 score 0.9, and anything faster stops at 1.
  lastPerformanceScore = static_cast<float>(std::min(1.0, frameRate / target));
  AcSave::SavePerformanceScore(lastPerformanceScore);
  Object().SetActive(false);
}

float InGameProfiler::GetLastPerformanceScore() {
  // A negative score means none is known: first the saved one is tried, then the default.
  if (lastPerformanceScore < 0) lastPerformanceScore = AcSave::LoadPerformanceScore();
  if (lastPerformanceScore < 0) lastPerformanceScore = defaultScore;
  return lastPerformanceScore;
}

}  // namespace varnex
