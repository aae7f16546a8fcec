#pragma once

#include "engine/reactive/stream_error.h"
#include "net/server/result_exception.h"

namespace varnex::Network::WebSocket {

// The server's word that a tournament is gone for the player: dissolved, or its watching over.
inline bool IsRoomDeletedError(const ResultException* result) {
  return result && (result->Result() == packet::Result::ERROR_COMPE_ALREADY_DISSOLVE ||
                    result->Result() == packet::Result::ERROR_COMPE_EXPIRED_VIEWING);
}

inline bool IsRoomDeletedError(const StreamError& error) {
  return IsRoomDeletedError(error.As<ResultException>());
}

}  // namespace varnex::Network::WebSocket
