#pragma once

#include <map>

#include "core/singleton.h"
#include "engine/base/files.h"
#include "engine/reactive/observable.h"

namespace varnex {

class Texture;

// Banners by address: decoded in memory, and as downloaded in files that outlast the run. Any file
// error switches the files off for good.
class WebTextureCache final : public Singleton<WebTextureCache> {
 public:
  // Emits once, null for an empty address, or fails.
  Observable<Ptr<Texture>> LoadTextureAsObservable(std::string url, bool forceReload = false);

  void ClearAllCache();
  // Deletes the files that have outlived "HOME_BANNER_CACHE_LIFETIME".
  void ClearOldCache();

 private:
  void OnStart() override;
  Ptr<Texture> FindCached(const std::string& url);
  Ptr<Texture> Store(const std::string& url, std::string_view file);
  void DeleteOlderThan(double hours);
  void WithFiles(const std::function<void()>& action);

  std::map<std::string, Ptr<Texture>> m_dictUrlToCache;
  bool m_isAvailableCache = false;
};

}  // namespace varnex
