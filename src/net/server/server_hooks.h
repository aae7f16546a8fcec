#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"

namespace varnex::Network::WebSocket {

enum class ButtonMode { CLOSE_RETRY, CLOSE, RETRY };
enum class SOCKET_TYPE { GAME, CHAT };

// A failed request that waits for the player. The answer is the client's Retry or CancelRetry.
struct ConnectionFailure {
  SOCKET_TYPE socketType = SOCKET_TYPE::GAME;
  int code = 0;
  // The code's member name, which is the key of its text.
  std::string name;
  // Empty if no answer came.
  std::string serverAddr;
  ButtonMode buttons = ButtonMode::CLOSE;
};

// How the two socket clients reach the layers above them, as Global<ServerHooks>().
struct ServerHooks {
  // ObservableSocketUI listens, and opens the error dialog.
  Event<const ConnectionFailure&> failed;

  // Whether the hero on the home screen should show its error pose.
  Event<bool> errorPose;

  // The sign-in's current ticket, for authenticating again. Unset means none.
  std::function<std::string()> platformTicket;
};

}  // namespace varnex::Network::WebSocket
