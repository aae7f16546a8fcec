#include "assets/observable_asset_bundle_extension.h"

#include "assets/asset_bundle.h"
#include "engine/reactive/observe.h"

namespace varnex::ObservableAssetBundleExtension {

Observable<Ptr<Asset>> LoadAssetAsObservable(Ptr<AssetBundle> bundle, std::string name,
                                             AssetTypeTest isOfType) {
  return Observe::Return().Select([bundle = std::move(bundle), name = std::move(name), isOfType] {
    Ptr<Asset> asset = bundle->LoadAsset(name);
    if (!asset || !isOfType(*asset)) {
      throw std::runtime_error("The bundle's load returned nothing for " + name);
    }
    return asset;
  });
}

Observable<AssetList<>> LoadAllAssetsAsObservable(Ptr<AssetBundle> bundle) {
  return Observe::Return().Select([bundle = std::move(bundle)] { return bundle->LoadAllAssets(); });
}

}  // namespace varnex::ObservableAssetBundleExtension
