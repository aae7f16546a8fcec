#pragma once

#include "app/game_status.h"
#include "battle/rules/battle_flow.h"
#include "core/singleton.h"

namespace varnex {

class AcBattleManagerBase;

// Gives the battle scene the manager of the current battle mode, on its own object.
class AcBattleManagerSwitcher final : public Singleton<AcBattleManagerSwitcher> {
 public:
  using EBattleMode = AcGameStatus::EBattleMode;

  // Each mode's manager registers itself, as a namespace-scope constant in its source file.
  template <class Manager>
  static bool RegisterManager(EBattleMode mode) {
    return RegisterManager(mode, [](SceneObject& object) -> AcBattleManagerBase& {
      return object.AddComponent<Manager>();
    });
  }

  static bool IsMultiBattle() { return IsBattleMode(EBattleMode::Multi); }
  static bool IsSingleBattle() { return IsBattleMode(EBattleMode::Single); }
  static bool IsTrialBattle() { return IsBattleMode(EBattleMode::Trial); }
  static bool IsReplayBattle() { return IsBattleMode(EBattleMode::Replay); }
  static bool IsTutorialBattle() { return IsBattleMode(EBattleMode::Tutorial); }
  static bool IsSpectateBattle() { return IsBattleMode(EBattleMode::Spectate); }
  static bool IsARReplayBattle() { return IsBattleMode(EBattleMode::ARReplay); }
  static bool IsLobby() { return IsBattleMode(EBattleMode::Lobby); }
  static bool IsReplayOrSpectateBattle() { return IsWatchedBattle(); }

  // Absent for an unknown mode. The rules find it as ModeManager().
  const Ref<AcBattleManagerBase>& battleManager() const { return m_battleManager; }

  void OnCreate() override;

 private:
  using AddManager = AcBattleManagerBase& (*)(SceneObject& object);

  static bool RegisterManager(EBattleMode mode, AddManager add);

  Ref<AcBattleManagerBase> m_battleManager;
};

}  // namespace varnex
