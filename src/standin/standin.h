#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/files.h"
#include "standin/clock.h"
#include "standin/faults.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace varnex::standin {

struct Options {
  std::string listen = "127.0.0.1";
  // Accounts, replays and other state.
  Path data;
  // What varnex-pack wrote.
  Path content;
  // Unix seconds at which the clock is held from the start, before any server reads it or ticks.
  std::optional<double> heldClock;
};

// One server, or something that servers share. Its constructor takes the Standin; a server
// listens by the time that returns. Ports come from Settings.
class Service : public Owner {
 public:
  virtual ~Service() = default;
};

// The servers of one process, all on one thread. A server joins by
//   const bool kRegistered = RegisterService<RelayServer>();
class Standin {
 public:
  explicit Standin(Options options);
  ~Standin();

  const Options& GetOptions() const { return m_options; }
  boost::asio::io_context& Io() { return *m_io; }
  Clock& GetClock() { return m_clock; }
  Faults& GetFaults() { return m_faults; }

  // The one T, made at first use. Services are destroyed before those they asked for when made.
  template <class T>
  T& Get() {
    Service* service = Find(typeid(T));
    return static_cast<T&>(service ? *service : Add(std::unique_ptr<Service>(new T(*this))));
  }

  // Makes every registered service. Throws if one cannot listen.
  void StartServices();

  // Serves, and answers the commands on standard input, until "quit" or a signal.
  void Run();
  void Stop();

  // Handles what has already arrived, without waiting, for a fifth of a second at most.
  void Poll();

 private:
  Service* Find(const std::type_info& type) const;
  Service& Add(std::unique_ptr<Service> service);

  Options m_options;
  Clock m_clock;
  Faults m_faults;
  std::unique_ptr<boost::asio::io_context> m_io;
  std::vector<std::unique_ptr<Service>> m_services;
  Subscription m_memoryTicks;
};

bool RegisterServiceStarter(void (*start)(Standin&));

template <class T>
bool RegisterService() {
  return RegisterServiceStarter([](Standin& standin) { standin.Get<T>(); });
}

}  // namespace varnex::standin
