/*
 * Chooses the battle manager for the current mode when the scene is created. Managers enter a
 * table at program start through RegisterManager; OnCreate settles the mode, stores where the
 * menus open afterwards, then looks the mode up and adds its manager to this object. A mode
 * without a manager leaves the reference empty.
 */
#include "battle/flow/battle_manager_switcher.h"

#include "app/scene_name_define.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/rules/battle_utility.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using EBattleMode = AcGameStatus::EBattleMode;
using EMenuDestination = AcGameStatus::EMenuDestination;

// A function-local static, so the table exists by the time the first registration from another
// source file reaches it, whatever the order of initialization.
auto& Managers() {
  static std::map<EBattleMode, AcBattleManagerBase& (*)(SceneObject&)> managers;
  return managers;
}

// Where the menus open after the battle.
EMenuDestination DestinationAfter(const AcGameStatus& status) {
  switch (status.battleMode) {
    case EBattleMode::Multi:
    case EBattleMode::Spectate:
      return status.compeRoom ? EMenuDestination::Competition : EMenuDestination::Top;
    case EBattleMode::Single: return EMenuDestination::Challenge;
    case EBattleMode::Trial: return EMenuDestination::Trial;
    case EBattleMode::Replay: return EMenuDestination::Replay;
    default: return EMenuDestination::Top;
  }
}

}  // namespace

VARNEX_COMPONENT(AcBattleManagerSwitcher);

// The first registration of a mode stays; a second one changes nothing and returns false.
bool AcBattleManagerSwitcher::RegisterManager(EBattleMode mode, AddManager add) {
  return Managers().emplace(mode, add).second;
}

void AcBattleManagerSwitcher::OnCreate() {
  if (!CheckInstance() || !AcGameStatus::IsValid()) return;
  AcGameStatus& status = *AcGameStatus::Instance();
  // The lobby scene overrides the stored mode, so this must precede both the destination and the
  // lookup.
  if (Scenes::Active().Name() == AcSceneNameDefine::Lobby) status.battleMode = EBattleMode::Lobby;
  status.menuDestination = DestinationAfter(status);
  const auto found = Managers().find(status.battleMode);
  if (found != Managers().end()) {
    m_battleManager = found->second(Object());
    SetModeManager(m_battleManager);
  } else if (Scenes::Active().Name() == AcSceneNameDefine::Game) {
    // Nothing would ever start on the dark stage: the player goes back to the menus instead.
    LogWarning("No battle of mode {} can be played; back to the home.",
               static_cast<int>(status.battleMode));
    AcBattleUtility::ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main, false);
  }
}

}  // namespace varnex
