/*
 * Runs another program and talks with it in lines over one socket, which is both its standard
 * input and its standard output. WriteLine and ReadLine pass single lines; Commands sends a batch
 * and gathers what is said for each line up to "ok" or "error: ". Bytes that arrive beyond a
 * line's end wait in m_received for the next read. m_pid is above zero only until the program has
 * been reaped, which Ended or End does, noting in m_ending how it ended.
 */
#include "engine/io/child_process.h"

#include <csignal>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace varnex {
namespace {

// poll waits without end for a negative time.
constexpr int kNoLimit = -1;
constexpr int kCannotExecute = 127;

// Runs between fork and exec, where nothing may allocate. A parent that ended before the death
// signal was asked for would leave the program running with nobody to end it.
[[noreturn]] void BecomeProgram(int channel, const std::vector<const char*>& words, pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(kCannotExecute);
  // The copies made by dup2 do not inherit the close-on-exec flag, so they stay open in the new
  // program while the socket's original ends close.
  dup2(channel, STDIN_FILENO);
  dup2(channel, STDOUT_FILENO);
  execv(words.front(), const_cast<char* const*>(words.data()));
  // Reached only if execv failed. _exit leaves out the exit handlers and buffered output copied
  // from the parent.
  _exit(kCannotExecute);
}

}  // namespace

ChildProcess::ChildProcess(const Path& program, const std::vector<std::string>& arguments) {
  // Built before the fork, since the child may not allocate. The pointers lead into the caller's
  // strings, which outlive the constructor.
  std::vector<const char*> words = {program.c_str()};
  for (const std::string& argument : arguments) words.push_back(argument.c_str());
  words.push_back(nullptr);

  // A socket, because writing to a pipe whose reader has gone raises a signal.
  std::array<int, 2> ends{};
  if (!FileExists(program) || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) < 0) {
    throw IoError("cannot start " + program.string());
  }
  const pid_t parent = getpid();
  m_pid = fork();
  if (m_pid == 0) BecomeProgram(ends[1], words, parent);
  // If the parent kept this end open, reading would never meet the end of the stream after the
  // program has gone.
  close(ends[1]);
  m_channel = ends[0];
}

ChildProcess::~ChildProcess() {
  End(SIGTERM);
  close(m_channel);
}

bool ChildProcess::WriteLine(std::string_view line) {
  const std::string text = fmt::format("{}\n", line);
  // With MSG_NOSIGNAL, writing to a program that has gone gives false and not a SIGPIPE.
  return send(m_channel, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
}

std::optional<std::string> ChildProcess::ReadLine(double realSeconds) {
  return ReadLineWithin(static_cast<int>(realSeconds * 1000));
}

std::optional<std::string> ChildProcess::ReadLine() { return ReadLineWithin(kNoLimit); }

std::optional<std::string> ChildProcess::ReadLineWithin(int milliseconds) {
  std::array<char, 4096> chunk;
  while (m_received.find('\n') == std::string::npos) {
    pollfd channel{m_channel, POLLIN};
    // The limit holds for each wait for bytes, so it starts again after every chunk that does not
    // complete the line.
    const int ready = poll(&channel, 1, milliseconds);
    if (ready < 0 && errno == EINTR) continue;
    const ssize_t count = ready > 0 ? read(m_channel, chunk.data(), chunk.size()) : 0;
    // Timeout, end of stream and error all end here. Part of a line already received stays in
    // m_received for a later call.
    if (count <= 0) return std::nullopt;
    m_received.append(chunk.data(), count);
  }
  std::string line = m_received.substr(0, m_received.find('\n'));
  // The extra one removes the line break: "ok\nnext" yields "ok" and leaves "next".
  m_received.erase(0, line.size() + 1);
  return line;
}

std::vector<std::string> ChildProcess::Command(std::string_view line) {
  return Commands({line}).front();
}

std::vector<std::vector<std::string>> ChildProcess::Commands(
    std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += fmt::format("{}\n", line);
  // The result is not needed: if the program has gone, the reading below ends without an answer
  // and throws.
  send(m_channel, text.data(), text.size(), MSG_NOSIGNAL);
  std::vector<std::vector<std::string>> answers;
  std::optional<std::string> failure;
  for (const std::string_view line : lines) {
    std::vector<std::string>& answer = answers.emplace_back();
    for (;;) {
      // The work that a command asks for takes longer the busier the machine is, so no time of
      // ours bounds it; a program that has gone answers none of the rest either.
      const std::optional<std::string> said = ReadLine();
      if (!said) throw IoError(failure.value_or(fmt::format("{}: error: no answer", line)));
      if (*said == "ok") break;
      if (said->starts_with("error: ")) {
        // Only the first failure is kept, but the loop reads on through the remaining answers.
        // Left unread, they would be taken for those of the next command.
        if (!failure) failure = fmt::format("{}: {}", line, *said);
        break;
      }
      answer.push_back(*said);
    }
  }
  if (failure) throw IoError(*failure);
  return answers;
}

// Closes only the sending direction, so the program sees the end of its input while its last
// output can still be read.
void ChildProcess::EndInput() { shutdown(m_channel, SHUT_WR); }

void ChildProcess::Kill() { End(SIGKILL); }

void ChildProcess::Signal(int signal) {
  // The check matters because kill with -1 would signal every process that this one may signal.
  if (m_pid > 0) kill(m_pid, signal);
}

std::optional<std::string> ChildProcess::Ended() {
  int status = 0;
  // WNOHANG makes this a mere look: waitpid gives 0 while the program still runs.
  if (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid) {
    m_pid = -1;
    m_ending = WIFEXITED(status) ? fmt::format("exit status {}", WEXITSTATUS(status))
                                 : fmt::format("signal {}", WTERMSIG(status));
  }
  if (m_pid > 0) return std::nullopt;
  return m_ending;
}

void ChildProcess::End(int signal) {
  // Lets the destructor follow Kill or Ended without signalling or waiting a second time.
  if (m_pid <= 0) return;
  kill(m_pid, signal);
  // Comes before the wait, so that a program blocked on the socket wakes up and can end.
  shutdown(m_channel, SHUT_RDWR);
  int status = 0;
  waitpid(std::exchange(m_pid, -1), &status, 0);
  m_ending = fmt::format("signal {}", signal);
}

}  // namespace varnex
