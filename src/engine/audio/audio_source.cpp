/*
 * Tracks playback as a position in clip seconds, apart from the voice that makes it heard.
 * PlayDelayed ends the former run through Stop, sets the position and asks Audio for a voice;
 * Advance then moves the position by the time it is given. The position alone decides when a clip
 * has ended, so a voice id of 0 does not hold it up.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"

namespace varnex {

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.VARNEX_FIELD(m_clip);
  schema.VARNEX_FIELD(m_volume);
  schema.VARNEX_FIELD(m_pitch);
  schema.VARNEX_FIELD(m_loop);
  schema.VARNEX_FIELD(m_playOnEnable);
  schema.VARNEX_FIELD(m_spatialBlend);
  schema.VARNEX_FIELD(m_minDistance);
  schema.VARNEX_FIELD(m_maxDistance);
  schema.VARNEX_OPERATION(Play);
  schema.VARNEX_OPERATION(Stop);
}
VARNEX_COMPONENT(AudioSource);
VARNEX_COMPONENT(AudioListener);

void AudioSource::PlayDelayed(float seconds) {
  Stop();
  if (!m_clip) return;
  if (!IsActiveAndEnabled()) {
    // One that plays when enabled does so once it shows.
    if (!m_playOnEnable) LogWarning("no sound plays from the inactive source {}", Object().Path());
    return;
  }
  m_isStarted = true;
  // The delay is played like the clip, at its pitch.
  const float lead = std::max(seconds, 0.0f) * m_pitch;
  // A delay of 2 s at pitch 1.5 starts at -3; Advance adds 1.5 a second and so reaches 0 on time.
  m_position = -lead;
  m_voice = Audio::Get().Start(*this, lead);
}

void AudioSource::Stop() {
  // The id is already zeroed when Silence runs, so a second Stop silences nothing.
  if (m_voice != 0) Audio::Get().Silence(std::exchange(m_voice, 0));
  m_isStarted = false;
  m_isPaused = false;
}

float AudioSource::PlayPosition() const {
  return m_isStarted ? static_cast<float>(std::max(m_position, 0.0)) : 0.0f;
}

void AudioSource::SetClip(Ptr<AudioClip> clip) {
  if (clip != m_clip) Stop();
  m_clip = std::move(clip);
}

void AudioSource::SetRolloff(float minDistance, float maxDistance) {
  m_minDistance = std::max(minDistance, 0.0f);
  // Kept at or above the least distance: (5, 2) becomes 5 and 5.
  m_maxDistance = std::max(maxDistance, m_minDistance);
}

void AudioSource::OnEnable() {
  if (m_playOnEnable) Play();
}

void AudioSource::Advance(float seconds) {
  if (!IsPlaying()) return;
  m_position += seconds * m_pitch;
  if (m_position < m_clip->Length()) return;
  if (m_loop) {
    // Keeps the overshoot so that loops do not drift: 2.1 in a clip of 2 s goes on at 0.1.
    m_position = std::fmod(m_position, m_clip->Length());
  } else {
    // The device runs a little behind, so its voice is left to ring out.
    m_voice = 0;
    m_isStarted = false;
  }
}

}  // namespace varnex
