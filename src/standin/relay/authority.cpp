#include "standin/relay/authority.h"

#include "protocol/battle_datagram.h"

namespace varnex::standin {
namespace {

using datagram::Data;

bool IsHostMessage(const Data& data) {
  return data.pshGameTeamAppearance || data.pshGameCountdown || data.pshGameStart ||
         data.pshSyncGame || data.pshGameEnd || data.resGameRule || data.resPlayerReturn ||
         data.mltCaptureLand || data.mltSyncLand || data.mltLandAction;
}

bool IsHeroMessage(const Data& data) {
  return data.mltAction || data.mltDead || data.mltDamage || data.mltDamageList || data.mltPos ||
         data.mltSyncPlayer || data.mltSyncHero || data.mltSyncHeroBuff ||
         data.mltSyncBattleScore || data.mltSyncSkillObject || data.mltCreateSkillObject ||
         data.mltPosSkillRangeObject;
}

bool IsOwnPlayerMessage(const Data& data, int userId) {
  if (data.pshGameReady) return data.pshGameReady->userId == userId;
  if (data.reqPlayerReturn) return data.reqPlayerReturn->userId == userId;
  if (data.pshRequestSyncHero) return data.pshRequestSyncHero->userId == userId;
  return data.mltChat || data.mltReceived || data.mltCheckArrivalTime || data.ntfReceiveArrivalTime;
}

// False when the message's one subject is foreign.
bool KeepDrivenHeroes(const Roster& roster, const Peer& sender, Data& data) {
  const auto isForeign = [&](int userId) { return !roster.Drives(sender, userId); };
  const auto hasForeignUser = [&](const auto& entry) { return isForeign(entry->userId); };
  const auto hasForeignVictim = [&](const auto& hit) { return isForeign(hit->to_id->id); };
  const auto hasForeignOwner = [&](const auto& object) {
    return !object || !object->ownerId || isForeign(object->ownerId->id);
  };
  if (data.mltSyncHero) std::erase_if(data.mltSyncHero->heroes, hasForeignUser);
  if (data.mltSyncHeroBuff) std::erase_if(data.mltSyncHeroBuff->heroBuffs, hasForeignUser);
  if (data.mltSyncBattleScore) std::erase_if(data.mltSyncBattleScore->scoreList, hasForeignUser);
  if (data.mltDamageList) std::erase_if(data.mltDamageList->damageList, hasForeignVictim);
  // The relay keeps no count of a hero's skill objects: it holds nothing of one but the datagram
  // on its way and what a recording keeps within its bytes, and it would have to play the battle to
  // know when one ends. Every device and every replay holds a hero's objects to what its skills can
  // keep in the field.
  if (data.mltSyncSkillObject) {
    std::erase_if(data.mltSyncSkillObject->ownerUserIds, isForeign);
    std::erase_if(data.mltSyncSkillObject->objs, hasForeignOwner);
  }
  if (data.mltCreateSkillObject) return !hasForeignOwner(data.mltCreateSkillObject->obj);
  return !data.mltDamage || !hasForeignVictim(data.mltDamage);
}

}  // namespace

bool Authorize(const Roster& roster, const Peer& sender, datagram::GameData& datagram,
               bool checksHeroes) {
  Data& data = *datagram.data;
  const int speaker = datagram.header->userId;
  if (IsHeroMessage(data)) {
    return !checksHeroes ||
           (roster.Drives(sender, speaker) && KeepDrivenHeroes(roster, sender, data));
  }
  if (speaker != sender.userId && !roster.Drives(sender, speaker)) return false;
  if (IsHostMessage(data)) return sender.userId == roster.HostId();
  if (data.reqGameRule || data.pshRequestSyncGame) return true;
  return !sender.isSpectator && IsOwnPlayerMessage(data, sender.userId);
}

}  // namespace varnex::standin
