/*
 * Fills text templates by replacing tags between percent signs with names from the master tables,
 * the system texts or the running battle. Both public converters share ReplaceTags, which finds
 * the tags and asks a callback for each known tag's value; they differ only in how they pick the
 * id. Battle answers come through registered function pointers, so this code does not depend on
 * the battle.
 */
#include "app/text/text_utility.h"

#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/system_text_master.h"

namespace varnex {
namespace {

// Set once while the program starts, never changed after.
BattleTextSource& Battle() {
  // Built on first use, so a registration made during static initialisation works in whatever
  // order the files are initialised.
  static BattleTextSource source;
  return source;
}

}  // namespace

bool RegisterBattleTextSource(const BattleTextSource& source) {
  // A later registration replaces the earlier one.
  Battle() = source;
  return true;
}

namespace AcTextUtility {
namespace {

constexpr char kDelimiter = '%';
constexpr int kBlueGroup = 1;

// In the order of ConvertText's arguments.
enum IdKind { kHero, kCard, kAttribute, kPlayer, kSkill };

// Joins a tag's name to the kind of id it needs and the function that turns that id into text.
struct Tag {
  std::string_view name;
  IdKind kind;
  std::string (*convert)(int id);
};

template <class Table, auto Member>
std::string FromTable(int id) {
  // An id without a record gives an empty text, so its tag vanishes.
  const auto record = Table::GetById(id);
  return record ? std::invoke(Member, *record) : "";
}

std::string OfAttribute(int attribute, const char* fire, const char* water, const char* tree) {
  switch (attribute) {
    case 10: return fire;
    case 20: return water;
    case 30: return tree;
    default: return {};
  }
}

std::string PlayerName(int userId) {
  const auto nameOf = Battle().playerNameOf;
  return nameOf ? nameOf(userId) : "";
}

constexpr Tag kTags[] = {
    {"HERO", kHero, FromTable<AcMasterDataHero, &AcMasterDataHeroRecord::NameShortcut>},
    {"HRNM", kHero, FromTable<AcMasterDataHero, &AcMasterDataHeroRecord::Name>},
    {"CARD", kCard, FromTable<AcMasterDataCard, &AcMasterDataCardRecord::file>},
    {"CDNM", kCard, FromTable<AcMasterDataCard, &AcMasterDataCardRecord::Name>},
    {"ATTR", kAttribute, [](int id) { return OfAttribute(id, "fire", "water", "tree"); }},
    {"ARNM", kAttribute,
     [](int id) { return SystemTextMaster::Word(OfAttribute(id, "火", "水", "木")); }},
    {"PLNM", kPlayer, PlayerName},
    {"SKNM", kSkill, FromTable<AcMasterDataCardSkill, &AcMasterDataCardSkillRecord::Name>},
};

// An unpaired delimiter is kept, with all that follows it.
std::string ReplaceTags(std::string_view text,
                        const std::function<std::string(const Tag&)>& valueOf) {
  // In "Hero/%HERO%" the delimiters stand at 5 and 10: "Hero/" is copied, the value appended and
  // 11 characters dropped. Values go straight to the result and are not scanned again, so a
  // percent sign in a player's name starts no tag.
  std::string result;
  for (size_t open = text.find(kDelimiter); open != text.npos; open = text.find(kDelimiter)) {
    const size_t close = text.find(kDelimiter, open + 1);
    if (close == text.npos) break;
    result += text.substr(0, open);
    const Tag* tag = std::ranges::find(kTags, text.substr(open + 1, close - open - 1), &Tag::name);
    // An unknown name vanishes with both delimiters, so two literal percent signs swallow what
    // lies between them: "100% of 50%" becomes "100".
    if (tag != std::end(kTags)) result += valueOf(*tag);
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

}  // namespace

std::string ConvertFormatText(const std::string& text, const std::vector<int>& params) {
  size_t next = 0;
  return ReplaceTags(text, [&](const Tag& tag) {
    // Unknown tags do not get here and use up no parameter: with 3 and 7, "%HERO%%XX%%CARD%" gives
    // 3 to HERO and 7 to CARD. Tags beyond the last parameter become empty.
    return next < params.size() ? tag.convert(params[next++]) : "";
  });
}

std::string ConvertText(const std::string& text, int heroId, int cardId, int attrId, int playerId,
                        int skillId) {
  // Indexed by IdKind, so the order here and in the enum must agree. Tags of one kind share the
  // same id.
  const std::array ids = {heroId, cardId, attrId, playerId, skillId};
  return ReplaceTags(text, [&](const Tag& tag) { return tag.convert(ids[tag.kind]); });
}

std::string GetHeroTemplateName(int heroId) { return ConvertText("Hero/%HERO%", heroId); }

std::string GetHeroIconName(int heroId, int groupId) {
  const auto isOwnTeam = Battle().isOwnTeam;
  // The friend part follows the local player's team, while the ending follows the group: group 1
  // ends in "_f" even when it is the opponent. With no battle registered, no hero counts as a
  // friend.
  const bool isFriend = isOwnTeam && isOwnTeam(groupId);
  const char* format = isFriend ? "Varnex/ui_game_vnx_friend_%HERO%" : "Varnex/ui_game_vnx_%HERO%";
  return ConvertText(format, heroId) + (groupId == kBlueGroup ? "_f" : "_e");
}

}  // namespace AcTextUtility
}  // namespace varnex
