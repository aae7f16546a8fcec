/*
 * Serves web pictures from memory, then from files in the profile folder, then from the network.
 * Downloads are written to both caches. File work goes through WithFiles, which switches the files
 * off at the first runtime error; pictures then still come from memory or the web. Old files are
 * removed after the start, once the master data has given their lifetime.
 */
#include "platform/web/web_texture_cache.h"

#include "assets/observable_resources.h"
#include "assets/web/observable_web_request.h"
#include "data/observable_master_data.h"
#include "engine/base/byte_views.h"
#include "engine/base/hash.h"
#include "engine/base/paths.h"
#include "engine/base/url.h"
#include "engine/reactive/observe.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

constexpr char BANNER_FOLDER_NAME[] = "banner";
constexpr char BANNER_EXTENSION[] = ".banner";

Path Folder() { return Paths::Profile() / BANNER_FOLDER_NAME; }
// The hash turns an address of any length and characters into a valid file name of 40 hex digits,
// the same one on each run.
Path FileOf(const std::string& url) { return Folder() / (ToHex(Sha1(url)) + BANNER_EXTENSION); }
Ptr<Texture> Decode(std::string_view file) {
  return ObservableWebRequest::ReadWebPicture(AsBytes(file));
}

}  // namespace

VARNEX_COMPONENT(WebTextureCache);

void WebTextureCache::OnStart() {
  // Set first, since WithFiles does nothing while it is false.
  m_isAvailableCache = true;
  WithFiles([] { std::filesystem::create_directories(Folder()); });
  ClearOldCache();
}

Observable<Ptr<Texture>> WebTextureCache::LoadTextureAsObservable(std::string url,
                                                                  bool forceReload) {
  // The caches are searched on subscription, not on the call. An empty address emits a null
  // picture. A forced reload skips the search, but Store still replaces both copies.
  return Observe::Defer([self = Ref(this), url, forceReload] {
    const Ptr<Texture> cached = url.empty() || forceReload ? nullptr : self->FindCached(url);
    if (url.empty() || cached) return Observe::Return(cached);
    if (!IsWebAddress(url))
      throw std::runtime_error("a banner's address is no web address: " + url);
    return ObservableWebRequest::GetText(url, false, ObservableWebRequest::kLargestWebPicture)
        .Select([self, url](const std::string& file) { return self->Store(url, file); });
  });
}

Ptr<Texture> WebTextureCache::FindCached(const std::string& url) {
  // A reference into the map, so a picture read from its file is kept in memory at once. If there
  // is none, a null entry stays and the file is looked for again next time.
  Ptr<Texture>& texture = m_dictUrlToCache[url];
  if (!texture && FileExists(FileOf(url)))
    WithFiles([&] { texture = Decode(ReadFile(FileOf(url))); });
  return texture;
}

Ptr<Texture> WebTextureCache::Store(const std::string& url, std::string_view file) {
  WithFiles([&] { WriteFile(FileOf(url), file); });
  const Ptr<Texture> texture = Decode(file);
  // Thrown before the map is touched, so a bad download does not displace a picture held in
  // memory.
  if (!texture) throw ResourceException("LoadTextureAsObservable error LoadImage URL = " + url);
  return m_dictUrlToCache[url] = texture;
}

void WebTextureCache::ClearAllCache() {
  if (m_isAvailableCache) m_dictUrlToCache.clear();
  // Every age is at least minus infinity, even the negative age of a file dated in the future.
  DeleteOlderThan(-std::numeric_limits<double>::infinity());
}

void WebTextureCache::ClearOldCache() {
  Main::CacheData::ObservableMasterData::Load<AcMasterDataAll>().Subscribe(
      this, [this] { DeleteOlderThan(TunableOf({"HOME_BANNER_CACHE_LIFETIME", 1})); },
      [this] { m_isAvailableCache = false; });
}

void WebTextureCache::DeleteOlderThan(double hours) {
  using Hours = std::chrono::duration<double, std::chrono::hours::period>;
  WithFiles([hours] {
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      // Ages keep their fractions: with a limit of 1, a file 90 minutes old counts 1.5 and goes,
      // while one of 30 minutes counts 0.5 and stays.
      const bool isOld = Hours(now - entry.last_write_time()).count() >= hours;
      if (isOld && entry.path().extension() == BANNER_EXTENSION) RemovePath(entry.path());
    }
  });
}

// Filesystem errors derive from runtime_error and end here; other kinds of exception pass through
// to the caller.
void WebTextureCache::WithFiles(const std::function<void()>& action) {
  try {
    if (m_isAvailableCache) action();
  } catch (const std::runtime_error&) {
    m_isAvailableCache = false;
  }
}

}  // namespace varnex
