#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace varnex::drive {

// For a driver that steps several clients and the stand-in in rounds: once "hold-datagrams" has
// run, a "round" of frames takes in only the datagrams that the last "receive" let through, which
// are those that the stand-in had sent before the round began. What arrives while the round runs
// waits for the next, however the machine's load orders the clients' frames against each other.
//
// Takes in what has come for this client's sockets, by the stand-in's counts of what it sent to
// each peer since it started, and lets through as many as it counted for each socket's own end
// since that socket opened; other peers are skipped. A socket takes as its start the count for its
// end last given here before it opened, so a count given for a socket must be read after it opened.
// Gives what is missing, or an empty text once all are in.
std::string LetThroughDatagrams(const std::map<std::string, uint64_t>& writtenByPeer);

}  // namespace varnex::drive
