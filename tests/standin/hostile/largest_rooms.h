#pragma once

#include <functional>
#include <string>

#include "protocol/common/regulation.h"
#include "protocol/message/competition.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {

// The largest list that the rule editor makes: every rule of the custom-rule table at its last
// value, every hero of the table banned and every kind of card; every rule on, or every rule off,
// as a player who plays in the room has them.
Ptr<common::BattleRegulationList> LargestEditorList(HostileBed& bed, bool on = true);

// A tournament of four that starts in two minutes, open to ranks 3 to 14, whose organiser plays in
// it if it is to join.
message::ReqCreateCompetition Cup(const Ptr<common::BattleRegulationList>& rules,
                                  const std::string& name = "Cup", bool isJoinHost = false);

// The largest tournament that the form and the editor make: the longest name, every prize and the
// largest rule list. Its longest comment is set once it is made (LongestComment()).
message::ReqCreateCompetition LargestCup(HostileBed& bed);
std::string LongestComment(HostileBed& bed);

// What an honest player's visits to a tournament cost: Bob's sign-in, which `signIn` asks, the
// list with that one tournament and his chat line into it, and Cid's join and its cancel.
Costs TournamentVisitCosts(HostileBed& bed, GameClient& bob, GameClient& cid, int roomId,
                           const std::function<void()>& signIn);

}  // namespace varnex::standin::hostile
