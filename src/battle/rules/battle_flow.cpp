#include "battle/rules/battle_flow.h"

#include "engine/base/global.h"

namespace varnex {

Ref<IBattleFlow> ModeManager() { return Global<Ref<IBattleFlow>>(); }

void SetModeManager(const Ref<IBattleFlow>& manager) { Global<Ref<IBattleFlow>>() = manager; }

bool IsBattleMode(AcGameStatus::EBattleMode mode) {
  return AcGameStatus::IsValid() && AcGameStatus::Instance()->battleMode == mode;
}

// Most heroes' code asks this several times a frame: the mode is read once.
bool IsWatchedBattle() {
  if (!AcGameStatus::IsValid()) return false;
  using EBattleMode = AcGameStatus::EBattleMode;
  const EBattleMode mode = AcGameStatus::Instance()->battleMode;
  return mode == EBattleMode::Replay || mode == EBattleMode::Spectate ||
         mode == EBattleMode::ARReplay;
}

}  // namespace varnex
