#include "engine/nav/nav_surface.h"
#include "engine/prefab/builder.h"
#include "engine/prefab/expansion.h"
#include "pack/registry.h"

namespace varnex::pack {
namespace {

// Raise it whenever the bake's output changes.
constexpr int kBakeVersion = 1;

NavSource CollectFrom(const DataNode& from) {
  const Ptr<const DataNode> written = AssetLibrary::FindData(from.AsText());
  if (!written) from.Fail("unknown prefab or scene");
  SceneObject& root = BuildObject(ExpandPrefab(*written, from.AsText()));
  const auto* surface = root.GetComponentInChildren<NavSurface>(Inactive::Include);
  NavSource source = surface ? surface->CollectSource() : NavSource{};
  DestroyNow(&root);
  if (source.faces.empty()) from.Fail("it has no NavSurface with colliders below it");
  return source;
}

void BakeOne(const Source& file, Content& content) {
  BakedNavMesh unbaked;
  unbaked.source = CollectFrom(file.Yaml().At("from"));
  const std::string key = "navmesh" + std::to_string(kBakeVersion) + unbaked.Encode();
  const auto bake = [&] { return BakedNavMesh::Bake(unbaked.source).Encode(); };
  content.Add(file.path, "navmesh", content.Cached(key, bake));
}

// Each `NAME.nav.yaml` becomes the mesh of the NavSurface in the prefab or scene that it names.
void BakeAll(Content& content) {
  // The surfaces name meshes that do not exist yet.
  const bool wasChecking = AssetLibrary::IsChecking();
  AssetLibrary::SetChecking(false);
  for (const Source& file : content.Sources()) {
    if (file.extension == "nav.yaml") content.Attempt(file.file, [&] { BakeOne(file, content); });
  }
  AssetLibrary::SetChecking(wasChecking);
}

const bool kRegistered = RegisterStep({"navigation", Stage::Derive, BakeAll, {".nav.yaml"}});

}  // namespace
}  // namespace varnex::pack
