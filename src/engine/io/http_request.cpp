/*
 * Runs one libcurl GET on a worker thread and hands the outcome to the main thread. The
 * constructor fills a shared Transfer, configures it and starts the thread; Run drives the
 * transfer and writes the result. A job posted to the main thread then sets `done`, which is what
 * opens Result to the caller. Until then only `progress`, an atomic, is meant to be read from
 * outside. The byte and request counters are shared by all transfers.
 */
#include "engine/io/http_request.h"

#include <atomic>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "engine/base/jobs.h"

namespace varnex {
namespace {

constexpr long kStallSeconds = 30;
constexpr long kMostRedirects = 8;
constexpr int kPollMilliseconds = 100;

// An empty text stands for success here, since HttpResult reads a non-empty `error` as a network
// failure. The three fixed texts are the ones callers compare against; other codes get libcurl's
// own wording.
std::string Describe(CURLcode code) {
  switch (code) {
    case CURLE_OK: return "";
    case CURLE_WRITE_ERROR: return std::string(HttpResult::kCannotWrite);
    case CURLE_GOT_NOTHING: return std::string(HttpResult::kNoData);
    case CURLE_COULDNT_RESOLVE_HOST: return std::string(HttpResult::kCannotResolve);
    default: return curl_easy_strerror(code);
  }
}

std::atomic<uint64_t>& BytesReceived() {
  static std::atomic<uint64_t> bytes = 0;
  return bytes;
}

std::atomic<uint64_t>& RequestsMade() {
  static std::atomic<uint64_t> requests = 0;
  return requests;
}

// libcurl takes a return value other than the number of bytes it passed as a failure, so the full
// count goes back.
size_t CountHeader(char*, size_t, size_t count, void*) {
  BytesReceived() += count;
  return count;
}

// The static makes the global set-up run once, before the first handle exists. Transfer relies on
// this by declaring `session` ahead of `easy`, as members are initialised in that order.
CURLM* NewSession() {
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

struct HttpRequest::Transfer {
  // The worker must have been joined before this runs: the body frees the handles before the
  // `thread` member is destroyed. The header list goes last because libcurl keeps the pointer to
  // it and does not copy it.
  ~Transfer() {
    curl_multi_remove_handle(session, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(session);
    curl_slist_free_all(headers);
  }

  void Configure() {
    curl_easy_setopt(easy, CURLOPT_URL, result.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect may not lead to a file address, though the first address may be one.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
    // Fewer than 1 byte per second over 30 seconds ends the transfer, so a slow but steady
    // download has no limit on its total time.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largestBody));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, CountHeader);
    // An empty proxy name overrides proxies set in the environment, which could not reach this
    // machine's loopback.
    if (result.url.starts_with("http://127.") || result.url.starts_with("http://localhost")) {
      curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    curl_multi_add_handle(session, easy);
  }

  void Run(const std::stop_token& stop) {
    // Cuts the poll below short when a stop is requested, so that the destructor need not wait out
    // the 100 ms.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(session); });
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(session, &running) == CURLM_OK &&
           running > 0) {
      MeasureProgress();
      curl_multi_poll(session, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* end = curl_multi_info_read(session, &queued);
    // No end message is queued if the loop was left early, by a stop or a failing perform, and
    // that counts as aborted.
    const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The size check comes first, because a refused chunk reaches this point as a plain write
    // error.
    result.error = isTooLarge || code == CURLE_FILESIZE_EXCEEDED
                       ? fmt::format("{}: {} bytes at most", HttpResult::kTooLarge, largestBody)
                       : Describe(code);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = status;
    if (result.error.empty()) progress = 1;
  }

  // Once the whole body is in, what is left is the client's own work until the end reaches the
  // main thread, and a stepped run holds its clock for it even while it lets downloads run on.
  static size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    std::string& body = transfer.result.body;
    // The chunk that would pass the bound is dropped whole: with a bound of 10 and 8 bytes held, 4
    // more are refused and the body stays at 8. Returning 0 makes libcurl end the transfer.
    if (body.size() + count > transfer.largestBody) {
      transfer.isTooLarge = true;
      return 0;
    }
    body.append(bytes, count);
    curl_off_t length = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0 && std::cmp_equal(body.size(), length) && !transfer.landing) {
      transfer.landing = std::make_shared<BusyToken>();
    }
    BytesReceived() += count;
    return count;
  }

  void MeasureProgress() {
    curl_off_t length = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // With 500 of 2000 bytes in, this gives 0.25. An unknown length is not positive and leaves the
    // value as it was.
    if (length > 0) progress = static_cast<float>(result.body.size()) / static_cast<float>(length);
  }

  CURLM* session = NewSession();
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpResult result;
  uint64_t largestBody = HttpRequest::kLargestBody;
  bool isTooLarge = false;
  std::atomic<float> progress = 0;
  std::shared_ptr<BusyToken> landing;
  bool done = false;
  std::jthread thread;
};

HttpRequest::HttpRequest(std::string url, std::vector<std::string> headers, uint64_t largestBody)
    : m_transfer(std::make_shared<Transfer>()) {
  Transfer* transfer = m_transfer.get();
  transfer->result.url = std::move(url);
  transfer->largestBody = largestBody;
  for (const std::string& header : headers) {
    transfer->headers = curl_slist_append(transfer->headers, header.c_str());
  }
  transfer->Configure();
  if (transfer->result.url.starts_with("http")) ++RequestsMade();
  // The weak pointer lets a job that runs after the request was destroyed do nothing, and keeps
  // the job from prolonging the transfer's life.
  const auto finish = [weak = std::weak_ptr(m_transfer)] {
    if (const std::shared_ptr<Transfer> alive = weak.lock()) alive->done = true;
  };
  transfer->thread = std::jthread([=, busy = BusyToken(BusyToken::Kind::kDownload)](
                                      const std::stop_token& stop) {
    transfer->Run(stop);
    if (stop.stop_requested()) return;
    // The landing token moves into the job, so it is still held while `done` is being set.
    PostToMainThread([finish, landed = std::exchange(transfer->landing, nullptr)] { finish(); });
  });
}

HttpRequest::~HttpRequest() {
  // Joining comes before the shared pointer is released, since the worker uses the transfer
  // through a raw pointer.
  m_transfer->thread.request_stop();
  m_transfer->thread.join();
}

uint64_t HttpBytesReceived() { return BytesReceived(); }
uint64_t HttpRequestsMade() { return RequestsMade(); }

bool HttpRequest::IsDone() const { return m_transfer->done; }

float HttpRequest::Progress() const { return m_transfer->progress; }

HttpResult& HttpRequest::Result() {
  if (!IsDone()) throw std::logic_error("the request is still under way");
  return m_transfer->result;
}

}  // namespace varnex
