/*
 * Finds the wording of a system text, first in the content's Wording asset and then in the
 * program's own table. GetText by id alone takes this whole path; the overloads with a language go
 * to the table directly. The asset is looked up at each call and may be absent, so these functions
 * work before it is there and use it once it can be found. Word is for texts without an id and
 * searches the asset by the text itself.
 */
#include "masterdata/text/system_text_master.h"

#include "engine/scene/schema.h"
#include "masterdata/text/system_text_table.h"

namespace varnex::SystemTextMaster {
namespace {

// A visible marker in place of a text, returned when an id has no entry.
constexpr const char* kNotExists = "SYSTEM_TEXT_NOT_EXISTS";
constexpr const char* kWordingPath = "Common/system_texts";

// The content's own words for system texts, so that they match its other texts.
struct Wording : Asset {
  static void Describe(Schema<Wording>& schema) {
    schema.VARNEX_FIELD(texts);
    schema.VARNEX_FIELD(asTheyStand);
  }

  std::map<SystemTextId, std::string> texts;
  // By the text as the program holds it.
  std::map<std::string, std::string, std::less<>> asTheyStand;
};

// Registers the decoder during static initialization, as the asset kind has to be known before
// Find can yield a Wording.
const bool kRegistered = AssetLibrary::RegisterKind("wording", DecodeDescribed<Wording>);

// Null for a language that the table does not have.
const char* TextIn(const Entry& entry, Language language) {
  // The order has to match LanguageId, whose value is the index: CN_T is 4 and picks
  // traditionalChinese.
  const std::array texts = {entry.japanese, entry.english, entry.korean, entry.simplifiedChinese,
                            entry.traditionalChinese};
  const auto index = static_cast<size_t>(language);
  if (index >= texts.size()) return nullptr;
  // A missing translation falls back to Japanese: Check has just "確認", which then serves for CN_T
  // too.
  return texts[index] ? texts[index] : entry.japanese;
}

}  // namespace

std::string GetText(SystemTextId id) {
  const Ptr<Wording> wording = AssetLibrary::Find<Wording>(kWordingPath);
  if (wording && wording->texts.contains(id)) return wording->texts.at(id);
  return GetText(id, AcLanguageDefine::languageId);
}

std::optional<std::string> FindText(std::string_view name) {
  const std::optional<SystemTextId> id = ParseEnum<SystemTextId>(name);
  // An id can exist without an entry, as TX_TUTORIAL_ATTACK does. The count turns that into
  // nothing, where GetText would return the marker.
  if (!id || std::ranges::count(Entries(), *id, &Entry::id) == 0) return std::nullopt;
  return GetText(*id);
}

std::string Word(std::string_view text) {
  const Ptr<Wording> wording = AssetLibrary::Find<Wording>(kWordingPath);
  if (!wording) return std::string(text);
  // The map's std::less<> allows a search by string_view without building a string.
  const auto found = wording->asTheyStand.find(text);
  return found != wording->asTheyStand.end() ? found->second : std::string(text);
}

std::string GetText(SystemTextId id, Language language) {
  return GetText(AcLanguageDefine::languageId, id, language);
}

std::string GetText(Language country, SystemTextId id, Language language) {
  const auto entry = std::ranges::find(Entries(), id, &Entry::id);
  if (entry == Entries().end()) return kNotExists;
  // As TextIn already falls back to Japanese, the second language gets its turn when the first is
  // outside the table or its entry has no Japanese either.
  for (const Language choice : {country, language}) {
    if (const char* text = TextIn(*entry, choice)) return text;
  }
  return kNotExists;
}

}  // namespace varnex::SystemTextMaster
