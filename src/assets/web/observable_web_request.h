#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "assets/web/web_request_exception.h"
#include "engine/base/bytes.h"
#include "engine/base/ptr.h"
#include "engine/reactive/observable.h"

namespace varnex {

class AssetBundle;
class Texture;

// GET requests, sent anew for each subscriber and aborted when it leaves. Each gives one value
// and completes, or fails with a WebRequestException.
namespace ObservableWebRequest {

// The most that a picture, a page or a video from the web may hold: some seventy times the largest
// banner that the content server has (60 kB), some two thousand times its largest page, and some
// ninety times the introduction's video (360 kB).
inline constexpr uint64_t kLargestWebPicture = 4 << 20;
inline constexpr uint64_t kLargestWebPage = 1 << 20;
inline constexpr uint64_t kLargestWebVideo = 32 << 20;
// The longest side that a picture from the web may have: some three times the banners' 688 by
// 216, and 16 MiB once drawn, where the engine takes 8,192, 256 MiB.
inline constexpr int kLargestWebPictureSide = 2048;

// A picture from the web, or null when the bytes are no PNG or JPEG or it passes
// kLargestWebPictureSide.
Ptr<Texture> ReadWebPicture(std::span<const uint8_t> file);

// An answer longer than `largestBody` ends as too large (HttpResult::IsTooLarge) once it passes
// it, or at once when its length says so; nothing past the bound is held.
Observable<std::string> GetText(const std::string& uri, bool addTimeStamp, uint64_t largestBody);
Observable<Bytes> GetBytes(const std::string& uri, bool addTimeStamp, uint64_t largestBody);

// Goes through the bundle cache, and tries again by itself after most failures. A `crc` of 0 is
// not checked. A `size` above 0 is the bundle's length as the bundle list gives it: a longer
// answer is refused, and not asked for again. `progressHandler` hears a share from 0 to 1 every
// frame. The bundle is kept under `cacheName`, or else under its address.
Observable<Ptr<AssetBundle>> GetAssetBundle(const std::string& uri, uint32_t version, uint32_t crc,
                                            int64_t size, bool addTimeStamp,
                                            std::function<void(float)> progressHandler = {},
                                            std::string cacheName = {});

int CreateErrorCode(const HttpResult& request);
std::string CreateErrorMessage(const HttpResult& request);
std::string CreateErrorMessage(const HttpResult& request, std::string_view message);

// The headers that every request carries.
std::vector<std::string> DisableHttpCaching();

}  // namespace ObservableWebRequest
}  // namespace varnex
