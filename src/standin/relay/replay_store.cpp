#include "standin/relay/replay_store.h"

#include "engine/base/date_time.h"
#include "standin/content/content_server.h"
#include "standin/relay/relay_server.h"

namespace varnex::standin {
namespace {

constexpr const char* kRoute = "/replay/";
constexpr int kServerZoneHours = 8;

const bool kRegistered = RegisterService<ReplayStore>();

}  // namespace

ReplayStore::ReplayStore(Standin& standin) : m_folder(standin.GetOptions().data / "replays") {
  auto& content = standin.Get<ContentServer>();
  content.Mount(kRoute, m_folder);
  m_baseUrl = content.Origin() + kRoute;
  standin.Get<RelayServer>().Rooms().Finished().Subscribe(
      this, [this, &standin](const FinishedBattle& battle) {
        Save(battle, standin.GetClock().UnixSeconds());
      });
}

std::string ReplayStore::PathOf(const RoomPlan& plan, int64_t date) {
  const bool isCustom = plan.battleType == common::BattleType::BATTLE_TYPE_CUSTOM;
  return DateTime::FromUnixSeconds(date).AddHours(kServerZoneHours).ToString("yyyyMMdd") +
         (isCustom ? "/vnx_custom_replay_info/" : "/vnx_rank_replay_info/") + plan.battleId +
         ".zip";
}

void ReplayStore::Save(const FinishedBattle& battle, int64_t date) {
  const std::string path = PathOf(battle.plan, date);
  if (!IsSafeRelativePath(path)) throw IoError("a battle id must be usable as a file name");
  WriteFile(m_folder / path, battle.replayFile);
  m_saved.Emit(battle, date);
}

}  // namespace varnex::standin
