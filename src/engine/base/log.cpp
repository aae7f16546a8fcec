/*
 * Sends each line to a spdlog logger on standard error and to the registered listeners, under one
 * mutex. The level filters the logger's output only. Listeners are held by id, which their
 * subscription uses to remove them.
 */
#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include "engine/base/log.h"

#include <map>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace varnex {
namespace {

struct LogState {
  LogState() {
    output.set_pattern("[%l] %v");
    output.set_level(spdlog::level::warn);
  }

  // Recursive, because listeners run with it held and may log or drop a subscription themselves.
  // It also lets the sink be the kind without a lock.
  std::recursive_mutex mutex;
  spdlog::logger output{"varnex", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;
  int nextListener = 0;
};

// Never destroyed: destructors that run at exit may still log.
LogState& State() {
  static LogState* const state = new LogState;
  return *state;
}

spdlog::level::level_enum OutputLevel(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Off: return spdlog::level::off;
    // Error and Exception print alike; only listeners can tell them apart.
    default: return spdlog::level::err;
  }
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  const std::lock_guard lock(State().mutex);
  State().output.log(OutputLevel(level), message);
  // Walks a copy, so a listener may add or remove listeners meanwhile. One removed during the walk
  // still gets this line.
  const auto listeners = State().listeners;
  for (const auto& [id, listener] : listeners) listener(level, message);
}

void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
  Log(level, fmt::vformat(format, args));
}

void SetLogLevel(LogLevel level) { State().output.set_level(OutputLevel(level)); }

Subscription ListenToLog(std::function<void(LogLevel, std::string_view)> listener) {
  const std::lock_guard lock(State().mutex);
  const int id = State().nextListener++;
  State().listeners.emplace(id, std::move(listener));
  return Subscription([id] {
    const std::lock_guard removal(State().mutex);
    State().listeners.erase(id);
  });
}

void LogCurrentException(std::string_view where) {
  try {
    // Rethrows the exception in flight to learn its type. With none in flight this would terminate
    // the program.
    throw;
  } catch (const std::exception& error) {
    Log(LogLevel::Exception, fmt::format("{}: {}", where, error.what()));
  } catch (...) {
    Log(LogLevel::Exception, fmt::format("{}: unknown exception", where));
  }
}

}  // namespace varnex
