// Playing and watching battles in a room of the relay, without the menus.

#include "battle/flow/online/made_up_room.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "drive/driver.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex::drive {
namespace {

constexpr float kLoadSeconds = 120;

AcGameStatus::BattleRoom RoomOf(const Arguments& arguments, size_t first) {
  try {
    return MadeUpRoom::Parse(arguments.Word(first), arguments.Integer(first + 1),
                             arguments.Word(first + 2), arguments.Word(first + 3));
  } catch (const std::invalid_argument& error) {
    throw CommandError(error.what());
  }
}

void AwaitTables() {
  StepUntil([] { return AcMasterDataAll::IsLoaded(); }, kLoadSeconds, "the tables");
}

std::string Online(const Arguments& arguments) {
  const int userId = arguments.Integer(0);
  const AcGameStatus::BattleRoom room = RoomOf(arguments, 1);
  AwaitTables();
  StartRoomBattle(room, userId);
  Step();
  return {};
}

std::string Watch(const Arguments& arguments) {
  const int userId = arguments.Integer(0);
  const AcGameStatus::BattleRoom room = RoomOf(arguments, 1);
  AwaitTables();
  StartRoomSpectating(room, userId);
  Step();
  return {};
}

std::string Replay(const Arguments& arguments) {
  const int userId = arguments.Integer(0);
  const int date = arguments.Integer(1);
  const AcGameStatus::BattleRoom room = RoomOf(arguments, 2);
  AwaitTables();
  StartRoomReplay(room, date, userId);
  Step();
  return {};
}

std::string ReplaySpeed(const Arguments& arguments) {
  AcBattleTimeScaleManager::SetReplaySpeedRatio(arguments.Number(0));
  return {};
}

std::string WaitStart(const Arguments& arguments) {
  StepUntil([] { return AcBattleController::IsGameRunning(); }, arguments.NumberOr(0, kLoadSeconds),
            "the battle's start");
  return {};
}

const bool kRegistered =
    RegisterCommand("online", "USER BATTLE_ID HOST BLUE RED: joins that relay room as USER",
                    Online) &&
    RegisterCommand("watch", "USER BATTLE_ID HOST BLUE RED: watches that room as USER", Watch) &&
    RegisterCommand("replay", "USER DATE BATTLE_ID HOST BLUE RED: plays its recording back",
                    Replay) &&
    RegisterCommand("replay-speed", "RATIO: plays a replay faster or slower", ReplaySpeed) &&
    RegisterCommand("wait-start", "[SECONDS]", WaitStart);

}  // namespace
}  // namespace varnex::drive
