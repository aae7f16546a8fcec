// The mission list, which the battle menu loads with the rest of the player's data.
#include "protocol/message/mission.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

// TODO(standin/game): the missions themselves, their progress and their rewards.
void GetMissionList(const Call&, const message::ReqGetMissionList&, message::ResGetMissionList&) {}

const bool kRegistered = Handle(GetMissionList);

}  // namespace
}  // namespace varnex::standin
