#include "standin/relay/relay_room.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/aes.h"
#include "protocol/battle/action.h"
#include "protocol/battle_enums.h"
#include "protocol/wire_frame.h"
#include "standin/relay/authority.h"

namespace varnex::standin {
namespace {

using structure::HeaderPlayerState;

// The hero that a target names, if it names one.
std::optional<int> HeroIdOf(const Ptr<structure::Target>& target) {
  const bool isHero = target && target->type == static_cast<int>(battle::TARGET_TYPE::PLAYER);
  return isHero ? std::optional(target->id) : std::nullopt;
}

// Adds a hit's power to a sum that a report's count is held to, which stops at the most that a
// count holds: told powers, each up to that most times as many repeats, would go round past the
// sum's own most within three hits.
void AddPower(int64_t& sum, int64_t power) {
  constexpr int64_t kMost = std::numeric_limits<int>::max();
  sum = std::min(kMost, sum + std::min(kMost, power));
}

}  // namespace

RelayRoom::RelayRoom(RoomPlan plan, SendDatagram send,
                     std::function<std::string(int userId)> hostOf, ChatLineLimit chatLimit,
                     std::shared_ptr<RecordedBytes> recorded, std::function<bool()> checksHeroes,
                     double longestBattle)
    : m_plan(std::move(plan)),
      m_send(std::move(send)),
      m_hostOf(std::move(hostOf)),
      m_checksHeroes(std::move(checksHeroes)),
      m_longestBattle(longestBattle),
      m_roster(m_plan),
      m_recorder(chatLimit, std::move(recorded)) {
  DealSeatTokens();
}

void RelayRoom::AdmitAudience(int userId, const std::string& host) {
  m_roster.AddSpectator(userId);
  if (!host.empty()) m_plan.seatHosts[userId] = host;
}

int64_t RelayRoom::SeatTokenOf(int userId) {
  const Peer* peer = m_roster.Find(userId);
  return peer ? peer->seatToken : 0;
}

void RelayRoom::TieSeats(const std::map<int, std::string>& hosts) {
  for (const auto& [userId, host] : hosts) m_plan.seatHosts[userId] = host;
}

void RelayRoom::Receive(const PeerAddress& from, datagram::GameData& datagram, double now) {
  m_now = now;
  const datagram::Header& header = *datagram.header;
  datagram::Data& data = *datagram.data;
  Peer* sender = m_roster.Find(header.senderId);
  if (!sender) return;
  const bool isSound = datagram::Sanitize(data);
  if (isSound && data.reqJoinGame) return Join(*sender, from, datagram);
  if (isSound && data.reqJoinGameAudience) return JoinAudience(*sender, from, datagram);
  if (sender->address != from) return;

  // A guaranteed datagram that comes again, or after a later one, is old news.
  const bool isFresh = !header.isGuarantee || header.packetId > sender->highestGuaranteePacketId;
  NoteHeard(*sender, header);
  if (isSound && Consume(*sender, datagram)) return;
  const bool mayPass =
      isSound && Authorize(m_roster, *sender, datagram, m_checksHeroes()) && HoldEndToPlay(data);
  if (mayPass) {
    Forward(*sender, datagram);
    ObserveHost(data, isFresh);
    NotePlay(header, data, isFresh);
  }
  if (header.isGuarantee) AcknowledgeForUnreachable(*sender, header, mayPass);
}

void RelayRoom::Join(Peer& player, const PeerAddress& from, const datagram::GameData& datagram) {
  const battle::ReqJoinGame& request = *datagram.data->reqJoinGame;
  const int packetId = datagram.header->packetId;
  if (player.isSpectator || !IsFromSeat(player.userId, from)) return;
  if (!ShowsSeatToken(player, request.seatToken, from)) return;
  if (!MayBind(player, request.deviceToken, packetId)) return;

  const JoinResult result = Admit(player, from, request);
  m_joinResults[player.userId] = result;
  if (result != JoinResult::ALREADY_START_BATTLE) {
    Bind(player, from, request.deviceToken, packetId);
    NoteHeard(player, *datagram.header);
    if (!m_firstJoinAt) m_firstJoinAt = m_now;
    if (player.userId == m_roster.HostId()) m_roster.AddBots(request.botPlayers);
    if (request.hostId != m_roster.HostId()) player.isHostChangePending = true;
  }
  const battle::ResJoinGame answer{.result = result,
                                   .hostId = m_roster.HostId(),
                                   .packetIndex = player.highestPacketId,
                                   .guaranteePacketIndex = player.highestGuaranteePacketId};
  m_send(from, Seal(datagram::MakeData(answer)));
}

RelayRoom::JoinResult RelayRoom::Admit(Peer& player, const PeerAddress& from,
                                       const battle::ReqJoinGame& request) {
  if (!player.address) {
    if (player.hasLeft || m_phase >= HeaderPlayerState::IN_BATTLE) {
      return JoinResult::ALREADY_START_BATTLE;
    }
    if (player.status == Peer::Status::TimedOut) return JoinResult::ALT_FIRST_LOGIN;
    player.status = Peer::Status::Live;
    return JoinResult::SUCCESS;
  }
  const bool isSameDevice = request.deviceToken == player.deviceToken;
  const bool isRepeat = isSameDevice && (!request.isRelogin || player.address == from);
  if (isRepeat) return m_joinResults.at(player.userId);

  // The player gets the hero back from the host's snapshots, so the takeover comes first.
  if (player.status == Peer::Status::Live) TimeOut(player);
  if (request.isRelogin) player.status = Peer::Status::Returning;
  return JoinResult::ALTERNATIVE;
}

void RelayRoom::JoinAudience(Peer& spectator, const PeerAddress& from,
                             const datagram::GameData& datagram) {
  const battle::ReqJoinGameAudience& request = *datagram.data->reqJoinGameAudience;
  const int64_t deviceToken = request.deviceToken;
  const int packetId = datagram.header->packetId;
  if (!spectator.isSpectator || !IsFromSeat(spectator.userId, from)) return;
  if (!ShowsSeatToken(spectator, request.seatToken, from)) return;
  if (!MayBind(spectator, deviceToken, packetId)) return;
  Bind(spectator, from, deviceToken, packetId);
  Push(spectator, battle::ResJoinGameAudience{});
}

// A seat that the game stand-in gave is taken from where its player was admitted, or from where
// the player's game connection is now; a stranger elsewhere hears nothing.
bool RelayRoom::IsFromSeat(int userId, const PeerAddress& from) const {
  const auto admitted = m_plan.seatHosts.find(userId);
  if (admitted == m_plan.seatHosts.end() || admitted->second == from.host) return true;
  const std::string connected = m_hostOf(userId);
  return !connected.empty() && connected == from.host;
}

// Each seat of a matched battle gets a number that the game server tells its player alone, as the
// answer to the player's announcement of the battle: an address may be shared by a household or a
// café, so the address alone does not say whose device it is. The control line's rooms, and the
// watchers that it lets in, take any device of their addresses.
void RelayRoom::DealSeatTokens() {
  if (m_plan.isByHand) return;
  for (Peer* peer : m_roster.Peers()) {
    while (peer->seatToken == 0) std::memcpy(&peer->seatToken, aes::RandomIv().data(), 8);
  }
}

// A device that shows another number is told that the seat is not its own, as from a lost room.
bool RelayRoom::ShowsSeatToken(const Peer& peer, int64_t shown, const PeerAddress& from) {
  if (peer.seatToken == 0 || shown == peer.seatToken) return true;
  m_send(from, Seal(datagram::MakeData(battle::PshGameLost{})));
  return false;
}

// The device that joined may move to a new socket. Another one has to wait until it has gone.
bool RelayRoom::MayBind(const Peer& peer, int64_t deviceToken, int packetId) const {
  if (!peer.address) return true;
  return deviceToken == peer.deviceToken ? packetId > peer.joinPacketId : IsSilent(peer);
}

void RelayRoom::Bind(Peer& peer, const PeerAddress& from, int64_t deviceToken, int packetId) {
  peer.address = from;
  peer.deviceToken = deviceToken;
  peer.joinPacketId = packetId;
  peer.heardAt = m_now;
}

void RelayRoom::NoteHeard(Peer& peer, const datagram::Header& header) {
  peer.heardAt = m_now;
  peer.state = header.playerState;
  int& highest = header.isGuarantee ? peer.highestGuaranteePacketId : peer.highestPacketId;
  highest = std::max(highest, header.packetId);
  if (peer.userId == m_roster.HostId()) m_phase = std::max(m_phase, header.playerState);
}

bool RelayRoom::Consume(Peer& sender, const datagram::GameData& datagram) {
  const datagram::Data& data = *datagram.data;
  if (data.mltHeartbeat) {
    Push(sender, battle::MltHeartbeat{});
  } else if (data.reqCheckRoomAlive) {
    // A spectator who hears that the room has finished before knowing the end calls it lost.
    if (m_winner) Push(sender, battle::PshGameEnd{.winner = *m_winner});
    Push(sender, battle::ResCheckRoomAlive{.status = Status()});
  } else if (data.reqChangeHostComplete) {
    if (data.reqChangeHostComplete->hostId == m_roster.HostId()) sender.isHostChangePending = false;
    Push(sender, battle::ResChangeHostComplete{});
  } else if (data.reqReceivedGameEnd) {
    sender.hasSeenEnd = m_winner.has_value();
    NoteEndSettled();
    Push(sender, battle::ResReceivedGameEnd{});
  } else if (data.pshHostTimeOut || data.pshPlayerTimeOut) {
    const int userId =
        data.pshHostTimeOut ? data.pshHostTimeOut->userId : data.pshPlayerTimeOut->userId;
    const bool isCurrent = datagram.header->packetId > sender.joinPacketId;
    if (userId == sender.userId && isCurrent && sender.IsPresent()) TimeOut(sender);
  } else if (data.reqAltPlayer && sender.userId == m_roster.HostId()) {
    Peer* player = m_roster.FindPlayer(data.reqAltPlayer->userId);
    if (!player || player == &sender) return true;
    // An overtaken push made the host take a hero that was back: its player must return again.
    if (player->status == Peer::Status::Live) TimeOut(*player);
    player->isTakeoverPending = false;
    Push(sender, battle::ResAltPlayer{.userId = player->userId});
  } else {
    return false;
  }
  return true;
}

void RelayRoom::Forward(const Peer& sender, const datagram::GameData& datagram) {
  const datagram::Data& data = *datagram.data;
  const bool isForHost = data.reqGameRule || data.reqPlayerReturn || data.pshRequestSyncGame;
  const int toId = isForHost ? m_roster.HostId() : datagram.header->toId;
  // Spectators are never resent to, so the copies meant for others fill their gaps.
  const bool isPublic = toId == 0 || datagram.header->isGuarantee;

  const Bytes frame = SealFrame(datagram);
  for (Peer* peer : m_roster.Peers()) {
    const bool isAddressed = toId == 0 ? peer != &sender : peer->userId == toId;
    if (isAddressed || (peer->isSpectator && isPublic)) Deliver(*peer, frame);
  }
  if (isPublic && !m_winner && m_firstJoinAt) {
    m_recorder.Record(datagram, m_now - *m_firstJoinAt, sender.address->host);
  }
}

// Without this the sender would repeat the datagram for the rest of the battle.
void RelayRoom::AcknowledgeForUnreachable(Peer& sender, const datagram::Header& header,
                                          bool wasForwarded) {
  for (const Peer* player : m_roster.Players()) {
    const bool isAddressed = header.toId == 0 ? player != &sender : player->userId == header.toId;
    if (isAddressed && !(wasForwarded && player->IsPresent())) {
      const battle::MltReceived received{.packetId = header.packetId};
      Deliver(sender, Seal(datagram::MakeData(received), player->userId));
    }
  }
}

void RelayRoom::ObserveHost(const datagram::Data& data, bool isFresh) {
  if (data.resPlayerReturn) CompleteReturn(data.resPlayerReturn->userId);
  if (data.mltSyncLand && !m_winner) CountLands(*data.mltSyncLand);
  // A capture sent again, unconfirmed, may be older than the land's latest owner.
  if (data.mltCaptureLand && isFresh && !m_winner) CountCapture(*data.mltCaptureLand);
  if (data.pshSyncGame && data.pshSyncGame->syncGame->isEnded)
    End(WinnerOf(*data.pshSyncGame->syncGame));
  if (!data.pshGameEnd) return;

  End(data.pshGameEnd->winner);
  NoteEndSettled();
  if (!m_isEndSettled) return;
  for (Peer* player : m_roster.Players()) Push(*player, battle::PshAllReceivedGameEnd{});
}

// Every player who is there has seen the end: nobody waits for the room any more.
void RelayRoom::NoteEndSettled() {
  if (!m_winner || m_isEndSettled) return;
  const auto isAwaited = [](const Peer* player) {
    return player->IsPresent() && !player->hasSeenEnd;
  };
  m_isEndSettled = std::ranges::none_of(m_roster.Players(), isAwaited);
}

// Each of the stage's lands counts once, by its first entry; an entry for a land that the stage
// lacks counts for nobody.
void RelayRoom::CountLands(const battle::MltSyncLand& snapshot) {
  m_landGroups.clear();
  for (const Ptr<structure::LandInfo>& land : snapshot.land) {
    if (!land || !IsStageLand(land->landId)) continue;
    const bool isFirst = m_landGroups.try_emplace(land->landId, land->groupId).second;
    if (isFirst) CountChange(land->landId, land->groupId);
  }
  // A room without the stage's lands takes any id, so it keeps no more than one snapshot names.
  std::erase_if(m_heldBy, [this](const auto& held) { return !m_landGroups.contains(held.first); });
}

// A completed capture gives a land of the snapshots to the capturing hero's group at once; the
// next snapshot would tell it only up to half a second later, after the end that it may bring.
void RelayRoom::CountCapture(const battle::MltCaptureLand& capture) {
  const bool isByHero =
      capture.from_id && capture.from_id->type == static_cast<int>(battle::TARGET_TYPE::PLAYER);
  const auto land = m_landGroups.find(capture.landId);
  if (!isByHero || land == m_landGroups.end()) return;
  const int group = m_roster.GroupOf(capture.from_id->id);
  if (group == 0) return;
  CountChange(capture.landId, group);
  land->second = group;
}

// A land that a team holds where it did not is one of that team's captures, when it has been in
// the hands before for as long as a capture takes at least: a hero takes a land only once its
// holders have left its ring or fallen, by standing on the ring through its capture. A land handed
// on faster stays in the hands that it was in for the count; the first sight of one is none.
void RelayRoom::CountChange(int landId, int group) {
  const auto [held, isFirst] = m_heldBy.try_emplace(landId, HeldLand{group, m_now});
  if (isFirst || held->second.group == group) return;
  if (m_now - held->second.since < kShortestCaptureSeconds) return;
  held->second = {.group = group, .since = m_now, .isTaken = true};
  if (group == 1 || group == 2) ++m_captures.at(group - 1);
}

// A hero's deaths, captures and hits as its devices told them, and its latest score, for as long
// as the room lives: a device that has not heard the end yet goes on counting for a moment.
void RelayRoom::NotePlay(const datagram::Header& header, const datagram::Data& data, bool isFresh) {
  if (!isFresh) return;
  NoteHits(data);
  if (data.mltDead) {
    SeenPlay::Hero& hero = SeenHero(header.userId);
    ++hero.deaths;
    hero.ownDeaths += header.senderId == header.userId;
  }
  const bool isTaking = data.mltAction && data.mltAction->actionId ==
                                              static_cast<int>(battle::ACTION_ID::CAPTURE_LAND);
  if (isTaking) ++SeenHero(header.userId).captures;
  if (const Ptr<battle::MltCaptureLand>& capture = data.mltCaptureLand) {
    std::set<int> named;
    if (const std::optional<int> hero = HeroIdOf(capture->from_id)) named.insert(*hero);
    for (const Ptr<structure::Target>& entry : capture->entry) {
      if (const std::optional<int> hero = HeroIdOf(entry)) named.insert(*hero);
    }
    for (const int userId : named) ++SeenHero(userId).captures;
  }
  if (const Ptr<battle::MltSyncBattleScore>& told = data.mltSyncBattleScore) {
    NoteScore(header.userId, told->score, told->isFinal);
    for (const Ptr<structure::BattleScoreInfo>& entry : told->scoreList) {
      if (entry) NoteScore(entry->userId, entry->score, told->isFinal);
    }
  }
}

// The power of the hits on heroes, by their victims' drivers, which the authority lets through
// only from the device that drives the victim. A hit is its attacker's on a hero of the other
// team or on its own hero; play makes none on a team mate, and one told counts for the victim
// alone.
void RelayRoom::NoteHits(const datagram::Data& data) {
  std::vector<const battle::MltDamage*> hits;
  if (data.mltDamage) hits.push_back(data.mltDamage.get());
  if (data.mltDamageList) {
    for (const Ptr<battle::MltDamage>& hit : data.mltDamageList->damageList) {
      if (hit) hits.push_back(hit.get());
    }
  }
  for (const battle::MltDamage* hit : hits) {
    const bool isHeal = (hit->attr & static_cast<int>(battle::ATK_ATTR::HEAL)) != 0;
    const std::optional<int> victim = HeroIdOf(hit->to_id);
    if (isHeal || !victim || hit->value <= 0) continue;
    // A repeated hit lands its power as many times on every device.
    const int64_t power = int64_t{hit->value} * std::max(1, hit->repeatedHitCnt);
    AddPower(SeenHero(*victim).receivedDamage, power);
    const std::optional<int> attacker = HeroIdOf(hit->from_id);
    if (!attacker) continue;
    if (*attacker == *victim) {
      AddPower(SeenHero(*victim).selfDamage, power);
      continue;
    }
    const int group = m_roster.GroupOf(*attacker);
    if (group != 0 && group != m_roster.GroupOf(*victim)) {
      AddPower(SeenHero(*attacker).sentDamage[*victim], power);
    }
  }
}

SeenPlay::Hero& RelayRoom::SeenHero(int userId) {
  SeenPlay::Hero& hero = m_seen->heroes[userId];
  hero.group = m_roster.GroupOf(userId);
  return hero;
}

void RelayRoom::NoteScore(int userId, const Ptr<common::BattleScore>& score, bool isFinal) {
  SeenPlay::Hero& hero = SeenHero(userId);
  if (!score || (hero.isFinal && !isFinal)) return;
  hero.score = score;
  hero.isFinal = isFinal;
}

bool RelayRoom::IsStageLand(int landId) const {
  const std::vector<int>& stageLands = m_plan.landIds;
  return stageLands.empty() || std::ranges::count(stageLands, landId) > 0;
}

void RelayRoom::End(int winner, bool isTold) {
  if (m_winner) return;
  m_winner = winner;
  m_endedAt = m_now;
  if (isTold) m_roster.Host().hasSeenEnd = true;
  std::array<int, 2> lands{};
  for (const auto& [landId, group] : m_landGroups) {
    if (group == 1 || group == 2) ++lands.at(group - 1);
  }
  m_finished = FinishedBattle{.plan = m_plan,
                              .winner = winner,
                              .seconds = m_firstJoinAt ? m_now - *m_firstJoinAt : 0,
                              .blueLands = lands[0],
                              .redLands = lands[1],
                              .blueCaptures = m_captures[0],
                              .redCaptures = m_captures[1],
                              .recording = m_recorder.Take(),
                              .seen = m_plan.isByHand ? nullptr : m_seen};
}

Bytes RelayRoom::Seal(Ptr<datagram::Data> data, int onBehalfOf) {
  datagram::GameData datagram;
  datagram.header = MakePtr<datagram::Header>();
  datagram.header->battleId = m_plan.battleId;
  datagram.header->userId = onBehalfOf;
  datagram.header->packetId = ++m_packetId;
  datagram.header->localHostId = m_roster.HostId();
  datagram.data = std::move(data);
  return SealFrame(datagram);
}

void RelayRoom::Deliver(Peer& to, const Bytes& frame) {
  if (!to.address) return;
  to.sentAt = m_now;
  m_send(*to.address, frame);
}

}  // namespace varnex::standin
