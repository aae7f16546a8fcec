#pragma once

#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/event.h"

namespace varnex {

class DataNode;

enum class EDebugLevel { NONE = 0, DEBUG = 1, WARNING = 2, ERROR = 4, BYTE_DUMP = 8 };

constexpr EDebugLevel operator|(EDebugLevel a, EDebugLevel b) {
  return static_cast<EDebugLevel>(static_cast<int>(a) | static_cast<int>(b));
}

// A place in the source: the file as its path was written, the line and the function.
struct StackFrame {
  std::string fileName;
  int lineNumber = 0;
  std::string method;

  static StackFrame Here(std::source_location where = std::source_location::current());
};

// A log with a level mask and numbered lines, on top of the engine's. It has only static members.
class LcLogger {
 public:
  static constexpr EDebugLevel DefaultDebugLevel = EDebugLevel::ERROR;

  static EDebugLevel CurrentDebugLevel();
  static void SetCurrentDebugLevel(EDebugLevel mask);

  // Switches the engine's log output off for good. The mirror goes on.
  static void Init();
  // Every line again, led by its level, for a platform that has a native log.
  static Event<std::string>& Mirror();

  static void Debug(std::string_view message);
  // A format with its arguments writes nothing at any mask and takes no line number: only plain
  // messages are numbered lines.
  template <class First, class... Rest>
  static void Debug(std::string_view /*format*/, const First& /*first*/, const Rest&... /*rest*/) {}

  // The stack depth and the frame are taken for the callers' sake; the line is the message alone.
  static void Warning(std::string_view message, int stackDepth = 0);
  static void Warning(std::string_view message, const StackFrame& frame);
  static void Error(std::string_view message, int stackDepth = 0);
  static void Error(std::string_view message, const StackFrame& frame);

  // Writes the bytes in hexadecimal to the debug log.
  static void DebugDump(std::string_view bytes, std::string_view tag);

  // One line for each property of a record, nested up to ten levels.
  static std::string var_dump_ret(const DataNode& record, int recursion = 0);
  // These write nothing; var_dump_ret gives the text to whoever wants it.
  static void var_dump(const DataNode& /*record*/, int /*recursion*/ = 0) {}
  static void var_dump_array(std::span<const DataNode> /*records*/, int /*recursion*/ = 0) {}

  // Whether a value of the type is shown by its text alone: numbers, enumerations, texts and
  // values held in place (dates, time spans, vectors, colours), not records reached through a
  // pointer or collections.
  template <class T>
  static constexpr bool IsSimpleType() {
    using Type = std::remove_cv_t<T>;
    if constexpr (std::is_pointer_v<Type> || std::is_member_pointer_v<Type> ||
                  std::is_reference_v<T> || std::is_array_v<Type> || std::is_void_v<Type>) {
      return false;
    } else {
      return std::is_scalar_v<Type> || std::is_same_v<Type, std::string> ||
             std::is_same_v<Type, std::string_view> || std::is_trivially_copyable_v<Type>;
    }
  }

 private:
  friend struct LcLoggerProbe;

  // "(line) file line\nfunction\nmessage", the file being the part of its path after the last
  // backslash. Writes nothing and takes no line number.
  static std::string _BuildMessage(const StackFrame& frame, std::string_view message);
};

}  // namespace varnex
