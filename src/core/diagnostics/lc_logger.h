#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace varnex {

class DataNode;

enum class EDebugLevel { NONE = 0, DEBUG = 1, WARNING = 2, ERROR = 4, BYTE_DUMP = 8 };

constexpr EDebugLevel operator|(EDebugLevel a, EDebugLevel b) {
  return static_cast<EDebugLevel>(static_cast<int>(a) | static_cast<int>(b));
}

// A log with a level mask and numbered lines, on top of the engine's.
namespace LcLogger {

inline constexpr EDebugLevel DefaultDebugLevel = EDebugLevel::ERROR;

EDebugLevel CurrentDebugLevel();
void SetCurrentDebugLevel(EDebugLevel mask);

// Switches the engine's log output off for good. The mirror goes on.
void Init();
// Every line again, led by its level, for a platform that has a native log.
Event<std::string>& Mirror();

void Debug(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// Writes the bytes in hexadecimal to the debug log.
void DebugDump(std::string_view bytes, std::string_view tag);

// One line for each property of a record, nested up to ten levels.
std::string var_dump_ret(const DataNode& record, int recursion = 0);

}  // namespace LcLogger
}  // namespace varnex
