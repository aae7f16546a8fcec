#pragma once

#include <string>
#include <vector>

#include "engine/base/archive.h"
#include "engine/scene/asset.h"

namespace varnex {

// An open bundle. While it lives, the asset library finds its assets by their search names; those
// that were loaded outlive it.
class AssetBundle {
 public:
  explicit AssetBundle(Archive archive);

  // Null if the bundle holds no asset of this full name. Throws if the asset is faulty.
  Ptr<Asset> LoadAsset(std::string_view fullName) const;
  std::vector<Ptr<Asset>> LoadAllAssets() const;

  // The bytes of the first text asset, which the library never keeps. Throws if there is none.
  std::string_view FirstText() const;

  // Makes the library read anew every asset that has come from a bundle.
  static void ForgetLoadedAssets();

 private:
  Archive m_archive;
  Subscription m_mount;
};

}  // namespace varnex
