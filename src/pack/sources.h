#pragma once

#include "pack/content.h"

namespace varnex::pack {

// `name` is the file's path under content/. The extension starts at its first dot.
Source MakeSource(std::string_view name, std::string bytes);

// Every file of the folder as it stands, but for hidden ones and notes (*.md).
std::vector<Source> ReadSources(const Path& folder);

// Replaces each *.family.yaml and its template by one source per row. Faults go to `problems`.
std::vector<Source> ExpandFamilies(std::vector<Source> sources, std::vector<std::string>& problems);

// The problem with its leading source label replaced by `folder`, the place the sources were read.
std::string InFolder(const Path& folder, std::string problem);

}  // namespace varnex::pack
