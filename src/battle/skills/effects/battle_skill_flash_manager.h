#pragma once
#include "core/singleton.h"

namespace varnex {

class AcBattleHeroControl;

// Shows the flash that blinds this device's player.
class AcBattleSkillFlashManager final : public Singleton<AcBattleSkillFlashManager> {
 public:
  static void Exec(float skillTime, const std::string& effectName, AcBattleHeroControl* damager);
  static void Exec(const std::string& effectName);

 private:
  void OnLateUpdate() override;
};

}  // namespace varnex
