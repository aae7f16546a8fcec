#include "assets/local_content.h"

#include "assets/bundle_names.h"
#include "engine/base/global.h"
#include "engine/base/packed_content.h"
#include "engine/base/paths.h"
#include "engine/scene/archive_source.h"
#include "engine/scene/scene.h"

namespace varnex::LocalContent {
namespace {

Ptr<Asset> DecodePackageMarker(const AssetFile&) { return MakePtr<Asset>(); }

const bool kRegistered = AssetLibrary::RegisterKind(kPackageMarkerKind, DecodePackageMarker);

struct Mounted {
  Ptr<ArchiveSource> source;
  Subscription mount;
  bool everything = false;
};

void Mount(const char* file) {
  Mounted& mounted = Global<Mounted>();
  if (mounted.everything) return;
  mounted.source = MakePtr<ArchiveSource>(Archive::FromFile(Paths::PackedContent() / file));
  mounted.mount = AssetLibrary::Mount(mounted.source);
}

}  // namespace

void MountBuiltIn() { Mount(PackedContent::kBuiltIn); }

void MountEverything() {
  Mount(PackedContent::kEverything);
  Global<Mounted>().everything = true;
}

bool IsEverythingMounted() { return Global<Mounted>().everything; }

std::vector<Ptr<Asset>> LoadAllUnder(std::string_view folder) {
  std::vector<Ptr<Asset>> assets;
  if (const Ptr<ArchiveSource> source = Global<Mounted>().source) {
    for (const std::string& path : source->PathsUnder(folder)) {
      assets.push_back(AssetLibrary::FindAny(path));
    }
  }
  return assets;
}

std::string FindScene(std::string_view name) {
  if (AssetLibrary::Find<SceneAsset>(name)) return std::string(name);
  for (const std::string& path : Global<Mounted>().source->PathsUnder("")) {
    if (Path(path).filename() == name && AssetLibrary::Find<SceneAsset>(path)) return path;
  }
  return "";
}

}  // namespace varnex::LocalContent
