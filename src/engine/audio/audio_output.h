#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace varnex {

// How a voice sounds at the moment.
struct VoiceMix {
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool paused = false;
  // As seen by the listener; zero for a sound without a place.
  Vec3 position;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
};

// The sound card, through OpenAL. There is at most one at a time.
class AudioOutput {
 public:
  static constexpr int kLoopbackRate = 32'000;

  // Null if there is no device.
  static std::unique_ptr<AudioOutput> OpenDevice();
  // One that plays into Render() instead.
  static std::unique_ptr<AudioOutput> OpenLoopback();
  ~AudioOutput();

  // Prepares a voice and returns its id, or 0 if all are taken. Ids of ended voices are ignored.
  int AddVoice(const Ptr<AudioClip>& clip, float delaySeconds);
  void Mix(int voice, const VoiceMix& mix);
  void Stop(int voice);
  // Starts the prepared voices on one and the same sample, and frees the ended ones.
  void Commit();

  void SetSuspended(bool suspended);
  // The next samples of a loopback output, in one channel.
  std::vector<float> Render(int sampleCount);

 private:
  struct State;

  explicit AudioOutput(std::unique_ptr<State> state);

  std::unique_ptr<State> m_state;
};

}  // namespace varnex
