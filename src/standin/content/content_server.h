#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "standin/content/http_listener.h"
#include "standin/standin.h"

namespace varnex::standin {

// Serves the packed bundles over HTTP, and whatever other services route or mount.
class ContentServer : public Service {
 public:
  // Gets what follows the route's prefix, and the request's query as sent.
  using Handler = std::function<HttpAnswer(const std::string& rest, const std::string& query)>;

  explicit ContentServer(Standin& standin);

  // "http://ADDRESS:PORT", and the base address of the bundles under it.
  std::string Origin() const;
  std::string BundleUrl() const;

  // `prefix` starts and ends with "/". The longest that matches wins.
  void Route(std::string prefix, Handler handler);
  void Mount(std::string prefix, Path folder);

  // "STATUS PATH" lines for the latest requests, each given out once.
  std::string TakeRequestLog();

 private:
  HttpAnswer Serve(const HttpTarget& target);
  HttpAnswer Dispatch(const HttpTarget& target) const;
  bool Suffers(const std::string& fault, const std::string& path) const;

  Standin& m_standin;
  int m_port;
  std::map<std::string, Handler, std::greater<>> m_routes;
  std::deque<std::string> m_log;
};

}  // namespace varnex::standin
