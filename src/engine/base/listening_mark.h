#pragma once

#include <optional>
#include <string>

#include "engine/base/files.h"

namespace varnex {

// A server that keeps its data in a folder says there where it listens, so that a program that
// would use that data finds it, rather than taking another's servers for it.
void MarkListening(const Path& dataFolder, const std::string& address);
// Takes the mark away, unless another process has marked the folder since.
void UnmarkListening(const Path& dataFolder);
// Where the server of that folder listens, while the process that marked it runs.
std::optional<std::string> ListeningOf(const Path& dataFolder);

}  // namespace varnex
