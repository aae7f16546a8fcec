#pragma once

#include <functional>
#include <string>

#include "outgame/tournaments/room/compe_effect_common.h"

namespace varnex {
class ClipPlayer;
class UiButton;
}  // namespace varnex

namespace varnex::Main::Competition {

// The overlay that opens the battle period: it plays in, holds on a pose with a close button, and
// once that is tapped plays out and calls back.
class CompeTopStartEffect final : public CompeEffectCommon {
 public:
  enum class EStartEffectState { Stop = 0, StartToPause = 1, Pause = 2, PauseToFinish = 3 };

  static void Describe(Schema<CompeTopStartEffect>& schema);

  void Init() override;
  void Play() override { CompeEffectCommon::Play(); }
  // The callback may be empty.
  void Play(std::function<void()> aCallback);
  void Stop() override;
  void FinishAnimation() override;

  EStartEffectState State() const { return m_effectState; }

 protected:
  void OnStart() override;

 private:
  void OnTapClose();
  void ShowCloseButton(bool shown);

  // Clips of the animation, by name.
  Ref<ClipPlayer> m_effectAnimator;
  std::string m_animStartToPause;
  std::string m_animPauseToFinish;
  Ref<SceneObject> m_goCloseButton;
  Ref<UiButton> m_btnClose;
  EStartEffectState m_effectState = EStartEffectState::Stop;
  std::function<void()> m_finishedCallback;
};

}  // namespace varnex::Main::Competition
