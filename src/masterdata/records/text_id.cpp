#include "masterdata/records/text_id.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace varnex {
namespace {

constexpr std::array<std::string_view, kTextGroupCount> s_GroupName = {
    "Infomation", "Battle",    "Common",   "Battle_Tips", "Main",      "Card",
    "RandomName", "Gacha",     "Tutorial", "Hero",        "Network",   "Challenge",
    "Purchase",   "Arena",     "Reward",   "Mission",     "GachaText", "Single",
    "ExItem",     "ArenaText", "Season",   "LoveVarnex",  "Lobby"};

}  // namespace

TextId detail::HashOfUtf16Units(std::string_view key) {
  uint32_t hash = 0;
  for (const char16_t unit : ToUtf16(key)) hash = hash * 31 + unit;
  return static_cast<TextId>(hash);
}

std::string TextAssetName(TEXT_GROUP_INDEX group, std::string_view languagePostfix) {
  return fmt::format("MasterData/vnx_Text_{}_{}", s_GroupName.at(static_cast<size_t>(group)),
                     languagePostfix);
}

}  // namespace varnex
