#include "standin/game/rooms/rooms.h"

#include <algorithm>

#include <fmt/format.h>

#include "masterdata/records/regulation_breaches.h"
#include "masterdata/records/regulation_values.h"
#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/schedule.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/profile.h"
#include "standin/address_shares.h"
#include "standin/control.h"
#include "standin/game/account.h"
#include "standin/game/battles/matchmaker.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

using message::PshArenaRoom;
using message::PshCustomRoom;
using Type = common::BattleRegulation::RegulationType;

constexpr int kFirstRoomId = 1000;
constexpr int kLargestTeam = 3;
constexpr int kRoomIdSpan = 9000;

std::string PrintRooms(Standin& standin, const Arguments& arguments) {
  Rooms& rooms = standin.Get<Rooms>();
  if (!arguments.empty() && arguments[0] == "maintenance") {
    standin.Get<GameServer>().GetStore().Transaction([&] { rooms.CloseAllForMaintenance(); });
    return "";
  }
  if (!arguments.empty()) throw std::invalid_argument("say nothing, or maintenance");
  return rooms.Describe();
}

const bool kRegistered =
    RegisterService<Rooms>() &&
    RegisterCommand("rooms",
                    "[maintenance]: lists the open arena and custom rooms, or closes them all "
                    "with the maintenance push",
                    PrintRooms);

std::vector<RegulatedCard> RegulatedDeck(PackedTables& tables,
                                         const structure::BattleDeckInfo& deck) {
  std::vector<RegulatedCard> cards;
  for (const Ptr<structure::CardInfo>& info : {deck.card1, deck.card2, deck.card3, deck.card4}) {
    const CardRow* card = info ? tables.Find(&CardRow::id, info->cardId) : nullptr;
    const CardSkillRow* skill = card ? tables.Find(&CardSkillRow::id, card->skill_id) : nullptr;
    if (!skill) continue;
    cards.push_back({.rarity = card->star_max, .sortType = skill->skill_sort_type});
  }
  return cards;
}

}  // namespace

Rooms::Rooms(Standin& standin) : m_server(standin.Get<GameServer>()) {
  m_server.Disconnected().Subscribe(this, [this](int userId) { LeaveAll(userId); });
}

int Rooms::NewRoomId() {
  Require(m_arena.size() + m_custom.size() < size_t(kRoomIdSpan),
          packet::Result::ERROR_MATCHING_ROOM_MEMBER_FULL);
  int roomId = 0;
  do {
    roomId = kFirstRoomId + m_server.Dice().Range(0, kRoomIdSpan);
  } while (m_arena.contains(roomId) || m_custom.contains(roomId));
  return roomId;
}

ArenaRoom& Rooms::OpenArena(ArenaRoom room) {
  room.id = NewRoomId();
  room.openedAt = m_server.Host().Get<SignIns>().Next();
  return m_arena[room.id] = std::move(room);
}

CustomRoom& Rooms::OpenCustom(CustomRoom room) {
  room.id = NewRoomId();
  room.openedAt = m_server.Host().Get<SignIns>().Next();
  return m_custom[room.id] = std::move(room);
}

ArenaRoom* Rooms::FindArena(int roomId) {
  const auto found = m_arena.find(roomId);
  return found == m_arena.end() ? nullptr : &found->second;
}

CustomRoom* Rooms::FindCustom(int roomId) {
  const auto found = m_custom.find(roomId);
  return found == m_custom.end() ? nullptr : &found->second;
}

ArenaRoom* Rooms::ArenaOf(int userId) {
  for (auto& [id, room] : m_arena) {
    if (std::ranges::count(room.members, userId, &RoomMember::userId) > 0) return &room;
  }
  return nullptr;
}

CustomRoom* Rooms::CustomOf(int userId) {
  for (auto& [id, room] : m_custom) {
    if (std::ranges::count(room.players, userId, &RoomMember::userId) > 0 ||
        std::ranges::count(room.audience, userId) > 0) {
      return &room;
    }
  }
  return nullptr;
}

namespace {

// The host's own room closes as it opens another. A host refused one of the kept ones waits for
// the next that frees, before those who signed in after it (WaitingShares).
template <class Room>
bool MayOpen(GameServer& server, const std::map<int, Room>& rooms, const std::string& address,
             int hostId, int most, const std::string& kind) {
  std::vector<Taken> taken;
  for (const auto& [id, room] : rooms) {
    if (room.hostAddress == address && room.hostId != hostId) {
      taken.push_back({.at = room.openedAt, .userId = room.hostId});
    }
  }
  const AddressBound bound{.most = most, .perAccount = 1, .kept = Rooms::kKeptPerAddress};
  return server.Host().Get<SignIns>().MayTake(kind, Rooms::kWaitSeconds, bound, address, hostId,
                                              std::move(taken));
}

}  // namespace

