#pragma once

#include "assets/asset_casts.h"

namespace varnex {

class AssetBundle;

// Takes assets out of an open bundle.
namespace ObservableAssetBundleExtension {

// Fails if the bundle has no asset of that full name and type.
Observable<Ptr<Asset>> LoadAssetAsObservable(Ptr<AssetBundle> bundle, std::string name,
                                             AssetTypeTest isOfType = IsAssetOf<Asset>);

Observable<AssetList<>> LoadAllAssetsAsObservable(Ptr<AssetBundle> bundle);

}  // namespace ObservableAssetBundleExtension
}  // namespace varnex
