/*
 * Keeps the lounges in one map by room id, from their making to their closing, with the chat mutes
 * that players set in them. The constructor opens the public lounges and hooks the clock, whose
 * tick first gives up lapsed seats and then closes empty custom lounges. Seat questions are
 * answered from the status in each member's record, which this code reads but does not change.
 * Lapsed seats, closings and a new datagram host are announced through events, and the handlers do
 * the rest.
 */
#include "standin/lobby/lounges.h"

#include "engine/base/strings.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/sound_rows.h"
#include "standin/game/game_server.h"
#include "standin/game/limits.h"
#include "standin/store/store.h"

namespace varnex::standin {
namespace {

using common::LobbyPlayerStatus;

constexpr int kPublicCapacity = 30;
constexpr int kGuaranteeBlock = 1 << 20;

const bool kRegistered = RegisterService<Lounges>();

// Two public lounges on each of two lobby servers, so that a move between them switches server.
constexpr std::array<const char*, 4> kPublicNames = {"Fountain Square A", "Fountain Square B",
                                                     "Fountain Square C", "Fountain Square D"};

}  // namespace

// An empty name fits too, so a caller that needs a name has to ask for one itself.
bool FitsLoungeForm(GameServer& game, std::string_view name) {
  const int longest = TextLimit(game, "LOBBY_INPUT_ITEM_LENGTH", 1);
  // Each unit takes at most three bytes, so a name of many more is refused uncounted.
  return name.size() <= 3 * static_cast<size_t>(longest) && Utf16Length(name) <= longest;
}

// Reads each record's `statusInfo` unchecked, so a member must have one before it goes into
// `members`.
int Lounge::SeatedCount() const {
  return static_cast<int>(std::ranges::count_if(members, [](const auto& entry) {
    const LobbyPlayerStatus status = entry.second.statusInfo->status;
    return status == LobbyPlayerStatus::LOBBY_PLAYER_STATUS_RESERVE ||
           status == LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN ||
           status == LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE;
  }));
}

// Works by exclusion where SeatedCount lists the statuses that count, so a new status needs a
// decision in both.
bool Lounge::IsSeated(int userId) const {
  const auto found = members.find(userId);
  if (found == members.end()) return false;
  const LobbyPlayerStatus status = found->second.statusInfo->status;
  return status != LobbyPlayerStatus::LOBBY_PLAYER_STATUS_LEAVE &&
         status != LobbyPlayerStatus::LOBBY_PLAYER_STATUS_KICKED &&
         status != LobbyPlayerStatus::LOBBY_PLAYER_STATUS_NONE;
}

bool Lounge::IsJoined(int userId) const {
  const auto found = members.find(userId);
  return found != members.end() &&
         found->second.statusInfo->status == LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN;
}

// Keeps the order of arrival, which ElectUdpHost relies on to pick the earliest comer.
std::vector<int> Lounge::JoinedIds() const {
  std::vector<int> ids;
  for (const int userId : arrivalOrder) {
    if (IsJoined(userId)) ids.push_back(userId);
  }
  return ids;
}

Lounges::Lounges(Standin& standin) : m_standin(standin) {
  standin.GetClock().OnTick(this, [this](Clock::Due& due) { CloseEmpty(due); });
  // The order of the names fixes the ids: A to D get 100001 to 100004, with A and C on server 1, B
  // and D on server 2.
  for (size_t index = 0; index < kPublicNames.size(); ++index) {
    const int serverId = index % 2 == 0 ? kFirstServerId : kSecondServerId;
    Create(common::ChatType::CHAT_TYPE_PUBLIC, serverId, 0, kPublicNames[index], "",
           kPublicCapacity, {.stageId = 1}, 0);
  }
}

Lounge& Lounges::Create(common::ChatType type, int serverId, int ownerId, std::string name,
                        std::string password, int capacity, common::StageInfo stage, int attrId) {
  // Taken before the map is touched, so a store that throws leaves no half-made lounge behind.
  const int64_t roomId = NextRoomId(type);
  Lounge& lounge = m_lounges[roomId];
  lounge.roomId = roomId;
  lounge.type = type;
  lounge.serverId = serverId;
  lounge.ownerId = ownerId;
  lounge.name = std::move(name);
  lounge.password = std::move(password);
  lounge.capacity = capacity;
  lounge.attrId = attrId;
  lounge.stage = stage;
  // Replaces whatever start the caller passed. This is Unix milliseconds, while `createdAt` is in
  // the clock's seconds.
  lounge.stage.startRoomUnixTime = NowMs();
  lounge.createdAt = Now();
  return lounge;
}

// Fills in a copy, so the lounge's own `bgmId` stays 0. It also stays 0 in the answer when no
// track is offered.
common::StageInfo Lounges::StageInfoOf(const Lounge& lounge) {
  common::StageInfo stage = lounge.stage;
  if (stage.bgmId == 0) {
    const auto& tracks = m_standin.Get<GameServer>().Tables().Rows<SoundBgmRow>();
    const auto offered = std::ranges::find_if(tracks, &SoundBgmRow::use_primerounge);
    if (offered != tracks.end()) stage.bgmId = offered->id;
  }
  return stage;
}

int64_t Lounges::NextRoomId(common::ChatType type) {
  if (type != common::ChatType::CHAT_TYPE_PUBLIC) {
    Store& store = m_standin.Get<Store>();
    int made = 0;
    store.Transaction([&] { made = store.NextNumber("lounge"); });
    // A transaction around this one that fails takes the count back, but not the lounge.
    const int64_t counted = kFirstRoomId + std::ssize(kPublicNames) + made - 1;
    // With four public lounges, a count of 1 gives 100005 and leaves 100006 next. If that count is
    // rolled back and comes up as 1 again, the maximum keeps 100006, so the open lounge's id is
    // not reused.
    m_nextRoomId = std::max(m_nextRoomId, counted);
  }
  return m_nextRoomId++;
}

// An empty lounge still counts until CloseEmpty erases it.
int Lounges::OwnedBy(int userId) const {
  return static_cast<int>(std::ranges::count_if(m_lounges, [userId](const auto& entry) {
    return entry.second.type == common::ChatType::CHAT_TYPE_PRIVATE &&
           entry.second.ownerId == userId;
  }));
}

void Lounges::GiveUpLapsedSeats(Clock::Due& due) {
  const double now = Now();
  for (auto& [roomId, lounge] : m_lounges) {
    for (auto window = lounge.returnUntil.begin(); window != lounge.returnUntil.end();) {
      // Copied rather than referenced, since the entry is erased below before the user's id is
      // used.
      const auto [userId, until] = *window;
      const auto member = lounge.members.find(userId);
      const bool isAway =
          member != lounge.members.end() &&
          member->second.statusInfo->status == LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE;
      if (until > now) {
        // Only a kept seat asks for a wake-up here; the window of someone who has already left
        // merely lets them back in.
        if (isAway) due.At(until);
        ++window;
        continue;
      }
      // Erased before the event, so a lapse is announced once. Handlers run inside both loops and
      // must not erase the lounge or the entry that `window` now points to.
      window = lounge.returnUntil.erase(window);
      if (isAway) m_fellSilent.Emit(lounge, userId);
    }
  }
}

void Lounges::CloseEmpty(Clock::Due& due) {
  // Goes first, so that seats its handlers take away are already missing from the count below.
  GiveUpLapsedSeats(due);
  const double now = Now();
  std::vector<int64_t> empty;
  for (auto& [roomId, lounge] : m_lounges) {
    if (lounge.type != common::ChatType::CHAT_TYPE_PRIVATE) continue;
    if (lounge.SeatedCount() > 0) continue;
    const bool mayReturn = std::ranges::any_of(
        lounge.returnUntil, [now](const auto& entry) { return entry.second > now; });
    // A lounge made at 1000 and never entered is due at 1600; a return window until 1700 moves
    // that to 1700.
    double closesAt = lounge.wasEntered ? now : lounge.createdAt + kUnenteredSeconds;
    for (const auto& [userId, until] : lounge.returnUntil) closesAt = std::max(closesAt, until);
    if (mayReturn) {
      due.At(closesAt);
      continue;
    }
    if (lounge.wasEntered || now - lounge.createdAt > kUnenteredSeconds) {
      // Only noted here, because erasing inside the range loop would invalidate its iterator.
      empty.push_back(roomId);
    } else {
      due.At(closesAt);
    }
  }
  for (const int64_t roomId : empty) {
    m_lounges.erase(roomId);
    for (auto blocker = m_chatBlocks.begin(); blocker != m_chatBlocks.end();) {
      blocker->second.erase(roomId);
      blocker = blocker->second.empty() ? m_chatBlocks.erase(blocker) : std::next(blocker);
    }
    // Sent after the erasure, so Find gives handlers null for this id; they get the number, not
    // the lounge.
    m_closed.Emit(roomId);
  }
}

// The pointer holds until the lounge is closed, so look it up again rather than keep it across
// ticks.
Lounge* Lounges::Find(int64_t roomId) {
  const auto found = m_lounges.find(roomId);
  return found == m_lounges.end() ? nullptr : &found->second;
}

// A sitting host stays unless it is leaving or no longer joined. `leaving` is passed because that
// member may still count as joined. With 7, 9 and 12 joined in that order and host 7 leaving, 9
// takes over.
void Lounges::ElectUdpHost(Lounge& lounge, int leaving) {
  if (lounge.udpHostUserId != 0 && lounge.udpHostUserId != leaving &&
      lounge.IsJoined(lounge.udpHostUserId)) {
    return;
  }
  int next = 0;
  for (const int userId : lounge.JoinedIds()) {
    if (userId != leaving) {
      next = userId;
      break;
    }
  }
  // Equal only when there was no host and nobody can take over, which is no change to announce.
  if (next == lounge.udpHostUserId) return;
  lounge.udpHostUserId = next;
  m_udpHostChanged.Emit(lounge);
}

int Lounges::NextGuaranteeBlock(Lounge& lounge) {
  // Ids stay below 2^31; past the last block the ranges start over.
  lounge.guaranteeBlocks = (lounge.guaranteeBlocks + 1) % 2000;
  // The first member gets block 1, starting at 1048576. The last block, 1999, ends just below
  // 2097152000, within an int.
  return lounge.guaranteeBlocks * kGuaranteeBlock;
}

// A mute that does not qualify is dropped silently, and a repeated one changes nothing.
void Lounges::BlockChat(int userId, int64_t roomId, int other) {
  const Lounge* lounge = Find(roomId);
  if (!lounge || !lounge->IsSeated(userId) || !lounge->members.contains(other)) return;
  m_chatBlocks[userId][roomId].insert(other);
}

size_t Lounges::ChatBlocksOf(int userId) const {
  const auto blocker = m_chatBlocks.find(userId);
  if (blocker == m_chatBlocks.end()) return 0;
  size_t count = 0;
  for (const auto& [roomId, others] : blocker->second) count += others.size();
  return count;
}

void Lounges::ForgetChatBlocks(int userId) { m_chatBlocks.erase(userId); }

// One-way: tells whether `userId` hid `other`, not the reverse. Uses `find`, so asking adds no
// empty entries.
bool Lounges::Blocks(int64_t roomId, int userId, int other) const {
  const auto blocker = m_chatBlocks.find(userId);
  if (blocker == m_chatBlocks.end()) return false;
  const auto inRoom = blocker->second.find(roomId);
  return inRoom != blocker->second.end() && inRoom->second.contains(other);
}

// The time base of every deadline here, such as `returnUntil` and `createdAt`; do not compare it
// with NowMs.
double Lounges::Now() const { return m_standin.GetClock().Seconds(); }

int64_t Lounges::NowMs() const { return m_standin.GetClock().UnixMilliseconds(); }

}  // namespace varnex::standin
