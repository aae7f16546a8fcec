#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace varnex {

class AudioOutput;
class AudioSource;

// Moves the playing sources along and mirrors them to the output. A run with a window opens the
// sound device at its first sound; any other, or one without a device, plays in silence.
class Audio {
 public:
  Audio();
  ~Audio();

  static Audio& Get();

  // Chooses the output, before the first sound.
  void SetOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput* Output() const { return m_output.get(); }

  // The frame loop's side.
  void Advance(float seconds);
  void Mix();

 private:
  friend class AudioSource;

  int Start(AudioSource& source, float leadSeconds);
  void Silence(int voice);
  void OpenDeviceOnce();

  std::unique_ptr<AudioOutput> m_output;
  bool m_isOutputChosen = false;
  std::vector<Ref<AudioSource>> m_sources;
  Subscription m_pauses;
};

}  // namespace varnex
