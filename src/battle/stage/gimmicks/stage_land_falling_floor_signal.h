#pragma once

#include "engine/anim/anim_name.h"
#include "engine/scene/component.h"

namespace varnex {

class Animator;
class AudioClip;

// A light beside a falling floor that counts the last seconds before it opens.
class AcStageLandFallingFloorSignal final : public Component {
 public:
  static constexpr int32_t bool_signal_passableHash = AnimHash("bool_signal_passable");
  static constexpr int32_t PassableHash = AnimHash("Passable");
  static constexpr int32_t CountDownHash = AnimHash("CountDown");
  static constexpr int32_t FallingHash = AnimHash("Falling");

  static void Describe(Schema<AcStageLandFallingFloorSignal>& schema);

  void SetFallingTimer(float timer);
  void SetPassableState(bool isPassable);
  bool IsPassable() const;
  int CountDownSeconds() const { return m_countDownSeconds; }

 private:
  void ShowFalling(float previousTimer);
  void ShowCountDown(float timer, float previousTimer);

  Ref<Animator> animator;
  int m_countDownSeconds = 3;
  Ptr<AudioClip> m_signalBeginSe;
  Ptr<AudioClip> m_signalSe;
  Ptr<AudioClip> m_signalCompSe;
  float m_preTimer = 0;
};

}  // namespace varnex
