/*
 * Measures the connection first and the device second, and joins both into one Measurement; an
 * enabled ping without replies stops the chain before the device score is asked for.
 */
#include "platform/services/measurement.h"

#include "net/battle/network_controller.h"
#include "net/server/result_exception.h"
#include "platform/services/device_score.h"
#include "protocol/structure/matching.h"

namespace varnex::Main::Battle::Rooms {

Observable<Measurement> Measure() {
  return AcNetworkController::BeginPingAsObservable(true, true)
      .Select([](const Ptr<structure::PingScoreInfo>& ping) {
        // With isEnable off, a count of 0 passes and the average is used as it stands.
        if (ping->isEnable && ping->receiveCount < 1) {
          // The throw ends the chain, so the client is closed before it.
          AcNetworkController::CloseUdpClientForPing();
          throw Network::WebSocket::ResultException(packet::Result::ERROR_BAD_PING_SCORE);
        }
        return Measurement{.connectionScore = ping->average, .pingScore = ping};
      })
      .SelectMany([](Measurement measured) {
        return ObservableDeviceInfo::GetDeviceScore().Select([measured](float score) {
          Measurement withScore = measured;
          withScore.deviceScore = score;
          return withScore;
        });
      });
}

}  // namespace varnex::Main::Battle::Rooms
