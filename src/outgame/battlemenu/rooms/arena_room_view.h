#pragma once

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex::Main::Battle::Rank {

// The arena room, where friends gather before they queue together. It hears the room's pushes
// from a trigger of its own, added when it starts.
// TODO(outgame/battlemenu): the view itself: the members' decks and the room id on a join, a
// leaving member's deck, the room closing when another member deletes it, and the move to the
// matching wait on EVENT_JOIN_MATCHING.
class ArenaRoomView final : public Component {
 public:
  void OnStart() override;

 private:
  void OnArenaRoom(const message::PshArenaRoom& push);
};

}  // namespace varnex::Main::Battle::Rank
