#include "net/standin_process.h"

#include "engine/base/paths.h"
#include "engine/base/settings.h"

namespace varnex {
namespace {

constexpr const char* kThisMachine = "127.0.0.1";
constexpr double kStartSeconds = 60;

std::vector<std::string> Flags(const StandinProcess::Options& options) {
  std::vector<std::string> flags = {
      "--listen",  options.address,
      "--data",    options.data.empty() ? Paths::Profile() / "standin" : options.data,
      "--content", options.content.empty() ? Paths::PackedContent() : options.content};
  if (options.heldClock) {
    flags.insert(flags.end(), {"--held-clock", fmt::format("{:.6f}", *options.heldClock)});
  }
  return flags;
}

void RequireFreePorts(const std::string& address) {
  for (const char* name : Settings::kPortNames) {
    const int port = Settings::Int(name);
    if (!IsPortTaken(address, port)) continue;
    throw IoError(fmt::format("port {} ({}) is taken by another program", port, name));
  }
}

}  // namespace

// A stand-in serves the game and the content over TCP; a program that holds only one of those
// ports is someone else's.
bool StandinProcess::Answers(const std::string& address) {
  return IsListening(address, Settings::Int("game_port")) &&
         IsListening(address, Settings::Int("content_port"));
}

StandinProcess::Options StandinProcess::ForWindows(const std::string& address) {
  return {address, Paths::UserData() / "standin"};
}

StandinProcess::StandinProcess() : StandinProcess(Options()) {}

StandinProcess::StandinProcess(const Options& options)
    : ChildProcess(Paths::Programs() / "varnex-standin", Flags(options)),
      m_address(options.address) {
  if (ReadLine(kStartSeconds) != "ready") throw IoError("the stand-in did not start");
  Settings::Override("host", m_address);
}

std::unique_ptr<StandinProcess> StandinProcess::StartIfNeeded() {
  return StartIfNeeded(kThisMachine);
}

std::unique_ptr<StandinProcess> StandinProcess::StartIfNeeded(const std::string& address) {
  if (!Settings::Text("host").empty()) return nullptr;
  Settings::Override("host", address);
  if (Answers(address)) return nullptr;
  RequireFreePorts(address);
  return std::make_unique<StandinProcess>(ForWindows(address));
}

}  // namespace varnex
