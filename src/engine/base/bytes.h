#pragma once

#include <cstdint>
#include <vector>

namespace varnex {

using Bytes = std::vector<uint8_t>;

}  // namespace varnex
