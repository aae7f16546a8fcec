#pragma once

#include "core/singleton.h"

namespace varnex {

// Breaks a dying hero into cubes.
// TODO(battle/presentation): the effect.
class AcBattleFxHeroDeathVoxel final : public Singleton<AcBattleFxHeroDeathVoxel> {
 public:
  static void Death(int userId) {}
  static void Revive(int userId) {}
};

}  // namespace varnex
