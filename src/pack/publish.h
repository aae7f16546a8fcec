#pragma once

#include "pack/content.h"

namespace varnex::pack {

// All assets as one archive, each named "PATH.KIND".
std::string ArchiveEverything(const Content& content);

// Writes the files of engine/base/packed_content.h. The same content gives the same bytes; files
// that would not change are left alone, and bundles that are gone are removed.
void Publish(const Content& content, const Path& folder);

}  // namespace varnex::pack
