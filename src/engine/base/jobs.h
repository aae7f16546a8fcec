#pragma once

#include <functional>

#include "engine/base/subscription.h"

namespace varnex {

// Queues an action for the start of the next frame. Safe on any thread.
void PostToMainThread(std::function<void()> action);

// Runs `work` on a pool thread, then `done` on the main thread, also when `work` threw (which is
// logged). `work` must own all it touches. Dropping the subscription keeps `done` from running.
Subscription RunOnWorker(std::function<void()> work, std::function<void()> done);

// Runs what was posted so far. The frame loop calls it.
void DeliverPostedActions();

// Held while something is under way that takes real time: a request, a download, a worker job.
// A stepped run holds its clock still while any token lives. Safe on any thread.
class BusyToken {
 public:
  // A download comes at the pace that its server sets, which may go by a clock that only moves
  // when a stepped run lets its own run on (SteppedRun::SetLongestDownloadHold). A worker job
  // (RunOnWorker) is held for apart from requests, so that a test that lets its requests time out
  // still waits for the client's own work.
  enum class Kind { kWork, kDownload, kJob };

  explicit BusyToken(Kind kind = Kind::kWork);
  BusyToken(const BusyToken& other);
  BusyToken& operator=(const BusyToken&) = delete;
  ~BusyToken();

  static bool Any();
  static bool Any(Kind kind);

 private:
  Kind m_kind;
};

// Delivers posted actions until no token is left. False if `realSeconds` ran out first.
bool WaitUntilIdle(double realSeconds);
// The same until no token of that kind is left.
bool WaitUntilIdle(double realSeconds, BusyToken::Kind kind);

// Runs `look` on the main thread each time WaitUntilIdle looks again, for a holder of a token that
// polls to learn that its work is done, as a socket's owner does, rather than being posted to.
Subscription WhileWaitingUntilIdle(std::function<void()> look);

}  // namespace varnex
