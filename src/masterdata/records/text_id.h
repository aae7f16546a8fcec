#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/enum.h"

namespace varnex {

VARNEX_ENUM(TEXT_GROUP_INDEX, INFOMATION, BATTLE, COMMON, BATTLE_TIPS, MAIN, CARD, RANDOM_NAME,
            GACHA, TUTORIAL, HERO, NETWORK, CHALLENGE, PURCHASE, ARENA, REWARD, MISSION, GACHATEXT,
            SINGLE, EXITEM, ARENATEXT, SEASON, LOVEVARNEX, LOBBY, MAX);

inline constexpr int kTextGroupCount = static_cast<int>(TEXT_GROUP_INDEX::MAX);

// Identifies a text within its group: the hash of its key name. 0 stands for no text.
using TextId = int32_t;

namespace detail {
TextId HashOfUtf16Units(std::string_view key);
}  // namespace detail

constexpr TextId TextHash(std::string_view key) {
  uint32_t hash = 0;
  for (const char c : key) {
    if (static_cast<unsigned char>(c) >= 0x80) return detail::HashOfUtf16Units(key);
    hash = hash * 31 + static_cast<uint32_t>(c);
  }
  return static_cast<TextId>(hash);
}

// A text and its group. Make one with a function below: TEXT_ID_MAIN("TX_HOME_COMMON_OK").
struct TextKey {
  TEXT_GROUP_INDEX group = TEXT_GROUP_INDEX::MAX;
  TextId id = 0;

  bool operator==(const TextKey&) const = default;
};

// Names the texts of one group, by key name or, for a text without one, by number. Every key that
// the sources name by a literal must be in content/texts; a test holds that.
struct TextKeysOf {
  TEXT_GROUP_INDEX group;

  constexpr TextKey operator()(std::string_view key) const { return {group, TextHash(key)}; }
  constexpr TextKey operator()(int64_t id) const { return {group, static_cast<TextId>(id)}; }
};

inline constexpr TextKeysOf TEXT_ID_INFOMATION{TEXT_GROUP_INDEX::INFOMATION};
inline constexpr TextKeysOf TEXT_ID_BATTLE{TEXT_GROUP_INDEX::BATTLE};
inline constexpr TextKeysOf TEXT_ID_COMMON{TEXT_GROUP_INDEX::COMMON};
inline constexpr TextKeysOf TEXT_ID_BATTLE_TIPS{TEXT_GROUP_INDEX::BATTLE_TIPS};
inline constexpr TextKeysOf TEXT_ID_MAIN{TEXT_GROUP_INDEX::MAIN};
inline constexpr TextKeysOf TEXT_ID_CARD{TEXT_GROUP_INDEX::CARD};
inline constexpr TextKeysOf TEXT_ID_RANDOMNAME{TEXT_GROUP_INDEX::RANDOM_NAME};
inline constexpr TextKeysOf TEXT_ID_GACHA{TEXT_GROUP_INDEX::GACHA};
inline constexpr TextKeysOf TEXT_ID_TUTORIAL{TEXT_GROUP_INDEX::TUTORIAL};
inline constexpr TextKeysOf TEXT_ID_HERO{TEXT_GROUP_INDEX::HERO};
inline constexpr TextKeysOf TEXT_ID_NETWORK{TEXT_GROUP_INDEX::NETWORK};
inline constexpr TextKeysOf TEXT_ID_CHALLENGE{TEXT_GROUP_INDEX::CHALLENGE};
inline constexpr TextKeysOf TEXT_ID_PURCHASE{TEXT_GROUP_INDEX::PURCHASE};
inline constexpr TextKeysOf TEXT_ID_ARENA{TEXT_GROUP_INDEX::ARENA};
inline constexpr TextKeysOf TEXT_ID_REWARD{TEXT_GROUP_INDEX::REWARD};
inline constexpr TextKeysOf TEXT_ID_MISSION{TEXT_GROUP_INDEX::MISSION};
inline constexpr TextKeysOf TEXT_ID_GACHATEXT{TEXT_GROUP_INDEX::GACHATEXT};
inline constexpr TextKeysOf TEXT_ID_SINGLE{TEXT_GROUP_INDEX::SINGLE};
inline constexpr TextKeysOf TEXT_ID_EXITEM{TEXT_GROUP_INDEX::EXITEM};
inline constexpr TextKeysOf TEXT_ID_ARENATEXT{TEXT_GROUP_INDEX::ARENATEXT};
inline constexpr TextKeysOf TEXT_ID_SEASON{TEXT_GROUP_INDEX::SEASON};
inline constexpr TextKeysOf TEXT_ID_LOVEVARNEX{TEXT_GROUP_INDEX::LOVEVARNEX};
inline constexpr TextKeysOf TEXT_ID_LOBBY{TEXT_GROUP_INDEX::LOBBY};

// The asset that holds a group in one language: "MasterData/vnx_Text_Main_cn_t".
std::string TextAssetName(TEXT_GROUP_INDEX group, std::string_view languagePostfix);

// The postfix of the build language, under which the sample texts are packed.
inline constexpr std::string_view kBuildLanguagePostfix = "cn_t";

}  // namespace varnex
