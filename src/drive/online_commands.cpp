// Playing and watching battles in a room of the relay, without the menus.

#include <chrono>
#include <map>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "app/game_status.h"
#include "battle/flow/online/made_up_room.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/range/battle_skill_range.h"
#include "drive/driver.h"
#include "drive/held_datagrams.h"
#include "drive/session.h"
#include "engine/base/global.h"
#include "engine/base/json.h"
#include "engine/base/time.h"
#include "engine/io/udp_socket.h"
#include "engine/io/web_socket.h"
#include "engine/scene/frame.h"
#include "engine/scene/stepped_run.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller.h"
#include "net/battle/network_manager.h"
#include "protocol/battle/action.h"

namespace varnex::drive {
namespace {

constexpr float kLoadSeconds = 120;
// A message crosses the loopback in its own time, however busy the machine is.
constexpr auto kMessagePatience = std::chrono::seconds(30);
constexpr auto kMessagePollInterval = std::chrono::microseconds(200);
// How the stand-in's "written" marks a datagram peer's end.
constexpr std::string_view kDatagramPeer = "udp/";

// The guaranteed actions that reached the battle, by the hero they speak for.
struct ActionTally {
  std::map<int, int> byHero;
  Subscription subscription;
};

void StartTally() {
  ActionTally& tally = Global<ActionTally>();
  tally.byHero.clear();
  tally.subscription = AcNetworkController::MltActionCallback().Subscribe(
      [](int userId, const battle::MltAction&) { ++Global<ActionTally>().byHero[userId]; });
}

void AddNetworkStats(Json& stats) {
  if (!AcNetworkController::IsOnline()) return;
  Json actions = Json::Object();
  for (const auto& [userId, count] : Global<ActionTally>().byHero) {
    actions.Set(std::to_string(userId), count);
  }
  Json objects = Json::Array();
  Json positions = Json::Object();
  // Each one's effect: its kind and four values; and the attack that its hits carry: its kinds and
  // the effects that it leaves, each a kind and four values.
  Json effects = Json::Object();
  Json attacks = Json::Object();
  // And where it stands in its life: the seconds that it still prepares, whether it works, the
  // launch of a thrown body and the hero that a turret aims at (0 for none).
  Json states = Json::Object();
  std::vector<int> ids;
  // Those that the battle holds, as its snapshots carry them: one that has ended leaves the
  // battle at once, though it stays on the field while its effects fade.
  for (const AcBattleSkillRange* object : FindComponents<AcBattleSkillRange>()) {
    if (object->Id() == 0 || !object->IsSyncObject()) continue;
    if (Flow().GetSkillRangeObject(object->Id()) == object) {
      ids.push_back(object->Id());
      Json position = Json::Array();
      for (int axis = 0; axis < 3; ++axis) position.Append(object->Position()[axis]);
      positions.Set(std::to_string(object->Id()), position);
      const AcSkillParamGrowth::Parameter& effect = object->BaseSkillParamParameter();
      effects.Set(std::to_string(object->Id()), Json::Array()
                                                    .Append(effect.skillType)
                                                    .Append(effect.param1)
                                                    .Append(effect.param2)
                                                    .Append(effect.param3)
                                                    .Append(effect.param4));
      const AttackParam& attack = object->BaseAttackParam();
      Json carried = Json::Array();
      for (const AcSkillParamGrowth::Parameter& each : attack.Effects()) {
        carried.Append(Json::Array()
                           .Append(each.skillType)
                           .Append(each.param1)
                           .Append(each.param2)
                           .Append(each.param3)
                           .Append(each.param4));
      }
      attacks.Set(
          std::to_string(object->Id()),
          Json::Object().Set("attr", static_cast<int>(attack.attr)).Set("effects", carried));
      Json launch = Json::Array();
      for (int axis = 0; axis < 3; ++axis) {
        launch.Append(object->initialVelocity().value_or(kZero)[axis]);
      }
      const AcBattleObject* aim = object->TurretTarget();
      states.Set(std::to_string(object->Id()),
                 Json::Object()
                     .Set("prepare", object->State() == AcBattleSkillRange::EState::Prepare
                                         ? object->PrepareTime()
                                         : 0.0f)
                     .Set("works", object->IsEnable())
                     .Set("launch", launch)
                     .Set("aim", aim ? aim->Id() : 0));
    }
  }
  std::ranges::sort(ids);
  for (const int id : ids) objects.Append(id);
  stats.Set("skillObjects", objects);
  stats.Set("skillObjectPositions", positions);
  stats.Set("skillObjectEffects", effects);
  stats.Set("skillObjectAttacks", attacks);
  stats.Set("skillObjectStates", states);
  stats.Set("network", Json::Object()
                           .Set("unacknowledged", Global<AcNetworkManager>().SendCache().Size())
                           .Set("actions", actions));
}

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

// A player reaches a room only from the home, signed in, and the game server takes the report of
// the battle, which the results wait for, only from an account. A run with a server therefore
// goes home first, as the player would have; one that opened the battle scene alone plays it on
// the tables without an account.
void SignInAsThePlayerWould() {
  if (HasGameServer() && AcGameStatus::Instance()->userId == 0) Execute("home");
}

std::string Online(const Arguments& arguments) {
  const int userId = arguments.Integer(0);
  SignInAsThePlayerWould();
  AwaitTables();
  const AcGameStatus::BattleRoom room = RoomOf(arguments, 1);
  StartTally();
  StartRoomBattle(room, userId);
  Step();
  return {};
}

std::string Watch(const Arguments& arguments) {
  const int userId = arguments.Integer(0);
  SignInAsThePlayerWould();
  AwaitTables();
  const AcGameStatus::BattleRoom room = RoomOf(arguments, 1);
  StartRoomSpectating(room, userId);
  Step();
  return {};
}

std::string Replay(const Arguments& arguments) {
  const int userId = arguments.Integer(0);
  const int date = arguments.Integer(1);
  AwaitTables();
  const AcGameStatus::BattleRoom room = RoomOf(arguments, 2);
  StartRoomReplay(room, date, userId, arguments.Count() > 6 && arguments.Word(6) == "ar");
  Step();
  return {};
}

std::string ReplaySpeed(const Arguments& arguments) {
  if (!AcBattleTimeScaleManager::IsValid()) throw CommandError("no battle has loaded yet");
  AcBattleTimeScaleManager::SetReplaySpeedRatio(arguments.Number(0));
  return {};
}

// The program goes to the background for that long; the battle goes on meanwhile.
std::string Suspend(const Arguments& arguments) {
  Lifecycle::Get().paused.Emit(true);
  Step(std::max(1, static_cast<int>(arguments.Number(0) / Time::kFrameSeconds)));
  Lifecycle::Get().paused.Emit(false);
  return {};
}

// Frames that each take that long, as on a device that hangs; the clock of the game moves on by
// no more than its longest frame.
std::string Stall(const Arguments& arguments) {
  SteppedRun::Step(arguments.Count() > 1 ? arguments.Integer(1) : 1, arguments.Number(0));
  return {};
}

std::string WaitStart(const Arguments& arguments) {
  StepUntil([] { return AcBattleController::IsGameRunning(); }, arguments.NumberOr(0, kLoadSeconds),
            "the battle's start");
  return {};
}

// For a driver that steps the servers' clock only once they have read all that its clients sent.
std::string PrintDatagramsSent(const Arguments&) { return fmt::format("{}\n", UdpDatagramsSent()); }

// Pairs of a link's two ends and a count of messages, as the stand-in's "written" prints them for
// all its clients: this client waits until each of its own open links has received as many, so
// that what a server pushed before the line is in the main thread's queue by the next frame. The
// ends of other clients are skipped, and a link that closes on the way owes nothing. A datagram
// peer's end, after "udp/", counts the datagrams sent to it, which a held socket lets through.
std::string AwaitMessages(const Arguments& arguments) {
  if (arguments.Count() % 2 != 0) throw CommandError("give pairs of a link's ends and a count");
  std::map<std::string, uint64_t> written;
  std::map<std::string, uint64_t> datagramsWritten;
  for (size_t index = 0; index < arguments.Count(); index += 2) {
    const int count = arguments.Integer(index + 1);
    if (count < 0) throw CommandError("a count of messages is not negative");
    const std::string& end = arguments.Word(index);
    if (end.starts_with(kDatagramPeer)) {
      datagramsWritten[end.substr(kDatagramPeer.size())] = static_cast<uint64_t>(count);
    } else {
      written[end] = static_cast<uint64_t>(count);
    }
  }
  const auto deadline = std::chrono::steady_clock::now() + kMessagePatience;
  for (;;) {
    std::string missing = LetThroughDatagrams(datagramsWritten);
    for (const auto& [end, received] : WebSocketMessagesReceivedByLink()) {
      const auto found = written.find(end);
      if (found != written.end() && received < found->second) {
        missing = fmt::format("the link from {} has received {} of {} messages", end, received,
                              found->second);
      }
    }
    if (missing.empty()) return {};
    if (std::chrono::steady_clock::now() >= deadline) throw CommandError(missing);
    std::this_thread::sleep_for(kMessagePollInterval);
  }
}

const bool kRegistered =
    RegisterCommand("online",
                    "USER BATTLE_ID HOST BLUE RED: joins that relay room as USER, from the home",
                    Online) &&
    RegisterCommand("watch", "USER BATTLE_ID HOST BLUE RED: watches that room as USER", Watch) &&
    RegisterCommand("replay", "USER DATE BATTLE_ID HOST BLUE RED [ar]: plays its recording back",
                    Replay) &&
    RegisterCommand("replay-speed", "RATIO: plays a replay faster or slower", ReplaySpeed) &&
    RegisterCommand("suspend", "SECONDS: goes to the background and comes back", Suspend) &&
    RegisterCommand("stall", "SECONDS [FRAMES]: frames that each take that long", Stall) &&
    RegisterCommand("wait-start", "[SECONDS]", WaitStart) &&
    RegisterCommand("datagrams", "prints how many datagrams this client has sent",
                    PrintDatagramsSent) &&
    RegisterCommand("receive", "END COUNT...: waits for the messages that a server wrote to links",
                    AwaitMessages) &&
    RegisterStats(AddNetworkStats);

}  // namespace
}  // namespace varnex::drive
