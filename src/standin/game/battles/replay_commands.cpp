// The list of recorded battles, newest first, with the lands that their players reported.
#include <vector>

#include <fmt/format.h>

#include "protocol/message/battle_finish.h"
#include "protocol/message/replay_list.h"
#include "protocol/structure/player.h"
#include "protocol/structure/replay_list.h"
#include "standin/control.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/commands.h"
#include "standin/game/game_server.h"
#include "standin/relay/replay_store.h"
#include "standin/store/store.h"

namespace varnex::standin {
namespace {

using namespace message;
using common::BattleType;

// A land report waits here for its battle's recording, which may come after it.
constexpr size_t kRememberedReports = 100;

struct LandReport {
  auto Fields() { return std::tie(stageId, blue, red); }

  int stageId = 0;
  int blue = 0;
  int red = 0;
};

// Kept in the store beside the accounts, so that a restarted stand-in lists the recordings that it
// still serves.
struct ReplayList {
  static constexpr const char* kKind = "replay list";
  auto Fields() { return std::tie(replays, reports, winners); }

  // Newest first.
  std::vector<Ptr<structure::BattleReplayInfo>> replays;
  // By battle id, newest last: a report may come before or after the battle's recording.
  std::vector<std::pair<std::string, LandReport>> reports;
  // The winning group of each listed battle, 0 for a draw, by the path of its file; a list of a
  // run before this was kept has none for its battles.
  std::vector<std::pair<std::string, int>> winners;
};

void Apply(structure::BattleReplayInfo& info, const LandReport& lands) {
  info.stageId = lands.stageId;
  info.blueTeamLandCount = lands.blue;
  info.redTeamLandCount = lands.red;
}

Ptr<structure::BattleReplayInfo> InfoOf(const FinishedBattle& battle, int64_t date) {
  const auto info = MakePtr<structure::BattleReplayInfo>(structure::BattleReplayInfo{
      .battleId = battle.plan.battleId,
      .isCustom = battle.plan.battleType == BattleType::BATTLE_TYPE_CUSTOM,
      .date = static_cast<int>(date),
      .stageId = battle.plan.stageId,
      .bgmId = battle.plan.bgmId,
      .isComplete = true,
      .battleType = battle.plan.battleType});
  for (const Ptr<structure::Player>& player : battle.plan.players) {
    const auto& user = player->user;
    info->players.push_back(MakePtr<structure::BattleReplayPlayer>(structure::BattleReplayPlayer{
        .userId = user ? user->userId : 0,
        .groupId = player->groupId,
        .heroId = player->heroInfo ? player->heroInfo->heroId : 0,
        .costumeNo = player->heroInfo ? player->heroInfo->costumeNo : 0,
        .isCpu = player->isBot,
        .deckInfo = player->battleDeckInfo,
        .battleRank = user ? user->battleRank : structure::BattleRank::BATTLE_RANK_F,
        .name = user ? user->name : "",
        .iconId = user ? user->iconNo : 0,
        .playerIndex = player->playerIndex,
        .groupIndex = player->groupIndex}));
  }
  return info;
}

// A room opened by hand names its players by user id alone: an account's name, icon and rank are
// then those that it has as the battle is recorded.
void FillFromAccount(GameServer& server, structure::BattleReplayPlayer& player) {
  if (player.isCpu || !player.name.empty() || !server.HasAccount(player.userId)) return;
  const Ptr<structure::User> user = server.AccountOf(player.userId).PublicUserRecord();
  player.name = user->name;
  player.iconId = user->iconNo;
  player.battleRank = user->battleRank;
}

std::string PathOf(const structure::BattleReplayInfo& info) {
  return ReplayStore::PathOf(info.battleId, info.battleType, info.date);
}

// The rows and winners of files that are gone leave the list.
void KeepOnly(ReplayList& list, const std::function<bool(const std::string& path)>& isKept) {
  std::erase_if(list.replays, [&](const auto& info) { return !isKept(PathOf(*info)); });
  std::erase_if(list.winners, [&](const auto& winner) { return !isKept(winner.first); });
}

// Lists each recording once the relay has saved it, with its players as they were in the battle,
// until the relay removes its file.
class ReplayListing : public Service {
 public:
  explicit ReplayListing(Standin& standin) : m_server(standin.Get<GameServer>()) {
    ReplayStore& files = standin.Get<ReplayStore>();
    files.Saved().Subscribe(this, [this](const FinishedBattle& battle, int64_t date) {
      m_server.GetStore().Transaction([&] { Add(battle, date); });
    });
    files.Removed().Subscribe(this, [this](const std::string& path) {
      m_server.GetStore().Transaction([&] { Forget(path); });
    });
    // A list of an earlier run may name files that went after it was last written.
    m_server.GetStore().Transaction([&] {
      KeepOnly(m_server.GetStore().Get<ReplayList>(),
               [&](const std::string& path) { return files.Keeps(path); });
    });
  }

