/*
 * Serves the entries of an open archive to the asset library under their search names, and loads
 * them back through that library by full name. Constructing a bundle mounts a source over its
 * archive, and the library then calls that source's Read. Each name read is noted in one global
 * set shared by the bundles, which ForgetLoadedAssets uses to drop them again.
 */
#include "assets/asset_bundle.h"

#include "assets/bundle_names.h"
#include "engine/base/global.h"

namespace varnex {
namespace {

struct ServedPaths : std::set<std::string> {};

// The part after the last dot, so "a/b.text" gives "text". Without a dot, npos + 1 wraps to 0 and
// the whole name is the kind.
std::string_view KindOf(const Archive::Entry& entry) {
  return entry.name.substr(entry.name.rfind('.') + 1);
}

class BundleSource final : public AssetSource {
 public:
  explicit BundleSource(Archive archive) : m_archive(std::move(archive)) {
    for (const Archive::Entry& entry : m_archive.Entries()) {
      // Names that differ only in extension share a search name, and emplace keeps the first
      // entry.
      m_bySearchName.emplace(GetResourcesCompatibleAssetName(entry.name), entry);
    }
  }

  std::optional<AssetFile> Read(std::string_view path) override {
    const auto found = m_bySearchName.find(path);
    if (found == m_bySearchName.end()) return std::nullopt;
    const auto& [name, entry] = *found;
    Global<ServedPaths>().insert(name);
    return AssetFile{name, std::string(KindOf(entry)), std::string(entry.bytes)};
  }

 private:
  Archive m_archive;
  std::map<std::string, Archive::Entry, std::less<>> m_bySearchName;
};

}  // namespace

AssetBundle::AssetBundle(Archive archive)
    : m_archive(std::move(archive)),
      m_mount(AssetLibrary::Mount(MakePtr<BundleSource>(m_archive))) {}

Ptr<Asset> AssetBundle::LoadAsset(std::string_view fullName) const {
  const Archive::Entry* entry = m_archive.Find(fullName);
  // The full name is checked against this archive first, so a name it lacks gives null even if the
  // library knows its search name.
  if (!entry || KindOf(*entry) == kPackageMarkerKind) return nullptr;
  return AssetLibrary::FindAny(GetResourcesCompatibleAssetName(fullName));
}

std::vector<Ptr<Asset>> AssetBundle::LoadAllAssets() const {
  std::vector<Ptr<Asset>> assets;
  for (const Archive::Entry& entry : m_archive.Entries()) {
    if (Ptr<Asset> asset = LoadAsset(entry.name)) assets.push_back(std::move(asset));
  }
  return assets;
}

std::string_view AssetBundle::FirstText() const {
  for (const Archive::Entry& entry : m_archive.Entries()) {
    if (KindOf(entry) == "text") return entry.bytes;
  }
  throw std::runtime_error("The bundle holds no text asset.");
}

void AssetBundle::ForgetLoadedAssets() {
  // The set is emptied before the loop, so the names noted from here on belong to the next round.
  for (const std::string& path : std::exchange(Global<ServedPaths>(), {})) {
    AssetLibrary::Forget(path);
  }
}

}  // namespace varnex
