#pragma once

#include <string>

#include "engine/audio/audio_source.h"

namespace varnex {

// Drives one audio source for the audio manager: fades it, and makes it follow an object.
class AcAudioPlayer final : public Component {
 public:
  static void Describe(Schema<AcAudioPlayer>& schema);

  // As music, with a fade-in that runs from now. Without a delay it silences all other music.
  void Play(float delay);
  void PlaySe();
  void PlaySeWithFade();
  void PlayAtVolume(float volume);
  void Stop() { Source->Stop(); }
  void StopFadeOut(double fadeSeconds);
  void Pause() { Source->Pause(); }

  bool IsPlaying() const { return Source && Source->IsPlaying(); }
  bool IsFadePlaying() const { return m_fade == Fade::In; }
  bool IsFadeStopping() const { return m_fade == Fade::Out; }
  // Seconds into the running fade; both fades share it.
  double FadeDeltaTime() const { return m_fadeDeltaTime; }

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  Ref<AudioSource> Source;
  // The music that it holds.
  std::string Key;
  // Whether starting music fades the other music out rather than stopping it.
  bool IsFade = false;
  double FadeInSeconds = 1;
  double FadeOutSeconds = 1;
  // What a fade-in reaches and a fade-out starts from.
  float BaseVolume = 0;
  Ref<SceneObject> TrackingObject;
  bool isTracking = false;
  int EmitterId = 0;
  int GroupId = 0;
  int SeId = 0;

 private:
  enum class Fade { None, In, Out };

  void SilenceOtherMusic();
  void FadeIn(float volume, float delay);

  Fade m_fade = Fade::None;
  double m_fadeDeltaTime = 0;
};

}  // namespace varnex
