/*
 * Keeps a one-line file in a data folder with the address and process number of the server using
 * it. Marking writes the file, and a lookup trusts it only while that process exists. A missing or
 * malformed file counts as no mark.
 */
#include "engine/base/listening_mark.h"

#include <cerrno>
#include <csignal>
#include <sstream>

#include <unistd.h>

namespace varnex {
namespace {

constexpr const char* kMarkName = "listening";

struct Mark {
  std::string address;
  pid_t process = 0;
};

std::optional<Mark> ReadMark(const Path& dataFolder) {
  const std::optional<std::string> text = TryReadFile(dataFolder / kMarkName);
  if (!text) return std::nullopt;
  std::istringstream fields(*text);
  Mark mark;
  // Reading stops at white space, so an address must contain none. Numbers below 1 are refused
  // because kill() would take them for process groups.
  if (!(fields >> mark.address >> mark.process) || mark.process <= 0) return std::nullopt;
  return mark;
}

// A process that has gone, and whose number no other has taken since, cannot be signalled.
bool Lives(pid_t process) { return kill(process, 0) == 0 || errno == EPERM; }

}  // namespace

void MarkListening(const Path& dataFolder, const std::string& address) {
  WriteFile(dataFolder / kMarkName, fmt::format("{} {}\n", address, getpid()));
}

void UnmarkListening(const Path& dataFolder) {
  const std::optional<Mark> mark = ReadMark(dataFolder);
  if (mark && mark->process == getpid()) RemovePath(dataFolder / kMarkName);
}

std::optional<std::string> ListeningOf(const Path& dataFolder) {
  const std::optional<Mark> mark = ReadMark(dataFolder);
  if (!mark || !Lives(mark->process)) return std::nullopt;
  return mark->address;
}

}  // namespace varnex
