/*
 * Turns polled HTTP requests into streams that end in text, bytes or an asset bundle, with
 * failures raised as exceptions that carry a cause code. Text and bytes pass straight from the
 * request through one check. A bundle is first looked for in the disk cache on a worker, then
 * downloaded, then checked and stored on a worker again. Its attempts share one mutable record,
 * which decides after each failure whether to go on and which CRC the next attempt asks for.
 */
#include "assets/web/observable_web_request.h"

#include "assets/asset_bundle.h"
#include "assets/web/bundle_cache.h"
#include "core/text/lc_string_helper.h"
#include "engine/base/byte_views.h"
#include "engine/io/http_request.h"
#include "engine/reactive/observe.h"
#include "engine/render/texture.h"

namespace varnex::ObservableWebRequest {
namespace {

using Failure = WebRequestException;
using Progress = std::function<void(float)>;

// Counted separately for each cause that may pass by itself.
constexpr int kRetriesPerCause = 3;
// No bundle is expected to have it, so asking for it drives a bad one out of the cache.
constexpr uint32_t kEvictingCrc = 1;

// The deferral builds a new request for each subscription, so a retry really sends again. The
// request is polled once an update, and progress is reported before the check for completion, so
// the last call comes in the update that finishes.
Observable<Ptr<HttpResult>> Send(const std::string& uri, bool addTimeStamp,
                                 const Progress& progress, uint64_t largestBody) {
  return Observe::Defer([=] {
    const auto request =
        MakePtr<HttpRequest>(addTimeStamp ? LcStringHelper::AddTimeStampToSuffix(uri) : uri,
                             DisableHttpCaching(), largestBody);
    return Observe::EveryUpdate()
        .First([request, progress] {
          if (progress) progress(request->Progress());
          return request->IsDone();
        })
        .Select([request] { return MakePtr<HttpResult>(std::move(request->Result())); });
  });
}

std::string StatusMessage(const HttpResult& result) {
  return fmt::format("Server error ({0})", result.status);
}

// An HTTP error takes the caller's wording, any other failure the result's own error text with
// address and status.
void ThrowIfFailed(const HttpResult& result, const std::string& statusMessage) {
  if (!result.IsNetworkError() && !result.IsHttpError()) return;
  throw Failure(result, result.IsHttpError() ? statusMessage : CreateErrorMessage(result),
                CreateErrorCode(result));
}

// What the attempts of one bundle request share.
struct BundleRequest {
  // An answer longer than the bundle is no bundle, and the same server would send it again.
  bool AllowsAnotherAttempt(const Failure& failure) {
    // Not used
    const int cause = failure.ErrorCode();
    if (failure.IsHttpError() || failure.ErrorMessage().starts_with(HttpResult::kTooLarge)) {
      return false;
    }
    const bool mayPass = cause == Failure::WEB_REQUEST_ERROR_UNABLE_TO_WRITE_DATA ||
                         cause == Failure::WEB_REQUEST_ERROR_RECEIVED_NO_DATA ||
                         cause == Failure::WEB_REQUEST_ERROR_NULL_ASSETBUNDLE;
    // A bundle that comes out null every time gets six attempts: the first, three retries, then
    // one for each override stage. A cause outside mayPass skips the retries and moves to the next
    // stage at once.
    if (mayPass && retries[cause]++ < kRetriesPerCause) return true;
    return ++overrideStage <= 2;
  }

  // Stage 0 asks for the real CRC, stage 1 for the evicting one, and stage 2 for the real one
  // again.
  uint32_t ExpectedCrc() const { return overrideStage == 1 ? kEvictingCrc : crc; }

  uint64_t LargestBody() const {
    return size > 0 ? static_cast<uint64_t>(size) : HttpRequest::kLargestBody;
  }

