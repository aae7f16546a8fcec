/*
 * Answers HTTP requests from a table of path prefixes, where a mounted folder is a route that
 * names files, and applies the faults that a driver turns on. Serve() gets each request from the
 * listener, takes the answer from Dispatch(), marks it with the faults and logs it. The cut, the
 * changed byte and the pace are only noted in the answer here; the listener carries them out as it
 * sends.
 */
#include "standin/content/content_server.h"

#include <fmt/format.h>

#include "engine/base/packed_content.h"
#include "engine/base/settings.h"
#include "standin/control.h"

namespace varnex::standin {
namespace {

constexpr const char* kBundlePath = "/REAL/assetbundle";
constexpr int kNotFound = 404;
constexpr size_t kLogLength = 1000;

std::string PrintRequests(Standin& standin, const Arguments&) {
  return standin.Get<ContentServer>().TakeRequestLog();
}

// Initialising this constant does the registering. The chain stops at the first call that gives
// false.
const bool kRegistered =
    RegisterService<ContentServer>() &&
    RegisterCommand("requests", "lists the HTTP requests since the last call", PrintRequests) &&
    RegisterFault("missing", "NAME: answers 404 for paths that end in it") &&
    RegisterFault("cut", "NAME: hangs up half-way through such files") &&
    RegisterFault("corrupt", "NAME: changes a byte of such files") &&
    RegisterFault("slow", "BYTES a second of the clock, at which it sends each file");

}  // namespace

ContentServer::ContentServer(Standin& standin)
    : m_standin(standin), m_port(Settings::Int("content_port")) {
  Mount(fmt::format("{}/", kBundlePath),
        standin.GetOptions().content / PackedContent::kServerFolder);
  Mount("/web/",
        standin.GetOptions().content / PackedContent::kServerFolder / PackedContent::kWebFolder);
  Own(ListenForHttp(standin, m_port, [this](const HttpTarget& target) { return Serve(target); }));
}

std::string ContentServer::Origin() const {
  return fmt::format("http://{}:{}", m_standin.GetOptions().listen, m_port);
}

std::string ContentServer::BundleUrl() const { return Origin() + kBundlePath; }

void ContentServer::Route(std::string prefix, Handler handler) {
  m_routes[std::move(prefix)] = std::move(handler);
}

void ContentServer::Mount(std::string prefix, Path folder) {
  Route(std::move(prefix),
        [folder = std::move(folder)](const std::string& name, const std::string&) -> HttpAnswer {
          // The name comes from the request, so it is checked before the disk is asked about it. A
          // refused name and an absent file both give 404.
          if (!IsSafeRelativePath(name) || !FileExists(folder / name)) return {kNotFound};
          return {.file = folder / name};
        });
}

std::string ContentServer::TakeRequestLog() {
  std::string text;
  for (const std::string& line : std::exchange(m_log, {})) text += line;
  return text;
}

HttpAnswer ContentServer::Serve(const HttpTarget& target) {
  const std::string& path = target.path;
  // A path that is to be missing never reaches its handler.
  HttpAnswer answer = Suffers("missing", path) ? HttpAnswer{kNotFound} : Dispatch(target);
  answer.cutOff = Suffers("cut", path);
  answer.isCorrupt = Suffers("corrupt", path);
  // Unlike the other faults, the pace applies whatever the path is.
  answer.bytesPerSecond = m_standin.GetFaults().Number("slow");

  if (m_log.size() == kLogLength) m_log.pop_front();
  // The path is already percent-decoded and may hold a line break; cutting it there keeps one line
  // a request.
  m_log.push_back(fmt::format("{} {}\n", answer.status, path.substr(0, path.find('\n'))));
  return answer;
}

HttpAnswer ContentServer::Dispatch(const HttpTarget& target) const {
  // The map sorts in descending order, so "/web/a/" comes before "/web/" and the first match is
  // the longest.
  for (const auto& [prefix, handler] : m_routes) {
    if (target.path.starts_with(prefix)) {
      return handler(target.path.substr(prefix.size()), target.query);
    }
  }
  return {kNotFound};
}

bool ContentServer::Suffers(const std::string& fault, const std::string& path) const {
  const Faults& faults = m_standin.GetFaults();
  return faults.IsOn(fault) && path.ends_with(faults.Text(fault));
}

}  // namespace varnex::standin
