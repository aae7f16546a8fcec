#pragma once

// What the fuzz targets do with an input. The corpus test does the same with the kept inputs.

#include <stdexcept>

#include "engine/base/settings.h"
#include "protocol/datagram/game_data.h"
#include "protocol/lobbydatagram/lby_game.h"
#include "protocol/lobbypacket/lobby_packet.h"
#include "protocol/packet/game_packet.h"
#include "protocol/wire_frame.h"

namespace varnex::fuzz {

// Each is also the name of a target and of its corpus folder.
using game = packet::GamePacket;
using lobby = lobbypacket::LobbyPacket;
using battle = datagram::GameData;
using lobby_room = lobbydatagram::LbyGame;

inline void UseTestKey() { Settings::Override("wire_key", "key for fuzzing!"); }

// Returns whether the input is an envelope, and throws if such a one does not survive a round trip.
template <class Envelope>
bool Exercise(std::span<const uint8_t> input) {
  OpenFrame<Envelope>(input);
  // Hardly any input deciphers, so the parser is reached by enciphering it first.
  const Ptr<Envelope> envelope = OpenFrame<Envelope>(LcAes::EncryptWithIV(input).value());
  if (!envelope) return false;
  const Bytes written = VnxSerializer::Write(*VnxSerializer::DeepCopy(*envelope));
  const Ptr<Envelope> again = VnxSerializer::Read<Envelope>(written);
  if (VnxSerializer::Write(*again) != written ||
      VnxSerializer::Dump(*again) != VnxSerializer::Dump(*envelope)) {
    throw std::logic_error("an envelope changed in a round trip");
  }
  return true;
}

}  // namespace varnex::fuzz
