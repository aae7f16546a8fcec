#pragma once

#include <string>
#include <string_view>

namespace varnex {

// True for "http://" and "https://" only.
bool IsWebAddress(std::string_view address);

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrlData(std::string_view text);

// Undoes percent-encoding and turns "+" into a space. A malformed escape stays as it is.
std::string UnescapeUrlData(std::string_view text);

}  // namespace varnex
