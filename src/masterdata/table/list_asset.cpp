#include "masterdata/table/list_asset.h"

#include "masterdata/records/table_io.h"

namespace varnex {
namespace {

Ptr<Asset> Decode(const AssetFile& file) { return MakePtr<ListAsset>(file.bytes); }

const bool kRegistered = AssetLibrary::RegisterKind(kListAssetKind, Decode);

}  // namespace

// TODO(masterdata): go through the bundle loader.
Subscription LoadListAsset(const std::string& name, std::function<void(const Ptr<Asset>&)> arrive) {
  arrive(AssetLibrary::FindAny(name));
  return {};
}

Subscription WhenManifestReloads(std::function<void()> action) { return {}; }

}  // namespace varnex
