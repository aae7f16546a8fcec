/*
 * Delays, limits or times out values by feeding a pause stream beside the source into the same
 * sink. Alarm wraps that pause, replacing the running one at each restart, and the operators
 * differ in when they restart it and what they do when it rings. Alarms and held values are made
 * per connection, so subscribers do not affect each other's timing.
 */
#include "engine/reactive/operators.h"

namespace varnex::rx {
namespace {

// A pause that can be started afresh; it ends with the sink it serves.
class Alarm {
 public:
  Alarm(const Stream& pause, SinkPtr out) : m_pause(pause), m_out(std::move(out)) {}

  // The old pause is disposed first, so only the latest ring can still arrive. The pause's own
  // completion is swallowed, as it must not complete the sink being served.
  void Restart(const Action& ring) const {
    if (const SinkPtr running = m_running->lock()) running->Dispose();
    *m_running = m_pause.Feed(m_out, {.next = [ring](Value) { ring(); }, .completed = [] {}});
  }

  // False before the first Restart. What counts is whether the pause has ended, not whether it has
  // rung.
  bool IsRunning() const {
    const SinkPtr running = m_running->lock();
    return running && !running->IsStopped();
  }

 private:
  Stream m_pause;
  SinkPtr m_out;
  // Shared, so the copies captured by several handlers control one pause.
  std::shared_ptr<std::weak_ptr<Sink>> m_running = std::make_shared<std::weak_ptr<Sink>>();
};

}  // namespace

Stream Delay(const Stream& source, const Stream& pause) {
  // Each value gets its own pause, and completion waits for those still running. Errors are not
  // delayed.
  return SelectMany(source, source.GetCopier(), [source, pause](Value value) {
    return Transform(pause, source.GetCopier(),
                     [box = source.Copy(value)](Value, Sink& out) { out.Next(box.get()); });
  });
}

Stream Timeout(const Stream& source, const Stream& pause) {
  return {source.GetCopier(), [source, pause](const SinkPtr& out) {
            const Alarm alarm(pause, out);
            const Action expire = [out] { out->Fail(TimeoutError()); };
            // Set before the source is fed, so that the wait for the first value is limited too.
            alarm.Restart(expire);
            source.Feed(out, {.next = [=](Value value) {
                          alarm.Restart(expire);
                          out->Next(value);
                        }});
          }};
}

Stream Throttle(const Stream& source, const Stream& pause) {
  return {source.GetCopier(), [source, pause](const SinkPtr& out) {
            const Alarm alarm(pause, out);
            const auto held = std::make_shared<Box>();
            const Action release = [=] {
              // Emptying the box as it is read keeps the completion handler from sending the same
              // value again.
              if (const Box value = std::exchange(*held, nullptr)) out->Next(value.get());
            };
            const auto hold = [=](Value value) {
              *held = source.Copy(value);
              // If b arrives before a's pause is over, it replaces a and starts the wait again, so
              // only b goes out.
              alarm.Restart(release);
            };
            const auto finish = [=] {
              // A value still held is sent first, since the sink drops what comes after
              // completion.
              release();
              out->Complete();
            };
            source.Feed(out, {.next = hold, .completed = finish});
          }};
}

Stream ThrottleFirst(const Stream& source, const Stream& pause) {
  return {source.GetCopier(), [source, pause](const SinkPtr& out) {
            source.Feed(out, {.next = [alarm = Alarm(pause, out), out](Value value) {
                          if (alarm.IsRunning()) return;
                          // The ring does nothing; only the running state matters. Dropped values
                          // do not restart the pause, so a steady source still gets through.
                          alarm.Restart([] {});
                          out->Next(value);
                        }});
          }};
}

}  // namespace varnex::rx
