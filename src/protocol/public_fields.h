#pragma once

// Copies what every record of a player shows to others: a user, a profile, a tournament member.
// Battle ranks are one enumeration under two names, so they are carried by number.
namespace varnex {

template <class To, class From>
void CopyPublicFields(To& to, const From& from) {
  to.userId = from.userId;
  to.name = from.name;
  to.iconNo = from.iconNo;
  to.lastLogin = from.lastLogin;
  to.level = from.level;
  to.exp = from.exp;
  to.followNum = from.followNum;
  to.followerNum = from.followerNum;
  to.battleRank = static_cast<decltype(to.battleRank)>(from.battleRank);
  to.mostBattleRank = static_cast<decltype(to.mostBattleRank)>(from.mostBattleRank);
  to.mainHeroId = from.mainHeroId;
}

}  // namespace varnex
