#pragma once

#include <string>

namespace varnex {

// A 127.x.y.z address held by a socket of its own, so that no other process gets it while this
// claim lives, whatever their process ids. It starts looking at `first` (one of 127.1.0.0 and on,
// counted from 0) and takes the first address that nobody claims and where no program holds one
// of the stand-in's ports.
class LoopbackClaim {
 public:
  explicit LoopbackClaim(int first);
  LoopbackClaim(const LoopbackClaim&) = delete;
  LoopbackClaim& operator=(const LoopbackClaim&) = delete;
  ~LoopbackClaim();

  const std::string& Address() const { return m_address; }

 private:
  int m_socket = -1;
  std::string m_address;
};

// A claimed address for a private server, held until the process ends or its state is reset, so
// that private servers run side by side on the standard ports. One process looks first at three
// addresses of its own, counted from its process id.
std::string PrivateLoopbackAddress();

// Whether a TCP server accepts connections at a numeric address of this machine.
bool IsListening(const std::string& address, int port);

// Whether another program holds this TCP or UDP port at a numeric address of this machine.
bool IsPortTaken(const std::string& address, int port);

}  // namespace varnex
