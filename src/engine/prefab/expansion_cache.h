#pragma once

#include "engine/base/data_node.h"

namespace varnex {

struct AssetFile;

// Expands a scene's file as ExpandPrefab does. What is expanded is kept in the profile with the
// program's identity and the fingerprints of the scene and of every file that the expansion read,
// and the next run reads it back instead, as long as they all still hold.
DataNode ExpandScene(const AssetFile& file);

// Removes what is kept in the profile. Throws IoError.
void ForgetKeptExpansions();

}  // namespace varnex
