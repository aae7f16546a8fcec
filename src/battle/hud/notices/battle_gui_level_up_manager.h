#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "core/singleton.h"

namespace varnex {

// The stars that show when the own team gains a hero level.
class AcBattleGuiLevelUpManager final : public Singleton<AcBattleGuiLevelUpManager> {
 public:
  static void Describe(Schema<AcBattleGuiLevelUpManager>& schema);

  // False if nothing is shown.
  static bool EmitLevelUp(int level);
  static bool EndBattle() { return IsValid(); }
  void OnCreate() override;

 private:
  AcTweenTarget m_twtgtAwakeStarRoot;
  AcUiTweenGroup m_twgrpAwakeStarOpen;
  // One tween for each star, in the order of the levels.
  AcUiTweenGroup m_twgrpStarGet;
  int m_lastLevel = 0;
};

}  // namespace varnex
