#pragma once

#include <string>

namespace varnex {

// How a battle ends, as its host tells the relay.
struct RelayEnd {
  // The winning group, 0 for a draw.
  int winner = 1;
  int blueLands = 0;
  int redLands = 0;
  // A land that the host's hero takes after that snapshot, in the frame of the end, as the capture
  // that ends a battle is; 0 for none. The snapshot numbers blue's lands first, from 11.
  int capturedLand = 0;
  // How long the host plays before the end; a short battle can hold only a few kills.
  float seconds = 1;
};

// As a battle's host would: joins the room on the stand-in's relay, plays, sends the lands and
// announces the end. Stepped with the frames, as the client's services run in a test, from when
// the relay has answered the join; returns once it has read the end, so that the battle lasts
// `seconds` on the stand-in's clock however busy the machine is. Throws if the relay is silent.
void EndRelayBattle(const std::string& battleId, int hostId, RelayEnd end = {});

}  // namespace varnex
