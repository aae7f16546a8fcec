#pragma once

#include <utility>

namespace varnex {

// Counts the seconds that its owner feeds it.
class AcStopwatch {
 public:
  // Starts from zero. A running watch is stopped instead, which gives false.
  bool Begin() {
    if (End()) return false;
    m_elapsedTimeSec = 0.0f;
    m_isRunning = true;
    return true;
  }

  // Whether it was running. The elapsed time stays readable.
  bool End() { return std::exchange(m_isRunning, false); }

  // The new total; 0 while stopped.
  float Update(float deltaTime) { return m_isRunning ? m_elapsedTimeSec += deltaTime : 0.0f; }

  bool IsRunning() const { return m_isRunning; }
  float GetElapsedTimeSec() const { return m_elapsedTimeSec; }

 private:
  bool m_isRunning = false;
  float m_elapsedTimeSec = 0.0f;
};

}  // namespace varnex