 private:
  void Forget(const std::string& gone) {
    KeepOnly(m_server.GetStore().Get<ReplayList>(),
             [&](const std::string& path) { return path != gone; });
  }

  void Add(const FinishedBattle& battle, int64_t date) {
    ReplayList& list = m_server.GetStore().Get<ReplayList>();
    const Ptr<structure::BattleReplayInfo> info = InfoOf(battle, date);
    for (const Ptr<structure::BattleReplayPlayer>& player : info->players) {
      FillFromAccount(m_server, *player);
    }
    for (const auto& [battleId, lands] : list.reports) {
      if (battleId == info->battleId) Apply(*info, lands);
    }
    // The store's bounds keep the list: a row goes as its file does.
    list.replays.insert(list.replays.begin(), info);
    list.winners.emplace_back(PathOf(*info), battle.winner);
  }

  GameServer& m_server;
};

void NoteLands(const Account& player, const ReqFinishBattle& report, ResFinishBattle&) {
  const LandReport lands{report.stageId, report.blueTeamLandCount, report.redTeamLandCount};
  ReplayList& list = player.Server().GetStore().Get<ReplayList>();
  std::erase_if(list.reports, [&](const auto& entry) { return entry.first == report.roomId; });
  list.reports.emplace_back(report.roomId, lands);
  if (list.reports.size() > kRememberedReports) list.reports.erase(list.reports.begin());
  for (const Ptr<structure::BattleReplayInfo>& info : list.replays) {
    if (info->battleId == report.roomId) Apply(*info, lands);
  }
}

void GetReplay(const Call& call, const ReqGetReplay& request, ResGetReplay& answer) {
  Require(request.featuredCount >= 0 && request.latestCount >= 0);
  // Each player keeps the name, icon and rank of the battle.
  const auto copy = [](const Ptr<structure::BattleReplayInfo>& info) {
    return MakePtr<structure::BattleReplayInfo>(*info);
  };
  for (const Ptr<structure::BattleReplayInfo>& info :
       call.server.GetStore().Get<ReplayList>().replays) {
    auto& featured = info->isCustom ? answer.featuredCustomReplays : answer.featuredRankReplays;
    const int featuredSoFar =
        static_cast<int>(answer.featuredRankReplays.size() + answer.featuredCustomReplays.size());
    if (featuredSoFar < request.featuredCount &&
        (info->isCustom || info->battleType == BattleType::BATTLE_TYPE_RANKING)) {
      featured.push_back(copy(info));
    }
    if (std::ssize(answer.latestReplays) < request.latestCount) {
      answer.latestReplays.push_back(copy(info));
    }
  }
}

// The battles that the replay list names, oldest first, as "BATTLE_ID DATE WINNER", once the files
// that the writer was handed are written; a battle that a run before kept no winner for shows "?".
std::string PrintReplays(Standin& standin, const Arguments&) {
  standin.Get<ReplayStore>().AwaitWrites();
  Store& store = standin.Get<GameServer>().GetStore();
  std::string lines;
  store.Transaction([&] {
    const ReplayList& list = store.Read<ReplayList>();
    for (auto info = list.replays.rbegin(); info != list.replays.rend(); ++info) {
      const auto winner =
          std::ranges::find(list.winners, PathOf(**info), &std::pair<std::string, int>::first);
      lines += fmt::format("{} {} {}\n", (*info)->battleId, (*info)->date,
                           winner == list.winners.end() ? "?" : std::to_string(winner->second));
    }
  });
  return lines;
}

const bool kRegistered =
    RegisterService<ReplayListing>() && Handle(GetReplay) && OnBattleReported(NoteLands) &&
    RegisterCommand("replays",
                    "lists the recorded battles, once their files are written: BATTLE_ID DATE "
                    "WINNER",
                    PrintReplays);

}  // namespace
}  // namespace varnex::standin
