// The lounge's gates: walking the own hero to a place, and what the gates show: the player's own
// gate state, each gate's pad and barrier, and the gate panel that is open.

#include <fmt/format.h>

#include "app/game_status.h"
#include "app/settings/config_menue_window.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "core/time/game_timer.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/nav/navigation.h"
#include "engine/scene/stepped_run.h"
#include "lobby/ui/adapter/lobby_gui_adapter_info_manager.h"
#include "lobby/world/status/lobby_adapter.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "protocol/common/lobby_status.h"

namespace varnex::drive {
namespace {

constexpr float kArrivedDistance = 0.4f;
// How far from the walk's place the mesh may lie, for a place that is on a step or a ramp; and how
// near the hero comes to a corner of its way before it steers for the next.
constexpr float kPlaceOnMeshReach = 3;
constexpr float kCornerReached = 0.3f;
constexpr int kStickResolution = 64;
// Degrees.
constexpr float kHalfTurn = 180;

// The battle's stick tells the hero its reading every frame, none while it is not dragged. While
// it lives, a walk takes the place of that reading, so that the hero goes where the walk steers it,
// for as long as the stick would steer it: not on auto-play, nor while a lesson or the battle's
// end holds the stick or the clock.
class StickOverride {
 public:
  StickOverride() : m_stick(AcBattleHudParts::Stick()) {
    if (!m_stick) return;
    m_stick->SetInputCallback([this](const Vec3& direction, bool isDash, int rotation) {
      if (Steers()) {
        AcBattleController::OnInputStick(m_direction, isDash, m_rotation);
      } else {
        AcBattleController::OnInputStick(direction, isDash, rotation);
      }
    });
  }
  StickOverride(const StickOverride&) = delete;
  StickOverride& operator=(const StickOverride&) = delete;
  ~StickOverride() {
    if (m_stick) m_stick->SetInputCallback(&AcBattleController::OnInputStick);
  }

  bool IsBattle() const { return m_stick != nullptr; }
  bool Steers() const {
    return m_stick && !m_stick->IsActiveTargetAI() && !m_stick->IsIgnoreInput() &&
           !m_stick->IsIgnoreMoveInput() && AcBattleUtility::IsBattleRunning() &&
           !AcGameTimer::IsStopTime();
  }
  void Steer(Vec3 direction, int rotation) {
    m_direction = direction;
    m_rotation = rotation;
  }

