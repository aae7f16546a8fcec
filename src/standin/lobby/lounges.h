#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "engine/base/event.h"
#include "protocol/common/chat_message.h"
#include "protocol/common/chat_room.h"
#include "protocol/common/lobby_player.h"
#include "protocol/common/lobby_room.h"
#include "protocol/lobbypacket/result.h"
#include "standin/clock.h"
#include "standin/guess_limiter.h"
#include "standin/standin.h"

namespace varnex::standin {

class GameServer;

// Ends a lobby request with a result code.
class LobbyRefusal : public std::runtime_error {
 public:
  explicit LobbyRefusal(lobbypacket::Result code)
      : std::runtime_error(EnumName(code)), result(code) {}

  lobbypacket::Result result;
};

inline void Require(bool condition, lobbypacket::Result otherwise) {
  if (!condition) throw LobbyRefusal(otherwise);
}

// A battle gate of a lounge: who holds it and what it was fixed to lead to.
struct LoungeGate {
  int holderId = 0;
  common::LobbyAdapterType type = common::LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN;
  int64_t createRoomId = 0;
  int64_t serverId = 0;
  int capacity = 0;
  std::string createRoomName;
  // Server seconds when the holder took it; a gate held unfixed too long is taken back.
  double heldSince = 0;
  bool IsFixed() const { return type != common::LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN; }
};

// Whether a lounge's name, or that of a lounge made at a gate, is no longer than the lounge form
// lets a player type: the tables' figure, in UTF-16 units as the client counts.
bool FitsLoungeForm(GameServer& game, std::string_view name);

// One lounge: its seats, owner, password, music, stage, recent chat and counters.
struct Lounge {
  static constexpr size_t kRecentChatLines = 20;

  int64_t roomId = 0;
  common::ChatType type = common::ChatType::CHAT_TYPE_PUBLIC;
  int serverId = 0;
  std::string name;
  std::string password;
  int ownerId = 0;
  int capacity = 0;
  int attrId = 0;
  // Its `bgmId` stays 0 until a player chooses the song; Lounges::StageInfoOf names it then.
  common::StageInfo stage;
  // By user, in the order they first came; statuses LEAVE and KICKED are kept for the record.
  std::map<int, common::LobbyPlayer> members;
  std::vector<int> arrivalOrder;
  // Who may come back without the password, and until when (server seconds).
  std::map<int, double> returnUntil;
  // The host from which each member's lobby connection took its seat: its datagrams must come
  // from there too, since they carry nothing secret.
  std::map<int, std::string> seatHosts;
  // Whom the owner sent out, and until when they may not come back (server seconds).
  std::map<int, double> kickedUntil;
  // When it was made, and whether anyone has taken a seat in it since.
  double createdAt = 0;
  bool wasEntered = false;
  std::deque<Ptr<common::ChatMessage>> recentChat;
  int chatSeq = 0;
  // The room's change counter; every member hears of each change once.
  int64_t syncCount = 1;
  // The member who hosts the datagram session, 0 for none.
  int udpHostUserId = 0;
  int guaranteeBlocks = 0;
  // Users whom a member has invited.
  std::set<int> invited;
  // Those of them whose newest invitation came through a guild, with the guild's id.
  std::map<int, int> invitedByGuild;
  // The gates that someone holds, by id.
  std::map<int, LoungeGate> gates;

  // Members that hold a seat or stand in the room.
  int SeatedCount() const;
  bool IsSeated(int userId) const;
  bool IsJoined(int userId) const;
  std::vector<int> JoinedIds() const;
};

// The lounges of every lobby server of this process. The lobby server, the lobby-room server and
// the game server's lounge commands share them.
class Lounges : public Service {
 public:
  static constexpr int kFirstServerId = 1;
  static constexpr int kSecondServerId = 2;
  // The custom lounges that one player may own at once.
  static constexpr int kMostOwnedLounges = 5;
  // A custom lounge closes once the last seat in it is given up, or when nobody has come to it
  // this long after it was made.
  static constexpr double kUnenteredSeconds = 10 * 60;
  // A member that the owner sent out may not come back for this long.
  static constexpr double kKickedSeconds = 10 * 60;
  // Wrong passwords that a player may try on one lounge within the window.
  static constexpr int kPasswordGuesses = 5;
  static constexpr double kPasswordGuessSeconds = 5 * 60;

