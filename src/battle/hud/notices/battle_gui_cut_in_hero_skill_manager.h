#pragma once

#include "battle/hud/notices/battle_gui_cut_in_base.h"
#include "core/singleton.h"

namespace varnex {

class AcBattlePlayer;

// Shows another hero's skill live, in a banner. A new one drives out those before it.
class AcBattleGuiCutInHeroSkillManager final : public Singleton<AcBattleGuiCutInHeroSkillManager> {
 public:
  static void Describe(Schema<AcBattleGuiCutInHeroSkillManager>& schema);

  static void Play(const Ptr<AcBattlePlayer>& player);

 private:
  HudCutInPair m_banners;
};

}  // namespace varnex
