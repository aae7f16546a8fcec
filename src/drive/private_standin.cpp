#include "drive/private_standin.h"

#include <chrono>
#include <thread>

#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/time.h"
#include "engine/io/http_request.h"
#include "engine/io/udp_socket.h"
#include "engine/io/web_socket.h"
#include "engine/scene/stepped_run.h"
#include "net/local_server.h"

namespace varnex::drive {
namespace {

// Only the datagram servers care about single frames, and each step costs a round trip.
constexpr int kFramesPerLazyStep = 6;
// A message that a step sends comes however long a busy machine takes to carry it, while its link
// stays open: it is waited for this long at most, as for a stand-in that hangs.
constexpr auto kPatience = std::chrono::seconds(30);
// One that a link closed on may never come: once a link has closed, what is short costs this much
// real time twice. So do the bytes of a paced download, which the client may drop on the way.
constexpr auto kLongestMessageWait = std::chrono::milliseconds(250);
constexpr auto kMessagePollInterval = std::chrono::microseconds(200);
// The client's links to a stand-in that was killed break at once on this machine; the wait only
// bounds a link that some fault keeps open.
constexpr auto kLongestCloseWait = std::chrono::seconds(2);
// A run on a profile goes on from the time where the last run on it stopped; a fresh one starts
// at the tests' instant, unless the run names its own.
constexpr double kSecondsPerMinute = 60;
// The lines of "sent" that count the web socket messages read and dealt with, and those held back.
constexpr size_t kTakenLine = 4;
constexpr size_t kHeldBackLine = 5;
constexpr size_t kSentLines = 6;

Path KeptClockFile() { return Paths::Profile() / "standin_clock"; }

double ClientSeconds() { return static_cast<double>(Time::UnixMicroseconds()) / 1e6; }

double StartingClock(std::optional<double> start) {
  if (start) return *start;
  const std::optional<std::string> kept = TryReadFile(KeptClockFile());
  if (!kept) return StandinProcess::kTestStart;
  char* end = nullptr;
  const double seconds = std::strtod(kept->c_str(), &end);
  return end == kept->c_str() || seconds <= 0 ? StandinProcess::kTestStart : seconds;
}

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

PrivateStandin::PrivateStandin(std::optional<uint64_t> seed, std::optional<double> start,
                               const Path& content)
    : m_seed(seed), m_clockAhead(StartingClock(start) - ClientSeconds()) {
  m_options.content = content;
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
  // A full disk fails the run rather than ending the program here.
  try {
    KeepClock(true);
  } catch (const IoError& error) {
    LogError("the stand-in's clock was not kept for the next run: {}", error.what());
  }
  LocalServer::Stop();
  Global<Current>().standin = nullptr;
  Global<UdpNetwork>() = {};
}

void PrivateStandin::Start() {
  if (m_process) return;
  // Held from the start: a server that ticked at the machine's time first could act on it for good.
  m_options.heldClock = StandinSeconds();
  m_process = std::make_unique<StandinProcess>(m_options);
  m_framesBehind = 0;
  m_sentBefore = 0;
  m_messages.Restart(WebSocketMessagesReceived());
  m_messagesSentBefore = WebSocketMessagesSent();
  m_pacedBefore = 0;
  m_bytes.Restart(HttpBytesReceived());
  m_requestsRead = 0;
  m_requestsMadeBefore = HttpRequestsMade();
  m_datagramsRead = 0;
  m_datagramsSentBefore = UdpDatagramsSent();
  if (m_seed) m_process->Command(fmt::format("seed {}", *m_seed));
}

double PrivateStandin::StandinSeconds() const { return ClientSeconds() + m_clockAhead; }

// Written once a minute, so that a run that is killed loses less than that.
void PrivateStandin::KeepClock(bool now) {
  const double seconds = StandinSeconds();
  const auto minute = static_cast<int64_t>(seconds / kSecondsPerMinute);
  if (!now && minute == m_keptMinute) return;
  m_keptMinute = minute;
  WriteFile(KeptClockFile(), fmt::format("{:.6f}\n", seconds));
}

// The client hears that its links broke in the next frame however busy the machine is, so that a
// run that kills the stand-in repeats exactly.
void PrivateStandin::Kill() {
  if (!m_process) return;
  const std::string host = m_process->Address();
  m_process->Kill();
  m_process.reset();
  const auto deadline = std::chrono::steady_clock::now() + kLongestCloseWait;
  while (WebSocketLinksOpen(host) > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kMessagePollInterval);
  }
}

std::string PrivateStandin::Command(const std::string& line) {
  if (!m_process) throw CommandError("the stand-in is not running");
  CatchUp();
  AwaitDatagrams();
  std::string text;
  for (const std::string& answer : m_process->Command(line)) text += answer + "\n";
  if (m_process) AwaitWhatItSent();
  return text;
}

bool PrivateStandin::HoldsBackAllThatIsAwaited() {
  if (!m_process || m_usesDatagrams || WebSocketLinksAwaitingPeer() > 0) return false;
  // Dropped while it answers, so that one that has crashed is reported once.
  std::unique_ptr<StandinProcess> process = std::move(m_process);
  const std::vector<std::string> answer = process->Command("sent");
  m_process = std::move(process);
  AwaitWhatItSent(answer);
  if (answer.size() < kSentLines) return false;
  const uint64_t taken = std::stoull(answer[kTakenLine]);
  const uint64_t held = std::stoull(answer[kHeldBackLine]);
  return held > 0 && taken == WebSocketMessagesSent() - m_messagesSentBefore;
}

bool StandinHoldsBackAllThatIsAwaited() {
  PrivateStandin* standin = Global<Current>().standin;
  return standin && standin->HoldsBackAllThatIsAwaited();
}

void PrivateStandin::BeforeFrame() {
  ++m_framesBehind;
  if (m_usesDatagrams || m_framesBehind >= kFramesPerLazyStep) CatchUp();
}

void PrivateStandin::CatchUp() {
  const double seconds = std::exchange(m_framesBehind, 0) * double{Time::kFrameSeconds};
  if (!m_process || seconds == 0) return;
  // Dropped while it steps, so that one that has crashed is reported once.
  AwaitRequests();
  AwaitDatagrams();
  if (!m_process) return;
  std::unique_ptr<StandinProcess> process = std::move(m_process);
  const std::vector<std::vector<std::string>> answers =
      process->Commands({fmt::format("step {}", seconds), "sent"});
  m_process = std::move(process);
  AwaitWhatItSent(answers.back());
  KeepClock(false);
}

// A download that the client has asked for is in the content server before its clock moves on, so
// that a slow server's pace starts at the same frame however busy the machine is. One that ended
// on the way holds nothing.
void PrivateStandin::AwaitRequests() {
  const auto deadline = std::chrono::steady_clock::now() + kLongestMessageWait;
  while (m_process && m_requestsRead < HttpRequestsMade() - m_requestsMadeBefore &&
         BusyToken::Any(BusyToken::Kind::kDownload) &&
         std::chrono::steady_clock::now() < deadline) {
    AwaitWhatItSent();
    std::this_thread::sleep_for(kMessagePollInterval);
  }
}

// What the client has sent to the relays is in them before their clock moves on or they are asked,
// however long it takes to cross the loopback, so that each is taken at the time it was sent. One
// that never comes, such as a datagram that a full buffer dropped, is forgiven after a while.
void PrivateStandin::AwaitDatagrams() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  const auto sent = [this] { return UdpDatagramsSent() - m_datagramsSentBefore; };
  while (m_process && m_datagramsRead < sent()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      m_datagramsSentBefore = UdpDatagramsSent() - m_datagramsRead;
      return;
    }
    AwaitWhatItSent();
    if (m_datagramsRead < sent()) std::this_thread::sleep_for(kMessagePollInterval);
  }
}

