#pragma once

#include <string>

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
// Absent unless the user's list has it.
Ptr<structure::Guild> FindMyGuild(int guildId);
}  // namespace UserGuild::GuildUtility
}  // namespace Main::Community

namespace Guild_Extensions {
// Its details have been fetched.
bool IsSetInfo(const Ptr<structure::Guild>& guild);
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
