#pragma once

#include "engine/anim/anim_graph.h"
#include "engine/scene/type_info.h"

// Lets fields hold graphs and clips that are written in place as well as by path.
namespace varnex {

struct NamedClips;

void ReadValue(Ptr<AnimGraph>& graph, const DataNode& node, const ReadContext&);
void ReadValue(NamedClips& clips, const DataNode& node, const ReadContext&);

}  // namespace varnex
