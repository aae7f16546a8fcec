#pragma once

// What the fuzz targets of the stand-in do with an input. Each reaches its server as a peer would,
// through a socket of this machine, at a stand-in of the process's own that listens on an address
// of its own. The first byte of an input chooses how the rest is sent; each function is also the
// name of a target and of its corpus folder. Whatever a peer sends, a server must neither log an
// error nor let an exception out: either is a finding, as is a crash or an unbounded allocation.
// The packed content must be there, as the servers read their tables from it.

#include <span>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace varnex::fuzz {

// The stand-in's state for the rest of the process, made at first use: an account of a platform
// member that is signed in, whose ticket the signed-in modes put into what they send, and an open
// relay room.
struct StandinBed {
  static StandinBed& Get();
  // Stops the servers; the next Get starts new ones.
  static void End();

  virtual const std::string& Address() const = 0;
  // A line of the control channel, and its answer, once the servers have run what it made ready.
  virtual std::string Control(std::string_view line) = 0;

  int userId = 0;
  std::string ticket;
  int nextRequestId = 1;
  std::string battleId = "fuzz";

 protected:
  virtual ~StandinBed() = default;
};

// Each function returns once the servers have read all that it sent, the end of its connection
// too, and have run what that made ready: a finding belongs to the input that caused it.
//
// A WebSocket client's bytes at the game server and the lobby server:
//   0: the whole connection, the upgrade request too;
//   1: frames after a valid upgrade;
//   2: envelopes, each after two bytes of its length, sealed and framed;
//   3: the same with the session of the signed-in account written over each.
void game_socket(std::span<const uint8_t> input);
void lobby_socket(std::span<const uint8_t> input);

// The signed-in account's requests, as game_socket's mode 3 sends them, after the first four
// bytes: the servers' clock set near the start of the season that the first chooses, by the next
// two in steps of 4 s either side, and the account's battle rank as the fourth chooses (0 to 14,
// one past them).
void season_status(std::span<const uint8_t> input);

// A datagram at the relay and at the lobby-room port: 0 as it is, 1 sealed.
void relay_datagram(std::span<const uint8_t> input);
void lobby_room_datagram(std::span<const uint8_t> input);

// An HTTP client's bytes at the content server.
void content_request(std::span<const uint8_t> input);

// Lines of the control channel, each answered before the next.
void control_lines(std::span<const uint8_t> input);

// Frames a message as a client must: binary, final, masked.
Bytes MaskedFrame(std::span<const uint8_t> payload);

}  // namespace varnex::fuzz
