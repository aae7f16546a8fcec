#include "standin/game/battles/matchmaker.h"

#include <set>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "masterdata/records/regulation_values.h"
#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/single_rows.h"
#include "masterdata/records/schedule.h"
#include "masterdata/records/tunable.h"
#include "protocol/common/regulation.h"
#include "protocol/message/matching.h"
#include "protocol/structure/battle_rank.h"
#include "protocol/structure/player.h"
#include "standin/control.h"
#include "standin/game/account/costumes.h"
#include "standin/game/battles/battle_clock.h"
#include "standin/game/battles/stage_lands.h"
#include "standin/game/commands.h"
#include "standin/game/limits.h"
#include "standin/relay/relay_server.h"

namespace varnex::standin {
namespace {

using message::PshRankMatch;
using structure::ArenaType;

constexpr int kDefaultTeamSize = 3;
// Bots have no account; their ids lie below those of the players.
constexpr int kFirstBotUserId = 100;
constexpr double kLongestWait = 60;
// Of those whose rooms have closed; those open are all kept, as the relay bounds them.
constexpr size_t kRememberedBattles = 64;

std::string PrintQueued(Standin& standin, const Arguments&) {
  std::string text;
  for (const int userId : standin.Get<Matchmaker>().QueuedUserIds()) {
    text += fmt::format("{}\n", userId);
  }
  return text;
}

std::string EndMatching(Standin& standin, const Arguments& arguments) {
  const std::string name = arguments.empty() ? "delete" : arguments[0];
  const auto event = ParseEnum<PshRankMatch::EventType>("EVENT_" + ToUpper(name));
  if (!event || *event == PshRankMatch::EventType::EVENT_COMPLETE_MATCHING)
    throw std::invalid_argument("say none, error, delete, cancel or delete_for_maintenance");
  GameServer& server = standin.Get<GameServer>();
  server.GetStore().Transaction([&] { standin.Get<Matchmaker>().EndAll(*event); });
  return "";
}

const bool kRegistered =
    RegisterService<Matchmaker>() &&
    RegisterCommand("queued", "lists the players who wait for a match", PrintQueued) &&
    RegisterCommand("unmatch",
                    "[delete|cancel|error|none|delete_for_maintenance]: ends every "
                    "queued player's matching with that push",
                    EndMatching);

struct StageChoice {
  int stageId = 0;
  int bgmId = 0;
  int teamSize = kDefaultTeamSize;
  float weight = 0;
};

int TeamSizeOf(PackedTables& tables, int stageId) {
  const ArenaStageInfoRow* stage = tables.Find(&ArenaStageInfoRow::id, stageId);
  return stage && stage->team_members > 0 ? std::min(stage->team_members, kDefaultTeamSize)
                                          : kDefaultTeamSize;
}

// The stage list of the open rank arena, or of the enjoy arena.
int StageListOf(GameServer& server, ArenaType type, int arenaId) {
  PackedTables& tables = server.Tables();
  const DateTicks now = server.Date().Ticks();
  if (type == ArenaType::ARENA_TYPE_ENJOY) {
    const ArenaEnjoyMatchRow* arena = tables.Find(&ArenaEnjoyMatchRow::id, arenaId);
    return arena && Schedule::IsOpen(*arena, now) ? arena->stage_list : 0;
  }
  for (const ArenaRankMatchRow& arena : tables.Rows<ArenaRankMatchRow>()) {
    if (Schedule::Window{arena.start, arena.end}.Holds(now)) return arena.list;
  }
  return 0;
}

std::vector<StageChoice> StageChoices(GameServer& server, ArenaType type, int arenaId) {
  const int list = StageListOf(server, type, arenaId);
  std::vector<StageChoice> choices;
  for (const ArenaStageRow& row : server.Tables().Rows<ArenaStageRow>()) {
    if (row.id != list || row.weight <= 0) continue;
    choices.push_back(
        {row.stage_id, row.bgm_id, TeamSizeOf(server.Tables(), row.stage_id), row.weight});
  }
  return choices;
}

// By the weights of the stage list.
StageChoice PickStage(GameServer& server, ArenaType type, int arenaId) {
  const std::vector<StageChoice> choices = StageChoices(server, type, arenaId);
  Require(!choices.empty(), packet::Result::ERROR_OUT_OF_TERM);
  float total = 0;
  for (const StageChoice& choice : choices) total += choice.weight;
  float roll = server.Dice().Range(0.0F, total);
  for (const StageChoice& choice : choices) {
    if (roll < choice.weight) return choice;
    roll -= choice.weight;
  }
  return choices.back();
}

int LargestTeam(const std::vector<StageChoice>& choices) {
  int largest = 0;
  for (const StageChoice& choice : choices) largest = std::max(largest, choice.teamSize);
  return largest == 0 ? kDefaultTeamSize : largest;
}

bool SameQueue(const Matchmaker::Entry& a, const Matchmaker::Entry& b) {
  return a.arenaType == b.arenaType && a.arenaId == b.arenaId;
}

// At that level for its rarity, as the client makes the cards of its own bots.
Ptr<structure::CardInfo> BotCard(PackedTables& tables, int cardId, int level) {
  const CardRow* card = tables.Find(&CardRow::id, cardId);
  const CardExpRow* exp = level < 2 ? nullptr : tables.Find(&CardExpRow::level, level);
  return MakePtr<structure::CardInfo>(structure::CardInfo{
      .cardId = cardId, .exp = exp && card ? exp->Exp(card->star_max) : 0, .count = 1});
}

// The bot level that suits a battle rank: 1 up to E, 2 up to B, 3 from A on.
int BotLevelFor(structure::BattleRank rank) {
  if (rank >= structure::BattleRank::BATTLE_RANK_A) return 3;
  return rank >= structure::BattleRank::BATTLE_RANK_D ? 2 : 1;
}

constexpr int kFirstMatchBotId = 1000;

// Those nearest the first player's strength first, each once, so that they are told apart by
// their names; for the same reason none takes the name of one of the players or of the others.
std::vector<SingleBotRow> BotsFor(GameServer& server, const std::vector<int>& userIds,
                                  const std::vector<int>& others = {}) {
  std::vector<SingleBotRow> bots = server.Tables().Rows<SingleBotRow>();
  // The tutorial battle's own bots play nowhere else.
  std::erase_if(bots, [](const SingleBotRow& bot) { return bot.bot_id < kFirstMatchBotId; });
  std::set<std::string> names;
  for (const auto* ids : {&userIds, &others}) {
    for (const int userId : *ids) names.insert(server.AccountOf(userId).User().name);
  }
  std::erase_if(bots, [&names](const SingleBotRow& bot) { return names.contains(bot.name); });
  Require(!bots.empty() && !userIds.empty(), packet::Result::ERROR_OUT_OF_TERM);
  const int level = BotLevelFor(server.AccountOf(userIds.front()).User().battleRank);
  server.Dice().Shuffle(bots);
  std::ranges::stable_sort(
      bots, {}, [level](const SingleBotRow& bot) { return std::abs(bot.ai_lv - level); });
  return bots;
}

using Regulation = common::BattleRegulation::RegulationType;

// The values that the rule lists may give a rule of that kind: the editor's and the arenas' own.
std::vector<float> RuleValues(PackedTables& tables, Regulation type) {
  std::vector<float> values;
  for (const CustomRuleRow& row : tables.Rows<CustomRuleRow>()) {
    if (row.type != static_cast<int>(type)) continue;
    const std::vector<float> listed = row.ValueList();
    values.insert(values.end(), listed.begin(), listed.end());
  }
  for (const ArenaCustomRuleRow& row : tables.Rows<ArenaCustomRuleRow>()) {
    if (row.type == static_cast<int>(type)) values.push_back(row.param);
  }
  return values;
}

// The longest that a battle of a room opened from the control line may take, whose rules nobody
// gave: a rank battle plays the standard clock; the others play by a rule list, whose longest
// clock and slowest speed count.
double LongestUnruledBattleSeconds(PackedTables& tables, common::BattleType type) {
  BattleClock clock = ClockOf(tables, nullptr);
  if (type != common::BattleType::BATTLE_TYPE_RANKING) {
    for (const float seconds : RuleValues(tables, Regulation::BATTLE_TIME)) {
      clock.seconds = std::max<double>(clock.seconds, seconds);
    }
    for (const float ratio : RuleValues(tables, Regulation::GAME_SPEED)) {
      if (ratio > 0) clock.speed = std::min<double>(clock.speed, ratio);
    }
  }
  return LongestBattleSeconds(tables, clock);
}

// The rules of an enjoy arena's battles, as its players' clients apply them; a rank battle plays
// by none.
Ptr<common::BattleRegulationList> ArenaRulesOf(PackedTables& tables, ArenaType type, int arenaId) {
  const ArenaEnjoyMatchRow* arena = tables.Find(&ArenaEnjoyMatchRow::id, arenaId);
  if (type != ArenaType::ARENA_TYPE_ENJOY || !arena) return nullptr;
  auto rules = MakePtr<common::BattleRegulationList>();
  for (const ArenaCustomRuleRow& row : tables.Rows<ArenaCustomRuleRow>()) {
    if (row.id == arena->rule_list) rules->regulations.push_back(RegulationOf(row));
  }
  return rules;
}

}  // namespace

Matchmaker::Matchmaker(Standin& standin) : m_standin(standin), m_server(standin.Get<GameServer>()) {
  standin.GetClock().OnTick(this, [this](Clock::Due& due) {
    OnTick();
    if (!m_queue.empty()) due.Next();
  });
  m_server.Disconnected().Subscribe(this, [this](int userId) { m_queue.erase(userId); });
  m_standin.Get<RelayServer>().Rooms().Closed().Subscribe(
      this, [this](const std::string& battleId) {
        auto closed = m_matched.extract(battleId);
        if (closed.empty()) return;
        m_closed.emplace_back(battleId, std::move(closed.mapped()));
        if (m_closed.size() > kRememberedBattles) m_closed.pop_front();
      });
  m_standin.Get<RelayServer>().Rooms().SetConnectionHosts(
      [this](int userId) { return m_server.HostOf(userId); });
  // A battle's recording keeps of a chat remark no more than the lobby lets a chat line hold.
  m_standin.Get<RelayServer>().Rooms().SetChatLimit([this] {
    return ChatLineLimit{.characters = TextLimit(m_server, "LOBBY_INPUT_ITEM_LENGTH", 2),
                         .lines = TextLimit(m_server, "LOBBY_INPUT_ITEM_LENGTH", 3)};
  });
  m_standin.Get<RelayServer>().Rooms().SetLongestBattle([this](const RoomPlan& plan) {
    return plan.clock ? LongestBattleSeconds(m_server.Tables(), *plan.clock)
                      : LongestUnruledBattleSeconds(m_server.Tables(), plan.battleType);
  });
}

void Matchmaker::Join(Entry entry) {
  Require(!StageChoices(m_server, entry.arenaType, entry.arenaId).empty(),
          packet::Result::ERROR_OUT_OF_TERM);
  entry.queuedAt = m_standin.GetClock().Seconds();
  entry.waitSeconds = std::clamp(entry.waitSeconds, 1.0, kLongestWait);
  m_queue[entry.userId] = entry;
}

void Matchmaker::JoinParty(std::vector<Entry> party) {
  Require(!party.empty());
  const int partyId = ++m_lastPartyId;
  for (Entry& entry : party) {
    entry.partyId = partyId;
    Join(entry);
  }
}

bool Matchmaker::Leave(int userId, ArenaType arenaType) {
  const auto found = m_queue.find(userId);
  if (found == m_queue.end() || found->second.arenaType != arenaType) return false;
  m_queue.erase(found);
  return true;
}

bool Matchmaker::IsMatched(const std::string& battleId, int userId) const {
  const auto holds = [userId](const std::vector<int>& userIds) {
    return std::ranges::count(userIds, userId) > 0;
  };
  if (const auto open = m_matched.find(battleId); open != m_matched.end())
    return holds(open->second);
  return std::ranges::any_of(m_closed, [&](const auto& battle) {
    return battle.first == battleId && holds(battle.second);
  });
}

std::vector<int> Matchmaker::QueuedUserIds() const {
  std::vector<int> userIds;
  for (const auto& [userId, entry] : m_queue) userIds.push_back(userId);
  return userIds;
}

void Matchmaker::EndAll(PshRankMatch::EventType event) {
  for (const auto& [userId, entry] : std::exchange(m_queue, {})) {
    m_server.Push(userId, PshRankMatch{.type = event, .arenaType = entry.arenaType});
  }
}

// Each seat is tied to the address of the connection that its player was admitted on, as a
// lounge's seats are, so that nobody else takes it on the relay.
void Matchmaker::Admit(const std::string& battleId, std::vector<int> userIds) {
  std::map<int, std::string> hosts;
  for (const int userId : userIds) hosts[userId] = m_server.HostOf(userId);
  Relay& relay = m_standin.Get<RelayServer>().Rooms();
  relay.TieSeats(battleId, hosts);
  if (relay.HasRoom(battleId)) m_matched[battleId] = std::move(userIds);
}

void Matchmaker::OnTick() {
  if (m_queue.empty()) return;
  const double now = m_standin.GetClock().Seconds();
  // One whose battle began after the queue, by another road, waits for it to end, and so does the
  // rest of the player's party.
  const Relay& relay = m_standin.Get<RelayServer>().Rooms();
  std::set<int> busyParties;
  for (const auto& [userId, entry] : m_queue) {
    if (relay.IsPlaying(userId)) busyParties.insert(entry.partyId == 0 ? -userId : entry.partyId);
  }
  std::vector<Entry> waiting;
  for (const auto& [userId, entry] : m_queue) {
    if (!busyParties.contains(entry.partyId == 0 ? -userId : entry.partyId)) {
      waiting.push_back(entry);
    }
  }
  std::ranges::stable_sort(waiting, {}, &Entry::queuedAt);
  for (const Entry& first : waiting) {
    if (!m_queue.contains(first.userId)) continue;
    std::vector<Entry> group;
    for (const Entry& entry : waiting) {
      if (m_queue.contains(entry.userId) && SameQueue(first, entry)) group.push_back(entry);
    }
    const int places = 2 * LargestTeam(StageChoices(m_server, first.arenaType, first.arenaId));
    const bool isFull = std::ssize(group) >= places;
    if (!isFull && now - first.queuedAt < first.waitSeconds) continue;
    for (const Entry& entry : group) m_queue.erase(entry.userId);
    try {
      m_server.GetStore().Transaction([&] { Match(group); });
    } catch (const std::exception& error) {
      // The players stay unmatched; they hear of it and may queue again.
      LogError("the stand-in could not match a battle: {}", error.what());
      for (const Entry& entry : group) {
        m_server.Push(entry.userId, PshRankMatch{.type = PshRankMatch::EventType::EVENT_ERROR,
                                                 .arenaType = entry.arenaType});
      }
    }
  }
}

namespace {

// The queued players in their order, a party as one unit where its first member stands.
std::vector<std::vector<Matchmaker::Entry>> UnitsOf(const std::vector<Matchmaker::Entry>& players) {
  std::vector<std::vector<Matchmaker::Entry>> units;
  std::map<int, size_t> unitOfParty;
  for (const Matchmaker::Entry& entry : players) {
    if (entry.partyId == 0) {
      units.push_back({entry});
      continue;
    }
    const auto [found, isNew] = unitOfParty.try_emplace(entry.partyId, units.size());
    if (isNew) units.emplace_back();
    units[found->second].push_back(entry);
  }
  return units;
}

}  // namespace

// Single players take turns between the teams in the order in which they queued; a party goes
// whole to the team that has fewer players. Those who find no room wait for the next battle.
void Matchmaker::Match(const std::vector<Entry>& players) {
  const Entry first = players.front();
  const StageChoice stage = PickStage(m_server, first.arenaType, first.arenaId);
  std::array<std::vector<Entry>, 2> teams;
  for (const std::vector<Entry>& unit : UnitsOf(players)) {
    const int team = teams[1].size() < teams[0].size() ? 1 : 0;
    const auto fits = [&](int t) {
      return teams[t].size() + unit.size() <= size_t(stage.teamSize);
    };
    const int chosen = fits(team) ? team : fits(1 - team) ? 1 - team : -1;
    if (chosen < 0) {
      for (const Entry& entry : unit) m_queue[entry.userId] = entry;
      continue;
    }
    teams[chosen].insert(teams[chosen].end(), unit.begin(), unit.end());
  }
  // A room holds no more than its arena's team, which its stage list's stages hold too; a list
  // with a smaller stage would leave a party nowhere, and its matching ends with an error.
  if (teams[0].empty() && teams[1].empty()) {
    for (const Entry& entry : players) m_queue.erase(entry.userId);
    throw std::logic_error("no party fits the team of the stage chosen");
  }
  // Team by team, each in the order of the queue.
  std::vector<int> humans;
  for (const std::vector<Entry>& team : teams) {
    for (const Entry& entry : team) humans.push_back(entry.userId);
  }
  // The first who may host on the relay does: one whose address holds all the rooms that it may
  // plays under another, and the others do not pay for it.
  const int hostId = m_standin.Get<RelayServer>().Rooms().HostAmong(humans);
  if (hostId == 0) throw RoomRefused("no player's address may host another room");
  const bool isEnjoy = first.arenaType == ArenaType::ARENA_TYPE_ENJOY;

  RoomPlan plan{
      .battleId = fmt::format("m{}-{}", m_server.GetStore().NextNumber("battle"), m_server.Now()),
      .battleType =
          isEnjoy ? common::BattleType::BATTLE_TYPE_ENJOY : common::BattleType::BATTLE_TYPE_RANKING,
      .hostId = hostId,
      .landIds = m_standin.Get<StageLands>().Of(stage.stageId),
      .stageId = stage.stageId,
      .clock = ClockOf(m_server.Tables(),
                       ArenaRulesOf(m_server.Tables(), first.arenaType, first.arenaId))};
  PshRankMatch push{.type = PshRankMatch::EventType::EVENT_COMPLETE_MATCHING,
                    .arenaType = first.arenaType,
                    .arenaId = first.arenaId,
                    .stageId = stage.stageId,
                    .battleId = plan.battleId,
                    .bgmId = stage.bgmId,
                    .hostId = hostId,
                    .battleServer = MakePtr<common::ServerInfo>(
                        common::ServerInfo{.type = common::ServerInfo::Type::BATTLE_SERVER})};
  const std::vector<SingleBotRow> bots = BotsFor(m_server, humans);
  for (int team = 0; team < 2; ++team) {
    for (int groupIndex = 1; groupIndex <= stage.teamSize; ++groupIndex) {
      const int playerIndex = team * stage.teamSize + groupIndex;
      const bool isHuman = groupIndex <= std::ssize(teams[team]);
      // A bot is chosen by its seat in the order of turns, so a seat keeps its bot whoever fills
      // the others.
      const size_t seat = size_t(groupIndex - 1) * 2 + size_t(team);
      const Ptr<structure::Player> player =
          isHuman ? HumanPlayer(teams[team][groupIndex - 1])
                  : BotPlayer(bots.at(seat % bots.size()), playerIndex);
      player->playerIndex = playerIndex;
      player->groupId = team + 1;
      player->groupIndex = groupIndex;
      player->teamIndex = groupIndex;
      plan.players.push_back(player);
      (team == 0 ? push.team1 : push.team2).push_back(player);
    }
  }
  std::ranges::stable_sort(push.team1, {}, &structure::Player::playerIndex);
  std::ranges::stable_sort(push.team2, {}, &structure::Player::playerIndex);

  plan.bgmId = push.bgmId;
  m_standin.Get<RelayServer>().Rooms().OpenRoom(plan);
  std::vector<int> userIds;
  for (const std::vector<Entry>& team : teams) {
    for (const Entry& entry : team) {
      userIds.push_back(entry.userId);
      m_server.Push(entry.userId, push);
    }
  }
  Admit(plan.battleId, std::move(userIds));
}

std::vector<Ptr<structure::Player>> Matchmaker::Bots(const std::vector<int>& userIds, int count,
                                                     const std::vector<int>& others) {
  std::vector<Ptr<structure::Player>> players;
  if (count <= 0) return players;
  const std::vector<SingleBotRow> bots = BotsFor(m_server, userIds, others);
  for (int index = 0; index < count; ++index) {
    players.push_back(BotPlayer(bots.at(index % bots.size()), index + 1));
  }
  return players;
}

Ptr<structure::Player> Matchmaker::HumanPlayer(const Entry& entry) {
  return PlayerRecordOf(m_server, entry.userId, entry.heroId, entry.costumeId, entry.deckNo);
}

Ptr<structure::Player> PlayerRecordOf(GameServer& server, int userId, int heroId, int costumeId,
                                      int deckNo) {
  const Account account = server.AccountOf(userId);
  const auto hero = account.Owned().heroes.find(heroId);
  Require(hero != account.Owned().heroes.end());
  const auto heroInfo = VnxSerializer::DeepCopy(*hero->second);
  heroInfo->costumeNo = WornCostume(*hero->second, costumeId);
  return MakePtr<structure::Player>(structure::Player{.user = account.PublicUserRecord(),
                                                      .deckId = deckNo,
                                                      .battleDeckInfo = account.BattleDeck(deckNo),
                                                      .heroInfo = heroInfo});
}

Ptr<structure::Player> Matchmaker::BotPlayer(const SingleBotRow& bot, int playerIndex) {
  PackedTables& tables = m_server.Tables();
  return MakePtr<structure::Player>(structure::Player{
      .user = MakePtr<structure::User>(
          structure::User{.userId = kFirstBotUserId + playerIndex, .name = bot.name}),
      .battleDeckInfo = MakePtr<structure::BattleDeckInfo>(
          BotCard(tables, bot.card1_id, bot.card1_lv), BotCard(tables, bot.card2_id, bot.card2_lv),
          BotCard(tables, bot.card3_id, bot.card3_lv), BotCard(tables, bot.card4_id, bot.card4_lv)),
      .isBot = true,
      .cpuLevel = bot.ai_lv,
      .heroInfo = MakePtr<structure::HeroInfo>(
          structure::HeroInfo{.heroId = bot.hero_id, .costumeNo = bot.variation_no}),
  });
}

}  // namespace varnex::standin
