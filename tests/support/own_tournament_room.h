#pragma once

#include <string>

#include "engine/base/files.h"
#include "support/home_test.h"

namespace varnex {

// The room of a tournament that its organiser has just made: Ann, at rank B with gems for its
// prizes, makes one from the battle menu and stands in its room, still recruiting.
class OwnTournamentRoomTest : public HomeTest {
 protected:
  void OpenOwnRoom(const std::string& name) {
    Launch({{.profile = m_profile.Location()}});
    Do({"home Ann",
        "standin rank 5",
        "standin charge 500",
        "tap ButtonBattle",
        "wait NetworkError 10",
        "tap NetworkError/Frame/Body/Object/Close",
        "wait ButtonBattle 30",
        "tap ButtonBattle",
        "wait MenuListView 20",
        "tap MenuListView/List/Content/Compe/Buttons/Entrance",
        "wait MenuCompeList 20",
        "tap MenuCompeList/Bar/Create",
        "wait MenuCompeCreate 20",
        "tap MenuCompeCreate/Form/Content/Name/Input",
        "type " + name,
        "tap MenuCompeCreate/Create",
        "wait ConfirmDialog 10",
        "tap ConfirmDialog/Ok",
        "wait InformationDialog 10",
        "tap InformationDialog/Ok",
        "wait MenuCompeTop/Foot 20"});
  }

  TemporaryFolder m_profile;
};

}  // namespace varnex
