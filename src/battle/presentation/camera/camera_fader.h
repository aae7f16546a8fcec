#pragma once

#include <optional>

#include "assets/ui/ui_tween_group.h"
#include "core/singleton.h"

namespace varnex {

// A cover over the battle's picture, used before the game runs. Out is covered.
class AcCameraFader final : public Singleton<AcCameraFader> {
 public:
  static constexpr float kDefaultDuration = 0.6f;

  static void Describe(Schema<AcCameraFader>& schema);

  // Each does nothing when the fader is already going that way.
  static void FadeOut(float duration) { Turn(EState::FadeOut, duration); }
  static void FadeIn(float duration) { Turn(EState::FadeIn, duration); }
  static void SetStateOut() { Turn(EState::FadeOut, std::nullopt); }
  static void SetStateIn() { Turn(EState::FadeIn, std::nullopt); }
  static void Invisible();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  enum class EState { None, FadeOut, FadeIn };

  // Without a duration it jumps to the end.
  static void Turn(EState state, std::optional<float> duration);
  void OnTweenEnd() { m_twTransition.SetDuration(m_defaultDuration); }

  AcUiTweenGroup m_twTransition;
  EState m_state = EState::None;
  float m_defaultDuration = kDefaultDuration;
};

}  // namespace varnex
