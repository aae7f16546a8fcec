#pragma once

#include "app/game_status.h"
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

  static bool IsMultiBattle() { return IsMode(EBattleMode::Multi); }
  static bool IsSingleBattle() { return IsMode(EBattleMode::Single); }
  static bool IsTrialBattle() { return IsMode(EBattleMode::Trial); }
  static bool IsReplayBattle() { return IsMode(EBattleMode::Replay); }
  static bool IsTutorialBattle() { return IsMode(EBattleMode::Tutorial); }
  static bool IsSpectateBattle() { return IsMode(EBattleMode::Spectate); }
  static bool IsARReplayBattle() { return IsMode(EBattleMode::ARReplay); }
  static bool IsLobby() { return IsMode(EBattleMode::Lobby); }
  // A replay, an AR replay or a spectated battle: one that is watched rather than played.
  static bool IsReplayOrSpectateBattle();

  // Absent for an unknown mode.
  const Ref<AcBattleManagerBase>& battleManager() const { return m_battleManager; }

  void OnCreate() override;

 private:
  using AddManager = AcBattleManagerBase& (*)(SceneObject& object);

  static bool RegisterManager(EBattleMode mode, AddManager add);
  static bool IsMode(EBattleMode mode);

  Ref<AcBattleManagerBase> m_battleManager;
};

}  // namespace varnex
