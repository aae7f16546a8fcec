#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/arrivals.h"
#include "engine/base/subscription.h"
#include "net/standin_process.h"

namespace varnex::drive {

// The driver's own stand-in, whose clock steps with the client's. Given a seed, its game server
// draws from it each time it starts, so that a seeded run repeats what the server draws too. Its
// clock starts at `start` (Unix seconds), or else where the profile's last run left it, or else at
// StandinProcess::kTestStart. It serves `content`, packed as varnex-pack packs it, or else this
// build's.
class PrivateStandin : public Owner {
 public:
  explicit PrivateStandin(std::optional<uint64_t> seed = std::nullopt,
                          std::optional<double> start = std::nullopt, const Path& content = {});
  ~PrivateStandin();

  // Starts it on the same address and data as before, unless it runs.
  void Start();
  // Ends it as a crash would.
  void Kill();
  // Sends a line to its control channel and gives the answer.
  std::string Command(const std::string& line);
  // Whether all that the client awaits of it is held back for its clock (the fault "delay"): it
  // has dealt with every message that the client sent it, the client has taken in every one that
  // it wrote, no link waits to open or for a ping's answer, and it holds at least one back. False
  // once the client has used datagrams, whose replies it does not count.
  bool HoldsBackAllThatIsAwaited();

 private:
  void BeforeFrame();
  void CatchUp();
  void AwaitRequests();
  void AwaitDatagrams();
  void AwaitWhatItSent();
  // With the answer of "sent".
  void AwaitWhatItSent(const std::vector<std::string>& answer);
  // The stand-in's clock runs level with the client's calendar clock, this far ahead of it.
  double StandinSeconds() const;
  void KeepClock(bool now);

  StandinProcess::Options m_options;
  std::unique_ptr<StandinProcess> m_process;
  std::optional<uint64_t> m_seed;
  double m_clockAhead = 0;
  int64_t m_keptMinute = 0;
  int m_framesBehind = 0;
  bool m_usesDatagrams = false;
  // The stand-in's count of messages written, at the last step, and what the client has taken in.
  uint64_t m_sentBefore = 0;
  // The client's count of messages sent before it started.
  uint64_t m_messagesSentBefore = 0;
  Arrivals m_messages;
  // The client's count of links that have closed, at the last wait.
  uint64_t m_linksClosedBefore = 0;
  // The same for the bytes of paced HTTP answers.
  uint64_t m_pacedBefore = 0;
  Arrivals m_bytes{Arrivals::Surplus::IsNoCredit};
  // The HTTP requests that it has read, and the client's count of those made before it started.
  uint64_t m_requestsRead = 0;
  uint64_t m_requestsMadeBefore = 0;
  // The same for datagrams.
  uint64_t m_datagramsRead = 0;
  uint64_t m_datagramsSentBefore = 0;
};

// The same of the run's own stand-in; false when it has none.
bool StandinHoldsBackAllThatIsAwaited();

}  // namespace varnex::drive
