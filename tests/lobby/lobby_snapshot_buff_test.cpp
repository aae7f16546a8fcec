#include <gtest/gtest.h>

#include "battle/rules/battle_flow.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/text/server_date_time.h"
#include "protocol/structure/sync_hero.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

// A lounge snapshot carries only the two mode changes of a hero; every other buff, one without a
// battle-wide id, and one tied to an area stay on the device that holds them.
TEST(LobbySnapshotBuffTest, OnlyTheLoungesModeChangesTravel) {
  struct Case {
    int skillType;
    int id;
    bool linkedToArea;
    bool travels;
  };
  const Case cases[] = {
      {MASTER_CARD_ID::SKILL_MODE_CHANGE_NH_SG, 10001, false, true},
      {MASTER_CARD_ID::SKILL_MODE_CHANGE_NH_AS, 10002, false, true},
      {MASTER_CARD_ID::SKILL_UP_SPEED, 10003, false, false},
      {MASTER_CARD_ID::SKILL_STAN, 10004, false, false},
      {MASTER_CARD_ID::SKILL_MODE_CHANGE_NH_SG, 0, false, false},
      {MASTER_CARD_ID::SKILL_MODE_CHANGE_NH_AS, 10005, true, false},
  };
  Ref<AcBattleBuffDebuffArea> area = &Spawn("name: Area").AddComponent<AcBattleBuffDebuffArea>();
  for (const Case& c : cases) {
    AcBattleObjectBuffDebuff entry;
    entry.Id = c.id;
    entry.SkillParam.skillType = c.skillType;
    entry.SkillParam.param1 = 2.5f;
    entry.LastTime = 1.25f;
    entry.UserId = 7;
    if (c.linkedToArea) entry.LinkArea = area;
    const auto record = AcBattleManagerLobby::_createBattleBuffParam(entry);
    SCOPED_TRACE(testing::Message() << "skill type " << c.skillType << ", id " << c.id);
    ASSERT_EQ(record != nullptr, c.travels);
    if (!record) continue;
    EXPECT_EQ(record->id, c.id);
    EXPECT_EQ(record->skillType, c.skillType);
    EXPECT_EQ(record->userId, 7);
    EXPECT_FLOAT_EQ(record->param1, 2.5f);
    EXPECT_FLOAT_EQ(record->lastTime, 1.25f);
  }
}

// Until the lounge runs, its heroes' snapshots go every two seconds, whatever the tables say.
TEST(LobbySnapshotPaceTest, BeforeTheLoungeRunsSnapshotsGoEveryTwoSeconds) {
  LoadMasterData();
  SetTunable("BATTLE_NETWORK_SYNC", {0.5f, 0.05f, 1});
  const auto& manager = Spawn("name: Lobby").AddComponent<AcBattleManagerLobby>();
  EXPECT_FLOAT_EQ(manager.SendPositionInterval(), 2.0f);
  EXPECT_FLOAT_EQ(manager.SendPositionIntervalFast(), 2.0f);
}

// Before the lounge's join answer names its start, the start is now, in Unix milliseconds.
TEST(LobbyRoomStartTest, ARoomWithoutItsStartYetStartsNowInUnixMilliseconds) {
  constexpr int kNow = 1'800'000'000;
  Network::WebSocket::ServerDateTime::SetServerUnixTime(kNow);
  const auto& manager = Spawn("name: Lobby").AddComponent<AcBattleManagerLobby>();
  EXPECT_EQ(manager.StartRoomUnixTime(), int64_t{kNow} * 1000);
}

// The fountain's jets count from the lounge's start read on the server's clock, as their now is.
TEST(LobbyRoomStartTest, TheFountainCountsFromTheLoungesStartOnTheServersClock) {
  using Network::WebSocket::ServerDateTime;
  ServerDateTime::SetServerUnixTime(1'800'000'000);
  auto& manager = Spawn("name: Lobby").AddComponent<AcBattleManagerLobby>();
  SetModeManager(&manager);
  const auto& controller = Spawn("name: Controller").AddComponent<AcLobbyController>();
  EXPECT_NEAR((ServerDateTime::Now() - controller.RoomStartDateTime()).TotalSeconds(), 0, 1);
}

}  // namespace
}  // namespace varnex
