#pragma once

#include <string>

#include "battle/hero/components/ai_hooks.h"

namespace varnex {

// Plays a hero by a behaviour tree.
// TODO(battle/ai): loading and running the tree.
class AcBattleHeroAIBt : public AcBattleObjectAI {
 public:
  void Load(const std::string& fileName, bool isEnable, int groupId, int level) {
    isEnabledAI = isEnable;
  }

  bool IsEnableAI() const { return isEnabledAI; }
  void SetIsEnableAI(bool enable) { isEnabledAI = enable; }
  bool IsNonControllableAI() const { return isNonControllableAI; }
  void SetIsNonControllableAI(bool enable) { isNonControllableAI = enable; }
  void SetIsScriptControllableAI(bool enable) {}

 private:
  bool isEnabledAI = false;
  bool isNonControllableAI = false;
};

}  // namespace varnex
