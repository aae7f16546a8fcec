// The lounge's gates: walking the own hero to a place, and what the gates show: the player's own
// gate state, each gate's pad and barrier, and the gate panel that is open.

#include "app/game_status.h"
#include "app/settings/config_menue_window.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/rules/battle_controller.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "lobby/ui/adapter/lobby_gui_adapter_info_manager.h"
#include "lobby/world/status/lobby_adapter.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "protocol/common/lobby_status.h"

namespace varnex::drive {
namespace {

constexpr float kArrivedDistance = 0.4f;
constexpr int kStickResolution = 64;
// Degrees.
constexpr float kHalfTurn = 180;

// Steers the own hero as the stick would, frame by frame, until it stands at the place.
std::string Walk(const Arguments& arguments) {
  const Vec2 target(arguments.Number(0), arguments.Number(1));
  const float seconds = arguments.NumberOr(2, 30);
  const auto arrived = [target] {
    AcBattleHeroControl* hero = AcBattleController::GetManualPlayer();
    if (!hero) throw CommandError("there is no hero to walk");
    const Vec3 position = hero->Position();
    const Vec2 away = target - Vec2(position.x, position.z);
    if (glm::length(away) < kArrivedDistance) {
      hero->Input().SetMoveDir(kZero, false, -1);
      return true;
    }
    const Vec3 direction = Normalize(Vec3(away.x, 0, away.y));
    const float angle = Angle(kForward, direction) * (direction.x > 0 ? -1.0f : 1.0f);
    const int step = RoundToInt(static_cast<float>(kStickResolution) * angle / kHalfTurn);
    hero->Input().SetMoveDir(direction, false, step < 0 ? step + 2 * kStickResolution : step);
    return false;
  };
  StepUntil(arrived, seconds, "the place");
  return {};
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
    RegisterCommand("walk", "X Z [S]: walks the own hero there, as the stick would", Walk) &&
    RegisterCommand("settings", "opens the scene's settings menu", Settings) &&
    RegisterStats(AddGateStats);

}  // namespace
}  // namespace varnex::drive
