#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/lc_asset_bundle_loader_ex.h"
#include "assets/observable_resources.h"
#include "core/lc_disposable.h"

namespace varnex {

// One owner's loaded assets by path. No callback runs once it is disposed or destroyed.
class AcResourceCache : public LcDisposable {
 public:
  // Calls back with the asset, or with null if there is no such T. Callers of a path that is still
  // loading share one load; a cached path answers a frame later; an empty path never.
  template <class T = Asset>
  void LoadAsync(const std::string& aResourcePath, bool aIsLocalResource,
                 std::type_identity_t<std::function<void(const Ptr<T>&)>> aCallback) {
    const auto callback = [typed = std::move(aCallback)](const Ptr<Asset>& asset) {
      if (typed) typed(asset.As<T>());
    };
    if (aResourcePath.empty() || Join(aResourcePath, callback)) return;
    const Observable<Ptr<T>> load =
        aIsLocalResource ? ObservableResources::LoadAsset<T>(aResourcePath)
                         : LcAssetBundleLoaderEx::LoadAssetAsObservable<T>(aResourcePath, true);
    Start(aResourcePath, load.Select([](const Ptr<T>& asset) { return Ptr<Asset>(asset); }),
          callback);
  }

  // False if the path was not cached.
  bool Unload(const std::string& aResourcePath) { return m_dict.erase(aResourcePath) > 0; }

 private:
  using Callback = std::function<void(const Ptr<Asset>&)>;

  // False if the path is neither cached nor loading.
  bool Join(const std::string& path, const Callback& callback);
  void Start(const std::string& path, const Observable<Ptr<Asset>>& load, Callback callback);
  void Deliver(const std::string& path, const Ptr<Asset>& asset);
  void _onDisposeManaged() override;

  std::map<std::string, Ptr<Asset>> m_dict;
  std::map<std::string, std::vector<Callback>> m_requestList;
  Owner m_waits;
};

}  // namespace varnex
