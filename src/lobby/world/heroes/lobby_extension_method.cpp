/*
 * Converts a lobby member to a battle participant and back by filling new records field by field;
 * ToLobbyPlayer copies no medals, so a round trip does not give back the same record.
 */
#include "lobby/world/heroes/lobby_extension_method.h"

#include "protocol/common/lobby_status.h"
#include "protocol/serializer.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::AcLobbyExtensionMethod {
Ptr<structure::Player> ToPlayer(const common::LobbyPlayer& member) {
  auto user = MakePtr<structure::User>(
      structure::User{.userId = member.userId, .name = member.name, .iconNo = member.iconNo});
  user->battleRank = member.battleRank;
  auto hero = MakePtr<structure::HeroInfo>(
      structure::HeroInfo{.heroId = member.heroId, .costumeNo = member.costumeNo});
  for (const Ptr<common::LobbyHeroMedalInfo>& medal : member.heroMedalList) {
    // Null entries are dropped, so the list can be shorter than the member's. The copies are deep,
    // so later changes to the member's medals do not reach the battle record.
    if (medal) hero->medalList.push_back(VnxSerializer::DeepCopy(*medal));
  }
  // Made even when the member has no p2p, so the battle side gets a record with default fields
  // instead of a null.
  auto p2p = MakePtr<structure::P2P>();
  if (member.p2p) {
    p2p->ip = member.p2p->ip;
    p2p->port = member.p2p->port;
  }
  return MakePtr<structure::Player>(structure::Player{.user = std::move(user),
                                                      .playerIndex = member.playerIndex,
                                                      .groupId = 1,
                                                      .groupIndex = 1,
                                                      .p2p = std::move(p2p),
                                                      .heroInfo = std::move(hero)});
}

Ptr<common::LobbyPlayer> ToLobbyPlayer(const structure::Player& player) {
  auto member = MakePtr<common::LobbyPlayer>();
  if (player.user) {
    member->userId = player.user->userId;
    member->name = player.user->name;
    member->iconNo = player.user->iconNo;
    member->battleRank = player.user->battleRank;
  }
  member->playerIndex = player.playerIndex;
  if (player.heroInfo) {
    member->heroId = player.heroInfo->heroId;
    member->costumeNo = player.heroInfo->costumeNo;
  }
  // Reads the userId set above, so it must come after the user block. With no user, the status
  // carries the default id.
  member->statusInfo = MakePtr<common::LobbyPlayerStatusInfo>(common::LobbyPlayerStatusInfo{
      .userId = member->userId, .status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN});
  member->p2p = MakePtr<common::P2P>();
  if (player.p2p) {
    member->p2p->ip = player.p2p->ip;
    member->p2p->port = player.p2p->port;
  }
  return member;
}

}  // namespace varnex::AcLobbyExtensionMethod
