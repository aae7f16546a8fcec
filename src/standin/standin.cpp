#include "standin/standin.h"

#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <poll.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "standin/control.h"
#include "standin/socket/address_limits.h"

namespace varnex::standin {
namespace {

namespace asio = boost::asio;

constexpr int kInputPollMilliseconds = 20;
constexpr std::chrono::microseconds kTickInterval(static_cast<int>(Clock::kTickSeconds * 1e6));

std::vector<void (*)(Standin&)>& Starters() {
  static std::vector<void (*)(Standin&)> starters;
  return starters;
}

void TickForever(asio::steady_timer& timer, Clock& clock) {
  timer.expires_after(kTickInterval);
  timer.async_wait([&](boost::system::error_code error) {
    if (error) return;
    if (!clock.IsHeld()) clock.Tick();
    TickForever(timer, clock);
  });
}

void Answer(Standin& standin, const std::string& line) {
  // What a client sent before this command is handled before it.
  standin.Poll();
  fmt::print("{}\n", RunCommand(standin, line));
  std::fflush(stdout);
}

// Lines of standard input, read on a thread because it may be a file or a shared terminal.
class InputLines {
 public:
  explicit InputLines(asio::io_context& io)
      : m_thread([this, &io](const std::stop_token& stop) { Read(stop, io); }) {}

  std::optional<std::string> Take() {
    const std::lock_guard lock(m_mutex);
    const size_t end = m_pending.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = m_pending.substr(0, end);
    m_pending.erase(0, end + 1);
    return line;
  }

 private:
  void Read(const std::stop_token& stop, asio::io_context& io) {
    std::array<char, 1024> chunk;
    while (!stop.stop_requested()) {
      pollfd input{STDIN_FILENO, POLLIN};
      if (poll(&input, 1, kInputPollMilliseconds) <= 0) continue;
      const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
      if (count <= 0) return;
      const std::lock_guard lock(m_mutex);
      m_pending.append(chunk.data(), count);
      asio::post(io, [] {});  // Wakes the loop.
    }
  }

  std::mutex m_mutex;
  std::string m_pending;
  std::jthread m_thread;
};

}  // namespace

bool RegisterServiceStarter(void (*start)(Standin&)) {
  Starters().push_back(start);
  return true;
}

Standin::Standin(Options options)
    : m_options(std::move(options)), m_io(std::make_unique<asio::io_context>(1)) {
  // Otherwise it would stop for good whenever it ran out of work.
  m_io->get_executor().on_work_started();
  if (m_options.heldClock) {
    m_clock.SetHeld(true);
    m_clock.SetUnixSeconds(*m_options.heldClock);
  }
  // On a tick of its own, the memory of connections that went is given back once they are gone
  // whole, not in the middle of their going.
  m_memoryTicks =
      m_clock.OnTick([this](Clock::Due& due) { due.At(ReturnMemoryWhenDue(m_clock.Seconds())); });
}

Standin::~Standin() {
  while (!m_services.empty()) {
    const std::unique_ptr<Service> last = std::move(m_services.back());
    m_services.pop_back();
  }
  // Then the loop, and with it the work that it still holds: connections whose reads or writes
  // were under way end here, after the services, of which they keep none, and before the clock
  // that they tick on. What they give back as they end is the process's, and outlives them all.
  m_io.reset();
}

void Standin::StartServices() {
  for (const auto start : Starters()) start(*this);
}

void Standin::Run() {
  asio::signal_set signals(*m_io, SIGINT, SIGTERM);
  signals.async_wait([this](boost::system::error_code, int) { Stop(); });
  asio::steady_timer timer(*m_io);
  TickForever(timer, m_clock);
  InputLines input(*m_io);
  while (!m_io->stopped()) {
    Guarded("stand-in", [this] { m_io->run_one(); });
    while (const std::optional<std::string> line = input.Take()) Answer(*this, *line);
  }
}

void Standin::Stop() { m_io->stop(); }

void Standin::Poll() {
  // A flood of sockets keeps handlers ready without end; the caller, such as the control line,
  // goes on after a moment.
  constexpr auto kLongestPoll = std::chrono::milliseconds(200);
  const auto until = std::chrono::steady_clock::now() + kLongestPoll;
  Guarded("stand-in", [&] {
    while (m_io->poll_one() > 0 && std::chrono::steady_clock::now() < until) {
    }
  });
}

Service* Standin::Find(const std::type_info& type) const {
  for (const std::unique_ptr<Service>& service : m_services) {
    const Service& candidate = *service;
    if (typeid(candidate) == type) return service.get();
  }
  return nullptr;
}

Service& Standin::Add(std::unique_ptr<Service> service) {
  return *m_services.emplace_back(std::move(service));
}

}  // namespace varnex::standin
