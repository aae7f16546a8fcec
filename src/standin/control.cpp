#include "standin/control.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/base/data_node.h"
#include "engine/base/strings.h"
#include "standin/content/http_listener.h"
#include "standin/socket/web_socket_listener.h"
#include "standin/standin.h"
#include "standin/udp/udp_listener.h"

namespace varnex::standin {
namespace {

struct Command {
  std::string help;
  CommandHandler handler;
};

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

const std::string& First(const Arguments& arguments) {
  if (arguments.empty()) throw std::invalid_argument("an argument is missing; try 'help'");
  return arguments.front();
}

double Seconds(const std::string& word) {
  constexpr double kLimit = 1e11;
  const double seconds = DataNode(word).AsDouble();
  if (!(seconds >= 0 && seconds < kLimit)) throw std::out_of_range("the time is out of range");
  return seconds;
}

// Refuses a time later than the records can hold with the spans that the servers add to it.
double Holdable(double unixSeconds) {
  if (unixSeconds > static_cast<double>(Clock::kLatestUnixSeconds)) {
    throw std::out_of_range(fmt::format(
        "the clock goes no later than {} (Unix seconds): dates are kept as 32-bit seconds",
        Clock::kLatestUnixSeconds));
  }
  return unixSeconds;
}

std::string SetClock(Standin& standin, const Arguments& arguments) {
  Clock& clock = standin.GetClock();
  for (const std::string& word : arguments) {
    if (word == "hold" || word == "run") {
      clock.SetHeld(word == "hold");
    } else {
      clock.SetUnixSeconds(Holdable(Seconds(word)));
    }
  }
  return fmt::format("{}\n", clock.UnixSeconds());
}

// What has reached the servers before the line, such as a datagram that a stepped client sent
// before it asked for the step, is taken at the time it came; then the clock moves on.
std::string Step(Standin& standin, const Arguments& arguments) {
  Clock& clock = standin.GetClock();
  const double seconds = Seconds(First(arguments));
  Holdable(static_cast<double>(clock.UnixMilliseconds()) / 1000 + seconds);
  standin.Poll();
  clock.Step(seconds);
  standin.Poll();
  return "";
}

// Writes that can go on at once are let go on first, so that a burst of messages counts whole.
// The second line counts the bytes of the paced HTTP answers, the third the HTTP requests read and
// the fourth the datagrams read, so that a driver can wait until all that it sent is in. The fifth
// counts the web socket messages read and dealt with, and the sixth those that wait for the clock,
// so that a driver can tell what the stand-in holds back from what is still on its way.
std::string PrintSent(Standin& standin, const Arguments&) {
  standin.Poll();
  return fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n", WebSocketMessagesWritten(), PacedBytesReleased(),
                     HttpRequestsRead(), DatagramsRead(), WebSocketMessagesTaken(),
                     WebSocketMessagesHeldBack());
}

// A line for each open web socket connection: its client's address and port and the server's, and
// the messages begun to be written to it, so that a driver of several clients can wait on each for
// its own.
std::string PrintWritten(Standin& standin, const Arguments&) {
  standin.Poll();
  std::string text;
  for (const auto& [end, written] : WebSocketMessagesWrittenByConnection()) {
    text += fmt::format("{} {}\n", end, written);
  }
  for (const auto& [peer, written] : DatagramsWrittenByPeer()) {
    text += fmt::format("udp/{} {}\n", peer, written);
  }
  return text;
}

// The value is the rest of the line, so that a fault can take several words.
std::string SetFault(Standin& standin, const Arguments& arguments) {
  const std::string value =
      arguments.size() > 1 ? Join({arguments.begin() + 1, arguments.end()}, " ") : "1";
  standin.GetFaults().Set(First(arguments), value);
  if (value == "off") standin.GetFaults().Clear(First(arguments));
  return "";
}

std::string Help(Standin&, const Arguments&) {
  std::string text;
  for (const auto& [name, command] : Commands()) text += fmt::format("{} {}\n", name, command.help);
  for (const auto& [name, help] : RegisteredFaults()) {
    text += fmt::format("fault {} {}\n", name, help);
  }
  return text;
}

std::string Quit(Standin& standin, const Arguments&) {
  standin.Stop();
  return "";
}

const bool kRegistered =
    RegisterCommand("clock", "[hold|run] [UNIX_SECONDS]: sets and prints the clock", SetClock) &&
    RegisterCommand("step", "SECONDS: moves the clock on, tick by tick", Step) &&
    RegisterCommand(
        "sent",
        "prints the web socket messages and paced HTTP bytes sent, the HTTP requests read, the "
        "datagrams read, the web socket messages read and those held back for the clock",
        PrintSent) &&
    RegisterCommand("written",
                    "prints each open web socket connection's client address and port and the "
                    "messages written to it, and each datagram peer's, after \"udp/\", and the "
                    "datagrams sent to it",
                    PrintWritten) &&
    RegisterCommand("fault", "NAME [VALUE|off]: switches a fault", SetFault) &&
    RegisterCommand("help", "lists commands and faults", Help) &&
    RegisterCommand("quit", "stops the servers", Quit);

}  // namespace

bool RegisterCommand(std::string name, std::string help, CommandHandler handler) {
  Commands()[std::move(name)] = {std::move(help), handler};
  return true;
}

std::string ControlText(std::string_view text) {
  std::string written;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    written += code < ' ' || code == 0x7f ? fmt::format("\\x{:02x}", code) : std::string(1, c);
  }
  return written;
}

namespace {

// Each line as ControlText() writes it, and none that reads as the answer's end.
std::string Guarded(std::string_view lines) {
  std::string written;
  for (size_t start = 0; start < lines.size();) {
    const size_t end = std::min(lines.find('\n', start), lines.size());
    const std::string_view line = lines.substr(start, end - start);
    const bool isEnd = line == "ok" || line.starts_with("error:");
    written += (isEnd ? "\\" : "") + ControlText(line);
    if (end < lines.size()) written += '\n';
    start = end + 1;
  }
  return written;
}

}  // namespace

std::string RunCommand(Standin& standin, std::string_view line) {
  std::istringstream words{std::string(line)};
  std::string name;
  if (!(words >> name)) return "ok";
  Arguments arguments;
  for (std::string word; words >> word;) arguments.push_back(word);

  const auto command = Commands().find(name);
  if (command == Commands().end()) return fmt::format("error: unknown command '{}'", name);
  try {
    return Guarded(command->second.handler(standin, arguments)) + "ok";
  } catch (const std::exception& error) {
    return fmt::format("error: {}", error.what());
  }
}

}  // namespace varnex::standin