bool Rooms::MayOpenCustom(const std::string& address, int hostId) {
  return MayOpen(m_server, m_custom, address, hostId, kMostCustomPerAddress, "custom rooms");
}

bool Rooms::MayOpenArena(const std::string& address, int hostId) {
  return MayOpen(m_server, m_arena, address, hostId, kMostArenaPerAddress, "team rooms");
}

void Rooms::LeaveAll(int userId) {
  if (ArenaRoom* room = ArenaOf(userId)) LeaveArena(*room, userId);
  if (CustomRoom* room = CustomOf(userId)) LeaveCustom(*room, userId);
}

void Rooms::LeaveArena(ArenaRoom& room, int userId) {
  if (userId == room.hostId) {
    std::erase_if(room.members, [&](const RoomMember& member) { return member.userId == userId; });
    PushToRoom(m_server, room,
               ArenaRoomPush(m_server, room, PshArenaRoom::EventType::EVENT_DELETE, userId));
    return Close(room);
  }
  const auto erased = std::erase_if(
      room.members, [&](const RoomMember& member) { return member.userId == userId; });
  if (erased == 0) return;
  PushToRoom(m_server, room,
             ArenaRoomPush(m_server, room, PshArenaRoom::EventType::EVENT_LEAVE, userId));
}

void Rooms::LeaveCustom(CustomRoom& room, int userId) {
  const bool wasPlayer = std::erase_if(room.players, [&](const RoomMember& member) {
                           return member.userId == userId;
                         }) > 0;
  const bool wasAudience = std::erase(room.audience, userId) > 0;
  if (!wasPlayer && !wasAudience) return;
  if (room.changeTeamId == userId) room.changeTeamId = 0;
  if (userId == room.hostId) {
    PushToRoom(m_server, room,
               CustomRoomPush(m_server, room, PshCustomRoom::EventType::EVENT_DELETE, userId));
    return Close(room);
  }
  const auto type = wasPlayer ? PshCustomRoom::EventType::EVENT_LEAVE
                              : PshCustomRoom::EventType::EVENT_LEAVE_AUDIENCE;
  PushToRoom(m_server, room, CustomRoomPush(m_server, room, type, userId));
}

void Rooms::CloseAllForMaintenance() {
  for (const auto& [id, room] : std::exchange(m_arena, {})) {
    PushToRoom(m_server, room,
               PshArenaRoom{.type = PshArenaRoom::EventType::EVENT_DELETE_FOR_MAINTENANCE,
                            .roomId = room.id,
                            .arenaType = room.arenaType,
                            .arenaId = room.arenaId,
                            .hostId = room.hostId});
  }
  for (const auto& [id, room] : std::exchange(m_custom, {})) {
    PushToRoom(m_server, room,
               PshCustomRoom{.type = PshCustomRoom::EventType::EVENT_DELETE_FOR_MAINTENANCE,
                             .roomId = room.id,
                             .hostId = room.hostId});
  }
}

std::string Rooms::Describe() const {
  std::string text;
  for (const auto& [id, room] : m_arena) {
    text += fmt::format("arena {} host {} members {}\n", id, room.hostId, room.members.size());
  }
  for (const auto& [id, room] : m_custom) {
    size_t options = 0;
    for (const Ptr<common::BattleRegulation>& rule : room.regulations->regulations)
      options += rule->options.size();
    text += fmt::format("custom {} host {} players {} audience {} rules {} options {}\n", id,
                        room.hostId, room.players.size(), room.audience.size(),
                        room.regulations->regulations.size(), options);
  }
  return text;
}

const common::BattleRegulation* FirstEnabled(const Ptr<common::BattleRegulationList>& rules,
                                             Type type) {
  if (!rules) return nullptr;
  for (const Ptr<common::BattleRegulation>& rule : rules->regulations) {
    if (rule && rule->type == type && rule->enabled) return rule.get();
  }
  return nullptr;
}

int TeamSizeOf(const Ptr<common::BattleRegulationList>& rules) {
  const common::BattleRegulation* rule = FirstEnabled(rules, Type::TEAM_MEMBERS);
  return rule ? std::clamp(rule->valueInt, 1, kLargestTeam) : kLargestTeam;
}

