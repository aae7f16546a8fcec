/*
 * Measures round trips by sending numbered pings and summing up the replies. Measure starts a
 * measurement or joins the running one, Update sends pings and collects replies frame by frame,
 * and Stop gives the score to the waiting observers and caches it. Replies first land in m_heard,
 * and CollectReplies then times them. HoldWhileAwaited keeps a callback that looks for replies
 * while some are still due.
 */
#include "net/battle/ping_meter.h"

#include <chrono>
#include <cmath>

#include "engine/base/global.h"
#include "engine/reactive/observe.h"
#include "protocol/battle_datagram.h"
#include "protocol/structure/matching.h"

namespace varnex {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kMillisecondsPerSecond = 1000;

// Without a callback the result is an empty subscription. Otherwise the callback is copied into
// it, so the same one that showed the mark hides it.
Subscription ShowLoadingMark() {
  const auto show = Global<BattleNetworkContext>().showLoading;
  if (!show) return {};
  show(true);
  return Subscription([show] { show(false); });
}

// How long a measurement would last in real time if its last ping were lost.
Clock::duration RealLength(const PingParameters& parameters) {
  // With 5 pings, 0.2 s apart, and a wait of 1 s this gives 0.2 * 4 + 1 = 1.8 s.
  const float seconds =
      parameters.interval * static_cast<float>(parameters.count - 1) + parameters.waitTime;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
}

}  // namespace

Observable<PingMeter::Score> PingMeter::Measure(bool useCache, bool showLoading) {
  return Observe::Create<Score>([this, useCache, showLoading](const Observer<Score>& observer) {
    Start(observer, useCache, showLoading);
  });
}

void PingMeter::Stop() {
  m_link.Close();
  m_heard.clear();
  // Emptied before the observers are told, so one that calls for a new measurement from its
  // callback starts afresh instead of joining this one. It also lets HoldWhileAwaited drop the
  // hold.
  const std::optional<Measurement> finished = std::exchange(m_running, std::nullopt);
  HoldWhileAwaited();
  if (!finished) return;
  const Score score = Summarize(*finished);
  // A failure is not remembered: the player will try again at once.
  m_cached = score->receiveCount > 0 ? VnxSerializer::DeepCopy(*score) : nullptr;
  m_cacheAge = 0;
  for (const Observer<Score>& observer : finished->observers) observer.Finish(score);
}

void PingMeter::Update(float unscaledDeltaTime) {
  m_cacheAge += unscaledDeltaTime;
  if (!m_running) return;
  // With nobody left to listen the measurement is dropped without a score, and the cached one
  // stays as it was.
  if (std::ranges::all_of(m_running->observers, &Observer<Score>::IsStopped)) {
    m_running.reset();
    m_link.Close();
    m_heard.clear();
    return HoldWhileAwaited();
  }
  // Advanced before the replies are collected, so they are timed by the current frame.
  m_running->elapsed += unscaledDeltaTime;
  CollectReplies();
  SendDuePing();
  if (IsComplete()) return Stop();
  HoldWhileAwaited();
}

void PingMeter::Start(const Observer<Score>& observer, bool useCache, bool showLoading) {
  const auto& context = Global<BattleNetworkContext>();
  const PingParameters parameters = context.pingParameters();
  // Summarize is what sets isEnable; this score is returned without it.
  if (!parameters.isEnabled) return observer.Finish(MakePtr<structure::PingScoreInfo>());
  if (useCache && m_cached && m_cacheAge < parameters.cacheLifetime) {
    // Copied so that marking it as cached does not alter the stored score.
    const Score score = VnxSerializer::DeepCopy(*m_cached);
    score->isCached = true;
    return observer.Finish(score);
  }
  if (showLoading) observer.Lifetime()->Own(ShowLoadingMark());
  // A later caller joins the running measurement and gets its score, under the parameters read
  // when it began.
  if (!m_running) {
    m_running = Measurement{.parameters = parameters};
    // A limit in real time, since elapsed moves only when Update is called.
    m_holdEnd = Clock::now() + RealLength(parameters);
    m_link.Open(context.serverAddress(), context.relayPort(0));
    SendDuePing();
    HoldWhileAwaited();
  }
  m_running->observers.push_back(observer);
}

