#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/io/child_process.h"
#include "net/standin_process.h"

namespace varnex {

// A stand-in and several varnex-drive processes, stepped together: each round every client runs
// its frames and then the stand-in's clock follows, so the relay's timers keep pace with theirs.
// Before its clock moves, and before any control line, the stand-in has read every datagram that
// the clients and this test sent it, however long they take to cross the loopback; and before a
// client runs its next frames or a line, it has received every message that the stand-in wrote to
// it before, such as the pushes of a step or of another client's request. A client's round takes
// in just the datagrams that the stand-in sent before the round, those that it relayed from the
// round before among them, and none that come while the clients play it side by side.
//
//   RelayBed bed;
//   bed.OpenRoom("b1 1 1:40,b11:41 b12:42,b13:43");
//   const int host = bed.AddClient();
//   bed.Send(host, "online 1 b1 1 1:40,b11:41 b12:42,b13:43");
//   bed.RunUntil([&] { return bed.Stats(host)["winner"].IsNumber(); }, 400);
class RelayBed {
 public:
  static constexpr int kFramesPerRound = 3;

  RelayBed();
  ~RelayBed();

  // The stand-in's control channel, once it has read all that was sent to it; what the line
  // pushes is in each client before its next frames.
  std::vector<std::string> Control(const std::string& line);
  // The stand-in's address, for a test that speaks to its relay itself.
  const std::string& Address() const { return m_standin->Address(); }
  // Where the stand-in keeps its accounts and recordings.
  const Path& DataFolder() const { return m_data.Location(); }
  // Kills the stand-in, as a crash would, and starts it again on its address, data and clock,
  // after the clients have played `downRounds` rounds without it.
  void RestartStandin(int downRounds = 0);
  // "BATTLE_ID HOST BLUE RED [WATCHER...]", as the stand-in's command "room" reads it.
  void OpenRoom(const std::string& room);

  // Gives its index. A client without an account plays on the tables that it was built with.
  int AddClient();
  // The client of this process also plays its frames in every round, once it has taken in what the
  // stand-in wrote to it, while the other clients play theirs; or, with false, misses its rounds as
  // a frozen client does.
  void StepThisProcess(bool steps = true);
  // Signs a new account up on the stand-in, and gives the client's index and the account's id.
  std::pair<int, int> AddSignedInClient();
  // A whole client with a profile of its own, which starts at the sign-in.
  int AddPlayer(const std::string& name);
  // Runs a command on a client; throws if it fails.
  std::vector<std::string> Send(int client, const std::string& line);
  Json Stats(int client);
  // Kills it, as a crash would.
  void Kill(int client);
  // A frozen client misses its rounds, as a device that hangs would.
  void Freeze(int client, bool frozen);

  void RunRounds(int rounds);
  // Steps rounds until the condition holds, testing it every `every` rounds. False if it never
  // does within `maxSeconds` of game time.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds, int every = 10);

 private:
  struct Client {
    std::unique_ptr<ChildProcess> process;
    bool isFrozen = false;
    // The datagrams that it had sent when it last said.
    uint64_t datagramsSent = 0;
  };

  // A varnex-drive with those arguments; gives its index.
  int Start(const std::vector<std::string>& arguments);
  // Asks each client how many datagrams it has sent.
  void CountDatagrams();
  // Those of the clients, as they last said, and this process's own.
  uint64_t DatagramsSent() const;
  // Until the stand-in has read all that were sent since it started; throws if it does not.
  void AwaitDatagramsRead();
  // The stand-in's answer to "written" as the words of a client's "receive".
  std::string MessagesWritten(const std::vector<std::string>& written) const;

  TemporaryFolder m_data;
  std::unique_ptr<StandinProcess> m_standin;
  std::vector<Client> m_clients;
  // What had been sent when the stand-in started.
  uint64_t m_datagramsBefore = 0;
  // What the stand-in had written to each connection after the last step or control line, for the
  // next round.
  std::string m_written;
  bool m_stepsThisProcess = false;
  // Whether a line, or this process, may have sent datagrams since `m_written` was counted.
  bool m_isWrittenStale = false;
  uint64_t m_ownDatagramsAtWritten = 0;
  // What the stand-ins before a restart sent to each datagram peer.
  std::map<std::string, uint64_t> m_datagramsBeforeRestart;
};

// An answer's lines as one text, each ended by a newline, for matching.
std::string Printed(const std::vector<std::string>& lines);

}  // namespace varnex
