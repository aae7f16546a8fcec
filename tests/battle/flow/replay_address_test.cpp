/*
 * Checks the address built for a replay file by comparing it, case by case, with a base made from
 * the settings plus a dated path written out by hand.
 */
#include <gtest/gtest.h>

#include "battle/flow/replay/battle_manager_replay.h"
#include "engine/base/settings.h"
#include "masterdata/records/text_id.h"
#include "protocol/common/battle_type.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using common::BattleType;

// 2024-01-01 15:10 and 17:30 UTC; the server's zone is eight hours ahead.
constexpr int kAfternoon = 1704121800;
// Eight hours on, the two times are 23:10 on 1 January and 01:30 on 2 January, so a folder named
// by the UTC day would fail the evening cases.
constexpr int kEvening = 1704130200;

TEST(ReplayAddress, NamesTheServersDayTheKindsFolderAndTheIdAsOneSegment) {
  LoadMasterData();
  Settings::Override("host", "10.0.0.5");
  AddText(TEXT_ID_NETWORK("TX_NETWORK_URL_CDN"), "http://{host}:{port}/replay/");
  // The port is read from the settings, so the expected base follows whatever content_port holds,
  // while the host is the one overridden above.
  const std::string base = "http://10.0.0.5:" + Settings::Text("content_port") + "/replay/";
  const struct {
    std::string battleId;
    // Ranking, enjoy and competition share one folder; 9 stands for a kind without a folder of its
    // own.
    BattleType type;
    int date;
    // Unescaped, the slashes in an id would add path segments, and ? or # would end the path
    // early.
    std::string path;
  } cases[] = {
      {"b7", BattleType::BATTLE_TYPE_RANKING, kAfternoon, "20240101/vnx_rank_replay_info/b7.zip"},
      {"b7", BattleType::BATTLE_TYPE_RANKING, kEvening, "20240102/vnx_rank_replay_info/b7.zip"},
      {"b7", BattleType::BATTLE_TYPE_ENJOY, kEvening, "20240102/vnx_rank_replay_info/b7.zip"},
      {"b7", BattleType::BATTLE_TYPE_COMPETITION, kEvening, "20240102/vnx_rank_replay_info/b7.zip"},
      {"b7", BattleType::BATTLE_TYPE_CUSTOM, kEvening, "20240102/vnx_custom_replay_info/b7.zip"},
      {"b7", static_cast<BattleType>(9), kEvening, "20240102/vnx_unknown_replay_info/b7.zip"},
      {"../x", BattleType::BATTLE_TYPE_RANKING, kEvening,
       "20240102/vnx_rank_replay_info/%2E%2E%2Fx.zip"},
      {"a/b?c#d", BattleType::BATTLE_TYPE_RANKING, kEvening,
       "20240102/vnx_rank_replay_info/a%2Fb%3Fc%23d.zip"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AcBattleManagerReplay::makeReplayUrl(c.battleId, c.type, c.date), base + c.path)
        << c.battleId;
  }
}

}  // namespace
}  // namespace varnex
