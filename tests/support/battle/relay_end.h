#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"

namespace varnex {

class AcNetworkManager;

// How a battle ends, as its host tells the relay.
struct RelayEnd {
  // The winning group, 0 for a draw.
  int winner = 1;
  int blueLands = 0;
  int redLands = 0;
  // A land that the host's hero takes after that snapshot, in the frame of the end, as the capture
  // that ends a battle is; 0 for none. The snapshot numbers blue's lands first, from 11.
  int capturedLand = 0;
  // How long the host plays before it sends the lands; a short battle can hold only a few kills.
  // It plays on then until the standard clock has run out, as the relay takes no other end.
  float seconds = 1;
  // Captures that the host tells its own hero made before the lands, which the relay holds a
  // report's captures to.
  int captures = 0;
};

// As a battle's host would: joins the room on the stand-in's relay, plays, sends the lands, plays
// until the standard clock has run out and announces the end. Stepped with the frames, as the
// client's services run in a test, from when the relay has answered the join; returns once it has
// read the end, so that the battle lasts `seconds` on the stand-in's clock however busy the machine
// is. Throws if the relay is silent.
void EndRelayBattle(const std::string& battleId, int hostId, RelayEnd end = {});

// A battle's host that joins as it is made, as EndRelayBattle's does, and plays on: in the client's
// frames, which step the stand-in's clock as a test's client does, or in steps of the clock alone
// that the relay hears the device between, as a device in play speaks several times a second, so
// that the battle is neither deserted nor left unjoined. End() ends it as EndRelayBattle does.
class RelayHostDevice {
 public:
  // `step` sends a control line such as "step 10" to the stand-in.
  RelayHostDevice(const std::string& battleId, int hostId,
                  std::function<void(const std::string&)> step);
  ~RelayHostDevice();
  RelayHostDevice(const RelayHostDevice&) = delete;
  RelayHostDevice& operator=(const RelayHostDevice&) = delete;

  void PlayFrames(float seconds);
  void PlaySteps(int seconds);
  // Sends the lands, plays on until the standard clock has run out if it has not, and announces
  // the end; the relay takes the team of more lands for the winner.
  void End(const RelayEnd& end);

 private:
  std::unique_ptr<AcNetworkManager> m_network;
  int m_hostId;
  std::function<void(const std::string&)> m_step;
  Subscription m_heard;
  bool m_hasJoined = false;
  bool m_isEndHeard = false;
  int m_beats = 0;
  // Since the join.
  float m_played = 0;
};

}  // namespace varnex
