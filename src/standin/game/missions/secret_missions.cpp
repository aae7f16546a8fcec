// Secret missions: no screen lists them, each settled battle counts towards them, and the home is
// told of each reward once it is achieved.

#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/rows/mission_rows.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "protocol/message/mission.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"

namespace varnex::standin {
namespace {

using namespace MASTER_SECRETMISSION_ID;

// A player's battles towards each row, the rows achieved and the rewards still to be told.
struct SecretMissions {
  static constexpr const char* kKind = "secret missions";
  auto Fields() { return std::tie(battlesById, achieved, untold); }

  std::map<int, int> battlesById;
  std::set<int> achieved;
  std::vector<int> untold;
};

bool Counts(const SecretMissionRow& row, const HeroRow* hero) {
  if (!hero) return false;
  switch (row.condition_type) {
    case CONDITION_TYPE_HERO_BATTLE_COUNT: return hero->id == row.param1;
    case CONDITION_TYPE_ROLE_BATTLE_COUNT: return hero->hero_type == row.param1;
    default: return false;
  }
}

// A row counts the battles played within its period with its hero, or with a hero of its role; the
// battle that reaches its count pays its reward.
void CountBattle(const Account& me, const message::ReqFinishBattle& report,
                 message::ResFinishBattle&) {
  PackedTables& tables = me.Server().Tables();
  const HeroRow* hero = tables.Find(&HeroRow::id, report.useHeroId);
  const DateTicks now = me.Server().Date().Ticks();
  SecretMissions& mine = me.State<SecretMissions>();
  for (const SecretMissionRow& row : tables.Rows<SecretMissionRow>()) {
    const bool isRunning = row.start_day <= now && now < row.end_day;
    if (!isRunning || mine.achieved.contains(row.id) || !Counts(row, hero)) continue;
    if (++mine.battlesById[row.id] < row.param0) continue;
    mine.achieved.insert(row.id);
    mine.battlesById.erase(row.id);
    if (Ledger(me).Grant(row.reward00)) mine.untold.push_back(row.reward00);
  }
}

void CheckSecretMission(const Call& call, const message::ReqCheckSecretMission&,
                        message::ResCheckSecretMission& answer) {
  answer.rewardIdList = std::exchange(call.Me().State<SecretMissions>().untold, {});
}

const bool kRegistered = OnBattleReported(CountBattle) && Handle(CheckSecretMission);

}  // namespace
}  // namespace varnex::standin
