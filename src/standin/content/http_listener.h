#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/subscription.h"

namespace varnex::standin {

class Standin;

struct HttpAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/octet-stream";
  // Announces the whole body but hangs up half-way through.
  bool cutOff = false;
  // Sends the answer at this pace of the stand-in's clock; 0 sends it at once.
  double bytesPerSecond = 0;
};

// Answers GET requests, one per connection, until the subscription ends. The handler gets the
// decoded path without its query. Throws if the port is taken.
Subscription ListenForHttp(Standin& standin, int port,
                           std::function<HttpAnswer(const std::string& path)> handler);

}  // namespace varnex::standin
