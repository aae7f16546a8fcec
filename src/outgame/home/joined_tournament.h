#pragma once

// The rule that a player who has joined a running tournament plays nothing else, which every tab
// and the lounge follow before a battle.
namespace varnex::Main::Common {

// True, after telling the player, while the player is bound to a running tournament and may play
// nothing else.
bool CheckJoinCompeAndDispNotice();

}  // namespace varnex::Main::Common
