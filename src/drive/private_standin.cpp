#include "drive/private_standin.h"

#include "drive/driver.h"
#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/io/udp_socket.h"
#include "engine/scene/stepped_run.h"

namespace varnex::drive {
namespace {

// Only the datagram servers care about single frames, and each step costs a round trip.
constexpr int kFramesPerLazyStep = 6;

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
}

PrivateStandin::~PrivateStandin() {
  Global<Current>().standin = nullptr;
  Global<UdpNetwork>() = {};
}

void PrivateStandin::Start() {
  if (m_process) return;
  m_process = std::make_unique<StandinProcess>(m_options);
  m_framesBehind = 0;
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
}

}  // namespace varnex::drive
