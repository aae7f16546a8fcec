/*
 * Filters messages through a mask of levels and passes those that are on to the engine's log and
 * to an event. The mask, the line counter and the event sit in one global LoggerState that all the
 * static methods share. Debug(), Warning() and Error() test the mask and then go through Write(),
 * which counts the line. DebugDump() goes straight to the engine, so it is neither mirrored nor
 * counted.
 */
#include "core/diagnostics/lc_logger.h"

#include "engine/base/data_node.h"
#include "engine/base/global.h"
#include "engine/base/log.h"

namespace varnex {
namespace {

constexpr int kDeepestDump = 10;

struct LoggerState {
  EDebugLevel mask = LcLogger::DefaultDebugLevel;
  int64_t mCounter = 0;
  Event<std::string> mirror;
};

LoggerState& State() { return Global<LoggerState>(); }

// Every bit of the level must be in the mask: with ERROR (4) alone, WARNING gives 4 | 2 = 6, which
// differs from 4, so it is off.
bool IsOn(EDebugLevel level) { return (State().mask | level) == State().mask; }

// Only the mirror gets the prefix. The counter goes up last, so the number that Debug() has put
// into its line is the count of lines before it, from 0.
void Write(LogLevel level, std::string_view prefix, std::string_view line) {
  Log(level, line);
  State().mirror.Emit(fmt::format("{}{}", prefix, line));
  ++State().mCounter;
}

std::string DumpLine(int level, std::string_view name, const DataNode& value) {
  std::string prefix;
  // Level 0 has no prefix; level 2 gives "|   |...".
  for (int i = 1; i <= level; ++i) prefix += i < level ? "|   " : "|...";
  if (value.IsScalar()) return fmt::format("{}{} = \"{}\"\n", prefix, name, value.AsText());
  const char* kind = value.IsList() ? "list" : "record";
  return fmt::format("{}{} = {}\n", prefix, name, value.IsNull() ? "null" : kind);
}

std::string DumpElements(const DataNode& list, int recursion) {
  std::string text;
  int index = 0;
  for (const DataNode& element : list.Items()) {
    // The first null element ends the list, and later ones are not shown.
    if (element.IsNull()) break;
    text += DumpLine(recursion + 1, fmt::format("{}[{}]", list.Key(), index++), element);
    // A list inside a list gets only its own line, since var_dump_ret() gives nothing for what is
    // not a map.
    text += LcLogger::var_dump_ret(element, recursion + 2);
  }
  return text;
}

}  // namespace

StackFrame StackFrame::Here(std::source_location where) {
  return {where.file_name(), static_cast<int>(where.line()), where.function_name()};
}

EDebugLevel LcLogger::CurrentDebugLevel() { return State().mask; }
void LcLogger::SetCurrentDebugLevel(EDebugLevel mask) { State().mask = mask; }
void LcLogger::Init() { SetLogLevel(LogLevel::Off); }
Event<std::string>& LcLogger::Mirror() { return State().mirror; }

void LcLogger::Debug(std::string_view message) {
  if (!IsOn(EDebugLevel::DEBUG)) return;
  Write(LogLevel::Info, "[log]", fmt::format("({}){}", State().mCounter, message));
}

void LcLogger::Warning(std::string_view message, int /*stackDepth*/) {
  if (IsOn(EDebugLevel::WARNING)) Write(LogLevel::Warning, "[warning]", message);
}

void LcLogger::Warning(std::string_view message, const StackFrame& /*frame*/) { Warning(message); }

void LcLogger::Error(std::string_view message, int /*stackDepth*/) {
  if (IsOn(EDebugLevel::ERROR)) Write(LogLevel::Error, "[error]", message);
}

void LcLogger::Error(std::string_view message, const StackFrame& /*frame*/) { Error(message); }

void LcLogger::DebugDump(std::string_view bytes, std::string_view tag) {
  if (!IsOn(EDebugLevel::BYTE_DUMP)) return;
  std::string text;
  for (size_t count = 1; count <= bytes.size(); ++count) {
    // Without the cast, a byte from 0x80 up could print as a negative number. There is no padding,
    // so 0x0A is "a".
    text += fmt::format("{:x} ", static_cast<uint8_t>(bytes[count - 1]));
    if (count % 4 == 0) text += "- ";
    if (count % 16 == 0) text += "\n";
  }
  LogDebug("{}\n{}", tag, text);
}

std::string LcLogger::var_dump_ret(const DataNode& record, int recursion) {
  std::string text;
  // The depth limit also ends the mutual recursion with DumpElements().
  if (recursion >= kDeepestDump || !record.IsMap()) return text;
  for (const DataNode& value : record.Items()) {
    text += DumpLine(recursion, value.Key(), value);
    text += value.IsList() ? DumpElements(value, recursion) : var_dump_ret(value, recursion + 1);
  }
  return text;
}

std::string LcLogger::_BuildMessage(const StackFrame& frame, std::string_view message) {
  const std::string_view path = frame.fileName;
  // Without a backslash rfind() gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  const std::string_view file = path.substr(path.rfind('\\') + 1);
  return fmt::format("({}) {} {}\n{}\n{}", State().mCounter, file, frame.lineNumber, frame.method,
                     message);
}

}  // namespace varnex
