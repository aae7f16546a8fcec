/*
 * Makes a relay point known as a battle object by its type, id and group.
 */
#include "battle/stage/stage_relay_point.h"

#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(AcStageRelayPoint);

void AcStageRelayPoint::onAwake() {
  AcBattleObject::onAwake();
  SetObjectInfo(battle::TARGET_TYPE::RELAYPOINT, m_Id, m_GroupId, 0);
}

}  // namespace varnex
