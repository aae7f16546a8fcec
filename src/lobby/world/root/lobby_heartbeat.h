#pragma once

#include "core/singleton.h"

namespace varnex {

// Keeps both server sessions alive while the player walks the lounge: every `intervalSecond` a
// heartbeat to the lobby server and one to the game server, unless the lobby is not ready or its
// networking is paused.
class AcLobbyHeartbeat final : public Singleton<AcLobbyHeartbeat> {
 public:
  static void Describe(Schema<AcLobbyHeartbeat>& schema);

  void Pause() { m_isPause = true; }
  void Resume() { m_isPause = false; }
  bool IsPause() const { return m_isPause; }

  void OnStart() override;

 private:
  void Beat();

  float intervalSecond = 30;
  bool m_isPause = false;
};

}  // namespace varnex
