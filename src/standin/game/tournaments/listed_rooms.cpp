#include "standin/game/tournaments/listed_rooms.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "protocol/serializer.h"
#include "standin/game/account.h"
#include "standin/game/tournaments/tournament_rules.h"

namespace varnex::standin {
namespace {

using common::CompetitionState;

// The list is field 1 of the answers that carry one, written as key, length and bytes.
constexpr uint8_t kListKey = (1 << 3) | 2;
constexpr uint8_t kMore = 0x80;
constexpr int kBits = 7;

bool IsStranger(const TournamentDocument& tournament, int viewerId) {
  return tournament.room->createUserId != viewerId && MemberOf(tournament, viewerId) == nullptr &&
         !tournament.passedPassword.contains(viewerId) && !tournament.left.contains(viewerId);
}

// Open tournaments, and finished ones to those who were in them, who open them again to see the
// result, their rewards taken or not.
bool IsListed(const TournamentDocument& tournament, CompetitionState phase, int viewerId) {
  if (!tournament.room || tournament.isDissolved) return false;
  return phase != CompetitionState::STATE_FINISH || IsFollowing(tournament, viewerId);
}

const std::string& SponsorNameOf(GameServer& server, const TournamentDocument& tournament) {
  return server.AccountOf(tournament.room->createUserId).StoredUser().name;
}

void AppendVarint(Bytes& out, size_t value) {
  for (; value >= kMore; value >>= kBits) out.push_back(static_cast<uint8_t>(value | kMore));
  out.push_back(static_cast<uint8_t>(value));
}

// Those not over and the player's own, oldest first; what is over and not the player's is not
// read.
std::vector<int> ListedIds(GameServer& server, const std::vector<int>& own) {
  std::vector<int> ids = LiveTournamentIds(server);
  std::ranges::copy(own, std::back_inserter(ids));
  std::ranges::sort(ids);
  ids.erase(std::ranges::unique(ids).begin(), ids.end());
  return ids;
}

ListedRooms::StrangersList StrangersListAt(GameServer& server, int now) {
  return {.tournamentChanges = server.GetStore().Changes<TournamentDocument>(),
          .indexChanges = server.GetStore().Changes<TournamentIndex>(),
          .from = now,
          .until = std::numeric_limits<int>::max()};
}

// Notes who is in the tournament and when its phase turns; false if the list may not be kept, for
// a tournament that the transaction may have changed or whose results wait for battles still
// played.
bool NoteForStrangers(GameServer& server, const Store::Sized<TournamentDocument>& read,
                      CompetitionState phase, int now, ListedRooms::StrangersList& list) {
  const TournamentDocument& tournament = read.document;
  list.involved.insert(tournament.room->createUserId);
  for (const TournamentMember& member : tournament.members) list.involved.insert(member.userId);
  list.involved.insert(tournament.passedPassword.begin(), tournament.passedPassword.end());
  for (const auto& [userId, status] : tournament.left) list.involved.insert(userId);
  if (const int next = NextPhaseTime(server, tournament, now); next != 0)
    list.until = std::min(list.until, next);
  return read.reading && phase != CompetitionState::STATE_AGGREGATE;
}

}  // namespace

std::span<const uint8_t> ListedRooms::SeenBy(GameServer& server,
                                             const Store::Sized<TournamentDocument>& read,
                                             CompetitionState phase, int viewerId) {
  const TournamentDocument& tournament = read.document;
  if (!read.reading || !IsStranger(tournament, viewerId)) {
    m_written = VnxSerializer::Write(*RoomFor(server, tournament, viewerId));
    return m_written;
  }
  const int roomId = tournament.room->roomId;
  if (const auto found = m_kept.find(roomId); found != m_kept.end()) {
    const Kept& kept = found->second;
    if (kept.reading == *read.reading && kept.phase == phase &&
        kept.sponsorUserName == SponsorNameOf(server, tournament))
      return kept.room;
  } else if (m_kept.size() >= kMostKept) {
    m_kept.clear();
    m_keptBytes = 0;
  }
  const auto room = RoomFor(server, tournament, viewerId);
  Bytes written = VnxSerializer::Write(*room);
  if (written.size() > kMostListedRoomBytes) {
    Forget(roomId);
    m_written = std::move(written);
    return m_written;
  }
  Kept& kept = m_kept[roomId];
  m_keptBytes -= kept.room.size();
  kept = {.reading = *read.reading,
          .phase = room->competitionState,
          .sponsorUserName = room->sponsorUserName,
          .room = std::move(written)};
  m_keptBytes += kept.room.size();
  return kept.room;
}

void ListedRooms::Forget(int roomId) {
  if (const auto found = m_kept.find(roomId); found != m_kept.end()) {
    m_keptBytes -= found->second.room.size();
    m_kept.erase(found);
  }
}

size_t ListedRooms::LikelyBytes(size_t rooms) const {
  // A room's key and length, and a room's bytes when none is kept.
  constexpr size_t kAround = 3;
  constexpr size_t kUnknownRoom = 64;
  const size_t room = m_kept.empty() ? kUnknownRoom : m_keptBytes / m_kept.size();
  return std::min(rooms * (room + kAround), kMostListBytes);
}

const ListedRooms::StrangersList* ListedRooms::StrangersListFor(GameServer& server,
                                                                int viewerId) const {
  if (!m_strangers) return nullptr;
  const StrangersList& list = *m_strangers;
  const int now = server.Now();
  Store& store = server.GetStore();
  const bool holds = list.tournamentChanges == store.Changes<TournamentDocument>() &&
                     list.indexChanges == store.Changes<TournamentIndex>() && now >= list.from &&
                     now < list.until && !list.involved.contains(viewerId);
  if (!holds) return nullptr;
  for (const auto& [userId, name] : list.sponsors) {
    if (server.AccountOf(userId).StoredUser().name != name) return nullptr;
  }
  return &list;
}

RoomList::RoomList(GameServer& server, int viewerId)
    : m_server(server), m_rooms(server.Host().Get<ListedRooms>()), m_viewerId(viewerId) {}

void RoomList::AddListed() {
  const std::vector<int> own = PlayerTournamentIds(m_server, m_viewerId);
  if (own.empty()) {
    // Written within a budget of its own, as this one is.
    if (const auto* kept = m_rooms.StrangersListFor(m_server, m_viewerId)) {
      m_keptList = &kept->bytes;
      return;
    }
  }
  const int now = m_server.Now();
  std::optional<ListedRooms::StrangersList> list;
  if (own.empty()) list = StrangersListAt(m_server, now);
  const std::vector<int> ids = ListedIds(m_server, own);
  m_bytes.reserve(m_rooms.LikelyBytes(ids.size()));
  for (const int roomId : ids) {
    const auto read = m_server.GetStore().ReadSized<TournamentDocument>(roomId);
    const TournamentDocument& tournament = read.document;
    if (!tournament.room) continue;
    const CompetitionState phase = PhaseOf(m_server, tournament, now);
    if (list && !NoteForStrangers(m_server, read, phase, now, *list)) list.reset();
    if (!IsListed(tournament, phase, m_viewerId)) continue;
    if (list)
      list->sponsors.emplace_back(tournament.room->createUserId,
                                  SponsorNameOf(m_server, tournament));
    Add(read, phase);
  }
  if (!list || list->involved.contains(m_viewerId)) return;
  std::ranges::sort(list->sponsors);
  list->sponsors.erase(std::ranges::unique(list->sponsors).begin(), list->sponsors.end());
  list->bytes = m_bytes;
  m_rooms.Keep(std::move(*list));
}

void RoomList::AddListed(const std::function<bool(const TournamentDocument&)>& passes) {
  const int now = m_server.Now();
  for (const int roomId : ListedIds(m_server, PlayerTournamentIds(m_server, m_viewerId))) {
    const auto read = m_server.GetStore().ReadSized<TournamentDocument>(roomId);
    const TournamentDocument& tournament = read.document;
    if (!tournament.room) continue;
    const CompetitionState phase = PhaseOf(m_server, tournament, now);
    if (!IsListed(tournament, phase, m_viewerId) || !passes(tournament)) continue;
    Add(read, phase);
  }
}

void RoomList::Add(const Store::Sized<TournamentDocument>& read, CompetitionState phase) {
  const std::span<const uint8_t> room = m_rooms.SeenBy(m_server, read, phase, m_viewerId);
  if (room.size() > kMostListedRoomBytes || !m_budget.TakeWritten(room.size())) return;
  m_bytes.push_back(kListKey);
  AppendVarint(m_bytes, room.size());
  m_bytes.insert(m_bytes.end(), room.begin(), room.end());
}

}  // namespace varnex::standin
