#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/common/battle_type.h"
#include "protocol/fwd.h"
#include "standin/relay/replay_recorder.h"
#include "standin/udp/peer_address.h"

namespace varnex::standin {

// The clock of a battle, as its rules set it on every device: the host counts the countdown down,
// runs the clock at the battle's speed and ends the battle once it has run out, or once one team
// holds every land.
struct BattleClock {
  double countdownSeconds = 0;
  double seconds = 0;
  // The battle's game speed: how many seconds of the clock go by in a second.
  double speed = 1;
  // How many times as fast the clock runs while one team holds every land; 0 when holding them all
  // ends the battle.
  double afterConquest = 0;
  // The longest that the host waits for its players' devices to load before it shows the stage.
  double loadingSeconds = 0;
  // How many times as fast as by the standard rules a hero's skill gauge may fill: the rules' skill
  // power of every hero and of its role at the most, and their land capture ratio, which speeds
  // the gauge that a land still growing gives.
  double skillPowerFactor = 1;
  double landCaptureFactor = 1;
  // How many times a hero's life the rules give it at the most: every hero's and its role's.
  double lifeFactor = 1;
};

// A matched battle, as the game server hands it to the relay.
struct RoomPlan {
  std::string battleId;
  common::BattleType battleType{};
  // One of the human players.
  int hostId = 0;
  // Both teams, each player with `user`, `playerIndex` 1 to 6 and `groupIndex` 1 to 3.
  std::vector<Ptr<structure::Player>> players;
  std::vector<int> audienceIds;
  // The ids of the stage's lands. Without them, as for a room opened from the control line, a land
  // snapshot's lands are told apart by id alone.
  std::vector<int> landIds;
  // The stage that the server chose, which the settled reports and the replay list name; 0 for a
  // room opened from the control line, whose stage nobody chose.
  int stageId = 0;
  // The song that the room names, which the listing of its recording names too; 0 for a room
  // opened from the control line, which names none.
  int bgmId = 0;
  // Where each human player and watcher was admitted from: the address of its game connection,
  // without the port. A seat named here is taken only from that address, or from the one that the
  // player's game connection has when it joins.
  std::map<int, std::string> seatHosts;
  // The battle's clock as its rules set it; none for a room opened from the control line, which
  // plays by no rules that the server knows.
  std::optional<BattleClock> clock;
  // Opened from the control line, as its operator chose: it counts among the relay's rooms, and
  // for no address, and its players' other battles neither hold it back nor end for it.
  bool isByHand = false;
};

// What the relay saw of each hero's play, by user id, for as long as the room lives: a player's
// report is settled to no more than this lets it hold.
struct SeenPlay {
  struct Hero {
    // 1 blue, 2 red, as the room seats the hero.
    int group = 0;
    // Deaths that the hero's device told, and of them those that its player's own device told,
    // not the host's for a hero it drove while the player's device was away.
    int deaths = 0;
    int ownDeaths = 0;
    // Captures that the host told the hero was in, and the lands that its device said it began
    // to take or guard.
    int captures = 0;
    // The power of the hits that the hero's attacks made on each hero of the other team, by the
    // victim's user id, as the devices that drive the victims told them; of those that it made on
    // itself (falls, the stall's penalty, a skill's recoil), which its own device tells; and of
    // the hits on the hero, as the device that drives it told them. Heals apart, which each
    // device works out for itself as often as not; each sum stops at the most that a count holds.
    std::map<int, int64_t> sentDamage;
    int64_t selfDamage = 0;
    int64_t receivedDamage = 0;
    // The latest score that the hero's device told the room, and whether it was the final one,
    // which no earlier snapshot that comes after it replaces.
    Ptr<common::BattleScore> score;
    bool isFinal = false;
  };
  std::map<int, Hero> heroes;
};

// A battle whose host has announced the end.
struct FinishedBattle {
  RoomPlan plan;
  // Group id; 0 for a draw.
  int winner = 0;
  // From the first join to the end, on the relay's clock.
  double seconds = 0;
  // The lands of each team at the end, as the host's last land snapshot and the captures that it
  // announced after it gave them.
  int blueLands = 0;
  int redLands = 0;
  // How often a land changed to each team's hands from the host's snapshot or capture before;
  // a land's first sight is none.
  int blueCaptures = 0;
  int redCaptures = 0;
  // What a spectator of the whole battle heard, for the replay file (PackReplay).
  Recording recording;
  // Kept up to date after the end, as the devices send their last scores then; none for a room
  // opened from the control line, whose reports are held to its length alone, as its end is taken
  // as told.
  std::shared_ptr<const SeenPlay> seen;
};

}  // namespace varnex::standin
