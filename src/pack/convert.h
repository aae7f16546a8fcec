#pragma once

#include "pack/content.h"

namespace varnex::pack {

// Adds an asset for each source that no step claims, converting on all cores.
void ConvertSources(Content& content);

}  // namespace varnex::pack
