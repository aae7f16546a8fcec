#include "support/battle/relay_bed.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/paths.h"
#include "engine/base/time.h"

namespace varnex {
namespace {

constexpr double kStepSeconds = RelayBed::kFramesPerRound * double{Time::kFrameSeconds};

}  // namespace

RelayBed::RelayBed() {
  m_standin = std::make_unique<StandinProcess>(
      StandinProcess::Options{.data = m_data.Location(), .heldClock = StandinProcess::kTestStart});
}

RelayBed::~RelayBed() = default;

std::vector<std::string> RelayBed::Control(const std::string& line) {
  return m_standin->Command(line);
}

void RelayBed::RestartStandin(int downRounds) {
  const double clock = std::stod(Control("clock").at(0)) + downRounds * kStepSeconds;
  const std::string address = m_standin->Address();
  m_standin->Kill();
  m_standin.reset();
  RunRounds(downRounds);
  m_standin = std::make_unique<StandinProcess>(
      StandinProcess::Options{.address = address, .data = m_data.Location(), .heldClock = clock});
}

void RelayBed::OpenRoom(const std::string& room) { Control("room " + room); }

int RelayBed::AddClient() {
  const int seed = static_cast<int>(m_clients.size()) + 1;
  m_clients.push_back({std::make_unique<ChildProcess>(
      Paths::Programs() / "varnex-drive",
      std::vector<std::string>{"--scene", "Game", "--server", m_standin->Address(), "--seed",
                               std::to_string(seed)})});
  return static_cast<int>(m_clients.size()) - 1;
}

int RelayBed::AddPlayer(const std::string& name) {
  const Path profile = m_data.Location() / ("profile_" + name);
  m_clients.push_back({std::make_unique<ChildProcess>(
      Paths::Programs() / "varnex-drive",
      std::vector<std::string>{"--server", m_standin->Address(), "--profile", profile.string(),
                               "--seed", std::to_string(m_clients.size() + 1)})});
  return static_cast<int>(m_clients.size()) - 1;
}

std::pair<int, int> RelayBed::AddSignedInClient() {
  const int seed = static_cast<int>(m_clients.size()) + 1;
  m_clients.push_back({std::make_unique<ChildProcess>(
      Paths::Programs() / "varnex-drive",
      std::vector<std::string>{"--server", m_standin->Address(), "--seed", std::to_string(seed)})});
  const int client = static_cast<int>(m_clients.size()) - 1;
  Send(client, "home");
  return {client, Stats(client)["user"].AsInt()};
}

std::vector<std::string> RelayBed::Send(int client, const std::string& line) {
  return m_clients.at(client).process->Command(line);
}

Json RelayBed::Stats(int client) {
  for (const std::string& line : Send(client, "stats")) {
    if (!line.empty() && line.front() == '{') return Json::Parse(line);
  }
  throw std::runtime_error("stats printed nothing");
}

void RelayBed::Kill(int client) {
  m_clients.at(client).process->Kill();
  m_clients.at(client).process.reset();
}

void RelayBed::Freeze(int client, bool frozen) { m_clients.at(client).isFrozen = frozen; }

// All clients step at once; then each answer is read.
void RelayBed::RunRounds(int rounds) {
  const std::string frames = fmt::format("frames {}", kFramesPerRound);
  for (int round = 0; round < rounds; ++round) {
    std::vector<ChildProcess*> stepping;
    for (Client& client : m_clients) {
      if (!client.process || client.isFrozen) continue;
      client.process->WriteLine(frames);
      stepping.push_back(client.process.get());
    }
    for (ChildProcess* process : stepping) {
      const std::string answer = process->ReadLine().value_or("error: no answer");
      if (answer != "ok") throw std::runtime_error("a client failed to step: " + answer);
    }
    if (m_standin) m_standin->Command(fmt::format("step {}", kStepSeconds));
  }
}

bool RelayBed::RunUntil(const std::function<bool()>& condition, float maxSeconds, int every) {
  const auto rounds = static_cast<int>(maxSeconds / kStepSeconds);
  for (int done = 0; done < rounds; done += every) {
    if (condition()) return true;
    RunRounds(every);
  }
  return condition();
}

std::string Printed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace varnex
