#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

class AssetBundleWrapper;

// Unwraps "metadata.cbin". An empty `sha1` is not checked; an empty `passPhrase` means that the
// file is not encrypted. Safe on any thread.
Ptr<structure::AssetBundleMetadataStorage> ParseMetadata(std::span<const uint8_t> file,
                                                         const std::string& sha1,
                                                         const std::string& passPhrase);

// The bundles of the metadata, and the bundle behind each search name.
class AssetCatalogue {
 public:
  struct AssetItem {
    std::string FullName;
    Ptr<AssetBundleWrapper> AssetBundleData;
  };

  // Throws for a bundle name that is repeated, or that would lead outside the platform folder.
  explicit AssetCatalogue(const structure::AssetBundleMetadataStorage& metadata);

  // In the order of the metadata.
  const std::vector<Ptr<AssetBundleWrapper>>& Bundles() const { return m_bundles; }
  bool HasBundle(const std::string& name) const { return m_bundlesByName.contains(name); }

  const AssetItem* GetAssetItem(const std::string& searchName) const;

  // A bundle and its direct dependencies. Throws if one of those is not listed.
  std::vector<Ptr<AssetBundleWrapper>> GetRelatedAssetBundleWrappers(
      const Ptr<AssetBundleWrapper>& source) const;

 private:
  void RegisterAssets(const Ptr<AssetBundleWrapper>& wrapper);

  std::vector<Ptr<AssetBundleWrapper>> m_bundles;
  std::unordered_map<std::string, Ptr<AssetBundleWrapper>> m_bundlesByName;
  std::unordered_map<std::string, AssetItem> m_items;
};

}  // namespace varnex
