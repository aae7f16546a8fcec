#include "data/user_ex.h"

#include "masterdata/text/ngword_table.h"
#include "net/server/server_date_time.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"

namespace varnex::UserEx {

std::string Name(const Ptr<structure::User>& user) {
  if (!user) return {};
  std::string name = user->name;
  AcMasterDataNgword::CheckWord(name, false);
  return name;
}

Ptr<structure::Profile> ToProfile(const Ptr<structure::User>& user) {
  if (!user) return MakePtr<structure::Profile>();
  using Network::WebSocket::ServerDateTime;
  return MakePtr<structure::Profile>(structure::Profile{
      .userId = user->userId,
      .name = user->name,
      .iconNo = user->iconNo,
      .lastLogin = user->lastLogin,
      .level = user->level,
      .exp = user->exp,
      .isPrime = ServerDateTime::Now() < ServerDateTime::FromUnixTime(user->primeEndDate),
      .official = user->official,
      .followNum = user->followNum,
      .followerNum = user->followerNum,
      .battlePoint = user->battlePoint,
      .battleRank = user->battleRank,
      .mostBattleRank = user->mostBattleRank,
      .mainHeroId = user->mainHeroId});
}

}  // namespace varnex::UserEx
