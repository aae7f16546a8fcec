#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/files.h"
#include "engine/base/subscription.h"

namespace varnex::standin {

class Standin;

struct HttpAnswer {
  int status = 200;
  std::string body;
  // A file to send in place of the body, read in parts as the socket takes them; one that cannot
  // be opened is answered 404.
  Path file;
  std::string contentType = "application/octet-stream";
  // Announces the whole body but hangs up half-way through.
  bool cutOff = false;
  // Changes the body's last byte.
  bool isCorrupt = false;
  // Sends the answer at this pace of the stand-in's clock; 0 sends it at once.
  double bytesPerSecond = 0;
};

// How many bytes the paced answers of this process have let go, for a driver that waits until
// they are in before its next frame.
uint64_t PacedBytesReleased();
// How many requests it has read, for a driver that lets its clock move on only once the client's
// requests are in.
uint64_t HttpRequestsRead();

// What a request asks for: its path with its escapes undone, and its query as sent.
struct HttpTarget {
  std::string path;
  std::string query;
};

// "a%20b" as "a b".
std::string PercentDecoded(std::string_view text);

// Answers GET requests, one per connection, until the subscription ends. Throws if the port is
// taken.
Subscription ListenForHttp(Standin& standin, int port,
                           std::function<HttpAnswer(const HttpTarget& target)> handler);

}  // namespace varnex::standin