// A push that a step or a control line sent, such as the end of a match search, is taken in by the
// next frame however busy the machine is, so that a seeded run repeats exactly.
void PrivateStandin::AwaitWhatItSent() { AwaitWhatItSent(m_process->Command("sent")); }

// The same for the bytes of a paced download that the step let go, so that a slow content server's
// files take as many frames however busy the machine is.
void PrivateStandin::AwaitWhatItSent(const std::vector<std::string>& answer) {
  if (answer.empty()) return;
  const uint64_t sent = std::stoull(answer.front());
  m_messages.Expect(sent - std::exchange(m_sentBefore, sent));
  const uint64_t paced = answer.size() > 1 ? std::stoull(answer[1]) : m_pacedBefore;
  m_bytes.Expect(paced - std::exchange(m_pacedBefore, paced));
  if (answer.size() > 2) m_requestsRead = std::stoull(answer[2]);
  if (answer.size() > 3) m_datagramsRead = std::stoull(answer[3]);
  const uint64_t closed = WebSocketLinksClosed();
  const bool mayBeLost = closed != std::exchange(m_linksClosedBefore, closed);
  const auto start = std::chrono::steady_clock::now();
  const auto isWaited = [&](auto longest) {
    return std::chrono::steady_clock::now() - start >= longest;
  };
  const auto areMessagesIn = [&] {
    const bool isCut = mayBeLost || WebSocketLinksClosed() != closed;
    return m_messages.AreIn(WebSocketMessagesReceived()) ||
           isWaited(isCut ? kLongestMessageWait : kPatience);
  };
  const auto areBytesIn = [&] {
    return m_bytes.AreIn(HttpBytesReceived()) || isWaited(kLongestMessageWait);
  };
  while (!areMessagesIn() || !areBytesIn()) std::this_thread::sleep_for(kMessagePollInterval);
  m_messages.Settle(WebSocketMessagesReceived());
  m_bytes.Settle(HttpBytesReceived());
}

}  // namespace varnex::drive
