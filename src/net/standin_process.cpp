#include "net/standin_process.h"

#include "engine/base/paths.h"
#include "engine/base/settings.h"

namespace varnex {
namespace {

constexpr const char* kThisMachine = "127.0.0.1";
constexpr double kStartSeconds = 60;

std::vector<std::string> Flags(const StandinProcess::Options& options) {
  return {"--listen",  options.address,
          "--data",    options.data.empty() ? Paths::Profile() / "standin" : options.data,
          "--content", options.content.empty() ? Paths::PackedContent() : options.content};
}

void RequireFreePorts() {
  for (const char* name : Settings::kPortNames) {
    const int port = Settings::Int(name);
    if (!IsPortTaken(kThisMachine, port)) continue;
    throw IoError(fmt::format("port {} ({}) is taken by another program", port, name));
  }
}

}  // namespace

StandinProcess::StandinProcess() : StandinProcess(Options()) {}

StandinProcess::StandinProcess(const Options& options)
    : ChildProcess(Paths::Programs() / "varnex-standin", Flags(options)),
      m_address(options.address) {
  if (ReadLine(kStartSeconds) != "ready") throw IoError("the stand-in did not start");
  Settings::Override("host", m_address);
}

std::unique_ptr<StandinProcess> StandinProcess::StartIfNeeded() {
  if (!Settings::Text("host").empty()) return nullptr;
  Settings::Override("host", kThisMachine);
  if (IsListening(kThisMachine, Settings::Int("content_port"))) return nullptr;
  RequireFreePorts();
  return std::make_unique<StandinProcess>(Options{kThisMachine, Paths::UserData() / "standin"});
}

}  // namespace varnex
