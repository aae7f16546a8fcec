#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varnex::Main::Account::DeckEdit {

enum class CardSortType { NONE, LEVEL, RARITY, ATTACK, GUARD, LIFE, COUNT, ACQUISITION };

// Which cards the card list shows, and in what order. An empty list does not filter.
struct FilterInfo {
  // The saved form. Nothing for a text that is no JSON object.
  static std::optional<FilterInfo> FromJson(std::string_view text);
  std::string ToJson() const;

  bool IsEnable() const {
    return SortType != CardSortType::NONE || !Attr.empty() || !Rare.empty() || !SkillType.empty();
  }

  std::vector<int> Attr;
  std::vector<int> Rare;
  std::vector<int> SkillType;
  CardSortType SortType = CardSortType::NONE;
};

}  // namespace varnex::Main::Account::DeckEdit
