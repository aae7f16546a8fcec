// The prefab keys `shape`, `mesh`, `particles` and `atmosphere`; see docs/content/rendering.md.
#include "engine/prefab/expansion.h"

namespace varnex {
namespace {

using Keys = std::initializer_list<std::string_view>;

// Skips keys that are missing or null, so a key written as null leaves the target as it was.
void CopyKeys(DataNode& to, const DataNode& from, Keys keys) {
  for (const std::string_view key : keys) {
    if (const DataNode* value = from.Find(key); value && !value->IsNull()) {
      to.Set(key, *value);
    }
  }
}

// The presence of `material` decides the component: with one the object gets a renderer of its
// own, without one a part for a model to draw. This also serves directly as the handler of `mesh`,
// whose value is then the mesh itself.
void AddMesh(DataNode& object, const DataNode& mesh, const DataNode& written) {
  DataNode& fields =
      ComponentFields(object, written["material"].IsNull() ? "ModelPart" : "MeshRenderer");
  fields.Set("mesh", mesh);
  CopyKeys(fields, written, {"material", "color", "decal", "materialSlot", "sortingOrder", "skin"});
}

// Gathers the shape and its measurements into one mesh node, then goes on as `mesh` would. `shape`
// with `size` and `color` thus becomes a mesh holding the first two, while the colour goes to the
// component.
void ApplyShape(DataNode& object, const DataNode& shape, const DataNode& written) {
  DataNode mesh = DataNode::Map();
  mesh.SetPlace(shape);
  CopyKeys(mesh, written,
           {"shape", "size", "sides", "taper", "inner", "round", "arc", "offset", "turn"});
  AddMesh(object, mesh, written);
}

void ApplyParticles(DataNode& object, const DataNode& value, const DataNode&) {
  static constexpr std::string_view kOfRenderer[] = {
      "material", "mode", "mesh", "stretch", "trail", "trailMaterial", "sortingOrder"};
  // Creates the system even when no items follow. A ParticleRenderer is added only once one of its
  // keys turns up.
  ComponentFields(object, "ParticleSystem");
  for (const DataNode& item : value.Items()) {
    if (std::ranges::count(kOfRenderer, item.Key()) > 0) {
      ComponentFields(object, "ParticleRenderer").Set(item.Key(), item);
    } else if (item.Key() == "emission") {
      // `emission` sits beside `settings` in the system, not inside it as the remaining keys do.
      ComponentFields(object, "ParticleSystem").Set(item.Key(), item);
    } else {
      ComponentFields(object, "ParticleSystem").Ensure("settings").Set(item.Key(), item);
    }
  }
}

void ApplyAtmosphere(DataNode& object, const DataNode& value, const DataNode&) {
  ComponentFields(object, "SceneAtmosphere").Set("settings", value);
}

// Runs during static initialisation. Each list names the neighbouring keys that the handler reads
// from `written`, so a key added to a CopyKeys call belongs here too. The `&&` chain stops at the
// first registration that returns false.
const bool kRegistered =
    RegisterShorthand({"shape",
                       ApplyShape,
                       {"size", "sides", "taper", "inner", "round", "arc", "offset", "turn",
                        "material", "color", "decal", "materialSlot", "sortingOrder", "skin"}}) &&
    RegisterShorthand({"mesh",
                       AddMesh,
                       {"material", "color", "decal", "materialSlot", "sortingOrder", "skin"}}) &&
    RegisterShorthand({"particles", ApplyParticles, {}}) &&
    RegisterShorthand({"atmosphere", ApplyAtmosphere, {}});

}  // namespace
}  // namespace varnex