 private:
  AcBattleStickInput* m_stick;
  Vec3 m_direction = kZero;
  int m_rotation = -1;
};

// Where a player would steer next on the way from `from` to the place: round the blocks and up
// the ramps that stand between, where the ground has a mesh to walk by; else straight at it.
Vec3 NextCorner(Vec3 from, Vec2 place) {
  const Vec3 goal(place.x, from.y, place.y);
  const std::optional<Vec3> onMesh = Navigation::SamplePosition(goal, kPlaceOnMeshReach);
  NavPath path;
  if (!onMesh || !Navigation::FindPath(from, *onMesh, kAllNavAreas, path)) return goal;
  for (const Vec3& corner : path.corners) {
    if (Length(WithY(corner - from, 0)) > kCornerReached) return corner;
  }
  return goal;
}

std::string WhereTheHeroStands(std::string_view what) {
  const AcBattleHeroControl* hero = AcBattleController::GetManualPlayer();
  const Vec3 at = hero ? hero->Position() : kZero;
  return fmt::format("{}: the hero stands at {:.1f} {:.1f}", what, at.x, at.z);
}

// Steers the own hero as the stick would, frame by frame, until it stands at the place. In a
// battle a hero that falls on the way walks on from where it rises, and the walk ends early, as a
// finger is lifted, once the stick no longer steers the hero.
std::string Walk(const Arguments& arguments) {
  const Vec2 target(arguments.Number(0), arguments.Number(1));
  const float seconds = arguments.NumberOr(2, 30);
  StickOverride stick;
  bool isStickTaken = false;
  const auto arrived = [target, &stick, &isStickTaken] {
    AcBattleHeroControl* hero = AcBattleController::GetManualPlayer();
    if (!hero) throw CommandError("there is no hero to walk");
    if (stick.IsBattle() && !stick.Steers()) {
      isStickTaken = true;
      return true;
    }
    const Vec3 position = hero->Position();
    const Vec2 away = target - Vec2(position.x, position.z);
    if (glm::length(away) < kArrivedDistance) {
      stick.Steer(kZero, -1);
      if (!stick.IsBattle()) hero->Input().SetMoveDir(kZero, false, -1);
      return true;
    }
    const Vec3 direction = Normalize(WithY(NextCorner(position, target) - position, 0));
    const float angle = Angle(kForward, direction) * (direction.x > 0 ? -1.0f : 1.0f);
    const int step = RoundToInt(static_cast<float>(kStickResolution) * angle / kHalfTurn);
    const int rotation = step < 0 ? step + 2 * kStickResolution : step;
    stick.Steer(direction, rotation);
    if (!stick.IsBattle()) hero->Input().SetMoveDir(direction, false, rotation);
    return false;
  };
  if (!SteppedRun::StepUntil(arrived, seconds)) {
    throw CommandError(WhereTheHeroStands(fmt::format("not there in {} s", seconds)));
  }
  return isStickTaken ? WhereTheHeroStands("the stick steers no more") + "\n" : std::string();
}

// As the scene's menu button does.
std::string Settings(const Arguments&) {
  if (!AcConfigMenueWindow::IsValid()) throw CommandError("this scene has no settings menu");
  AcConfigMenueWindow::Open();
  return {};
}

void AddGateStats(Json& stats) {
  if (!AcLobbyPlayerStatusManager::IsValid()) return;
  const AcLobbyPlayerStatusManager& manager = *AcLobbyPlayerStatusManager::Instance();
  Json gates = Json::Object();
  if (const Ptr<common::LobbyPlayerStatusInfo> own = manager.OwnStatus()) {
    gates.Set("id", own->adapterId)
        .Set("status", EnumName(own->adapterStatus))
        .Set("type", EnumName(own->adapterType))
        .Set("side", EnumName(own->adapterJoinType))
        .Set("host", own->isAdapterHost)
        .Set("room", own->createRoomId);
  }
  if (const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom) {
    gates.Set("password", room->password).Set("is_host", room->IsHostUser());
  }
  gates.Set("failed", manager.IsFailedEnterAdapter)
      .Set("entering", manager.IsEntering())
      .Set("leaving", manager.IsLeaving());
  if (AcLobbyGuiAdapterInfoManager::IsValid()) {
    gates.Set("panel", EnumName(AcLobbyGuiAdapterInfoManager::Instance()->AdapterType()));
  }
  if (AcLobbyAdapterManager::IsValid()) {
    Json pads = Json::Array();
    for (const Ref<AcLobbyAdapter>& adapter : AcLobbyAdapterManager::Instance()->Adapters()) {
      if (!adapter) continue;
      pads.Append(
          Json::Object()
              .Set("id", adapter->AdapterId())
              .Set("held", adapter->IsReserve())
              .Set("barrier", adapter->JoinEffect() && adapter->JoinEffect()->IsActiveSelf())
              .Set("members", adapter->GetEnteringPlayerNumber()));
    }
    gates.Set("pads", pads);
  }
  if (Main::Common::MainContentViewManager::IsValid()) {
    Main::Common::MainContentViewManager& views = *Main::Common::MainContentViewManager::Instance();
    const auto current = views.CurrentView();
    gates.Set("view", current ? current->Object().Name() : std::string())
        .Set("stacked", static_cast<int>(views.ViewStack().size()));
  }
  stats.Set("gates", gates);
}

const bool kRegistered =
    RegisterCommand("walk",
                    "X Z [S]: walks the own hero there, as the stick would, round what stands "
                    "between; in a battle, until the stick steers no more",
                    Walk) &&
    RegisterCommand("settings", "opens the scene's settings menu", Settings) &&
    RegisterStats(AddGateStats);

}  // namespace
}  // namespace varnex::drive