Ptr<common::BattleRegulationList> ArenaRules(GameServer& server, structure::ArenaType type,
                                             int arenaId) {
  if (type == structure::ArenaType::ARENA_TYPE_RANK) return nullptr;
  Require(type == structure::ArenaType::ARENA_TYPE_ENJOY);
  const ArenaEnjoyMatchRow* arena = server.Tables().Find(&ArenaEnjoyMatchRow::id, arenaId);
  Require(arena && Schedule::IsOpen(*arena, server.Date().Ticks()),
          packet::Result::ERROR_OUT_OF_TERM);
  auto rules = MakePtr<common::BattleRegulationList>();
  for (const ArenaCustomRuleRow& row : server.Tables().Rows<ArenaCustomRuleRow>()) {
    if (row.id == arena->rule_list) rules->regulations.push_back(RegulationOf(row));
  }
  return rules;
}

std::vector<Type> BrokenRules(GameServer& server, const Ptr<common::BattleRegulationList>& rules,
                              int userId, int heroId, int deckNo) {
  const Account account = server.AccountOf(userId);
  Require(account.Owned().heroes.contains(heroId));
  const Ptr<structure::BattleDeckInfo> deck = account.BattleDeck(deckNo);
  if (!rules) return {};
  PackedTables& tables = server.Tables();
  const HeroRow* hero = tables.Find(&HeroRow::id, heroId);
  return BrokenRegulations(rules->regulations, RegulatedDeck(tables, *deck), heroId,
                           hero ? hero->hero_type : 0);
}

std::vector<Ptr<structure::Player>> PlayersOf(GameServer& server, const CustomRoom& room) {
  std::vector<Ptr<structure::Player>> players;
  std::array<int, 3> placed{};
  for (const RoomMember& member : room.players) {
    const Ptr<structure::Player> player =
        PlayerRecordOf(server, member.userId, member.heroId, member.costumeId, member.deckNo);
    player->groupId = member.groupId;
    player->groupIndex = ++placed.at(member.groupId);
    player->teamIndex = player->groupIndex;
    player->playerIndex = (member.groupId - 1) * room.teamSize + player->groupIndex;
    players.push_back(player);
  }
  return players;
}

PshCustomRoom CustomRoomPush(GameServer& server, const CustomRoom& room,
                             PshCustomRoom::EventType type, int userId) {
  PshCustomRoom push{.type = type,
                     .roomId = room.id,
                     .userId = userId,
                     .changeTeamId = room.changeTeamId,
                     .hostId = room.hostId,
                     .stageId = room.stageId,
                     .ruleValue = room.ruleValue,
                     .regulationList = room.regulations,
                     .maxAudienceNum = room.maxAudienceNum,
                     .randomStage = room.randomStage,
                     .player = PlayersOf(server, room)};
  for (const int watcher : room.audience) {
    push.audiences.push_back(server.AccountOf(watcher).Profile());
  }
  return push;
}

PshArenaRoom ArenaRoomPush(GameServer& server, const ArenaRoom& room, PshArenaRoom::EventType type,
                           int userId) {
  PshArenaRoom push{.type = type,
                    .roomId = room.id,
                    .userId = userId,
                    .arenaType = room.arenaType,
                    .arenaId = room.arenaId,
                    .hostId = room.hostId};
  for (const RoomMember& member : room.members) {
    const Ptr<structure::Player> player =
        PlayerRecordOf(server, member.userId, member.heroId, member.costumeId, member.deckNo);
    player->groupId = 1;
    player->groupIndex = static_cast<int>(push.team1.size()) + 1;
    push.team1.push_back(player);
  }
  return push;
}

namespace {

template <class Push>
void PushInOrder(GameServer& server, std::vector<int> userIds, const Push& push, int first) {
  std::ranges::stable_partition(userIds, [first](int userId) { return userId == first; });
  for (const int userId : userIds) server.Push(userId, push);
}

}  // namespace

void PushToRoom(GameServer& server, const CustomRoom& room, const PshCustomRoom& push, int first) {
  std::vector<int> userIds;
  for (const RoomMember& member : room.players) userIds.push_back(member.userId);
  userIds.insert(userIds.end(), room.audience.begin(), room.audience.end());
  PushInOrder(server, std::move(userIds), push, first);
}

void PushToRoom(GameServer& server, const ArenaRoom& room, const PshArenaRoom& push, int first) {
  std::vector<int> userIds;
  for (const RoomMember& member : room.members) userIds.push_back(member.userId);
  PushInOrder(server, std::move(userIds), push, first);
}

}  // namespace varnex::standin
