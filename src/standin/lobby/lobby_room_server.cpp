#include "engine/base/settings.h"
#include "standin/lobby/lobby_room_relay.h"
#include "standin/udp/udp_listener.h"

namespace varnex::standin {
namespace {

// The lobby-room relay on its UDP port.
class LobbyRoomServer : public Service {
 public:
  explicit LobbyRoomServer(Standin& standin)
      : m_relay(standin.Get<Lounges>(),
                [this](const PeerAddress& to, const Bytes& frame) { m_listener.Send(to, frame); }),
        m_listener(standin, {Settings::Int("lobby_room_port")},
                   [this, &standin](const PeerAddress& from, const Bytes& frame) {
                     m_relay.Receive(from, frame, standin.GetClock().Seconds());
                   }) {
    Clock& clock = standin.GetClock();
    clock.Ticked().Subscribe(this, [this, &clock] { m_relay.Tick(clock.Seconds()); });
  }

 private:
  LobbyRoomRelay m_relay;
  UdpListener m_listener;
};

const bool kRegistered = RegisterService<LobbyRoomServer>();

}  // namespace
}  // namespace varnex::standin
