#include "assets/bundle_names.h"

namespace varnex {

namespace {

// As std::filesystem::path::replace_extension() does: the last part loses what follows its last
// dot, unless that dot leads it or the part is "." or "..".
std::string_view WithoutExtension(std::string_view name) {
  const size_t slash = name.rfind('/');
  const std::string_view last = name.substr(slash == std::string_view::npos ? 0 : slash + 1);
  const size_t dot = last.rfind('.');
  if (last == "." || last == ".." || dot == std::string_view::npos || dot == 0) return name;
  return name.substr(0, name.size() - (last.size() - dot));
}

}  // namespace

std::string GetResourcesCompatibleAssetName(std::string_view assetName) {
  const std::string_view name = WithoutExtension(assetName);
  for (const std::string_view prefix : PrefixesForAssetBundleNameSearch) {
    if (name.starts_with(prefix)) return std::string(name.substr(prefix.size()));
  }
  return std::string(name);
}

}  // namespace varnex
