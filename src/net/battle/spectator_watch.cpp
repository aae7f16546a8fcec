/*
 * Runs two timers for a spectator: one for the room check, one for state requests, which start
 * once the last SyncGame is too old or the game is over. Observe takes in what arrives, and
 * Advance returns what to send.
 */
#include "net/battle/spectator_watch.h"

#include "protocol/battle_datagram.h"

namespace varnex {
namespace {

constexpr float kSyncRequestInterval = 1.0f;

}  // namespace

void SpectatorWatch::Observe(const datagram::Data& received) {
  if (received.pshGameEnd) m_isOver = true;
  if (!received.pshSyncGame) return;
  const structure::SyncGame& game = *received.pshSyncGame->syncGame;
  // The flag latches, so after the end requests go out about once a second even while SyncGames
  // keep arriving.
  m_isOver = m_isOver || game.isEnded || (game.isStarted && game.time <= 0);
  m_sinceSyncGame = 0;
}

std::vector<Ptr<datagram::Data>> SpectatorWatch::Advance(float deltaTime) {
  std::vector<Ptr<datagram::Data>> requests;
  m_sinceAliveCheck += deltaTime;
  if (m_sinceAliveCheck > CHECK_ROOM_ALIVE_INTERVAL) {
    m_sinceAliveCheck = 0;
    requests.push_back(datagram::MakeData(battle::ReqCheckRoomAlive{}));
  }
  m_sinceSyncGame += deltaTime;
  m_untilSyncRequest -= deltaTime;
  if ((m_isOver || m_sinceSyncGame > CHECK_REQ_SYNC_GAME_THRESHOLD) && m_untilSyncRequest <= 0) {
    m_untilSyncRequest = kSyncRequestInterval;
    requests.push_back(datagram::MakeData(battle::PshRequestSyncGame{}));
  }
  return requests;
}

}  // namespace varnex
