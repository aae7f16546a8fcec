#pragma once

#include "engine/base/ptr.h"

namespace varnex {

class AcBattlePlayer;

// Gives a player the effects that follow its hero.
// TODO(battle/presentation): the aura and the unleash effect.
namespace AcBattleFxSetupper {
inline void SetupAura(const Ptr<AcBattlePlayer>& player) {}
inline void SetupUnleash(const Ptr<AcBattlePlayer>& player) {}
}  // namespace AcBattleFxSetupper

}  // namespace varnex
