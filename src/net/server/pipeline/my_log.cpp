/*
 * Writes each diagnostic line to the engine's log and, while m_isKept says so, to the front of a
 * bounded list in memory.
 */
#include "net/server/pipeline/my_log.h"

#include "app/entry_point.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"

namespace varnex::Network::WebSocket {
namespace {

constexpr size_t kMaxLines = 500;

const char* TagOf(MyLog::Level level) {
  switch (level) {
    case MyLog::Level::Debug: return "";
    case MyLog::Level::Error: return "error: ";
    case MyLog::Level::Fatal: return "fatal: ";
    case MyLog::Level::Info: return "info: ";
    case MyLog::Level::Warn: return "warning: ";
  }
  return "";
}

}  // namespace

void UniLog::AppendLogStr(const std::string& log) {
  const std::string time = DateTime::Now().ToString("HH:mm:ss:fff");
  debugLogList.insert(debugLogList.begin(), fmt::format("[{}] {}", time, log));
  // One line comes in per call, so dropping one is enough: the 501st pushes out the oldest.
  if (debugLogList.size() > kMaxLines) debugLogList.pop_back();
}

void UniLog::Write(Level level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  // The finished line is passed as an argument, so braces in it are not read as placeholders
  // again.
  LogDebug("{}{}", TagOf(level), line);
  if (m_isKept && m_isKept()) AppendLogStr(TagOf(level) + line);
}

std::unique_ptr<MyLog> MyLogManager::Logger(std::string_view type) {
  return std::make_unique<UniLog>(EntryPoint::IsDeveloperLaunch);
}

}  // namespace varnex::Network::WebSocket
