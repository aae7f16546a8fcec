/*
 * Offers the packed content to the asset library as a source, and decodes each asset once to find
 * out what fails and what it depends on.
 */
#include "pack/trial_load.h"

#include "engine/scene/asset.h"

namespace varnex::pack {
namespace {

class ContentSource final : public AssetSource {
 public:
  explicit ContentSource(const Content& content) : m_content(content) {}

  std::optional<AssetFile> Read(std::string_view path) override {
    const PackedAsset* asset = m_content.Find(path);
    if (!asset) return std::nullopt;
    return AssetFile{asset->path, asset->kind, asset->bytes,
                     std::string(kSourceLabel) + asset->path};
  }

 private:
  // Kept by reference, so the content must outlive the mount.
  const Content& m_content;
};

}  // namespace

Subscription MountInLibrary(const Content& content) {
  AssetLibrary::SetChecking(true);
  return AssetLibrary::Mount(MakePtr<ContentSource>(content));
}

void LoadEveryAsset(Content& content) {
  ContentSource source(content);
  for (const auto& [key, asset] : content.Assets()) {
    // Lives for one turn of the loop, so that a request is put down to the asset being decoded at
    // that moment.
    const Subscription listening = AssetLibrary::Requested().Subscribe(
        [&](std::string_view needed) { content.AddDependency(asset.path, std::string(needed)); });
    // Decoded anew, since one that the library already keeps would ask for nothing.
    const AssetFile file = *source.Read(asset.path);
    content.Attempt(file.source, [&] { AssetLibrary::Decode(file); });
  }
}

}  // namespace varnex::pack
