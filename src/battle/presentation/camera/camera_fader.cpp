/*
 * Drives the cover through one tween group, played forwards to cover the picture and backwards to
 * uncover it. Every fade and jump goes through Turn, which remembers the last direction; camera
 * clips reach it through the operations of AcCameraEvent.
 */
#include "battle/presentation/camera/camera_fader.h"

#include "battle/rules/battle_controller.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcCameraFader::Describe(Schema<AcCameraFader>& schema) {
  schema.VARNEX_FIELD(m_twTransition);
  schema.VARNEX_FIELD(m_defaultDuration);
  // Puts the default duration back, since Turn leaves a custom one in the tween group.
  schema.VARNEX_OPERATION(OnTweenEnd);
}
VARNEX_COMPONENT(AcCameraFader);

void AcCameraFader::OnCreate() {
  if (CheckInstance()) m_twTransition.Initialize();
}

void AcCameraFader::OnUpdate() {
  // The cover cannot hide a running game, whatever fade was asked for last.
  if (AcBattleController::IsGameRunning()) Invisible();
}

void AcCameraFader::Invisible() {
  if (IsValid()) Instance()->Object().SetActive(false);
}

void AcCameraFader::Turn(EState state, std::optional<float> duration) {
  // The new state is stored and compared in one step. After FadeOut(0.6), a SetStateOut during the
  // fade changes nothing, so the fade is not cut short.
  if (!IsValid() || std::exchange(Instance()->m_state, state) == state) return;
  const AcUiTweenGroup& cover = Instance()->m_twTransition;
  if (duration) {
    cover.SetDuration(*duration);
    cover.Play(state == EState::FadeOut);
  } else {
    cover.PlaySkip(state == EState::FadeOut);
  }
}

namespace {

// Offers the fades to the events of camera clips.
class AcCameraEvent final : public Component {
 public:
  // The operations without an argument serve clips that carry no length of their own.
  static void Describe(Schema<AcCameraEvent>& schema);

  void FadeOut() { FadeOutCustom(AcCameraFader::kDefaultDuration); }
  void FadeIn() { FadeInCustom(AcCameraFader::kDefaultDuration); }
  void FadeOutCustom(float seconds) { AcCameraFader::FadeOut(seconds); }
  void FadeInCustom(float seconds) { AcCameraFader::FadeIn(seconds); }
};

void AcCameraEvent::Describe(Schema<AcCameraEvent>& schema) {
  schema.VARNEX_OPERATION(FadeOut);
  schema.VARNEX_OPERATION(FadeIn);
  schema.VARNEX_OPERATION(FadeOutCustom);
  schema.VARNEX_OPERATION(FadeInCustom);
}
VARNEX_COMPONENT(AcCameraEvent);

}  // namespace

}  // namespace varnex
