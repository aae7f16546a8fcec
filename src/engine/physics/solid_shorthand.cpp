// The prefab key `solid`; see docs/content/physics.md.
#include "engine/prefab/expansion.h"

namespace varnex {
namespace {

// A rounded box counts as plain too, so it collides with square edges: only its size and offset
// reach the collider. A `turn` or `taper` sends a box down the mesh path instead.
bool IsPlainBox(const DataNode& written) {
  const std::string& shape = written["shape"].AsText();
  return (shape == "box" || shape == "rounded_box") && written["turn"].IsNull() &&
         written["taper"].IsNull();
}

DataNode MeshOf(const DataNode& written) {
  if (!written["mesh"].IsNull()) return written["mesh"];
  if (written["shape"].IsNull()) written.Fail("`solid` needs a `shape` or `mesh` beside it");
  DataNode mesh = DataNode::Map();
  mesh.SetPlace(written);
  for (const char* key :
       {"shape", "size", "sides", "taper", "inner", "round", "arc", "offset", "turn"}) {
    // Keys that were not written stay absent from the mesh instead of being set to null.
    if (!written[key].IsNull()) mesh.Set(key, written[key]);
  }
  return mesh;
}

void ApplySolid(DataNode& object, const DataNode& value, const DataNode& written) {
  if (value.IsNull() || value.AsText() == "false") return;
  if (IsPlainBox(written)) {
    DataNode& box = ComponentFields(object, "BoxCollider");
    box.Set("size", written["size"]);
    box.Set("center", written["offset"]);
  } else {
    ComponentFields(object, "MeshCollider").Set("mesh", MeshOf(written));
  }
  // Any text but `true` or `false` does double duty: `mud` adds the collider and also becomes the
  // NavMark's area.
  if (value.AsText() != "true") ComponentFields(object, "NavMark").Set("area", value);
}

const bool kRegistered = RegisterShorthand({"solid", ApplySolid, {}});

}  // namespace
}  // namespace varnex
