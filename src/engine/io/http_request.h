#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varnex {

// How a request ended.
struct HttpResult {
  // The starts of `error` that callers tell apart.
  static constexpr std::string_view kCannotWrite = "Unable to write data";
  static constexpr std::string_view kNoData = "Received no data in response";
  static constexpr std::string_view kCannotResolve = "Cannot resolve destination host";
  static constexpr std::string_view kTooLarge = "The answer is larger than allowed";

  bool IsNetworkError() const { return !error.empty(); }
  bool IsHttpError() const { return error.empty() && status >= 400; }
  // The body passed the request's bound, or its announced length did, and the transfer ended there.
  bool IsTooLarge() const { return error.starts_with(kTooLarge); }

  std::string url;
  // Why the transfer failed; empty if an answer came, whatever its status.
  std::string error;
  int64_t status = 0;
  std::string body;
};

// The bytes, headers and bodies, that all transfers have received, for a driver that waits until
// what a server let go is in.
uint64_t HttpBytesReceived();
// How many transfers of an http or https address have begun.
uint64_t HttpRequestsMade();

// One GET of an http, https or file address, under way on a thread of its own. It ends at the
// start of a frame, and a stepped run waits for it. Destroying it aborts the transfer.
class HttpRequest {
 public:
  // What a body may hold when the caller knows no better.
  static constexpr uint64_t kLargestBody = uint64_t{512} << 20;

  // Each header is "Name: value". A body of more than `largestBody` bytes ends the transfer as
  // too large, as soon as its length is announced or its bytes pass the bound.
  explicit HttpRequest(std::string url, std::vector<std::string> headers = {},
                       uint64_t largestBody = kLargestBody);
  ~HttpRequest();

  bool IsDone() const;
  // From 0 to 1.
  float Progress() const;
  // Once it is done.
  HttpResult& Result();

 private:
  struct Transfer;

  std::shared_ptr<Transfer> m_transfer;
};

}  // namespace varnex
