#pragma once

#include <stdexcept>

#include "protocol/lobbypacket/result.h"
#include "protocol/packet/result.h"

namespace varnex::Network::WebSocket {

// The failure of a request that carries the server's result code:
//   if (const auto* refusal = error.As<ResultException>()) Show(refusal->Result());
template <class Code>
class ResultError : public std::runtime_error {
 public:
  explicit ResultError(Code result) : std::runtime_error(EnumName(result)), m_result(result) {}

  Code Result() const { return m_result; }

 private:
  Code m_result;
};

using ResultException = ResultError<packet::Result>;
using LobbyResultException = ResultError<lobbypacket::Result>;

}  // namespace varnex::Network::WebSocket
