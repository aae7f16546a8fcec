/*
 * Loads assets, packages and scenes, from local content when everything is mounted and otherwise
 * out of bundles. Each public load passes a fetch to PrepareAndRetry; for bundles, the fetch opens
 * the item's bundle with its dependencies, holds them, and runs a handler on the first.
 * LoadThrough puts a cache keyed by name in front of assets and packages, while scenes have none.
 * Failures are logged or retried on the way but do not reach the caller as errors.
 */
#include "assets/loader/asset_loading.h"

#include <regex>

#include "assets/bundle_names.h"
#include "assets/loader/asset_bundle_wrapper.h"
#include "assets/loader/load_failure.h"
#include "assets/local_content.h"
#include "assets/observable_asset_bundle_extension.h"
#include "assets/observable_resources.h"
#include "engine/base/log.h"

namespace varnex {
namespace {

using AssetItem = AssetCatalogue::AssetItem;

// Runs what `handler` makes of an item's bundle, while that and its dependencies are open.
template <class T, class Handler>
Observable<T> LoadAssetBundleWithDependencies(LoaderPreparation& preparation, const AssetItem& item,
                                              Handler handler) {
  const auto related = preparation.Catalogue().GetRelatedAssetBundleWrappers(item.AssetBundleData);
  std::vector<Observable<int64_t>> loads;
  for (const auto& wrapper : related) loads.push_back(preparation.LoadAssetBundleInternal(wrapper));

  // Runs once all the loads are done, and reads the bundles only then, since the wrappers have
  // none before.
  const auto use = [related, handler] {
    // Kept here too, so that a preparation cannot close them under a scene that is still loading.
    std::vector<Ptr<AssetBundle>> open;
    for (const auto& wrapper : related) open.push_back(wrapper->Bundle());
    // A wrapper may have been put to sleep between the end of its load and this step, which leaves
    // a null. The failure handler meets a LoadCancelledError by waiting for the next frame,
    // without a dialog.
    if (std::ranges::count(open, nullptr) > 0) throw LoadCancelledError();
    // The empty lambda matters for its capture alone: it keeps the bundle pointers alive until the
    // handler's stream is over.
    return handler(open.front()).Finally([open] {});
  };
  return Observe::Create<T>([=](const Observer<T>& observer) {
    // Taken before the loads are subscribed to. Otherwise another holder letting go in the
    // meantime could bring the count to zero and stop them.
    Subscription hold = AssetBundleWrapper::Hold(related);
    Observe::WhenAllDone(loads).SelectMany(use).Subscribe(observer);
    return hold;
  });
}

const AssetItem* FindItem(const LoaderPreparation& preparation, const std::string& name) {
  const AssetItem* item = preparation.Catalogue().GetAssetItem(name);
  if (!item) LogWarning("no bundle holds \"{}\"", name);
  return item;
}

Observable<Ptr<Asset>> FetchAsset(LoaderPreparation& preparation, const std::string& name,
                                  AssetTypeTest isOfType) {
  if (LocalContent::IsEverythingMounted()) return ObservableResources::LoadAnyAsset(name);
  const AssetItem* item = FindItem(preparation, name);
  // An unknown name yields an unset observable after FindItem's warning; no bundle is opened and
  // nothing is thrown.
  if (!item) return {};
  return LoadAssetBundleWithDependencies<Ptr<Asset>>(
      preparation, *item, [fullName = item->FullName, isOfType](const Ptr<AssetBundle>& bundle) {
        return ObservableAssetBundleExtension::LoadAssetAsObservable(bundle, fullName, isOfType);
      });
}

Observable<AssetList<>> FetchPackage(LoaderPreparation& preparation, const std::string& name) {
  if (LocalContent::IsEverythingMounted()) {
    return ObservableResources::LoadAnyAssets(name).DelayFrame(1);
  }
  const AssetItem* item = FindItem(preparation, name);
  // A bundle with a CRC of 0 is treated like an unknown name, though without the warning.
  if (!item || item->AssetBundleData->Metadata().CRC == 0) return {};
  return LoadAssetBundleWithDependencies<AssetList<>>(
      preparation, *item, ObservableAssetBundleExtension::LoadAllAssetsAsObservable);
}

Observable<> FetchScene(LoaderPreparation& preparation, const std::string& name, SceneMode mode) {
  if (LocalContent::IsEverythingMounted()) {
    const std::string path = LocalContent::FindScene(name);
    return path.empty() ? Observable<>() : ObservableSceneManager::LoadScene(path, mode);
  }
  const AssetItem* item = FindItem(preparation, name);
  if (!item) return {};
  // The handler ignores its bundle argument: LoadScene gets a path, and the bundle only has to be
  // open meanwhile.
  return LoadAssetBundleWithDependencies<Unit>(
      preparation, *item,
      [path = GetResourcesCompatibleAssetName(item->FullName), mode](const Ptr<AssetBundle>&) {
        return ObservableSceneManager::LoadScene(path, mode);
      });
}

// A null asset, like an empty list below, is not cached, so the next request for that name fetches
// again.
bool IsWorthKeeping(const Ptr<Asset>& asset) { return asset != nullptr; }

bool IsWorthKeeping(const AssetList<>& assets) { return !assets.empty(); }

}  // namespace

// The subscription goes through the member m_preparation, because the parameter has been moved
// from by then.
AssetLoading::AssetLoading(Ptr<LoaderPreparation> preparation)
    : m_preparation(std::move(preparation)),
      m_onManifestReloaded(
          m_preparation->OnManifestReloaded().Subscribe([this] { ClearMemoryCache(); })) {}

template <class T, class Fetch>
Observable<T> AssetLoading::LoadThrough(MemoryCache<T>* cache, const std::string& name,
                                        Fetch fetch) {
  // The lookup is part of the attempt, so it happens when PrepareAndRetry runs it and not when the
  // load is requested. A null `cache` turns off both lookup and storing. `cache` points into this
  // object, which `self` keeps alive.
  const auto attempt = [self = shared_from_this(), cache, name, fetch] {
    if (cache && cache->contains(name)) return Observe::Return(cache->at(name));
    return fetch(*self->m_preparation).Do([self, cache, name](const T& loaded) {
      if (cache && IsWorthKeeping(loaded)) (*cache)[name] = loaded;
    });
  };
  // An error becomes an empty stream and then a default value: a null asset or an empty list.
  return PrepareAndRetry(m_preparation, name, attempt).CatchIgnore().DefaultIfEmpty();
}

Observable<Ptr<Asset>> AssetLoading::LoadAsset(std::string name, bool useMemoryCache,
                                               AssetTypeTest isOfType) {
  return LoadThrough(useMemoryCache ? &m_singleAssetMemoryCache : nullptr, name,
                     [=](LoaderPreparation& ready) { return FetchAsset(ready, name, isOfType); });
}

Observable<AssetList<>> AssetLoading::LoadPackage(std::string name, bool useMemoryCache) {
  return LoadThrough(useMemoryCache ? &m_packageAssetMemoryCache : nullptr, name,
                     [=](LoaderPreparation& ready) { return FetchPackage(ready, name); });
}

Observable<> AssetLoading::LoadScene(std::string name, SceneMode mode) {
  // Captures the preparation and not this object, so a scene load can outlive the AssetLoading
  // that began it.
  const auto attempt = [=, ready = m_preparation] { return FetchScene(*ready, name, mode); };
  return PrepareAndRetry(m_preparation, name, attempt).CatchIgnore().DefaultIfEmpty();
}

const AssetList<>* AssetLoading::CachedPackage(const std::string& name) const {
  // Looks only and starts no load. The pointer holds until its entry is erased; adding other
  // packages does not move it.
  const auto found = m_packageAssetMemoryCache.find(name);
  return found == m_packageAssetMemoryCache.end() ? nullptr : &found->second;
}

void AssetLoading::ClearMemoryCache() {
  m_singleAssetMemoryCache.clear();
  m_packageAssetMemoryCache.clear();
}

void AssetLoading::ClearMemoryCacheByPattern(const std::string& pattern) {
  // A malformed pattern throws here, before either cache is touched.
  const std::regex expression(pattern);
  // The pattern may match anywhere in a name: "ab" also removes "cabin". Anchor it with ^ and $ to
  // match whole names.
  const auto matches = [&](const auto& entry) { return regex_search(entry.first, expression); };
  std::erase_if(m_singleAssetMemoryCache, matches);
  std::erase_if(m_packageAssetMemoryCache, matches);
}

}  // namespace varnex
