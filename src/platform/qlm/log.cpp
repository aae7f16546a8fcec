/*
 * Writes the SDK layer's log lines and holds a few helpers for levels, Base64 and JSON text. The
 * level and the component name live in one LogSettings reached through Global, so a change by
 * either setter affects later lines from any caller. Debug, Info and Warn ask Writes first and
 * build their text only if it agrees, while Error skips that test. The level converters share one
 * table, so both directions stay in step.
 */
#include "platform/qlm/log.h"

#include "engine/base/global.h"
#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "platform/qlm/bridge/native_bridge.h"

namespace varnex::VL::Qlm {
namespace {

struct LogSettings {
  // DEBUG is the lowest level, so until SetLogLevel is called everything is written.
  LogLevelType level = LogLevelType::DEBUG;
  std::string componentName;
};

// WARN and NONE have no pair here. Converting either gives NONE, so WARN does not survive a round
// trip, while INFO becomes MIDDLE and comes back as INFO.
constexpr std::pair<LogLevelType, QLMLogLevelType> kTwinLevels[] = {
    {LogLevelType::DEBUG, QLMLogLevelType::HIGH},
    {LogLevelType::INFO, QLMLogLevelType::MIDDLE},
    {LogLevelType::ERROR, QLMLogLevelType::LOW}};

// Relies on the order in which LogLevelType declares its values. With the level at WARN, INFO
// compares lower and is dropped, while WARN itself is written.
bool Writes(LogLevelType level) { return Global<LogSettings>().level <= level; }

}  // namespace

void QLMLog::SetLogLevel(LogLevelType level) { Global<LogSettings>().level = level; }
void QLMLog::SetComponentName(std::string name) { Global<LogSettings>().componentName = name; }

void QLMLog::Debug(std::string_view message, std::string_view className, std::string_view method) {
  if (Writes(LogLevelType::DEBUG)) Log(LogLevel::Debug, MakeLogString(message, className, method));
}

void QLMLog::Info(std::string_view message, std::string_view className, std::string_view method) {
  if (Writes(LogLevelType::INFO)) Log(LogLevel::Info, MakeLogString(message, className, method));
}

void QLMLog::Warn(std::string_view message, std::string_view className, std::string_view method) {
  if (Writes(LogLevelType::WARN)) Log(LogLevel::Warning, MakeLogString(message, className, method));
}

void QLMLog::Error(std::string_view message, std::string_view className, std::string_view method) {
  Log(LogLevel::Error, MakeLogString(message, className, method));
}

// With component "Net", class "A" and method "b", the message "hi" becomes "[Net][A::b] hi".
// Without a method the middle part is "[A]", and without both it is left out together with its
// space.
std::string QLMLog::MakeLogString(std::string_view message, std::string_view className,
                                  std::string_view method) {
  const std::string& component = Global<LogSettings>().componentName;
  std::string text = component.empty() ? "" : "[" + component + "]";
  if (!className.empty() || !method.empty()) {
    text += fmt::format("[{}{}{}] ", className, method.empty() ? "" : "::", method);
  }
  return text.append(message);
}

QLMLogLevelType QLMUtility::ConvertLogLevelTypeToQLMLogLevelType(LogLevelType level) {
  for (const auto& [own, native] : kTwinLevels) {
    if (own == level) return native;
  }
  return QLMLogLevelType::NONE;
}

LogLevelType QLMUtility::ConvertQLMLogLevelTypeToLogLevelType(QLMLogLevelType level) {
  for (const auto& [own, native] : kTwinLevels) {
    if (native == level) return own;
  }
  return LogLevelType::NONE;
}

void QLMUtility::ReleaseObject(int handle) { QlmNativeBridge::ReleaseObject(handle); }

std::string QLMUtility::EncodeToBase64(std::string_view text) { return ToBase64(text); }

std::string QLMUtility::DecodeFromBase64(std::string_view text) {
  // A failed decoding and a text that decodes to nothing both come back as an empty string.
  return FromBase64(text).value_or("");
}

std::string QLMUtility::RetrieveJsonString(std::string_view jsonString, std::string_view key) {
  const size_t keyAt = jsonString.find(key);
  if (keyAt == std::string_view::npos) return "";
  const size_t open = jsonString.find('{', keyAt);
  if (open == std::string_view::npos) return "";
  const std::string_view object = jsonString.substr(open);
  // Minus one means that no brace has been counted yet. The text starts with a brace, so the first
  // pass sets the depth to 1, and the look at the previous character below never happens at
  // position 0.
  int depth = -1;
  for (size_t i = 0; i < object.size(); ++i) {
    if (object[i] == '{') {
      if (depth == -1) {
        depth = 1;
      } else if (object[i - 1] != '"') {
        ++depth;
      }
    } else if (object[i] == '}' && (i + 1 == object.size() || object[i + 1] != '"')) {
      // For the key "a" in {"a":{"b":1}} the scan starts at the inner brace with depth 1. The
      // first closing brace takes it to 0, and {"b":1} is returned without the outer brace.
      if (--depth == 0) return std::string(object.substr(0, i + 1));
    }
  }
  return std::string(object);
}

}  // namespace varnex::VL::Qlm
