/*
 * Answers questions about the player's guilds, the orders of the follow list and friends' news
 * from data already in memory. The guild functions work on the list held by the current user; its
 * entries are pointers, so a merge into a found record changes the user's own copy. The rules for
 * one guild build on two tests, whether the player has joined and whether the player is its
 * master. The rest turn an enum value or an id into a text, a table row or an image path.
 */
#include "data/social_extensions.h"

#include "data/observable_user_data.h"
#include "masterdata/card/card_table.h"
#include "masterdata/news/news_tables.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/highlight.h"
#include "protocol/structure/user.h"

namespace varnex {

using Main::CacheData::ObservableUserData;
using structure::FriendInformation;
using structure::Guild;

namespace Main::Community::UserGuild::GuildUtility {

Ptr<Guild> FindMyGuild(int guildId) {
  if (!ObservableUserData::User()) return nullptr;
  const std::vector<Ptr<Guild>>& guilds = ObservableUserData::User()->guildList;
  const auto found = std::ranges::find(guilds, guildId, &Guild::guildId);
  return found == guilds.end() ? nullptr : *found;
}

// Works on a copy, so that the two kept fields are taken from `to` before it is overwritten. A
// non-empty member list outranks the count sent with it: 12 members with a memberNum of 10 give
// 12, while an empty list leaves the count as sent.
void CopyGuildInfo(const Guild& from, Guild& to) {
  Guild copy = from;
  copy.iconList = to.iconList;
  copy.rankGrade = to.rankGrade;
  if (!from.members.empty()) copy.memberNum = static_cast<int>(from.members.size());
  to = std::move(copy);
}

Ptr<Guild> AddGuildInfo(const Ptr<Guild>& target, const Guild& fetched) {
  CopyGuildInfo(fetched, *target);
  // The merge has already given the target the fetched id, so the lookup goes by that one. If the
  // target is the user's own record, the second merge only repeats the first.
  const Ptr<Guild> mine = FindMyGuild(target->guildId);
  if (!mine) return target;
  CopyGuildInfo(fetched, *mine);
  return mine;
}

void SortMyGuildList() {
  if (!ObservableUserData::User()) return;
  std::vector<Ptr<Guild>>& guilds = ObservableUserData::User()->guildList;
  std::ranges::stable_sort(guilds, {}, &Guild::openDate);
  const auto main = std::ranges::find(guilds, true, &Guild::isMainGuild);
  // The rotation moves the main guild to the front and keeps the others in date order: dates 1, 2
  // and 3 with 2 as the main guild become 2, 1, 3.
  if (main != guilds.end()) std::rotate(guilds.begin(), main, main + 1);
}

void SortGuildListByOpenDate(std::vector<Ptr<Guild>>& guilds) {
  std::ranges::stable_sort(guilds, {}, &Guild::openDate);
}

int GuildJoinLimit() { return ToInt(TunableOf({"GUILD_JOIN_LIMIT", 1})); }

std::vector<Ptr<Guild>> FilledGuildList() {
  std::vector<Ptr<Guild>> guilds;
  if (ObservableUserData::User()) guilds = ObservableUserData::User()->guildList;
  // Only lengthens the list: with a limit of 5, two guilds are followed by three null entries,
  // while a list already over the limit keeps all its guilds.
  if (std::ssize(guilds) < GuildJoinLimit()) guilds.resize(GuildJoinLimit());
  return guilds;
}

}  // namespace Main::Community::UserGuild::GuildUtility

namespace Guild_Extensions {
namespace {

std::string Shown(const Guild& guild, std::string structure::Guild::* field) {
  if (!guild) return "";
  // Masks a copy, so the stored text stays as received. Until the word table is loaded the text is
  // given unmasked.
  std::string text = *guild.*field;
  if (AcMasterDataNgword::IsLoaded()) AcMasterDataNgword::CheckWord(text, false);
  return text;
}

bool IsJoined(const Guild& guild) {
  return guild && guild->joinStatus == structure::Guild::JoinStatus::JOINED;
}

}  // namespace

bool IsSetInfo(const Guild& guild) { return guild && !guild->members.empty(); }

bool IsGuildMaster(const Guild& guild) {
  const auto& user = ObservableUserData::User();
  return guild && user && guild->guildMaster && guild->guildMaster->userId == user->userId;
}

bool CanLeave(const Guild& guild) { return IsJoined(guild) && !IsGuildMaster(guild); }
bool CanDissolve(const Guild& guild) { return IsGuildMaster(guild); }
bool CanMigration(const Guild& guild) { return IsGuildMaster(guild) && MemberNum(guild) > 1; }
bool CanPost(const Guild& guild) { return IsJoined(guild); }

int MemberNum(const Guild& guild) { return guild ? MemberNum(*guild) : 0; }

int MemberNum(const structure::Guild& guild) {
  return guild.members.empty() ? guild.memberNum : static_cast<int>(guild.members.size());
}

std::string Name(const Guild& guild) { return Shown(guild, &structure::Guild::name); }
std::string ShortName(const Guild& guild) { return Shown(guild, &structure::Guild::shortName); }
std::string Description(const Guild& guild) { return Shown(guild, &structure::Guild::description); }
std::string Notice(const Guild& guild) { return Shown(guild, &structure::Guild::notice); }

}  // namespace Guild_Extensions

std::string FollowListView_Extensions::GetText(Main::Community::User::FollowOrder order) {
  // The labels stand in the order of FollowOrder, whose value is the index: BattleRank_High is 2
  // and takes the third. A new order needs its label at the same place.
  static constexpr std::array kLabels = {
      TEXT_ID_MAIN("TX_MAIN_SORT_LOGIN_TIME_NEW"), TEXT_ID_MAIN("TX_MAIN_SORT_LOGIN_TIME_OLD"),
      TEXT_ID_MAIN("TX_MAIN_SORT_RANK_HIGH"), TEXT_ID_MAIN("TX_MAIN_SORT_RANK_LOW"),
      TEXT_ID_MAIN("TX_MAIN_SORT_PRONOUNCE")};
  const auto index = static_cast<size_t>(order);
  return index < kLabels.size() ? AcMasterDataText::GetText(kLabels[index]) : "";
}

namespace FriendInformation_Extensions {

Ptr<const AcMasterDataInfomationRecord> Data(const Ptr<FriendInformation>& source) {
  // The rows for the kinds of news follow this id, in the order of the kinds.
  constexpr int kNewsIdBase = 10000;
  if (!source) return nullptr;
  return AcMasterDataInfomation::GetRecordById(kNewsIdBase + static_cast<int>(source->type));
}

Ptr<const AcMasterDataCardRecord> Card(const Ptr<FriendInformation>& source) {
  return source ? AcMasterDataCard::GetRecordById(source->cardId) : nullptr;
}

std::string ImageCardPath(const Ptr<FriendInformation>& source) {
  return source ? AcMasterDataCard::GetFileById(source->cardId) : "";
}

std::string ImageCardRarityPath(const Ptr<FriendInformation>& source) {
  // Goes through Card, so a missing entry and an id without a row both end in an empty path.
  const Ptr<const AcMasterDataCardRecord> card = Card(source);
  return card ? card->ImageRarity() : "";
}

}  // namespace FriendInformation_Extensions
}  // namespace varnex
