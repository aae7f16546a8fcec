/*
 * Holds assets written as text in a map in memory, kept in a global together with its mount.
 * Adding one stores it, mounts the source again and has the library forget that path, so that an
 * earlier load does not linger. Spawn reuses the one path "inline" for each prefab.
 */
#include "support/engine/text_assets.h"

#include <map>

#include "engine/base/global.h"
#include "engine/prefab/prefab.h"

namespace varnex {
namespace {

struct TextSource final : AssetSource {
  std::optional<AssetFile> Read(std::string_view path) override {
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
  }

  std::map<std::string, AssetFile, std::less<>> files;
};

struct TextAssets {
  Ptr<TextSource> source = MakePtr<TextSource>();
  Subscription mount;
};

}  // namespace

void AddTextAsset(const std::string& file, std::string text) {
  // "props/door.prefab.yaml" gives the path "props/door" and the kind "prefab".
  const size_t dot = file.find('.');
  const std::string path = file.substr(0, dot);
  const std::string kind = file.substr(dot + 1, file.find('.', dot + 1) - dot - 1);
  TextAssets& assets = Global<TextAssets>();
  assets.source->files[path] = {path, kind, std::move(text), file};
  assets.mount = AssetLibrary::Mount(assets.source);
  AssetLibrary::Forget(path);
}

SceneObject& Spawn(const std::string& prefabText, SceneObject* parent) {
  AddTextAsset("inline.prefab.yaml", prefabText);
  return InstantiatePrefab("inline", parent);
}

}  // namespace varnex
