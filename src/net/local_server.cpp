/*
 * Keeps track of the local servers that the game plays on and of who started them. StartIfNeeded
 * or Keep fills one shared State; Stopped, Restart, Announcement and Console then branch on its
 * origin, keeper or process. Servers of this program are watched through the keeper, another
 * program's by asking their address. The State has no lock, so RelayLines posts its lines to the
 * main thread instead of calling Console from its own.
 */
#include "net/local_server.h"

#include <memory>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/jobs.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "net/standin_process.h"

namespace varnex::LocalServer {
namespace {

struct State {
  Origin origin = Origin::None;
  std::string address;
  std::unique_ptr<StandinProcess> process;
  Keeper keeper;
  std::function<void(const std::string&)> tellRestarts;
};

State& Now() { return Global<State>(); }

void Adopt(State& state, std::unique_ptr<StandinProcess> process) {
  StandinProcess* watched = process.get();
  state.process = std::move(process);
  // The lambda holds a plain pointer, so it may be called only while state.process still owns this
  // object. The empty restart sends Restart down its own path of making a new process.
  state.keeper = {.ended = [watched] { return watched->Ended(); }, .restart = {}};
  state.origin = Origin::ThisProgram;
}

// What StandinProcess::StartIfNeeded found: nothing to watch when the player set a host.
void Watch(std::unique_ptr<StandinProcess> started, bool hadHost) {
  if (hadHost) return;
  State& state = Now();
  state.address = Settings::Text("host");
  if (started) {
    Adopt(state, std::move(started));
  } else {
    state.origin = Origin::AnotherProgram;
  }
}

}  // namespace

void StartIfNeeded() {
  // Read before the call, which may point the host at this machine; afterwards a host set by the
  // player could not be told from that one.
  const bool hadHost = !Settings::Text("host").empty();
  Watch(StandinProcess::StartIfNeeded(), hadHost);
}

void StartIfNeeded(const std::string& address) {
  const bool hadHost = !Settings::Text("host").empty();
  Watch(StandinProcess::StartIfNeeded(address), hadHost);
}

void Keep(Keeper keeper) {
  State& state = Now();
  state.process.reset();
  state.keeper = std::move(keeper);
  state.origin = Origin::ThisProgram;
}

// Assigning a fresh State drops the process, the keeper and also the listener given to
// TellRestarts, which must be given again if it is still wanted.
void Stop() { Now() = State(); }

Origin CurrentOrigin() { return Now().origin; }

std::optional<std::string> Stopped() {
  State& state = Now();
  switch (state.origin) {
    case Origin::None: return std::nullopt;
    case Origin::ThisProgram: return state.keeper.ended();
    case Origin::AnotherProgram:
      if (StandinProcess::Answers(state.address)) return std::nullopt;
      // An empty text still means stopped, as opposed to nullopt; how another program's servers
      // ended is not known here.
      return std::string();
  }
  return std::nullopt;
}

void Restart() {
  State& state = Now();
  // Tests whether there is a text, not whether it is empty, so the empty one for another program's
  // servers goes on to the restart.
  if (state.origin == Origin::None || !Stopped()) return;
  if (state.keeper.restart) {
    state.keeper.restart();
  } else if (StandinProcess::Answers(state.address)) {
    // Another window has brought them back.
    state.process.reset();
    // With this origin Stopped asks the address and leaves keeper.ended alone, which may still
    // point at the process dropped above.
    state.origin = Origin::AnotherProgram;
  } else {
    state.process.reset();
    Adopt(state, std::make_unique<StandinProcess>(StandinProcess::ForWindows(state.address)));
  }
  if (state.tellRestarts) state.tellRestarts(Announcement());
}

std::string Announcement() {
  const State& state = Now();
  switch (state.origin) {
    case Origin::None: return "";
    case Origin::AnotherProgram:
      return fmt::format(
          "Playing on the local server at {} that another window or terminal started.",
          state.address);
    case Origin::ThisProgram:
      return fmt::format(
          "Started a local server at {}, with the accounts in {}; it stops with this window.",
          state.address, (Paths::UserData() / "standin").string());
  }
  return "";
}

void TellRestarts(std::function<void(const std::string&)> tell) {
  Now().tellRestarts = std::move(tell);
}

std::string Console(std::string_view line) {
  State& state = Now();
  if (!state.process) {
    return state.origin == Origin::AnotherProgram
               ? fmt::format(
                     "error: another window or terminal started the local server at {}; type in "
                     "the terminal of the one that did",
                     state.address)
               : "error: this window started no local server";
  }
  try {
    std::string answer;
    for (const std::string& said : state.process->Command(line)) answer += said + "\n";
    return answer + "ok";
  } catch (const IoError& error) {
    return error.what();
  }
}

std::thread RelayLines(std::FILE* input, std::FILE* output) {
  return std::thread([input, output] {
    char* buffer = nullptr;
    size_t capacity = 0;
    for (ssize_t length; (length = getline(&buffer, &capacity, input)) >= 0;) {
      // Copied, since getline reuses the buffer for the next line while the posted job may still
      // be waiting.
      std::string line(buffer, static_cast<size_t>(length));
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      if (line.empty()) continue;
      PostToMainThread([line, output] {
        fmt::print(output, "{}\n", Console(line));
        std::fflush(output);
      });
    }
    // getline allocates and grows this one buffer with malloc, so a single free after the loop is
    // enough.
    std::free(buffer);
  });
}

}  // namespace varnex::LocalServer
