/*
 * Reads a stored exception by throwing it again, to get its text, pass it on or have it logged.
 */
#include "engine/reactive/stream_error.h"

#include "engine/base/log.h"

namespace varnex {

std::string StreamError::Message() const {
  const auto* error = As<std::exception>();
  return error ? error->what() : "unknown error";
}

void StreamError::Rethrow() const { std::rethrow_exception(m_exception); }

void StreamError::LogUnhandled() const {
  Guarded("observable", [this] { Rethrow(); });
}

}  // namespace varnex
