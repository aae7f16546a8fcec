#pragma once

#include "net/server/pipeline/request_pipeline.h"
#include "protocol/lobbypacket/lobby_packet.h"

namespace varnex::Network::WebSocket {

// What the lobby server's answers mean. It is the state behind ObservableLobbySocket.
class LobbyPipeline final : public RequestPipeline<lobbypacket::LobbyPacket> {
 public:
  LobbyPipeline();

  std::string GetUrl() const override;
  bool SendHeartbeat();
  int64_t RoomId() const { return m_session.roomId; }
  void SetRoomId(int64_t roomId) { m_session.roomId = roomId; }

  bool enableAutoReJoin = false;
  Subject<Frame> rejoinResponse;

 private:
  void Stamp(Session& header) const override;
  bool Inspect(const lobbypacket::LobbyPacket& frame) override;
  void Settle(const Frame& answer) override;
  bool IsRetryOnlyRequest(const Rpc& rpc) const override;

  void TrackRoomUpdates(const lobbypacket::LobbyPacket& frame);
  void OnSuccess(const Frame& answer);
  void OnServerError(const Frame& answer);
  void OnRoomLost(const Frame& answer);
  bool Rejoin();
  void OnRejoined(const Frame& answer);

  int64_t m_syncCount = 0;
  // The frame being handled shows that room updates were missed.
  bool m_hasMissedUpdates = false;
  int m_resendCount = 0;
  Subscription m_resend;
};

}  // namespace varnex::Network::WebSocket
