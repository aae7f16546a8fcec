#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <limits>

#include "engine/base/event.h"

namespace varnex::standin {

// The only time that the servers read. It follows the machine's until it is held; then it moves
// by Step() alone, which keeps it level with a stepped client.
class Clock {
 public:
  static constexpr double kTickSeconds = 1.0 / 30.0;
  // The records hold dates as 32-bit Unix seconds, and the servers add spans of up to a year to
  // the clock (a longer one stops at the last date that the records hold): the clock is set or
  // stepped no later than this.
  static constexpr int64_t kLongestSpanSeconds = int64_t{366} * 24 * 60 * 60;
  static constexpr int64_t kLatestUnixSeconds =
      std::numeric_limits<int32_t>::max() - kLongestSpanSeconds;

  // What a subscriber tells on each tick: when it next needs one, in Seconds(). One that tells
  // nothing waits for nothing that time brings.
  class Due {
   public:
    void At(double seconds) { m_seconds = std::min(m_seconds, seconds); }
    // On the very next tick, as for something that goes on from tick to tick.
    void Next() { At(-std::numeric_limits<double>::infinity()); }
    double Seconds() const { return m_seconds; }

   private:
    double m_seconds = std::numeric_limits<double>::infinity();
  };

  Clock();

  // Since the start. It never goes back, and SetUnixSeconds() does not move it.
  double Seconds() const;

  int64_t UnixMilliseconds() const;
  int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
  void SetUnixSeconds(double now);

  bool IsHeld() const { return m_held; }
  void SetHeld(bool held);

  // Moves on by kTickSeconds at a time. The first and the last of those ticks are raised, and
  // between them only those that a subscriber said it needs, so that a long step costs what
  // happens in it.
  void Step(double seconds);

  // Raises one tick now, as the machine's time gives them while the clock runs.
  void Tick() const;

  // The place for time-outs and delayed sends: the handler is called on a tick, does what is
  // due, and tells through the Due when it next needs a tick.
  template <std::invocable<Due&> Handler>
  void OnTick(Owner* owner, Handler handler) {
    m_ticked.Subscribe(owner, std::move(handler));
  }
  template <std::invocable<Due&> Handler>
  [[nodiscard]] Subscription OnTick(Handler handler) {
    return m_ticked.Subscribe(std::move(handler));
  }

 private:
  std::chrono::steady_clock::time_point m_markedAt = std::chrono::steady_clock::now();
  double m_secondsAtMark = 0;
  double m_unixAtStart = 0;
  bool m_held = false;
  // How far a held clock reads past where its steps brought it, less than a grain.
  double m_aheadOfSteps = 0;
  Event<Due&> m_ticked;
};

}  // namespace varnex::standin
