#pragma once

#include "engine/base/subscription.h"
#include "pack/content.h"

namespace varnex::pack {

// Lets the asset library serve the content, later additions included.
Subscription MountInLibrary(const Content& content);

// Loads each asset as the client would. Reports what its decoder refuses, and records which other
// assets it asked for.
void LoadEveryAsset(Content& content);

}  // namespace varnex::pack
