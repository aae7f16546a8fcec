#include "standin/lobby/lobby_room_server.h"

#include "engine/base/settings.h"

namespace varnex::standin {
namespace {

const bool kRegistered = RegisterService<LobbyRoomServer>();

}  // namespace

LobbyRoomServer::LobbyRoomServer(Standin& standin)
    : m_relay(standin.Get<Lounges>(),
              [this](const PeerAddress& to, const Bytes& frame) { m_listener.Send(to, frame); }),
      m_listener(standin, {Settings::Int("lobby_room_port")},
                 [this, &standin](const PeerAddress& from, const Bytes& frame) {
                   m_relay.Receive(from, frame, standin.GetClock().Seconds());
                 }) {
  Clock& clock = standin.GetClock();
  clock.OnTick(this, [this, &clock](Clock::Due& due) { due.At(m_relay.Tick(clock.Seconds())); });
}

}  // namespace varnex::standin
