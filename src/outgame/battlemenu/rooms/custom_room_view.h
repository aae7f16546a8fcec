#pragma once

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex::Main::Battle::Custom {

// The custom room, with its two teams, its stage and its audience. It hears the room's pushes
// from a trigger of its own, added when it starts.
// TODO(outgame/battlemenu): the view itself: members, teams, stage and audience, the room closing
// when another member deletes it, and ReqPrepareBattle on EVENT_START_BATTLE.
class CustomRoomView final : public Component {
 public:
  void OnStart() override;

 private:
  void OnCustomRoom(const message::PshCustomRoom& push);
};

}  // namespace varnex::Main::Battle::Custom
