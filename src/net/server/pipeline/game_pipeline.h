/*
 * Declares the game server's side of the request queue: the base class runs the queue and calls
 * the private overrides, while the socket's owner uses the public part. Prepare fills a header
 * once, when the request is queued; Stamp fills it again at each write.
 */
#pragma once

#include "net/server/pipeline/request_pipeline.h"
#include "protocol/packet/game_packet.h"
#include "protocol/packet/rpc.h"

namespace varnex::Network::WebSocket {

// What the game server's answers mean. It is the state behind ObservableSocket.
class GamePipeline final : public RequestPipeline<packet::GamePacket> {
 public:
  GamePipeline() : RequestPipeline(SOCKET_TYPE::GAME) {}

  void Init() { m_session.ios = false; }
  std::string GetUrl() const override;
  // False if there is no connection, in which case nothing is sent.
  bool SendHeartbeat(int seqNo);
  // The lobby server checks it too.
  const std::string& Ticket() const { return m_session.ticket; }

  // The seqNo of the last heartbeat answer, set by Inspect.
  ReactiveProperty<int> rcvHeartbeat;

 private:
  void Prepare(Session& header) const override;
  void Stamp(Session& header) const override;
  bool Inspect(const packet::GamePacket& frame) override;
  void Settle(const Frame& answer) override;
  bool IsRetryOnlyRequest(const Rpc& rpc) const override;
  bool IsSilentPacket(const packet::GamePacket& frame) const override;
  bool IsLogged(const Rpc& rpc) const override;

  void AuthenticateAgain();
  void OnAuthenticatedAgain(const packet::GamePacket& answer);
  void MoveToReviewHost(const packet::GamePacket& answer);
  void TakeCredentials(const packet::GamePacket& answer);
  void TakeSeat(const packet::GamePacket& answer) const;
};

}  // namespace varnex::Network::WebSocket