void PingMeter::CollectReplies() {
  LookForReplies();
  for (const int sequence : std::exchange(m_heard, {})) {
    const float seconds = m_running->elapsed - m_running->sentAt[static_cast<size_t>(sequence)];
    // Keeps the first time for each sequence, so a duplicate reply changes nothing. Sent at 0.40 s
    // and collected at 0.45 s gives 50 ms.
    m_running->replyMilliseconds.try_emplace(sequence, seconds * kMillisecondsPerSecond);
  }
}

// A reply is timed by the frame that takes it in, however long before that frame it came.
void PingMeter::LookForReplies() {
  if (!m_running) return;
  for (const auto& reply : m_link.Receive<datagram::GameData>()) {
    if (!reply->data || !reply->data->resPing) continue;
    const int sequence = reply->data->resPing->sequence;
    // The sequence becomes an index into sentAt, so a number that was not sent must be dropped
    // here.
    if (sequence < 0 || sequence >= std::ssize(m_running->sentAt)) continue;
    m_heard.push_back(sequence);
  }
}

bool PingMeter::AwaitsReply() const {
  if (!m_running || Clock::now() >= m_holdEnd) return false;
  for (int sequence = 0; sequence < std::ssize(m_running->sentAt); ++sequence) {
    if (m_running->replyMilliseconds.contains(sequence)) continue;
    // A reply that is heard but not yet timed counts as arrived, so the hold can end before the
    // next Update.
    if (std::ranges::find(m_heard, sequence) == m_heard.end()) return true;
  }
  return false;
}

void PingMeter::HoldWhileAwaited() {
  if (!AwaitsReply()) {
    m_busy.reset();
    m_looking.Dispose();
    return;
  }
  // m_busy also tells that the callback is already in place, so repeated calls do not register a
  // second one.
  if (m_busy) return;
  m_busy.emplace();
  m_looking = WhileWaitingUntilIdle([this] {
    LookForReplies();
    HoldWhileAwaited();
  });
}

void PingMeter::SendDuePing() {
  // Bound by reference, so the push below changes the running measurement.
  auto& [parameters, elapsed, sentAt, replies, observers] = *m_running;
  const int sequence = static_cast<int>(sentAt.size());
  if (sequence >= parameters.count) return;
  // Counted from the last real send, so a long frame delays later pings instead of sending several
  // at once.
  if (sequence > 0 && elapsed - sentAt.back() < parameters.interval) return;
  sentAt.push_back(elapsed);
  m_link.Send(
      datagram::GameData{.header = MakePtr<datagram::Header>(),
                         .data = datagram::MakeData(battle::ReqPing{.sequence = sequence})});
}

bool PingMeter::IsComplete() const {
  const auto& [parameters, elapsed, sentAt, replies, observers] = *m_running;
  if (std::ssize(sentAt) < parameters.count) return false;
  // Done when every ping is answered, or else once waitTime has passed since the last one: with 3
  // replies to 5 pings it waits that long.
  return replies.size() == sentAt.size() || elapsed - sentAt.back() >= parameters.waitTime;
}

PingMeter::Score PingMeter::Summarize(const Measurement& measurement) {
  const auto& replies = measurement.replyMilliseconds;
  const Score score = MakePtr<structure::PingScoreInfo>();
  score->isEnable = true;
  score->sendCount = static_cast<int>(measurement.sentAt.size());
  score->receiveCount = static_cast<int>(replies.size());
  if (replies.empty()) return score;

  const auto count = static_cast<float>(replies.size());
  // Starts from a real reply; a starting value of zero would stay the minimum.
  score->min = replies.begin()->second;
  for (const auto& [sequence, time] : replies) {
    score->min = std::min(score->min, time);
    score->max = std::max(score->max, time);
    score->average += time / count;
  }
  // Needs the finished average, hence a second pass. Replies of 10 and 20 ms give an average of
  // 15, a variance of 25 and a deviation of 5.
  float variance = 0;
  for (const auto& [sequence, time] : replies)
    variance += (time - score->average) * (time - score->average) / count;
  score->deviation = std::sqrt(variance);
  return score;
}

}  // namespace varnex
