#pragma once

#include "engine/anim/anim_name.h"
#include "engine/scene/component.h"

namespace varnex {

class Animator;
class AudioClip;

// The names in a falling-floor signal's animator, which shows Passable while the flag is set.
class AcStageLandFallingFloorSignalBase : public Component {
 public:
  static constexpr int32_t bool_signal_passableHash = AnimHash("bool_signal_passable");
  static constexpr int32_t PassableHash = AnimHash("Passable");
  static constexpr int32_t CountDownHash = AnimHash("CountDown");
  static constexpr int32_t FallingHash = AnimHash("Falling");

  static void Describe(Schema<AcStageLandFallingFloorSignalBase>& schema);

  bool bool_signal_passable() const;
  void bool_signal_passable(bool value);

 protected:
  Ref<Animator> animator;
};

// A light beside a falling floor that counts the last seconds before it opens.
class AcStageLandFallingFloorSignal final : public AcStageLandFallingFloorSignalBase {
 public:
  static void Describe(Schema<AcStageLandFallingFloorSignal>& schema);

  void SetFallingTimer(float timer);
  void SetPassableState(bool isPassable) { bool_signal_passable(isPassable); }
  bool IsPassable() const { return bool_signal_passable(); }
  int CountDownSeconds() const { return m_countDownSeconds; }

 private:
  void ShowFalling(float previousTimer);
  void ShowCountDown(float timer, float previousTimer);

  int m_countDownSeconds = 3;
  Ptr<AudioClip> m_signalBeginSe;
  Ptr<AudioClip> m_signalSe;
  Ptr<AudioClip> m_signalCompSe;
  float m_preTimer = 0;
};

}  // namespace varnex