  std::string uri;
  std::string cacheName;
  uint32_t version;
  uint32_t crc;
  int64_t size;
  bool addTimeStamp;
  Progress progress;
  // Retries spent, by error code. A cause not yet met starts at 0.
  std::map<int, int> retries;
  int overrideStage = 0;
};

// The failure check comes first, so an error page is never offered to the cache as a bundle.
Observable<Archive> KeepDownload(const BundleRequest& request, const Ptr<HttpResult>& result) {
  ThrowIfFailed(*result, StatusMessage(*result));
  // The cache is made here and copied into the worker's task, so the profile's folder is looked up
  // before the worker starts.
  return Observe::OnWorker([cache = BundleCache(), name = request.cacheName,
                            version = request.version, crc = request.ExpectedCrc(), result] {
    try {
      if (auto archive = cache.Admit(name, version, crc, std::move(result->body))) return *archive;
    } catch (const IoError& error) {
      // The prefix is what CreateErrorCode recognises, so a failed write gets the code that
      // AllowsAnotherAttempt retries. The body has been moved away by now, and another attempt has
      // to download it again.
      result->error = fmt::format("{}: {}", HttpResult::kCannotWrite, error.what());
      ThrowIfFailed(*result, "");
    }
    // Reached when the cache refused the bytes, either for their CRC or because they are no
    // archive.
    throw Failure(*result, CreateErrorMessage(*result, "AssetBundle is null."),
                  Failure::WEB_REQUEST_ERROR_NULL_ASSETBUNDLE);
  });
}

// Everything here works on copies of the request as it stands when the attempt begins, so a later
// change of stage affects only the next attempt.
Observable<Archive> Attempt(const BundleRequest& request) {
  const auto find = [cache = BundleCache(), name = request.cacheName, version = request.version,
                     crc = request.ExpectedCrc()] { return cache.Find(name, version, crc); };
  return Observe::OnWorker(find).SelectMany([request](const std::optional<Archive>& kept) {
    if (kept) {
      // No download runs for a kept bundle, so the listener gets its final share here.
      if (request.progress) request.progress(1);
      return Observe::Return(*kept);
    }
    return Send(request.uri, request.addTimeStamp, request.progress, request.LargestBody())
        .SelectMany([request](const Ptr<HttpResult>& got) { return KeepDownload(request, got); });
  });
}

}  // namespace

Observable<std::string> GetText(const std::string& uri, bool addTimeStamp, uint64_t largestBody) {
  return Send(uri, addTimeStamp, {}, largestBody).Select([](const Ptr<HttpResult>& result) {
    ThrowIfFailed(*result, CreateErrorMessage(*result, "Server Error"));
    return result->body;
  });
}

Observable<Bytes> GetBytes(const std::string& uri, bool addTimeStamp, uint64_t largestBody) {
  return Send(uri, addTimeStamp, {}, largestBody).Select([](const Ptr<HttpResult>& result) {
    ThrowIfFailed(*result, StatusMessage(*result));
    return CopyBytes(result->body);
  });
}

Observable<Ptr<AssetBundle>> GetAssetBundle(const std::string& uri, uint32_t version, uint32_t crc,
                                            int64_t size, bool addTimeStamp,
                                            Progress progressHandler, std::string cacheName) {
  const BundleRequest first{.uri = uri,
                            .cacheName = cacheName.empty() ? uri : std::move(cacheName),
                            .version = version,
                            .crc = crc,
                            .size = size,
                            .addTimeStamp = addTimeStamp,
                            .progress = std::move(progressHandler)};
  // Each subscriber gets its own BundleRequest, and with it fresh retry counts and stage 0.
  return Observe::Defer([first] {
    const auto request = MakePtr<BundleRequest>(first);
    // The inner deferral calls Attempt again for each retry. Without it, a retry would repeat the
    // first attempt with the CRC chosen then, and the override stages would have no effect.
    return Observe::Defer([request] { return Attempt(*request); })
        .RetryWhen([request](const StreamError& error) {
          // An error of another type gives null here and is passed on without a retry.
          const auto* failure = error.As<Failure>();
          const bool again = failure && request->AllowsAnotherAttempt(*failure);
          return again ? Observe::Return() : Observe::Throw(error);
        })
        .Select([](const Archive& archive) { return MakePtr<AssetBundle>(archive); });
  });
}

Ptr<Texture> ReadWebPicture(std::span<const uint8_t> file) {
  Ptr<Texture> picture = Texture::FromFile({file.begin(), file.end()});
  // The longer side decides: 2048 by 100 passes, 2049 by 100 does not.
  const bool fits =
      picture && std::max(picture->Width(), picture->Height()) <= kLargestWebPictureSide;
  return fits ? picture : nullptr;
}

int CreateErrorCode(const HttpResult& request) {
  // The error text is tested before the HTTP status, so a recognised prefix wins even when the
  // result is also an HTTP error.
  if (request.error.starts_with(HttpResult::kCannotWrite)) {
    return Failure::WEB_REQUEST_ERROR_UNABLE_TO_WRITE_DATA;
  }
  if (request.error.starts_with(HttpResult::kNoData)) {
    return Failure::WEB_REQUEST_ERROR_RECEIVED_NO_DATA;
  }
  if (request.error.starts_with(HttpResult::kCannotResolve)) {
    return Failure::WEB_REQUEST_ERROR_CANNOT_RESOLVE_HOST;
  }
  return request.IsHttpError() ? Failure::WEB_REQUEST_ERROR_SERVER_ERROR
                               : Failure::WEB_REQUEST_ERROR_ETC;
}

std::string CreateErrorMessage(const HttpResult& request) {
  return CreateErrorMessage(request, request.error);
}

std::string CreateErrorMessage(const HttpResult& request, std::string_view message) {
  return fmt::format("{0}, Url:{1}, Response Code:{2}", message, request.url, request.status);
}

std::vector<std::string> DisableHttpCaching() {
  return {"Cache-Control: max-age=0, no-cache, no-store, must-revalidate", "Pragma: no-cache",
          "Expires: 0"};
}

}  // namespace varnex::ObservableWebRequest
