#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "protocol/battle/action.h"
#include "protocol/battle/game.h"
#include "protocol/battle/land.h"
#include "protocol/battle/session.h"
#include "protocol/battle_datagram.h"
#include "protocol/battle_enums.h"
#include "protocol/message/battle_start.h"
#include "protocol/structure/battle_game.h"
#include "protocol/structure/geometry.h"
#include "protocol/structure/player.h"
#include "protocol/structure/sync_land.h"
#include "protocol/structure/user.h"
#include "standin/game/battles/admissions.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {

// What the game server tells the player of its seat in that battle as the player announces it, as
// a client does before it joins (0 where the player is not of the battle).
inline int64_t PreparedSeat(GameClient& player, const std::string& battleId) {
  const auto prepared = player.Ask(message::ReqPrepareBattle{.battleId = battleId});
  return prepared.message ? prepared.message->seatToken : 0;
}

// Within the five seconds of silence after which the relay times a loaded device out.
constexpr int kHeardEvery = 4;

// How long a battle's host plays from its first word that the battle is on until the relay takes
// its end: the countdown and the clock at the battle's speed as its rules set them, and a second
// more; none for a room opened from the control line, which plays by no rules.
inline double PlayedOutSeconds(HostileBed& bed, const std::string& battleId) {
  const Admissions::Battle* battle = bed.Servers().Get<Admissions>().Find(battleId);
  if (!battle || !battle->plan.clock) return 0;
  const BattleClock& clock = *battle->plan.clock;
  return (clock.countdownSeconds + clock.seconds) / clock.speed + 1;
}

// The host's device on the relay, which says what the test has it say: that it joins a room that
// the control line opened or a match made (showing the seat's token, see PreparedSeat), and how
// the battle ends. From the bed's address, or another one of this machine.
class RelayHost {
 public:
  RelayHost(HostileBed& bed, std::string battleId, int hostId, const std::string& from = "",
            int64_t seatToken = 0)
      : m_bed(bed),
        m_socket(bed.OpenDatagram("relay_port", from)),
        m_battleId(std::move(battleId)),
        m_hostId(hostId) {
    Say(battle::ReqJoinGame{.player = MakePtr<structure::Player>(structure::Player{
                                .user = MakePtr<structure::User>(structure::User{.userId = hostId}),
                                .playerIndex = 1,
                                .groupId = 1,
                                .groupIndex = 1}),
                            .hostId = hostId,
                            .deviceToken = 11,
                            .seatToken = seatToken},
        structure::HeaderPlayerState::LOADING);
    // The relay has seated the host once it has read the join.
    m_socket.Sync();
  }

