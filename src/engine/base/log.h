#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/subscription.h"

namespace varnex {

// Exception is an error that nobody handled and that the engine caught.
enum class LogLevel { Debug, Info, Warning, Error, Exception, Off };

// Writes a line to standard error and tells the listeners. Safe on any thread.
void Log(LogLevel level, std::string_view message);
void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

// Lines below this level reach the listeners only. The default is Warning.
void SetLogLevel(LogLevel level);

// The listener runs on the thread that logs.
[[nodiscard]] Subscription ListenToLog(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  LogFormatted(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  LogFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  LogFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

// An error fails the test or driver script during which it is logged.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  LogFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

// Logs the exception being handled. Call it inside a catch block.
void LogCurrentException(std::string_view where);

// Runs `action`; if it throws, logs that and returns false.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
  try {
    action();
    return true;
  } catch (...) {
    LogCurrentException(where);
    return false;
  }
}

}  // namespace varnex
