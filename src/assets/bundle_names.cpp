#include "assets/bundle_names.h"

namespace varnex {

std::string GetResourcesCompatibleAssetName(std::string_view assetName) {
  const std::string name = std::filesystem::path(assetName).replace_extension();
  for (const std::string_view prefix : PrefixesForAssetBundleNameSearch) {
    if (name.starts_with(prefix)) return name.substr(prefix.size());
  }
  return name;
}

}  // namespace varnex
