#pragma once

#include <string>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

// Small operations on guilds, follow lists and the friends' news.
namespace varnex {

struct AcMasterDataCardRecord;
struct AcMasterDataInfomationRecord;

namespace Main::Community {
namespace User {
enum class FollowOrder {
  LoginDateTime_New,
  LoginDateTime_Old,
  BattleRank_High,
  BattleRank_Low,
  Syllabary
};
}  // namespace User

namespace UserGuild::GuildUtility {
// All but the icon list and the rank grade.
void CopyGuildInfo(const structure::Guild& from, structure::Guild& to);
// Copies fetched details into the target and into the user's own record of that guild, and gives
// the latter if there is one.
Ptr<structure::Guild> AddGuildInfo(const Ptr<structure::Guild>& target,
                                   const structure::Guild& fetched);
// The main guild first, then the oldest.
void SortMyGuildList();
// The oldest first.
void SortGuildListByOpenDate(std::vector<Ptr<structure::Guild>>& guilds);
// The player's guilds, then absent entries up to the join limit.
std::vector<Ptr<structure::Guild>> FilledGuildList();
// The tunable GUILD_JOIN_LIMIT: how many guilds, joined or asked for, the player may hold.
int GuildJoinLimit();
// Absent unless the user's list has it.
Ptr<structure::Guild> FindMyGuild(int guildId);
}  // namespace UserGuild::GuildUtility
}  // namespace Main::Community

// The rules of one guild for the player. An absent guild gives false, 0 or an empty text.
namespace Guild_Extensions {
using Guild = Ptr<structure::Guild>;
// Its details have been fetched.
bool IsSetInfo(const Guild& guild);
bool IsGuildMaster(const Guild& guild);
bool CanLeave(const Guild& guild);
bool CanDissolve(const Guild& guild);
bool CanMigration(const Guild& guild);
bool CanPost(const Guild& guild);
// The size of the member list, or the count a summary carries.
int MemberNum(const Guild& guild);
int MemberNum(const structure::Guild& guild);
// The texts as shown, with banned words masked.
std::string Name(const Guild& guild);
std::string ShortName(const Guild& guild);
std::string Description(const Guild& guild);
std::string Notice(const Guild& guild);
}  // namespace Guild_Extensions

namespace FollowListView_Extensions {
std::string GetText(Main::Community::User::FollowOrder order);
}  // namespace FollowListView_Extensions

// An absent entry gives an absent record or an empty path.
namespace FriendInformation_Extensions {
Ptr<const AcMasterDataInfomationRecord> Data(const Ptr<structure::FriendInformation>& source);
Ptr<const AcMasterDataCardRecord> Card(const Ptr<structure::FriendInformation>& source);
std::string ImageCardPath(const Ptr<structure::FriendInformation>& source);
std::string ImageCardRarityPath(const Ptr<structure::FriendInformation>& source);
}  // namespace FriendInformation_Extensions

}  // namespace varnex
