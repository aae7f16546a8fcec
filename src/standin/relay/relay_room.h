#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "protocol/battle_datagram.h"
#include "standin/relay/replay_recorder.h"
#include "standin/relay/roster.h"

namespace varnex::standin {

// One battle on the relay. relay_room.cpp admits peers and routes their datagrams;
// relay_room_watch.cpp notices who has gone and keeps the battle going without them;
// relay_room_verdict.cpp holds the battle's end to what play can make.
class RelayRoom {
 public:
  // A land taken stays with its taker, who stands on it; the other team takes it back only once
  // the taker has left its ring or fallen, and one of its heroes has stood on the ring through the
  // capture. Play seldom hands a land on sooner than this, and the count of captures takes no
  // change of hands that comes sooner; the tables give no figure of a capture's length.
  static constexpr double kShortestCaptureSeconds = 5;
  // How far the host's clock may be ahead of the relay's when it runs out: the start and the end
  // cross the network, each some tenths of a second, and the host's clock steps by frames.
  static constexpr double kClockSlack = 2;
  // How long a host's told clock may stand still, in seconds of the relay's. The longest that play
  // holds it is a hero skill that stops time: its caster's frozen time (3 s) and the closing motion
  // that lets time run again (3.5 s) are 6.5 s of game time at the most, 13 s at the slowest speed
  // of 0.5, and the told clock comes every half second; six such heroes using their skills in turn
  // held it 2.8 s at the most, as time runs between two freezes. This is more than either, with
  // the slack of a device that stalls a while.
  static constexpr double kLongestHold = 15;
  // From the first join, how long the host's device may take to begin the battle beyond its
  // players' loading and the countdown: a player's device may join that long after the first
  // (the join window), the stage is shown at least 6 s, and each team's top hero for its camera
  // shot of 3.5 s; all but the join window at the game's speed.
  static constexpr double kStartShowSeconds = 6 + 2 * 3.5;

  // `hostOf` gives the address of a player's game connection, or nothing while it has none.
  // Its recording holds its bytes against each sender's address in `recorded`, which the relay's
  // rooms share. `checksHeroes` tells, for each datagram, whether a peer may speak only for the
  // heroes that it drives (see Authorize). `longestBattle` is the longest that the rules let a
  // battle take from the room's opening to its end.
  RelayRoom(RoomPlan plan, SendDatagram send, std::function<std::string(int userId)> hostOf,
            ChatLineLimit chatLimit, std::shared_ptr<RecordedBytes> recorded,
            std::function<bool()> checksHeroes, double longestBattle);

  void AdmitAudience(int userId, const std::string& host);
  // What the player's device must show to take its seat (see Peer::seatToken); 0 for nobody here.
  int64_t SeatTokenOf(int userId);
  void TieSeats(const std::map<int, std::string>& hosts);
  void Receive(const PeerAddress& from, datagram::GameData& datagram, double now);
  void Tick(double now);

  // Present once, after the datagram that ended the battle.
  std::optional<FinishedBattle> TakeFinishedBattle() { return std::exchange(m_finished, {}); }
  bool IsExpired() const { return m_isExpired; }
  // Whether the battle has ended and every player who is there has seen its end, and since when it
  // has ended.
  bool IsEndSettled() const { return m_isEndSettled; }
  double EndedAt() const { return m_endedAt; }
  // Whether the player still plays here: the battle has not ended, and the player has come and is
  // not timed out, or is given a while yet to come.
  bool Holds(int userId);
  // Ends the player's seat for good, as for one who has gone on to another battle: the hero is the
  // host's, and what the device sends is neither passed on nor recorded. A battle that has ended
  // is left as it is.
  void Unseat(int userId);

 private:
  using JoinResult = battle::ResJoinGame::ResultType;
  using AliveStatus = battle::ResCheckRoomAlive::RoomAliveStatus;

  void Join(Peer& player, const PeerAddress& from, const datagram::GameData& datagram);
  JoinResult Admit(Peer& player, const PeerAddress& from, const battle::ReqJoinGame& request);
  void JoinAudience(Peer& spectator, const PeerAddress& from, const datagram::GameData& datagram);
  bool IsFromSeat(int userId, const PeerAddress& from) const;
  void DealSeatTokens();
  bool ShowsSeatToken(const Peer& peer, int64_t shown, const PeerAddress& from);
  bool MayBind(const Peer& peer, int64_t deviceToken, int packetId) const;
  void Bind(Peer& peer, const PeerAddress& from, int64_t deviceToken, int packetId);
  void NoteHeard(Peer& peer, const datagram::Header& header);

