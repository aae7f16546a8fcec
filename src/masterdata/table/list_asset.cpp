/*
 * Connects list assets to the asset library and the bundle loader, so that tables can request them
 * by name and hear of new content.
 */
#include "masterdata/table/list_asset.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "masterdata/records/table_io.h"

namespace varnex {
namespace {

Ptr<Asset> Decode(const AssetFile& file) { return MakePtr<ListAsset>(file.bytes); }

// Initialising this constant registers the decoder as a side effect; its value is not used.
const bool kRegistered = AssetLibrary::RegisterKind(kListAssetKind, Decode);

}  // namespace

Subscription LoadListAsset(const std::string& name, std::function<void(const Ptr<Asset>&)> arrive) {
  return LcAssetBundleLoaderEx::LoadAssetAsObservable<Asset>(name, true)
      .FirstOrDefault()
      .Subscribe(std::move(arrive));
}

Subscription WhenManifestReloads(std::function<void()> action) {
  return LcAssetBundleLoaderEx::Instance().OnManifestReloaded().Subscribe(std::move(action));
}

}  // namespace varnex
