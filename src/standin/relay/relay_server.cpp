/*
 * Joins the relay to its two UDP ports and the loop: an arriving frame is handed over with the
 * clock's current seconds, and what the relay sends leaves through the same listener.
 */
#include "standin/relay/relay_server.h"

#include "engine/base/settings.h"
#include "standin/address_shares.h"

namespace varnex::standin {
namespace {

const bool kRegistered =
    RegisterService<RelayServer>() &&
    RegisterFault("unchecked-heroes",
                  "passes a hero's messages whole from any peer, whoever they name, as a relay "
                  "that checks nothing of them would");

}  // namespace

// The relay's sender uses a listener that is built after it, so nothing may be sent before both
// members exist.
RelayServer::RelayServer(Standin& standin)
    : m_relay([this](const PeerAddress& to, const Bytes& frame) { m_listener.Send(to, frame); }),
      m_listener(standin, {Settings::Int("relay_port"), Settings::Int("second_relay_port")},
                 [this, &standin](const PeerAddress& from, const Bytes& frame) {
                   m_relay.Receive(from, frame, standin.GetClock().Seconds());
                 }) {
  m_relay.SetChecksHeroes([&standin] { return !standin.GetFaults().IsOn("unchecked-heroes"); });
  m_relay.SetSignIns(&standin.Get<SignIns>());
  Clock& clock = standin.GetClock();
  clock.OnTick(this, [this, &clock](Clock::Due& due) {
    m_relay.Tick(clock.Seconds());
    // The next tick is asked for only while rooms remain.
    if (m_relay.HasRooms()) due.Next();
  });
}

}  // namespace varnex::standin
