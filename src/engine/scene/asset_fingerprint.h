#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/asset.h"

// For what is worked out from assets and kept between runs: tells whether the files it was worked
// out from are still the ones that the library gives.
namespace varnex::AssetLibrary {

// A digest of a file's path, its name in errors and its bytes.
std::string Fingerprint(const AssetFile& file);

// The fingerprint of the file whose tree FindData gives for the path; nothing if no source has
// it. A file that FindData has not read yet is read and kept as FindData would keep it, so that
// it stays the one that FindData gives, but it is parsed only when FindData asks. Unlike FindData,
// it does not tell Requested().
std::optional<std::string> DataFingerprint(std::string_view path);

}  // namespace varnex::AssetLibrary
