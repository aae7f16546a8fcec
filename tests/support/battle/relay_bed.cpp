#include "support/battle/relay_bed.h"

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/base/paths.h"
#include "engine/base/time.h"
#include "engine/io/udp_socket.h"

namespace varnex {
namespace {

constexpr double kStepSeconds = RelayBed::kFramesPerRound * double{Time::kFrameSeconds};
// A datagram crosses the loopback in its own time, however busy the machine is.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kReadPollInterval = std::chrono::microseconds(200);
// How the stand-in's "written" marks a datagram peer's end.
constexpr std::string_view kDatagramPeer = "udp/";

std::string AnswerOf(ChildProcess& process) {
  return process.ReadLine().value_or("error: no answer");
}

}  // namespace

RelayBed::RelayBed() : m_datagramsBefore(UdpDatagramsSent()) {
  m_standin = std::make_unique<StandinProcess>(
      StandinProcess::Options{.data = m_data.Location(), .heldClock = StandinProcess::kTestStart});
}

// The clients come to the end of their commands and end as programs do, which is when a build that
// counts what runs writes its counts; one that is still running after a while is ended.
RelayBed::~RelayBed() {
  for (const Client& client : m_clients) {
    if (client.process) client.process->EndInput();
  }
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (const Client& client : m_clients) {
    while (client.process && !client.process->Ended() &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}

// What the line pushes, such as an announcement, is in each client before its next frames.
std::vector<std::string> RelayBed::Control(const std::string& line) {
  CountDatagrams();
  AwaitDatagramsRead();
  std::vector<std::vector<std::string>> answers = m_standin->Commands({line, "written"});
  m_written = MessagesWritten(answers.back());
  m_ownDatagramsAtWritten = UdpDatagramsSent();
  m_isWrittenStale = false;
  return std::move(answers.front());
}

void RelayBed::RestartStandin(int downRounds) {
  const double clock = std::stod(Control("clock").at(0)) + downRounds * kStepSeconds;
  // As "written" counted just now, with what the stand-ins before this one sent.
  m_datagramsBeforeRestart.clear();
  std::istringstream pairs(m_written);
  for (std::string end; pairs >> end;) {
    uint64_t count = 0;
    pairs >> count;
    if (end.starts_with(kDatagramPeer)) m_datagramsBeforeRestart[end] = count;
  }
  const std::string address = m_standin->Address();
  m_standin->Kill();
  m_standin.reset();
  m_written.clear();
  RunRounds(downRounds);
  // What the clients sent meanwhile went nowhere.
  m_datagramsBefore = DatagramsSent();
  m_standin = std::make_unique<StandinProcess>(
      StandinProcess::Options{.address = address, .data = m_data.Location(), .heldClock = clock});
}

void RelayBed::OpenRoom(const std::string& room) { Control("room " + room); }

int RelayBed::AddClient() {
  const int seed = static_cast<int>(m_clients.size()) + 1;
  return Start(
      {"--scene", "Game", "--server", m_standin->Address(), "--seed", std::to_string(seed)});
}

int RelayBed::AddPlayer(const std::string& name) {
  const Path profile = m_data.Location() / ("profile_" + name);
  return Start({"--server", m_standin->Address(), "--profile", profile.string(), "--seed",
                std::to_string(m_clients.size() + 1)});
}

std::pair<int, int> RelayBed::AddSignedInClient() {
  const int seed = static_cast<int>(m_clients.size()) + 1;
  const int client = Start({"--server", m_standin->Address(), "--seed", std::to_string(seed)});
  Send(client, "home");
  return {client, Stats(client)["user"].AsInt()};
}

// Its datagrams, like this process's, come in rounds.
int RelayBed::Start(const std::vector<std::string>& arguments) {
  m_clients.push_back(
      {std::make_unique<ChildProcess>(Paths::Programs() / "varnex-drive", arguments)});
  m_clients.back().process->Command("hold-datagrams");
  return static_cast<int>(m_clients.size()) - 1;
}

void RelayBed::StepThisProcess(bool steps) {
  if (steps) drive::Execute("hold-datagrams");
  m_stepsThisProcess = steps;
}

// What the stand-in pushed before the line, such as the news of a member who joined, is in the
// client's queue before the line runs.
std::vector<std::string> RelayBed::Send(int client, const std::string& line) {
  ChildProcess& process = *m_clients.at(client).process;
  m_isWrittenStale = true;
  if (!m_standin) return process.Command(line);
  return process.Commands({"receive" + MessagesWritten(m_standin->Command("written")), line})
      .back();
}

Json RelayBed::Stats(int client) {
  for (const std::string& line : Send(client, "stats")) {
    if (!line.empty() && line.front() == '{') return Json::Parse(line);
  }
  throw std::runtime_error("stats printed nothing");
}

void RelayBed::Kill(int client) {
  // What it sent before it dies still counts.
  if (!m_clients.at(client).process->Ended()) {
    m_clients.at(client).datagramsSent = std::stoull(Send(client, "datagrams").at(0));
  }
  m_clients.at(client).process->Kill();
  m_clients.at(client).process.reset();
}

void RelayBed::Freeze(int client, bool frozen) { m_clients.at(client).isFrozen = frozen; }

// All clients step at once, each first taking in what the last step pushed to it and then telling
// what it has sent; then each answer is read.
void RelayBed::RunRounds(int rounds) {
  const std::string frames = fmt::format("round {}", kFramesPerRound);
  const std::string step = fmt::format("step {}", kStepSeconds);
  for (int round = 0; round < rounds; ++round) {
    // What a line or this test sent since the last step may have been relayed meanwhile.
    if (m_standin && (m_isWrittenStale || UdpDatagramsSent() != m_ownDatagramsAtWritten)) {
      CountDatagrams();
      AwaitDatagramsRead();
      m_written = MessagesWritten(m_standin->Command("written"));
      m_ownDatagramsAtWritten = UdpDatagramsSent();
    }
    m_isWrittenStale = false;
    const std::string receive = "receive" + m_written;
    std::vector<Client*> stepping;
    for (Client& client : m_clients) {
      if (!client.process || client.isFrozen) continue;
      client.process->WriteLine(receive);
      client.process->WriteLine(frames);
      client.process->WriteLine("datagrams");
      stepping.push_back(&client);
    }
    if (m_stepsThisProcess) {
      drive::Execute(receive);
      drive::Execute(frames);
    }
    for (Client* client : stepping) {
      std::string answer = AnswerOf(*client->process);
      if (answer != "ok") throw std::runtime_error("a client missed a push: " + answer);
      answer = AnswerOf(*client->process);
      if (answer != "ok") throw std::runtime_error("a client failed to step: " + answer);
      client->datagramsSent = std::stoull(AnswerOf(*client->process));
      AnswerOf(*client->process);
    }
    if (!m_standin) continue;
    AwaitDatagramsRead();
    m_written = MessagesWritten(m_standin->Commands({step, "written"}).back());
    m_ownDatagramsAtWritten = UdpDatagramsSent();
  }
}

// A datagram peer's count goes on from what the stand-in sent before it restarted.
std::string RelayBed::MessagesWritten(const std::vector<std::string>& written) const {
  std::map<std::string, uint64_t> datagrams = m_datagramsBeforeRestart;
  std::string pairs;
  for (const std::string& line : written) {
    const size_t space = line.find(' ');
    if (line.starts_with(kDatagramPeer) && space != std::string::npos) {
      datagrams[line.substr(0, space)] += std::stoull(line.substr(space + 1));
    } else {
      pairs += " " + line;
    }
  }
  for (const auto& [peer, count] : datagrams) pairs += fmt::format(" {} {}", peer, count);
  return pairs;
}

void RelayBed::CountDatagrams() {
  std::vector<Client*> asked;
  for (Client& client : m_clients) {
    if (!client.process || client.process->Ended()) continue;
    client.process->WriteLine("datagrams");
    asked.push_back(&client);
  }
  for (Client* client : asked) {
    const std::string count = AnswerOf(*client->process);
    if (AnswerOf(*client->process) == "ok") client->datagramsSent = std::stoull(count);
  }
}

uint64_t RelayBed::DatagramsSent() const {
  uint64_t sent = UdpDatagramsSent();
  for (const Client& client : m_clients) sent += client.datagramsSent;
  return sent;
}

// The stand-in tells how many it has read. Nothing else sends to its address, so that one more
// than was sent means that some sender miscounts.
void RelayBed::AwaitDatagramsRead() {
  const uint64_t sent = DatagramsSent() - m_datagramsBefore;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    const std::vector<std::string> answer = m_standin->Command("sent");
    const uint64_t read = std::stoull(answer.at(3));
    if (read > sent) {
      throw std::logic_error(
          fmt::format("the stand-in read {} datagrams, more than the {} sent to it", read, sent));
    }
    if (read == sent) return;
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error(
          fmt::format("the stand-in read {} of the {} datagrams sent to it", read, sent));
    }
    std::this_thread::sleep_for(kReadPollInterval);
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
