// What the control channel can do to the relay: open a room for a battle that no match has made.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/strings.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "standin/control.h"
#include "standin/relay/relay_server.h"

namespace varnex::standin {
namespace {

// A team is written "1:40,b11:41": user id and hero id, a "b" marking a bot.
void AddTeam(const std::string& text, int groupId, RoomPlan& plan) {
  // Counts within one team, while playerIndex runs on across both: after a blue team of
  // "1:40,b11:41", the first red player gets playerIndex 3 and groupIndex 1.
  int groupIndex = 0;
  for (const std::string& entry : Split(text, ',')) {
    // A stray comma takes no index, and front() below needs a character to read.
    if (entry.empty()) continue;
    const bool isBot = entry.front() == 'b';
    const std::vector<std::string> parts = Split(isBot ? entry.substr(1) : entry, ':');
    // A deck may follow; the relay has no use for it.
    const bool isWellFormed = parts.size() == 2 || parts.size() == 3;
    // The shape is tested first, so that parts[1] is read only when it exists; a wrong shape and a
    // bad number end in the same throw.
    const auto userId = isWellFormed ? ParseInt(parts[0]) : std::nullopt;
    const auto heroId = isWellFormed ? ParseInt(parts[1]) : std::nullopt;
    if (!userId || !heroId) throw std::invalid_argument("a team member is USER:HERO or bUSER:HERO");
    plan.players.push_back(MakePtr<structure::Player>(structure::Player{
        .user = MakePtr<structure::User>(structure::User{.userId = *userId}),
        .playerIndex = static_cast<int>(plan.players.size()) + 1,
        .groupId = groupId,
        .groupIndex = ++groupIndex,
        .isBot = isBot,
        .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = *heroId}),
    }));
  }
}

// The whole plan is built before the relay is touched, so a bad argument leaves no room behind.
std::string OpenRoom(Standin& standin, const Arguments& arguments) {
  if (arguments.size() < 4) throw std::invalid_argument("try 'help'");
  const auto hostId = ParseInt(arguments[1]);
  if (!hostId) throw std::invalid_argument("the host is a user id");
  // By hand, the room counts for no address and its players may be in other battles; only the
  // relay's total of rooms can refuse it.
  RoomPlan plan{.battleId = arguments[0], .hostId = *hostId, .isByHand = true};
  AddTeam(arguments[2], 1, plan);
  AddTeam(arguments[3], 2, plan);
  for (size_t i = 4; i < arguments.size(); ++i) {
    // Modes and watchers may mix in any order: "ranking" is looked up as BATTLE_TYPE_RANKING, and
    // a word that names no mode has to be a user id. Of several modes the last holds.
    if (const auto mode = ParseEnum<common::BattleType>("BATTLE_TYPE_" + ToUpper(arguments[i]))) {
      plan.battleType = *mode;
      continue;
    }
    const auto watcher = ParseInt(arguments[i]);
    if (!watcher) throw std::invalid_argument("a watcher is a user id");
    plan.audienceIds.push_back(*watcher);
  }
  // Throws for an empty or used battle id, and RoomRefused when the relay is full.
  standin.Get<RelayServer>().Rooms().OpenRoom(std::move(plan));
  return "";
}

std::string Admit(Standin& standin, const Arguments& arguments) {
  const auto watcher = arguments.size() == 2 ? ParseInt(arguments[1]) : std::nullopt;
  if (!watcher) throw std::invalid_argument("try 'help'");
  // With an empty host the room notes no address for the watcher, and leaves one noted before as
  // it is.
  if (!standin.Get<RelayServer>().Rooms().AdmitAudience(arguments[0], *watcher, "")) {
    throw std::invalid_argument("there is no such room");
  }
  return "";
}

// Initialising this constant registers the commands; "admit" follows only if registering "room"
// returned true.
const bool kRegistered =
    RegisterCommand("room",
                    "BATTLE_ID HOST BLUE RED [WATCHER...] [ranking|custom|enjoy|competition]: "
                    "opens a relay room, of a rank battle unless a mode is named; a team is "
                    "USER:HERO,bBOT:HERO",
                    OpenRoom) &&
    RegisterCommand("admit", "BATTLE_ID USER: lets one more user watch a room", Admit);

}  // namespace
}  // namespace varnex::standin