  // A game state that carries `padding` bytes in a field of no known number, as a host's own client
  // may add them; waits for the relay to have read it.
  void SyncGame(size_t padding) {
    battle::PshSyncGame sync{.syncGame = MakePtr<structure::SyncGame>(
                                 structure::SyncGame{.isStarted = true, .time = 100})};
    constexpr uint32_t kUnknownKey = 1000 << 3 | 2;
    for (uint64_t value : {uint64_t{kUnknownKey}, uint64_t{padding}}) {
      for (; value >= 0x80; value >>= 7) sync.unknownFields.push_back(0x80 | (value & 0x7f));
      sync.unknownFields.push_back(static_cast<uint8_t>(value));
    }
    for (size_t i = 0; i < padding; ++i)
      sync.unknownFields.push_back(static_cast<uint8_t>(Noise()));
    Say(std::move(sync), structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

  // A land snapshot of that many lands, each of the stage's first; waits for the relay to have read
  // it.
  void SyncLands(int count) {
    battle::MltSyncLand lands;
    for (int land = 0; land < count; ++land) {
      lands.land.push_back(MakePtr<structure::LandInfo>(
          structure::LandInfo{.landId = 1 + static_cast<int>(Noise() % 1000), .groupId = 1}));
    }
    Say(lands, structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

  // A land snapshot of that many lands, each of the stage's first, whose other figures are noise:
  // some 37 bytes a land, of which compression takes a fifth off; waits for the relay to have read
  // it.
  void SyncNoisyLands(int count) {
    battle::MltSyncLand lands;
    for (int land = 0; land < count; ++land) {
      lands.land.push_back(MakePtr<structure::LandInfo>(
          structure::LandInfo{.landId = 1 + static_cast<int>(Noise() % 1000),
                              .groupId = 1,
                              .capturingId = static_cast<int>(Noise()),
                              .areaSize = static_cast<float>(Noise()),
                              .timer = static_cast<float>(Noise()),
                              .completeGroupId = static_cast<int>(Noise()),
                              .guardingCount = static_cast<int>(Noise()),
                              .lastCapturedUserId = static_cast<int>(Noise())}));
    }
    Say(lands, structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

  // A heartbeat of a device that is still loading, whose battle has not begun; waits for the relay
  // to have read it.
  void Loads() {
    Say(battle::MltHeartbeat{}, structure::HeaderPlayerState::LOADING);
    m_socket.Sync();
  }

  // A heartbeat of a device in play; waits for the relay to have read it.
  void Beat() {
    Say(battle::MltHeartbeat{}, structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

  // A land snapshot of lands 1 on, each in the hands of its group in `groups` (0 for nobody's), as
  // the host sends one every half second; waits for the relay to have read it.
  void Lands(const std::vector<int>& groups) {
    battle::MltSyncLand lands;
    for (size_t land = 0; land < groups.size(); ++land) {
      lands.land.push_back(MakePtr<structure::LandInfo>(
          structure::LandInfo{.landId = static_cast<int>(land) + 1, .groupId = groups[land]}));
    }
    Say(lands, structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

  // A land snapshot of the battle's stage, each of its lands in the hands of its group in `groups`
  // in turn; waits for the relay to have read it.
  void OnStage(const std::vector<int>& groups) {
    const std::vector<int> stageLands = StageLands();
    battle::MltSyncLand lands;
    for (size_t land = 0; land < groups.size() && land < stageLands.size(); ++land) {
      lands.land.push_back(MakePtr<structure::LandInfo>(
          structure::LandInfo{.landId = stageLands[land], .groupId = groups[land]}));
    }
    Say(lands, structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

  // A game state of the host's clock with that many seconds left, as the host sends one every
  // half second; waits for the relay to have read it.
  void Clock(float left) {
    Say(battle::PshSyncGame{.syncGame = MakePtr<structure::SyncGame>(
                                structure::SyncGame{.isStarted = true, .time = left})},
        structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

  // Announces the end at once, as a host does once its clock has run out or a team holds every
  // land; waits for the relay to have read it.
  void Announce(int winner) {
    Say(battle::PshGameEnd{.winner = winner}, structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

  // The ids of the stage's lands, in the scene's order; none for a room opened from the control
  // line.
  std::vector<int> StageLands() {
    const Admissions::Battle* battle = m_bed.Servers().Get<Admissions>().Find(m_battleId);
    return battle ? battle->plan.landIds : std::vector<int>{};
  }

  // Each message of that field of the datagrams that the relay has sent this device, as far as
  // they have come, such as `&datagram::Data::pshGameEnd`.
  template <class Message>
  std::vector<Ptr<Message>> Heard(Ptr<Message> datagram::Data::* field) {
    m_socket.Sync();
    std::vector<Ptr<Message>> heard;
    for (const Bytes& frame : m_socket.Inbox()) {
      const auto datagram = OpenFrame<datagram::GameData>(frame);
      if (!datagram || !datagram->data) continue;
      if (const Ptr<Message>& message = (*datagram->data).*field) heard.push_back(message);
    }
    return heard;
  }

  // The capture of a land that the hero completed, as the host tells it once the capture is done;
  // waits for the relay to have read it.
  void Capture(int landId, int heroId) {
    Say(battle::MltCaptureLand{.landId = landId,
                               .from_id = MakePtr<structure::Target>(structure::Target{
                                   .type = static_cast<int>(battle::TARGET_TYPE::PLAYER),
                                   .id = heroId})},
        structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

  // The death of a hero that this device drives, killed by the attacker, as the victim's device
  // tells it; waits for the relay to have read it.
  void Dies(int victimId, int attackerId) {
    m_speaker = victimId;
    Say(battle::MltDead{.damage = MakePtr<battle::MltDamage>(), .attackerId = attackerId},
        structure::HeaderPlayerState::IN_BATTLE);
    m_speaker = 0;
    m_socket.Sync();
  }

  // A hit on a hero that this device drives, or a heal of it, by the attacker's hero, told as
  // repeated `repeats` times, as the victim's device tells it; waits for the relay to have read it.
  void Hit(int victimId, int attackerId, int value, bool isHeal = false, int repeats = 0) {
    const auto hero = [](int userId) {
      return MakePtr<structure::Target>(
          structure::Target{.type = static_cast<int>(battle::TARGET_TYPE::PLAYER), .id = userId});
    };
    const auto kind = isHeal ? battle::ATK_ATTR::HEAL : battle::ATK_ATTR::NORMAL;
    m_speaker = victimId;
    Say(battle::MltDamageList{.damageList = {MakePtr<battle::MltDamage>(
                                  battle::MltDamage{.to_id = hero(victimId),
                                                    .from_id = hero(attackerId),
                                                    .value = value,
                                                    .attr = static_cast<int>(kind),
                                                    .repeatedHitCnt = repeats})}},
        structure::HeaderPlayerState::IN_BATTLE);
    m_speaker = 0;
    m_socket.Sync();
  }

  // The final scores of the host's own hero and of a hero that it drives; waits for the relay to
  // have read them.
  void Scores(const common::BattleScore& own, int heroId, const common::BattleScore& driven) {
    battle::MltSyncBattleScore scores{.score = MakePtr<common::BattleScore>(own), .isFinal = true};
    scores.scoreList.push_back(MakePtr<structure::BattleScoreInfo>(structure::BattleScoreInfo{
        .userId = heroId, .score = MakePtr<common::BattleScore>(driven)}));
    Say(std::move(scores), structure::HeaderPlayerState::GAME_END);
    m_socket.Sync();
  }

  // A chat remark of the host's, as the battle's chat overlay sends it; waits for the relay to have
  // read it.
  void Chat(std::string phrase, std::string extra) {
    Say(battle::MltChat{.chat = std::move(phrase), .ex_msg = std::move(extra)},
        structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

  // Plays on, heard every few seconds of the stand-in's clock as the host is several times a
  // second, until the battle's clock has run out (PlayedOutSeconds).
  void PlayOut() {
    for (int played = 0; played < PlayedOutSeconds(m_bed, m_battleId); played += kHeardEvery) {
      Beat();
      m_bed.Control(fmt::format("step {}", kHeardEvery));
    }
  }

  // Sends the lands at the end, each of the stage's lands in turn (blue's first), plays the clock
  // out, then sends the end, and waits for the relay to have read them; a winner of 0 is a draw.
  // Once the clock has run out, the relay takes the team of more lands for the winner.
  void End(int winner, int blueLands, int redLands) {
    const std::vector<int> stageLands = StageLands();
    battle::MltSyncLand lands;
    for (int land = 0; land < blueLands + redLands; ++land) {
      const int landId = land < std::ssize(stageLands) ? stageLands[land] : land + 1;
      lands.land.push_back(MakePtr<structure::LandInfo>(
          structure::LandInfo{.landId = landId, .groupId = land < blueLands ? 1 : 2}));
    }
    Say(lands, structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
    PlayOut();
    Say(battle::PshGameEnd{.winner = winner}, structure::HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

 private:
  template <class Message>
  void Say(Message message, structure::HeaderPlayerState state) {
    datagram::GameData datagram{.header = MakePtr<datagram::Header>(datagram::Header{
                                    .battleId = m_battleId,
                                    .userId = m_speaker != 0 ? m_speaker : m_hostId,
                                    .packetId = ++m_packetId,
                                    .playerState = state,
                                    .senderId = m_hostId,
                                    .localHostId = m_hostId}),
                                .data = datagram::MakeData(std::move(message))};
    m_socket.Send(SealFrame(datagram));
  }

  // Bytes that do not compress, the same in every run.
  uint32_t Noise() {
    m_noise = m_noise * 1'664'525 + 1'013'904'223;
    return m_noise >> 8;
  }

  HostileBed& m_bed;
  RawDatagram& m_socket;
  uint32_t m_noise = 1;
  std::string m_battleId;
  int m_hostId;
  int m_packetId = 0;
  // The hero spoken for, where it is not the host's own.
  int m_speaker = 0;
};

}  // namespace varnex::standin::hostile
