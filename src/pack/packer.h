#pragma once

#include <string>
#include <vector>

#include "engine/base/files.h"

namespace varnex::pack {

struct PackOptions {
  Path content;
  // Empty to check only.
  Path output;
  Path cache;
};

// Converts, checks and publishes. Returns what is wrong; all that is sound is published even so.
// It does nothing if neither the sources nor this program changed since a faultless run.
std::vector<std::string> Pack(const PackOptions& options);

}  // namespace varnex::pack
