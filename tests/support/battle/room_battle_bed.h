#pragma once

#include <string>
#include <vector>

#include "app/game_status.h"
#include "protocol/common/regulation.h"
#include "protocol/fwd.h"
#include "support/battle/relay_bed.h"
#include "support/signed_in_client.h"

namespace varnex {

// A battle that the stand-in forms, played by the client of this process as a matched player's
// client plays it: the room comes from the stand-in's push, is announced to the game server, is
// written as the screen that heard the push writes it, and goes to StartRoomBattle. The stand-in is
// a relay bed's, whose other clients, such as a host for this one, are whole programs stepped
// together with this process; this process's client is signed in as "Ann", with no scene until the
// battle's.
//
//   RoomBattleBed bed;
//   bed.Play(bed.RankMatch(structure::ArenaType::ARENA_TYPE_RANK));
//   ASSERT_TRUE(bed.RunUntil([] { return AcBattleController::IsGameRunning(); }, 90));
class RoomBattleBed {
 public:
  RoomBattleBed();

  int UserId() const { return m_userId; }

  // A rank or enjoy match of this player alone, which the stand-in fills with bots once the
  // player has waited a second.
  AcGameStatus::BattleRoom RankMatch(structure::ArenaType type, int arenaId = 0);
  // An arena room that the player makes and sends to matching, as one party.
  AcGameStatus::BattleRoom ArenaRoomMatch(structure::ArenaType type, int arenaId);
  // A custom room on that stage, whose empty seats the stand-in fills with bots, with those rules
  // besides.
  AcGameStatus::BattleRoom CustomRoomBattle(
      int stageId, const std::vector<common::BattleRegulation>& rules = {});
  // A battle of a tournament that the player makes and that three more join; by guild, the
  // player's guild and another, of two members each, make its teams.
  AcGameStatus::BattleRoom TournamentBattle(bool isByGuild = false);
  // The next match that the stand-in completes for the player, who has queued by other means.
  AcGameStatus::BattleRoom AwaitMatch(int sourceId);

  // Announces the room to the game server and loads its battle, with the rules that the room's
  // screen would have applied.
  void Play(const AcGameStatus::BattleRoom& room);

  bool RunUntil(const std::function<bool()>& condition, float maxSeconds, int every = 1) {
    return relay.RunUntil(condition, maxSeconds, every);
  }

  RelayBed relay;
  SignedInServices client;

 private:
  // Runs rounds until the stand-in has pushed one of that kind since the last one taken.
  template <class Push>
  Ptr<Push> Await(std::function<bool(const Push&)> isIt);

  std::vector<Ptr<packet::GamePacket>> m_heard;
  size_t m_read = 0;
  Subscription m_listening;
  int m_userId = 0;
  int m_heroId = 0;
  int m_deckNo = 0;
  // What the room's screen applies before its battle, and the request that announces it.
  std::function<void()> m_applyRules;
  Ptr<message::ReqPrepareBattle> m_prepare;
};

}  // namespace varnex
