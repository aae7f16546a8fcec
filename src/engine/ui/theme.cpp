/*
 * Turns colour names into colours through a fixed table of hex codes, and registers that lookup as
 * the resolver for colour names during static initialization.
 */
#include "engine/ui/theme.h"

#include <stdexcept>

#include "engine/scene/field_values.h"

namespace varnex {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
    {"background", "#0e131d"}, {"well", "#121926"},    {"panel", "#1c2536"},
    {"raised", "#29354b"},     {"control", "#3a4964"}, {"line", "#46567440"},
    {"backdrop", "#05080eb8"}, {"text", "#f2f5fa"},    {"muted", "#9aa8c0"},
    {"ink", "#161b26"},        {"accent", "#ffc831"},  {"accent_dark", "#f59e1b"},
    {"blue", "#3d9bff"},       {"red", "#ff4f5e"},     {"green", "#45d483"},
    {"yellow", "#ffe14d"},     {"orange", "#ff8a3d"},  {"purple", "#b07cff"},
    {"cyan", "#4fe0e8"},       {"grey", "#808a9c"},    {"white", "#ffffff"},
    {"black", "#000000"},      {"clear", "#00000000"},
};

// FindThemeColor can be called this early in any order of initialization, because the table it
// reads is constexpr.
const bool kNamesColors = SetColorNameResolver(FindThemeColor);

}  // namespace

std::optional<Color> FindThemeColor(std::string_view name) {
  for (const auto& [entry, code] : kPalette) {
    if (entry == name) return ParseColor(code);
  }
  // Whatever is not in the table is tried as a code, so the result is empty only if that fails
  // too.
  return ParseColor(name);
}

Color ThemeColor(std::string_view name) {
  if (const std::optional<Color> color = FindThemeColor(name)) return *color;
  throw std::invalid_argument("unknown colour '" + std::string(name) + "'");
}

}  // namespace varnex
