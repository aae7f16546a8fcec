#pragma once

#include <string>
#include <string_view>

namespace varnex::pack {

// An SVG drawing as a PNG file of its own size. Throws to refuse it.
std::string Rasterise(std::string_view svg);

}  // namespace varnex::pack
