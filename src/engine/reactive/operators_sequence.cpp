#include <utility>

#include "engine/reactive/operators.h"

namespace varnex::rx {
namespace {

// Runs a step again on request, without recursing when the request comes from inside the step.
class Rounds : public std::enable_shared_from_this<Rounds> {
 public:
  using Step = std::function<void(const SinkPtr& out, int round, const Action& again)>;

  Rounds(SinkPtr out, Step step) : m_out(std::move(out)), m_step(std::move(step)) {}

  void Run() {
    m_requested = true;
    if (std::exchange(m_running, true)) return;
    const auto self = shared_from_this();
    while (std::exchange(m_requested, false) && !m_out->IsStopped()) {
      m_step(m_out, m_round++, [self] { self->Run(); });
    }
    m_running = false;
  }

 private:
  SinkPtr m_out;
  Step m_step;
  int m_round = 0;
  bool m_requested = false;
  bool m_running = false;
};

Stream InRounds(Copier copier, Rounds::Step step) {
  return {copier, [step = std::move(step)](const SinkPtr& out) {
            std::make_shared<Rounds>(out, step)->Run();
          }};
}

}  // namespace

Stream Concat(Copier copier, std::vector<Stream> sources) {
  return InRounds(
      copier, [sources = std::move(sources)](const SinkPtr& out, int round, const Action& again) {
        if (round == std::ssize(sources)) return out->Complete();
        sources[round].Feed(out, {.completed = again});
      });
}

Stream Repeat(const Stream& source) {
  return InRounds(source.GetCopier(), [source](const SinkPtr& out, int, const Action& again) {
    source.Feed(out, {.completed = again});
  });
}

Stream Catch(const Stream& source, ErrorSelector replace) {
  return {source.GetCopier(), [source, replace = std::move(replace)](const SinkPtr& out) {
            source.Feed(out, {.error = [=](const StreamError& e) { replace(e).Connect(out); }});
          }};
}

Stream RetryWhen(const Stream& source, std::function<Stream(const StreamError&, int)> signal) {
  return InRounds(source.GetCopier(), [source, signal = std::move(signal)](
                                          const SinkPtr& out, int round, const Action& again) {
    const auto attempt = std::make_shared<std::weak_ptr<Sink>>();
    // The subscription's own signal, which `again` keeps, so that what it counts lasts from one
    // attempt to the next.
    const auto awaitSignal = [=, &signal](const StreamError& error) {
      // The failed attempt lets go of what it holds before the next one starts, or the next would
      // join work that the old one's end then cancels.
      if (const SinkPtr failed = attempt->lock()) failed->Dispose();
      const auto signalled = std::make_shared<bool>(false);
      const auto note = [=](Value) { *signalled = true; };
      const auto decide = [=] { *signalled ? again() : out->Complete(); };
      Take(signal(error, round + 1), 1).Feed(out, {.next = note, .completed = decide});
    };
    *attempt = source.Feed(out, {.error = awaitSignal});
  });
}

Stream Retry(const Stream& source, int attempts, const Stream& pause,
             std::function<void(const StreamError&)> onError) {
  return RetryWhen(source, [=, onError = std::move(onError)](const StreamError& error, int made) {
    if (onError) onError(error);
    return made < attempts ? pause : Throw(nullptr, error);
  });
}

}  // namespace varnex::rx
