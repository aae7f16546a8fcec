#pragma once

#include <queue>
#include <string>

#include "app/audio/audio_player.h"

namespace varnex {

// Plays music, an optional intro and then a loop, on a pair of players. Each request fades the old
// music out and loads the new one before the next begins.
class MusicPlayback {
 public:
  MusicPlayback(AcAudioPlayer& intro, AcAudioPlayer& main) : m_intro(intro), m_main(main) {}

  void Request(std::string name, Component& host);
  // Leaves the requests alone.
  void Stop();

 private:
  Routine ServeRequests();
  Routine ReleaseCurrent();
  Routine LoadAndPlay(std::string name);
  void Start(const std::string& name, const Ptr<AudioClip>& intro, const Ptr<AudioClip>& loop);

  Ref<AcAudioPlayer> m_intro;
  Ref<AcAudioPlayer> m_main;
  std::queue<std::string> m_BgmRequests;
  RoutineHandle m_serving;
};

}  // namespace varnex
