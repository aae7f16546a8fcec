#pragma once

#include <string>

namespace varnex {

// A 127.x.y.z address that no other running process gets from this call, so that private servers
// can run side by side on the standard ports. One process gets three in turn.
std::string PrivateLoopbackAddress();

// Whether a TCP server accepts connections at a numeric address of this machine.
bool IsListening(const std::string& address, int port);

// Whether another program holds this TCP or UDP port at a numeric address of this machine.
bool IsPortTaken(const std::string& address, int port);

}  // namespace varnex
