/*
 * Records a stream's last value and its end, for a waiting routine to collect through Result.
 */
#include "engine/reactive/await.h"

namespace varnex::rx {

StreamWait::StreamWait(const Stream& stream) {
  const auto keep = [this, stream](Value value) { m_last = stream.Copy(value); };
  const auto fail = [this](const StreamError& error) {
    m_error = error;
    m_ended = true;
  };
  m_subscription = stream.Subscribe({keep, fail, [this] { m_ended = true; }});
}

StreamWait::~StreamWait() = default;

Value StreamWait::Result(Value fallback) const {
  // An error comes first, even if values arrived before it.
  if (m_error) m_error->Rethrow();
  if (!m_last && !fallback) throw EmptyStreamError();
  return m_last ? m_last.get() : fallback;
}

}  // namespace varnex::rx
