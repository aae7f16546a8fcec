#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/base/jobs.h"
#include "engine/reactive/observable.h"
#include "net/battle/battle_network_context.h"
#include "net/datagram/datagram_link.h"

namespace varnex {

// Measures the relay's reply time on a socket of its own, and remembers the last good result.
class PingMeter {
 public:
  using Score = Ptr<structure::PingScoreInfo>;

  // Subscribers who come while a measurement runs share it. It stops when the last one leaves.
  Observable<Score> Measure(bool useCache, bool showLoading);
  // Ends a running measurement with what has come back so far, and closes the socket.
  void Stop();
  void Update(float unscaledDeltaTime);

 private:
  struct Measurement {
    PingParameters parameters;
    float elapsed = 0;
    // By sequence number.
    std::vector<float> sentAt;
    std::map<int, float> replyMilliseconds;
    std::vector<Observer<Score>> observers;
  };

  void Start(const Observer<Score>& observer, bool useCache, bool showLoading);
  void CollectReplies();
  void LookForReplies();
  bool AwaitsReply() const;
  void HoldWhileAwaited();
  void SendDuePing();
  bool IsComplete() const;
  static Score Summarize(const Measurement& measurement);

  DatagramLink m_link;
  std::optional<Measurement> m_running;
  // The sequence numbers of replies that have come and that no frame has timed yet.
  std::vector<int> m_heard;
  // A ping that is out holds a stepped run's clock, as a request does, for no longer than the
  // measurement would last in real time.
  std::optional<BusyToken> m_busy;
  Subscription m_looking;
  std::chrono::steady_clock::time_point m_holdEnd;
  Score m_cached;
  float m_cacheAge = 0;
};

}  // namespace varnex
