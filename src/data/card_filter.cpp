/*
 * Converts the card filter to JSON text and back. Both directions walk the same table of keys and
 * members, so a list added there is both saved and loaded.
 */
#include "data/card_filter.h"

#include "engine/base/json.h"

namespace varnex::Main::Account::DeckEdit {
namespace {

constexpr std::pair<const char*, std::vector<int> FilterInfo::*> kLists[] = {
    {"Attr", &FilterInfo::Attr},
    {"Rare", &FilterInfo::Rare},
    {"SkillType", &FilterInfo::SkillType}};

}  // namespace

std::optional<FilterInfo> FilterInfo::FromJson(std::string_view text) {
  const std::optional<Json> json = Json::TryParse(text);
  // Gives nothing rather than an empty filter, so the caller can tell bad text from a filter that
  // is off.
  if (!json || !json->IsObject()) return std::nullopt;
  FilterInfo filter;
  for (const auto& [key, list] : kLists) {
    for (const Json& value : (*json)[key].Items()) (filter.*list).push_back(value.IntOr(0));
  }
  filter.SortType = static_cast<CardSortType>((*json)["SortType"].IntOr(0));
  return filter;
}

std::string FilterInfo::ToJson() const {
  Json json = Json::Object();
  for (const auto& [key, list] : kLists) {
    Json values = Json::Array();
    for (const int value : this->*list) values.Append(value);
    json.Set(key, values);
  }
  // The sort type is stored by its number, LEVEL as 1, so reordering the enum would change the
  // meaning of saved filters.
  return json.Set("SortType", static_cast<int>(SortType)).Dump();
}

}  // namespace varnex::Main::Account::DeckEdit
