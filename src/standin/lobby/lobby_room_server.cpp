/*
 * Runs the relay on the UDP port from the settings: the listener hands it datagrams and sends its
 * replies, and each clock tick runs it and books the next one for the time it returns.
 */
#include "standin/lobby/lobby_room_server.h"

#include <utility>

#include "engine/base/settings.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/general_rows.h"
#include "standin/game/game_server.h"

namespace varnex::standin {
namespace {

const bool kRegistered = RegisterService<LobbyRoomServer>();

}  // namespace

// m_relay is built before m_listener, which its send function uses, so the relay must not send
// while it is being constructed.
LobbyRoomServer::LobbyRoomServer(Standin& standin)
    : m_relay(standin.Get<Lounges>(),
              [this](const PeerAddress& to, const Bytes& frame) { m_listener.Send(to, frame); }),
      m_listener(standin, {Settings::Int("lobby_room_port")},
                 [this, &standin](const PeerAddress& from, const Bytes& frame) {
                   // The flag is set before the read, so the tables are consulted once even if
                   // that read throws.
                   if (!std::exchange(m_hasRules, true)) ReadRules(standin);
                   m_relay.Receive(from, frame, standin.GetClock().Seconds());
                 }) {
  Clock& clock = standin.GetClock();
  clock.OnTick(this, [this, &clock](Clock::Due& due) { due.At(m_relay.Tick(clock.Seconds())); });
}

// The tables are read at the first datagram, so that a stand-in that serves content alone starts
// without them.
void LobbyRoomServer::ReadRules(Standin& standin) {
  PackedTables& tables = standin.Get<GameServer>().Tables();
  const std::string resends = "PACKET_RESEND_TIMES_LIMIT";
  // Without this entry the relay keeps its default of 20 resends.
  if (tables.HasTunable(resends)) {
    m_relay.SetResendLimit(static_cast<int>(tables.Figure({resends, 1})));
  }
}

}  // namespace varnex::standin
