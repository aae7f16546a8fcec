// The list of recorded battles, newest first, with the lands that their players reported.
#include <deque>

#include "protocol/message/battle_finish.h"
#include "protocol/message/replay_list.h"
#include "protocol/structure/player.h"
#include "protocol/structure/replay_list.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/commands.h"
#include "standin/relay/replay_store.h"

namespace varnex::standin {
namespace {

using namespace message;
using common::BattleType;

constexpr size_t kRememberedReplays = 100;

struct LandReport {
  int stageId = 0;
  int blue = 0;
  int red = 0;
};

// Kept in memory: a restarted stand-in lists only the battles that end after it.
class ReplayListing : public Service {
 public:
  explicit ReplayListing(Standin& standin) {
    standin.Get<ReplayStore>().Saved().Subscribe(
        this, [this](const FinishedBattle& battle, int64_t date) { Add(battle, date); });
  }

  void Report(const std::string& battleId, const LandReport& lands) {
    m_reports[battleId] = lands;
    for (const Ptr<structure::BattleReplayInfo>& info : m_replays) {
      if (info->battleId == battleId) Apply(*info, lands);
    }
  }

  // Newest first.
  const std::deque<Ptr<structure::BattleReplayInfo>>& Replays() const { return m_replays; }

 private:
  static void Apply(structure::BattleReplayInfo& info, const LandReport& lands) {
    info.stageId = lands.stageId;
    info.blueTeamLandCount = lands.blue;
    info.redTeamLandCount = lands.red;
  }

  void Add(const FinishedBattle& battle, int64_t date) {
    const auto info = MakePtr<structure::BattleReplayInfo>(structure::BattleReplayInfo{
        .battleId = battle.plan.battleId,
        .isCustom = battle.plan.battleType == BattleType::BATTLE_TYPE_CUSTOM,
        .date = static_cast<int>(date),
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
    if (const auto report = m_reports.find(info->battleId); report != m_reports.end()) {
      Apply(*info, report->second);
    }
    m_replays.push_front(info);
    if (m_replays.size() > kRememberedReplays) m_replays.pop_back();
  }

  std::deque<Ptr<structure::BattleReplayInfo>> m_replays;
  std::map<std::string, LandReport> m_reports;
};

void NoteLands(const Account& player, const ReqFinishBattle& report, ResFinishBattle&) {
  player.Server().Host().Get<ReplayListing>().Report(
      report.roomId, {report.stageId, report.blueTeamLandCount, report.redTeamLandCount});
}

// A real player's record is filled in from the account as it is now.
void FillFromAccount(GameServer& server, const std::vector<int>& userIds,
                     structure::BattleReplayPlayer& player) {
  if (player.isCpu || std::ranges::find(userIds, player.userId) == userIds.end()) return;
  const Ptr<structure::User> user = server.AccountOf(player.userId).PublicUserRecord();
  player.name = user->name;
  player.iconId = user->iconNo;
  player.battleRank = user->battleRank;
}

void GetReplay(const Call& call, const ReqGetReplay& request, ResGetReplay& answer) {
  Require(request.featuredCount >= 0 && request.latestCount >= 0);
  const std::vector<int> userIds = call.server.UserIds();
  const auto copy = [&](const Ptr<structure::BattleReplayInfo>& info) {
    const auto listed = MakePtr<structure::BattleReplayInfo>(*info);
    for (Ptr<structure::BattleReplayPlayer>& player : listed->players) {
      player = MakePtr<structure::BattleReplayPlayer>(*player);
      FillFromAccount(call.server, userIds, *player);
    }
    return listed;
  };
  for (const Ptr<structure::BattleReplayInfo>& info :
       call.server.Host().Get<ReplayListing>().Replays()) {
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

const bool kRegistered =
    RegisterService<ReplayListing>() && Handle(GetReplay) && OnBattleReported(NoteLands);

}  // namespace
}  // namespace varnex::standin
