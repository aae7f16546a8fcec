#include "drive/private_standin.h"

#include <chrono>
#include <thread>

#include "drive/driver.h"
#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/io/udp_socket.h"
#include "engine/io/web_socket.h"
#include "engine/scene/stepped_run.h"
#include "net/local_server.h"

namespace varnex::drive {
namespace {

// Only the datagram servers care about single frames, and each step costs a round trip.
constexpr int kFramesPerLazyStep = 6;
// A message that a step sends crosses this machine's loopback at once; one that the client's link
// has closed on never comes, and costs this much real time.
constexpr auto kLongestMessageWait = std::chrono::milliseconds(250);
constexpr auto kMessagePollInterval = std::chrono::microseconds(200);

struct Current {
  PrivateStandin* standin = nullptr;
};

std::string Control(const Arguments& arguments) {
  PrivateStandin* standin = Global<Current>().standin;
  if (!standin) throw CommandError("this run has no stand-in of its own");
  const std::string& word = arguments.Word(0);
  if (word == "start") {
    standin->Start();
  } else if (word == "kill" || word == "quit") {
    standin->Kill();
  } else {
    return standin->Command(arguments.Rest(0));
  }
  return "";
}

const bool kRegistered = RegisterCommand("standin", "kill | start | CONTROL LINE", Control);

}  // namespace

PrivateStandin::PrivateStandin() {
  Start();
  SteppedRun::BeforeFrame().Subscribe(this, [this] { BeforeFrame(); });
  Global<UdpNetwork>().open = [this](const std::string& host, int port) {
    m_usesDatagrams = true;
    return OpenSystemUdpSocket(host, port);
  };
  Global<Current>().standin = this;
  LocalServer::Keep(
      {.ended =
           [this] { return m_process ? m_process->Ended() : std::optional<std::string>("killed"); },
       .restart =
           [this] {
             m_process.reset();
             Start();
           }});
}

PrivateStandin::~PrivateStandin() {
  LocalServer::Stop();
  Global<Current>().standin = nullptr;
  Global<UdpNetwork>() = {};
}

void PrivateStandin::Start() {
  if (m_process) return;
  m_process = std::make_unique<StandinProcess>(m_options);
  m_framesBehind = 0;
  m_sentBefore = 0;
  m_receivedBefore = WebSocketMessagesReceived();
  const std::chrono::duration<double> now = std::chrono::microseconds(Time::UnixMicroseconds());
  m_process->Command(fmt::format("clock hold {}", now.count()));
}

void PrivateStandin::Kill() {
  if (m_process) m_process->Kill();
  m_process.reset();
}

std::string PrivateStandin::Command(const std::string& line) {
  if (!m_process) throw CommandError("the stand-in is not running");
  CatchUp();
  std::string text;
  for (const std::string& answer : m_process->Command(line)) text += answer + "\n";
  if (m_process) AwaitWhatItSent();
  return text;
}

void PrivateStandin::BeforeFrame() {
  ++m_framesBehind;
  if (m_usesDatagrams || m_framesBehind >= kFramesPerLazyStep) CatchUp();
}

void PrivateStandin::CatchUp() {
  const double seconds = std::exchange(m_framesBehind, 0) * double{Time::kFrameSeconds};
  if (!m_process || seconds == 0) return;
  // Dropped while it steps, so that one that has crashed is reported once.
  std::unique_ptr<StandinProcess> process = std::move(m_process);
  process->Command(fmt::format("step {}", seconds));
  m_process = std::move(process);
  AwaitWhatItSent();
}

// A push that a step or a control line sent, such as the end of a match search, is taken in by the
// next frame however busy the machine is, so that a seeded run repeats exactly.
void PrivateStandin::AwaitWhatItSent() {
  const std::vector<std::string> answer = m_process->Command("sent");
  if (answer.empty()) return;
  const uint64_t sent = std::stoull(answer.front());
  const uint64_t due = sent - std::exchange(m_sentBefore, sent);
  const auto deadline = std::chrono::steady_clock::now() + kLongestMessageWait;
  while (WebSocketMessagesReceived() - m_receivedBefore < due &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kMessagePollInterval);
  }
  m_receivedBefore = WebSocketMessagesReceived();
}

}  // namespace varnex::drive
