#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_group.h"
#include "engine/scene/component.h"

namespace varnex {

// Plays one clip at a time. Its state follows the engine's unscaled clock, so it is the same with
// and without a sound device. Disabling it stops it.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  // Starts from the beginning. Sources started in one frame keep their delays exact to the sample.
  void Play() { PlayDelayed(0.0f); }
  void PlayDelayed(float seconds);
  void Stop();
  void Pause() { m_isPaused = m_isStarted; }
  void Resume() { m_isPaused = false; }

  // True during the delay too; false while paused.
  bool IsPlaying() const { return m_isStarted && !m_isPaused; }
  // Seconds into the clip.
  float PlayPosition() const;

  const Ptr<AudioClip>& Clip() const { return m_clip; }
  // Another clip stops the source.
  void SetClip(Ptr<AudioClip> clip);
  float Volume() const { return m_volume; }
  void SetVolume(float volume) { m_volume = Clamp01(volume); }
  float Pitch() const { return m_pitch; }
  void SetPitch(float pitch) { m_pitch = std::max(pitch, 0.0f); }
  bool IsLooping() const { return m_loop; }
  void SetLooping(bool loop) { m_loop = loop; }
  const Ptr<MixerGroup>& Group() const { return m_group; }
  void SetGroup(Ptr<MixerGroup> group) { m_group = std::move(group); }

  // 0 has no place; 1 is heard from the object.
  float SpatialBlend() const { return m_spatialBlend; }
  void SetSpatialBlend(float blend) { m_spatialBlend = Clamp01(blend); }
  // Beyond the least distance the volume falls as 1/distance, until the greatest.
  float MinDistance() const { return m_minDistance; }
  float MaxDistance() const { return m_maxDistance; }
  void SetRolloff(float minDistance, float maxDistance);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class Audio;

  void Advance(float seconds);

  Ptr<AudioClip> m_clip;
  Ptr<MixerGroup> m_group;
  float m_volume = 1.0f;
  float m_pitch = 1.0f;
  bool m_loop = false;
  bool m_playOnEnable = false;
  float m_spatialBlend = 0.0f;
  float m_minDistance = 1.0f;
  float m_maxDistance = 500.0f;

  bool m_isStarted = false;
  bool m_isPaused = false;
  // Negative during the delay.
  double m_position = 0.0;
  int m_voice = 0;
};

// Where placed sounds are heard from: the newest enabled listener, or else the main camera.
class AudioListener : public Component {};

}  // namespace varnex
