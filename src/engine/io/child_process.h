#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace varnex {

// Another program, spoken to in lines over its standard input and output. It ends with this
// object, or with the thread that started it.
class ChildProcess {
 public:
  ChildProcess(const Path& program, const std::vector<std::string>& arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // False once the program has gone.
  bool WriteLine(std::string_view line);
  // Nothing if the program has gone or stays silent for this long.
  std::optional<std::string> ReadLine(double realSeconds);
  // Waits as long as the program runs, however slow the machine; nothing once it has gone. A
  // program that hangs is left to the caller's own time-out, such as the test runner's.
  std::optional<std::string> ReadLine();

  // Sends a command and returns the lines before its "ok", however long the program works on it.
  // Throws if the answer ends in "error: why" or the program goes without one.
  std::vector<std::string> Command(std::string_view line);
  // Sends the commands at once, which costs one wait for the program instead of one each, and
  // returns the lines of each answer in order. All answers are read before it throws for the first
  // that failed, so that the next command gets its own.
  std::vector<std::vector<std::string>> Commands(std::initializer_list<std::string_view> lines);

  // Tells it that no more lines come, as the end of a script does, so that it can end by itself.
  void EndInput();
  // Ends it at once, as a crash would.
  void Kill();
  // Sends it a signal, such as the system's request to end, and leaves it to answer as it will.
  void Signal(int signal);
  // Nothing while it runs; once it has gone, how it ended: "exit status 1", "signal 9".
  std::optional<std::string> Ended();

 private:
  void End(int signal);
  std::optional<std::string> ReadLineWithin(int milliseconds);

  int m_pid = -1;
  std::string m_ending;
  int m_channel = -1;
  std::string m_received;
};

}  // namespace varnex
