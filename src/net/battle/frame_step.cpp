/*
 * Registers one step at the beginning of the frame that drives the arrival-time reports, the
 * transport and the ping measurement, all with the same unscaled time, so slowing or stopping the
 * game's clock does not slow them.
 */
#include "engine/base/global.h"
#include "engine/scene/frame.h"
#include "net/battle/network_events.h"
#include "net/battle/network_manager.h"
#include "net/battle/packet_arrival_time_report_manager.h"
#include "net/battle/ping_meter.h"

namespace varnex {
namespace {

// Ties the process's transport to the message events and to the application's pauses.
class Connections : public Owner {
 public:
  Connections() {
    AcNetworkManager& network = Global<AcNetworkManager>();
    network.Received().Subscribe(this, &AcNetworkController::ReceivePacket);
    Lifecycle::Get().paused.Subscribe(
        this, [&network](bool isPaused) { network.OnApplicationPause(isPaused); });
  }
};

void StepBattleTransport() {
  // Named only for its construction: the first step makes the subscriptions before the transport's
  // first update here, and later steps find them made.
  Global<Connections>();
  const float deltaTime = Time::UnscaledDelta();
  Global<PacketArrivalTimeReportManager>().Update(deltaTime);
  Global<AcNetworkManager>().Update(deltaTime);
  Global<PingMeter>().Update(deltaTime);
}

const bool kRegistered = AddFrameStep(FramePhase::Begin, StepBattleTransport);

}  // namespace
}  // namespace varnex
