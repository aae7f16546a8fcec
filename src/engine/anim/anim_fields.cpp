/*
 * Registers the decoders for two kinds of asset, graphs and clips, and reads the fields that hold
 * them, where a map is content written in place.
 */
#include "engine/anim/anim_fields.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/clip_reader.h"
#include "engine/scene/field_values.h"

namespace varnex {
namespace {

Ptr<Asset> DecodeGraph(const AssetFile& file) { return AnimGraph::Read(file.ParseData()); }

Ptr<Asset> DecodeClip(const AssetFile& file) {
  const DataNode none;
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path becomes the name.
  return ClipReader(none, none).Read(file.path.substr(file.path.rfind('/') + 1), file.ParseData());
}

const bool kGraphKind = AssetLibrary::RegisterKind("anim", DecodeGraph);
const bool kClipKind = AssetLibrary::RegisterKind("clip", DecodeClip);

}  // namespace

void ReadValue(Ptr<AnimGraph>& graph, const DataNode& node, const ReadContext& context) {
  if (node.IsMap()) {
    graph = AnimGraph::Read(node);
  } else {
    // The explicit template argument picks the general reader; a plain call would choose this
    // overload again and recurse without end.
    ReadValue<AnimGraph>(graph, node, context);
  }
}

void ReadValue(NamedClips& named, const DataNode& node, const ReadContext& context) {
  named.clips.clear();
  const DataNode noPoses;
  ClipReader reader(node, noPoses);
  for (const DataNode& item : node.IsMap() ? node.Items() : node.OneOrMany()) {
    const Ptr<Clip> clip =
        node.IsMap() ? reader.Named(item.Key(), item) : Read<Ptr<Clip>>(item, context);
    named.clips.emplace_back(clip->Name(), clip);
  }
}

}  // namespace varnex
