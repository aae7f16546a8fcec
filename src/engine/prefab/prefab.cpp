/*
 * Registers the decoders for the "prefab" and "scene" asset kinds. A prefab file becomes one
 * object tree, built at decoding, from which InstantiatePrefab makes instances; a scene file stays
 * as expanded data, and every Build makes new objects from it.
 */
#include "engine/prefab/prefab.h"

#include "engine/prefab/builder.h"
#include "engine/prefab/expansion.h"
#include "engine/prefab/expansion_cache.h"
#include "engine/scene/asset_unloading.h"
#include "engine/scene/scene.h"

namespace varnex {
namespace {

class DescribedScene final : public SceneAsset {
 public:
  explicit DescribedScene(DataNode expanded) : m_expanded(std::move(expanded)) {}

  std::vector<SceneObject*> Build() const override {
    // Names are looked up across top objects through a common parent, which is then dropped.
    SceneObject& holder = BuildObject(m_expanded);
    // A copy of the list, because SetParent below changes the holder's children during the loop.
    const std::vector<SceneObject*> roots = holder.Children();
    for (SceneObject* root : roots) root->SetParent(nullptr, Keep::LocalPose);
    // The roots have left the holder by now, so they outlive it.
    DestroyNow(&holder);
    return roots;
  }

 private:
  DataNode m_expanded;
};

Ptr<Asset> DecodePrefab(const AssetFile& file) {
  const DataNode source = file.ParseData();
  if (HasRequiredParameters(source)) return MakePtr<Prefab>(nullptr);
  return MakePtr<Prefab>(BuildObject(ExpandPrefab(source, file.path)));
}

Ptr<Asset> DecodeScene(const AssetFile& file) {
  const auto scene = MakePtr<DescribedScene>(ExpandScene(file));
  // A trial build makes errors in building show at decoding, not at the first Build.
  if (AssetLibrary::IsChecking()) {
    for (SceneObject* root : scene->Build()) DestroyNow(root);
  }
  return scene;
}

const bool kPrefabKind =
    AssetLibrary::RegisterKind("prefab", DecodePrefab) && AssetLibrary::KeepsWhileUnused("prefab");
const bool kSceneKind =
    AssetLibrary::RegisterKind("scene", DecodeScene) && AssetLibrary::KeepsWhileUnused("scene");

}  // namespace

SceneObject& InstantiatePrefab(std::string_view path, SceneObject* parent) {
  return Instantiate(AssetLibrary::Load<Prefab>(path)->Root(), parent);
}

}  // namespace varnex
