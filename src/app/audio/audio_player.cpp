/*
 * Starts and stops one audio source and moves its volume along a fade. Starting a fade only sets
 * the state and its clock; OnUpdate does the rest, and stops the source when a fade-out ends.
 * While enabled, the player is registered with the manager, whose music list is how a starting
 * music finds the others to silence.
 */
#include "app/audio/audio_player.h"

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcAudioPlayer::Describe(Schema<AcAudioPlayer>& schema) {
  schema.VARNEX_FIELD(Source).Required();
  schema.VARNEX_FIELD(Key);
  schema.VARNEX_FIELD(IsFade);
  schema.VARNEX_FIELD(FadeInSeconds);
  schema.VARNEX_FIELD(FadeOutSeconds);
}
VARNEX_COMPONENT(AcAudioPlayer);

void AcAudioPlayer::OnEnable() {
  if (AcAudioManager::IsValid()) AcAudioManager::Instance()->RegistPlayer(this);
}

void AcAudioPlayer::OnDisable() {
  if (Source) Stop();
  if (AcAudioManager::IsValid()) AcAudioManager::Instance()->UnregistPlayer(this);
}

void AcAudioPlayer::Play(float delay) {
  // A music's loop is started with a delay while its intro plays, and silencing the others then
  // would cut that intro off.
  if (delay == 0) SilenceOtherMusic();
  FadeIn(AcConfigParam::Sound().BGM.Volume(), delay);
}

void AcAudioPlayer::SilenceOtherMusic() {
  if (!AcAudioManager::IsValid()) return;
  const AcAudioManager::Players& players = AcAudioManager::Instance()->AudioBgmPlayers();
  if (std::ranges::find(players, this) == players.end()) return;
  for (AcAudioPlayer* other : players) {
    if (other == this || !other->IsPlaying()) continue;
    IsFade ? other->StopFadeOut(FadeInSeconds) : other->Stop();
  }
}

void AcAudioPlayer::PlaySe() { PlayAtVolume(AcConfigParam::Sound().SE.Volume()); }

void AcAudioPlayer::PlaySeWithFade() { FadeIn(AcConfigParam::Sound().SE.Volume(), 0); }

void AcAudioPlayer::PlayAtVolume(float volume) {
  BaseVolume = volume;
  // A fade still running would overwrite this volume at the next update.
  m_fade = Fade::None;
  Source->SetVolume(volume);
  Source->Play();
}

// The fade's clock runs during the delay too: with a fade of 1 second and a delay of 10, the sound
// comes in at full volume.
void AcAudioPlayer::FadeIn(float volume, float delay) {
  BaseVolume = volume;
  m_fade = Fade::In;
  m_fadeDeltaTime = 0;
  Source->SetVolume(0);
  Source->PlayDelayed(std::max(delay, 0.0f));
}

void AcAudioPlayer::StopFadeOut(double fadeSeconds) {
  FadeOutSeconds = fadeSeconds;
  m_fade = Fade::Out;
  m_fadeDeltaTime = 0;
}

void AcAudioPlayer::OnUpdate() {
  if (m_fade == Fade::None) return;
  const double length = IsFadePlaying() ? FadeInSeconds : FadeOutSeconds;
  m_fadeDeltaTime += Time::Delta();
  const bool isOver = m_fadeDeltaTime >= length;
  // Testing for the end first keeps a length of 0 out of the division. With a BaseVolume of 0.8, a
  // quarter of the way gives 0.2 for a fade-in and 0.6 for a fade-out.
  const double done = isOver ? 1 : m_fadeDeltaTime / length;
  Source->SetVolume(BaseVolume * static_cast<float>(IsFadePlaying() ? done : 1 - done));
  if (isOver && std::exchange(m_fade, Fade::None) == Fade::Out) Stop();
}

void AcAudioPlayer::OnLateUpdate() {
  if (!TrackingObject) return;
  if (isTracking) Object().SetPosition(TrackingObject->Position());
  if (!IsPlaying()) TrackingObject = nullptr;
}

}  // namespace varnex
