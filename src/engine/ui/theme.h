#pragma once

#include <optional>
#include <string_view>

#include "engine/base/color.h"

namespace varnex {

// Reads a theme colour's name ("accent") or "#rrggbb[aa]".
// docs/layouts.md lists the names.
std::optional<Color> FindThemeColor(std::string_view name);

// As above, but throws for an unknown name.
Color ThemeColor(std::string_view name);

}  // namespace varnex