  // True when the message was for the relay itself.
  bool Consume(Peer& sender, const datagram::GameData& datagram);
  void Forward(const Peer& sender, const datagram::GameData& datagram);
  void AcknowledgeForUnreachable(Peer& sender, const datagram::Header& header, bool wasForwarded);
  void ObserveHost(const datagram::Data& data, bool isFresh);
  void CountLands(const battle::MltSyncLand& snapshot);
  void CountCapture(const battle::MltCaptureLand& capture);
  void CountChange(int landId, int group);
  void NotePlay(const datagram::Header& header, const datagram::Data& data, bool isFresh);
  void NoteHits(const datagram::Data& data);
  // What the relay saw of the hero, seated on its team.
  SeenPlay::Hero& SeenHero(int userId);
  void NoteScore(int userId, const Ptr<common::BattleScore>& score, bool isFinal);
  bool IsStageLand(int landId) const;
  // `isTold` when the host told it, which it has seen then.
  void End(int winner, bool isTold = true);

  bool HoldEndToPlay(datagram::Data& data);
  std::optional<int> VerdictOf(int claimed);
  void NoteToldClock(structure::SyncGame& game);
  void RunClock();
  void WatchClock();
  void WatchStart();
  double StartAllowance() const;
  bool HandOverHost();
  int Conqueror() const;
  bool IsTakenBy(int group) const;
  int LandLeader() const;
  static int WinnerOf(const structure::SyncGame& game);

  void TimeOut(Peer& player);
  void CompleteReturn(int userId);
  void TimeOutSilentPlayers();
  void ReplaceLostHost();
  void RepeatUnconfirmed(Peer& peer);
  void NoteEndSettled();
  void CloseWhenDeserted();
  bool HasOutlived() const;
  bool IsSilent(const Peer& peer) const;
  double RoomSilence();
  AliveStatus Status();

  template <class Message>
  void Push(Peer& to, Message message) {
    Deliver(to, Seal(datagram::MakeData(std::move(message))));
  }
  Bytes Seal(Ptr<datagram::Data> data, int onBehalfOf = 0);
  void Deliver(Peer& to, const Bytes& frame);

  RoomPlan m_plan;
  SendDatagram m_send;
  std::function<std::string(int userId)> m_hostOf;
  std::function<bool()> m_checksHeroes;
  double m_longestBattle;
  Roster m_roster;
  ReplayRecorder m_recorder;

  double m_now = 0;
  std::optional<double> m_openedAt;
  std::optional<double> m_firstJoinAt;
  double m_repeatedAt = 0;
  int m_packetId = 0;
  // The furthest state that a host has reported.
  structure::HeaderPlayerState m_phase{};
  std::map<int, JoinResult> m_joinResults;
  std::optional<int> m_winner;
  double m_endedAt = 0;
  bool m_isEndSettled = false;
  // Each land's group by the host's latest land snapshot and the captures that it has announced
  // since: the capture that ends a battle comes before any snapshot that shows it.
  std::map<int, int> m_landGroups;
  // Whose each land is for the count of captures, and since when: as the relay first saw it, or
  // saw it change hands no faster than play could.
  struct HeldLand {
    int group = 0;
    double since = 0;
    // The relay saw it change to these hands, rather than first saw it there.
    bool isTaken = false;
  };
  std::map<int, HeldLand> m_heldBy;
  // Each team's captures as those land groups changed.
  std::array<int, 2> m_captures{};
  std::optional<FinishedBattle> m_finished;
  std::shared_ptr<SeenPlay> m_seen = std::make_shared<SeenPlay>();
  bool m_isExpired = false;
  // The battle's clock as the relay runs it by the rules, never slower than a host's: from when the
  // host's header first said that the battle was on, and no sooner than the countdown after the
  // first join; how much of it is left; and the lowest time that the host has told, since when.
  struct Clock {
    std::optional<double> startedAt;
    double left = 0;
    double ranTo = 0;
    // It runs as fast as a team that holds every land makes it until then, as the host's snapshot
    // that shows a change of hands comes up to half a second after it.
    double fastUntil = -1;
    double toldLeft = 0;
    double toldRunAt = 0;
  };
  Clock m_clock;
  // By when the host's device must have begun the battle, once a device has joined.
  std::optional<double> m_startDueAt;
};

}  // namespace varnex::standin
