#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace varnex {

class AcAudioManager;

// The music of the audio manager. Requests are carried out one at a time and in order, each to its
// end: the old music fades out and is let go, then the new one loads and fades in, an optional
// intro and then a loop whose start the audio engine schedules.
class MusicPlayback {
 public:
  // One queued request.
  struct BgmRequest {
    std::string bgmName;
  };

  // The loop starts this long before the intro ends.
  static constexpr float INTRO_END_MARGINE = 0.03f;
  static constexpr float kReleaseFadeSeconds = 1;

  explicit MusicPlayback(AcAudioManager& manager) : m_manager(&manager) {}

  void Request(std::string bgmName);
  // Silences the current slot at once. Leaves the requests alone.
  void Stop();
  // Starts a loaded music in the current slot.
  void Start(const std::string& bgmName, const Ptr<AudioClip>& intro, const Ptr<AudioClip>& loop);

  // The names still waiting, in order; the request under way is not among them.
  std::vector<std::string> Queued() const;
  const std::optional<BgmRequest>& Current() const { return m_BgmRequest; }

 private:
  void _checkBgmRequest();
  // Tells `done` whether it played anything.
  Routine ChangeBgm(std::string bgmName, std::function<void(bool)> done);
  Routine ReleaseCurrent();

  Ref<AcAudioManager> m_manager;
  std::deque<BgmRequest> m_BgmRequests;
  std::optional<BgmRequest> m_BgmRequest;
};

}  // namespace varnex
