#pragma once

#include "core/singleton.h"

namespace varnex {

// The damage and heal numbers.
// TODO(battle/hud): the numbers.
class AcBattleGuiPlayerDamageManager final : public Singleton<AcBattleGuiPlayerDamageManager> {
 public:
  static bool EmitDamage(SceneObject* node, int damage, float calcPower, float basePower,
                         bool isWeak, bool isOwner, bool isHero, bool isHeal, bool overrideOffset,
                         const Vec3& offset) {
    return false;
  }
  static float GetDamaveViewDistanceReplay() { return 0; }
};

}  // namespace varnex
