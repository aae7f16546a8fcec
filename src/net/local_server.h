#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

// The servers on this machine that a game with no server set talks to. Whoever started them hands
// them over here, so that the game can tell the player when they end and start them again on the
// same data.
namespace varnex::LocalServer {

enum class Origin { None, ThisProgram, AnotherProgram };

// How a program that started the servers itself watches and restarts them.
struct Keeper {
  // Nothing while they run; else how they ended.
  std::function<std::optional<std::string>()> ended;
  std::function<void()> restart;
};

// For a player who has set no host: points the host at this machine and starts the servers there,
// unless another window's answer already. Throws, naming the port, when another program holds one.
void StartIfNeeded();
// The same at another address of this machine.
void StartIfNeeded(const std::string& address);
// Servers that this program started in a way of its own, such as the driver's.
void Keep(Keeper keeper);
// Ends the servers that this program started, and forgets them.
void Stop();

Origin CurrentOrigin();
// Nothing while they answer. Else how they ended, or empty when another program had started them.
// For another program's servers this asks the ports, so call it now and then rather than each
// frame.
std::optional<std::string> Stopped();
// Starts them again on the same address and data, unless someone has done so meanwhile; this
// program then owns them. Throws if they do not come up.
void Restart();
// What the terminal is told of the servers played on: whose they are, and where.
std::string Announcement();
// Where each restart is told, with the new Announcement(): servers that this program started
// again, another window's that it now owns, or those that the other window brought back.
void TellRestarts(std::function<void(const std::string&)> tell);
// Hands a line of the player's to the control channel of the servers that this program started,
// and gives what to print: their answer, which ends in "ok" or "error: why", or why there is none.
std::string Console(std::string_view line);
// Reads lines from a terminal, a file or a pipe on a thread of its own until it ends, hands each to
// Console on the main thread and writes the answer out at once, whatever the output is. The thread
// ends with the input.
std::thread RelayLines(std::FILE* input, std::FILE* output);

}  // namespace varnex::LocalServer
