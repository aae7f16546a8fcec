#pragma once

#include <string>

namespace varnex {

// The first address of a host as text, or empty if it has none. It blocks while it asks.
std::string ResolveHost(const std::string& host);

}  // namespace varnex
