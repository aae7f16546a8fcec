#pragma once

#include <string>

namespace varnex {

// A digest of the build ids of the running program and of the libraries that it was started with,
// which changes with any of them. Empty if one of them has no build id.
const std::string& ProgramIdentity();

}  // namespace varnex
