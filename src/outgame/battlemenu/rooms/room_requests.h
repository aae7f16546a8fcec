#pragma once

#include <string>
#include <vector>

#include "protocol/common/regulation.h"
#include "protocol/fwd.h"

namespace varnex::Main::Util {
class ToggleButton;
}  // namespace varnex::Main::Util

// What the arena and the custom room share.
namespace varnex::Main::Battle::Rooms {

// The last four digits, with leading zeros.
std::string RoomNumberText(int roomId);
// The switch that covers the room number: the choice lasts the run, for every room.
void ShowCover(Util::ToggleButton& cover);
void OnCoverChanged(Util::ToggleButton& cover, bool isOn);
// The enjoy arena's rules, with the broken ones marked, in the regulation window.
void ShowArenaBrokenRules(int arenaId,
                          std::vector<common::BattleRegulation::RegulationType> broken);
// The room was closed by another member or by a lost connection: no dialog of its own, back to
// the tab's top view.
void GiveUpRoom();

}  // namespace varnex::Main::Battle::Rooms