  explicit Lounges(Standin& standin);

  Lounge& Create(common::ChatType type, int serverId, int ownerId, std::string name,
                 std::string password, int capacity, common::StageInfo stage, int attrId);
  Lounge* Find(int64_t roomId);
  // The stage and song that the lounge's members are told. A lounge whose song nobody chose plays
  // the first that the lounge's music picker offers, which the creation form also starts on.
  common::StageInfo StageInfoOf(const Lounge& lounge);
  std::map<int64_t, Lounge>& All() { return m_lounges; }

  // A member's status changed (joined, left, kicked, moved to a battle): the lobby server pushes
  // it, the lobby-room server drops the member's datagram seat.
  Event<Lounge&, int>& StatusChanged() { return m_statusChanged; }
  // The custom lounges that the player owns.
  int OwnedBy(int userId) const;
  GuessLimiter& PasswordGuesses() { return m_passwordGuesses; }
  // A custom lounge has closed; what was kept of it goes too.
  Event<int64_t>& Closed() { return m_closed; }

  // The room's state changed, or its datagram host did.
  Event<Lounge&>& RoomChanged() { return m_roomChanged; }
  Event<Lounge&>& UdpHostChanged() { return m_udpHostChanged; }
  // A member is gone without a word, and leaves: a joined one has sent nothing for too long, or
  // one who left for a battle has not come back while the seat was kept. Otherwise one who never
  // comes back would hold a seat for good, and keep an empty lounge open.
  Event<Lounge&, int>& FellSilent() { return m_fellSilent; }

  // Gives the datagram session a new host among the joined members, or none.
  void ElectUdpHost(Lounge& lounge, int leaving);
  // The guaranteed ids a member starts from on its first join; each member gets its own block, as
  // acknowledgements name no sender.
  int NextGuaranteeBlock(Lounge& lounge);

  // A member hides another's chat in one lounge, for as long as its client runs, which keeps the
  // mute in memory alone; the gates of that lounge then keep the two apart. A new login of the
  // member is a new run of its client, and forgets them. Only a mute in an open lounge that the
  // member sits in, of one of its members (any who came, as a line may be older than its
  // sender's leaving), is kept, and it goes with the lounge, so a player's mutes are no more
  // than the members of the lounges that it sits in.
  void BlockChat(int userId, int64_t roomId, int other);
  void ForgetChatBlocks(int userId);
  bool Blocks(int64_t roomId, int userId, int other) const;
  // The mutes kept for the player, over every lounge.
  size_t ChatBlocksOf(int userId) const;
  // When each player's latest lines came, by user, for the chat's rate limit.
  std::map<int, std::deque<double>>& ChatTimes() { return m_chatTimes; }

  double Now() const;
  int64_t NowMs() const;

 private:
  static constexpr int64_t kFirstRoomId = 100001;

  Standin& m_standin;
  void GiveUpLapsedSeats(Clock::Due& due);
  void CloseEmpty(Clock::Due& due);
  int64_t NextRoomId(common::ChatType type);

  std::map<int64_t, Lounge> m_lounges;
  GuessLimiter m_passwordGuesses{kPasswordGuesses, kPasswordGuessSeconds,
                                 GuessLimiter::kPasswordShare};
  Event<int64_t> m_closed;
  // The public lounges take the first numbers, the same in every run. The others count on in the
  // store, so that a stand-in started again on the same data gives none of them a number that a
  // client may still hold from the run before: that client hears that its lounge is gone, rather
  // than taking a seat in a stranger's.
  int64_t m_nextRoomId = kFirstRoomId;
  Event<Lounge&, int> m_statusChanged;
  Event<Lounge&> m_roomChanged;
  Event<Lounge&> m_udpHostChanged;
  Event<Lounge&, int> m_fellSilent;
  // By user, then by lounge.
  std::map<int, std::map<int64_t, std::set<int>>> m_chatBlocks;
  std::map<int, std::deque<double>> m_chatTimes;
};

}  // namespace varnex::standin
