#pragma once

#include "protocol/structure/mission.h"
#include "standin/game/account.h"

namespace varnex::standin {

// A player's missions. Taken ones stay, marked received, until their period is over.
struct Missions {
  static constexpr const char* kKind = "missions";
  auto Fields() { return std::tie(list, lastChangeDate, changeCount); }

  std::vector<Ptr<structure::Mission>> list;
  // When a random mission was last exchanged, in Unix seconds, and how often on that day.
  int lastChangeDate = 0;
  int changeCount = 0;
};

struct MissionCounts {
  int fresh = 0;
  int achieved = 0;
};

// Brings the missions in line with the tables and the day: issues the ones whose period has
// begun, and drops those whose period is over.
void RefreshMissions(const Account& account);
// Counts a deed of the player other than a battle (a draw, a follow, a post) towards the missions
// of that counted action (a MASTER_MISSION_ID `mission_type`), in the transaction of the command
// that did it.
void CountMissionDeed(const Account& account, int missionType, int amount = 1);
// What the home's mission badge counts.
MissionCounts CountMissions(const Account& account);

}  // namespace varnex::standin
