/*
 * Decides whether a decoded body is fit for the battle, and trims its damage list on the way.
 * Sanitize checks the protocol id first, then drops unusable hits, and tests numbers and records
 * last, so a bad float in a dropped hit does not cost the others.
 */
#include "protocol/battle_datagram.h"

#include "protocol/battle_enums.h"

namespace varnex::datagram {
namespace {

// The protector lists run in parallel, so their lengths must agree.
bool HasMatchingProtectors(const battle::MltDamage& damage) {
  const size_t count = damage.protectHeroId.size();
  return damage.protectDamageValue.size() == count && damage.protectDamageValueRate.size() == count;
}

bool IsUsableHit(const Ptr<battle::MltDamage>& damage) {
  return damage->to_id && damage->to_id->type == ToWire(battle::TARGET_TYPE::PLAYER) &&
         HasMatchingProtectors(*damage);
}

// Sanitize has made sure of a sole message, so the first one present decides.
bool HasRequiredRecords(const Data& data) {
  if (data.mltDamage) return IsUsableHit(data.mltDamage);
  if (data.mltDead) return data.mltDead->damage && HasMatchingProtectors(*data.mltDead->damage);
  if (data.mltCaptureLand) return data.mltCaptureLand->from_id != nullptr;
  if (data.pshSyncGame) return data.pshSyncGame->syncGame != nullptr;
  if (data.resGameRule) return data.resGameRule->rule && data.resGameRule->syncGame;
  return true;
}

}  // namespace

bool Sanitize(Data& data) {
  if (data.protocolId == 0 || data.protocolId != SoleMessageId(data)) return false;
  if (data.mltDamageList) std::erase_if(data.mltDamageList->damageList, std::not_fn(IsUsableHit));
  return IsFinite(data) && HasRequiredRecords(data);
}

}  // namespace varnex::datagram
