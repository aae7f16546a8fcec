#include "engine/io/http_request.h"

#include <gtest/gtest.h>

#include "support/engine/frames.h"
#include "support/engine/scripted_http_server.h"

namespace varnex {
namespace {

using Reply = ScriptedHttpServer::Reply;

constexpr uint64_t kBound = 1 << 20;

HttpResult Get(const ScriptedHttpServer& server, uint64_t largestBody) {
  HttpRequest request(server.Url() + "/file", {}, largestBody);
  EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
  return request.Result();
}

// A body past the bound ends the transfer there, however the server sends it: endlessly, with a
// length that says so before any of it, or with no length at all.
TEST(HttpRequest, ABodyPastItsBoundEndsTheTransferAsTooLarge) {
  const std::string past(kBound + 1, 'x');
  const Reply cases[] = {
      {.isEndless = true}, {.body = past, .length = past.size()}, {.body = past}};
  for (const Reply& reply : cases) {
    SCOPED_TRACE(reply.isEndless ? "endless" : reply.length ? "announced" : "chunked");
    ScriptedHttpServer server([&](const std::string&) { return reply; });
    const uint64_t received = HttpBytesReceived();
    const HttpResult result = Get(server, kBound);
    EXPECT_TRUE(result.IsTooLarge()) << result.error;
    EXPECT_TRUE(result.IsNetworkError());
    EXPECT_LE(result.body.size(), kBound);
    EXPECT_LT(HttpBytesReceived() - received, kBound + 4096);
    if (reply.length) EXPECT_EQ(result.body, "");
  }
}

TEST(HttpRequest, ABodyOfItsBoundComesWhole) {
  const std::string whole(kBound, 'x');
  for (const Reply& reply : {Reply{.body = whole, .length = whole.size()}, Reply{.body = whole}}) {
    ScriptedHttpServer server([&](const std::string&) { return reply; });
    const HttpResult result = Get(server, kBound);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body.size(), kBound);
  }
}

}  // namespace
}  // namespace varnex
