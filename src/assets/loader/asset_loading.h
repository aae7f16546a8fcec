/*
 * Declares the loader for assets, packages and scenes, whose caches fill as loads deliver and are
 * emptied on request or by a manifest reload.
 */
#pragma once

#include <map>
#include <string>

#include "assets/asset_casts.h"
#include "assets/observable_scene_manager.h"

namespace varnex {

class LoaderPreparation;

// The three kinds of load, and the memory caches in front of them.
class AssetLoading : public std::enable_shared_from_this<AssetLoading> {
 public:
  explicit AssetLoading(Ptr<LoaderPreparation> preparation);

  // Needs an object already owned by a shared pointer, as does LoadPackage, because the load keeps
  // its loader alive.
  Observable<Ptr<Asset>> LoadAsset(std::string name, bool useMemoryCache, AssetTypeTest isOfType);
  Observable<AssetList<>> LoadPackage(std::string name, bool useMemoryCache);
  Observable<> LoadScene(std::string name, SceneMode mode);

  const AssetList<>* CachedPackage(const std::string& name) const;
  void ClearMemoryCache();
  void ClearMemoryCacheByPattern(const std::string& pattern);

 private:
  template <class T>
  using MemoryCache = std::map<std::string, T>;

  template <class T, class Fetch>
  Observable<T> LoadThrough(MemoryCache<T>* cache, const std::string& name, Fetch fetch);

  // Must stay ahead of m_onManifestReloaded: members are initialized in this order, and the
  // constructor subscribes through this pointer.
  Ptr<LoaderPreparation> m_preparation;
  MemoryCache<Ptr<Asset>> m_singleAssetMemoryCache;
  MemoryCache<AssetList<>> m_packageAssetMemoryCache;
  Subscription m_onManifestReloaded;
};

}  // namespace varnex
