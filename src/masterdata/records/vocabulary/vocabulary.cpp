/*
 * Turns names written in table cells into their integer codes. The vocabulary macro keeps the text
 * of each declaration, and `kSources` pairs those texts with the vocabularies they belong to. The
 * first lookup parses them all into one dictionary, which later lookups only search. A vocabulary
 * header takes part only if it has an entry in `kSources`.
 */
#include "masterdata/records/vocabulary/vocabulary.h"

#include <map>

#include "engine/base/enum.h"
#include "masterdata/records/vocabulary/camera_ids.h"
#include "masterdata/records/vocabulary/card_ids.h"
#include "masterdata/records/vocabulary/card_kinds.h"
#include "masterdata/records/vocabulary/gacha_ids.h"
#include "masterdata/records/vocabulary/general_ids.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/information_ids.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/records/vocabulary/single_ids.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/records/vocabulary/skill_row_ids.h"

namespace varnex {
namespace {

struct Source {
  std::string_view vocabulary;
  std::string_view declarations;
};

// Stringizes the vocabulary's name so that it can be compared with the prefix of a qualified name.
// One vocabulary may take several entries: MASTER_CARD_ID has four.
#define SOURCE(Name, source) \
  Source { #Name, Name::source }
constexpr Source kSources[] = {
    SOURCE(MASTER_HERO_ID, kCameraIds),      SOURCE(MASTER_CARD_ID, kCardIds),
    SOURCE(MASTER_CARD_ID, kCardKinds),      SOURCE(MASTER_GACHA_ID, kGachaIds),
    SOURCE(MASTER_VNX_DEFINE_ALL, kAll),     SOURCE(MASTER_VNX_DEFINE_PURCHASE, kAll),
    SOURCE(MASTER_SOUND_ID, kAll),           SOURCE(MASTER_LOVEVARNEX_ID, kAll),
    SOURCE(MASTER_HERO_ID, kHeroKinds),      SOURCE(MASTER_INFOMATION_ID, kInformationIds),
    SOURCE(MASTER_MISSION_ID, kAll),         SOURCE(MASTER_SECRETMISSION_ID, kAll),
    SOURCE(MASTER_REWARD_ID, kRewardIds),    SOURCE(MASTER_SINGLE_ID, kSingleIds),
    SOURCE(MASTER_CARD_ID, kSkillEffectIds), SOURCE(MASTER_CARD_ID, kSkillRowIds),
};
#undef SOURCE

struct Meaning {
  std::string_view vocabulary;
  int value;
};
using Dictionary = std::multimap<std::string_view, Meaning>;

// A multimap, because different vocabularies may declare the same name with different values.
Dictionary MakeDictionary() {
  Dictionary dictionary;
  for (const Source& source : kSources) {
    for (const EnumEntry& entry : detail::ParseEnumerators(source.declarations)) {
      dictionary.emplace(entry.name, Meaning{source.vocabulary, entry.value});
    }
  }
  return dictionary;
}

}  // namespace

std::optional<int> FindVocabularyValue(std::string_view name, std::string_view home) {
  static const Dictionary dictionary = MakeDictionary();
  const size_t separator = name.find("::");
  const bool isQualified = separator != std::string_view::npos;
  if (isQualified) {
    home = name.substr(0, separator);
    // For "MASTER_REWARD_ID::TYPE_HERO" the separator is at 16, so 18 characters go and
    // "TYPE_HERO" is left.
    name.remove_prefix(separator + 2);
  }
  const auto [first, last] = dictionary.equal_range(name);
  for (auto entry = first; entry != last; ++entry) {
    if (entry->second.vocabulary == home) return entry->second.value;
  }
  // A qualified name is never sought outside its vocabulary. A bare one that `home` lacks needs
  // exactly one declaration: two give nothing, even if their values are equal.
  if (isQualified || std::distance(first, last) != 1) return std::nullopt;
  return first->second.value;
}

}  // namespace varnex
