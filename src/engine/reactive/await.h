#pragma once

#include <optional>

#include "engine/reactive/stream.h"
#include "engine/reactive/unit.h"
#include "engine/scene/routine.h"

namespace varnex::rx {

// A routine's wait for the end of a stream. Stopping the routine for good ends the subscription.
class StreamWait : public Wait {
 public:
  explicit StreamWait(const Stream& stream);
  StreamWait(const StreamWait&) = delete;
  ~StreamWait() override;

  bool IsOver() override { return m_ended; }

 protected:
  // Throws the stream's error. Without a last value it gives the fallback, or else throws.
  Value Result(Value fallback) const;

 private:
  Box m_last;
  std::optional<StreamError> m_error;
  bool m_ended = false;
  Subscription m_subscription;
};

template <class T>
class ValueWait : public StreamWait {
 public:
  using StreamWait::StreamWait;

  T await_resume() const {
    return *static_cast<const T*>(Result(std::is_same_v<T, Unit> ? &kUnit : nullptr));
  }
};

}  // namespace varnex::rx
