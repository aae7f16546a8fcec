#include "net/standin_process.h"

#include "engine/base/listening_mark.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"

namespace varnex {
namespace {

constexpr const char* kThisMachine = "127.0.0.1";
constexpr int kLastAddress = 255;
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

// Another window's servers, or servers started by hand, on the same accounts.
std::optional<std::string> StandinProcess::RunningForWindows() {
  const std::optional<std::string> address = ListeningOf(ForWindows(kThisMachine).data);
  return address && Answers(*address) ? address : std::nullopt;
}

// This machine's usual address when it is free; else the first of 127.0.0.2 and on whose ports no
// program holds, so that another user's servers, or a leftover of other data, are left alone.
std::string StandinProcess::FreeAddressForWindows() {
  for (int last = 1; last < kLastAddress; ++last) {
    const std::string address = fmt::format("127.0.0.{}", last);
    const bool isFree = std::ranges::none_of(Settings::kPortNames, [&](const char* name) {
      return IsPortTaken(address, Settings::Int(name));
    });
    if (isFree) return address;
  }
  throw IoError("no address of this machine has the stand-in's ports free");
}

std::unique_ptr<StandinProcess> StandinProcess::StartIfNeeded() {
  if (!Settings::Text("host").empty()) return nullptr;
  if (const std::optional<std::string> running = RunningForWindows()) {
    Settings::Override("host", *running);
    return nullptr;
  }
  return std::make_unique<StandinProcess>(ForWindows(FreeAddressForWindows()));
}

std::unique_ptr<StandinProcess> StandinProcess::StartIfNeeded(const std::string& address) {
  if (!Settings::Text("host").empty()) return nullptr;
  Settings::Override("host", address);
  if (RunningForWindows() == address) return nullptr;
  RequireFreePorts(address);
  return std::make_unique<StandinProcess>(ForWindows(address));
}

}  // namespace varnex
