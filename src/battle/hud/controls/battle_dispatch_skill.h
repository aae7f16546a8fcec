#pragma once

#include "core/singleton.h"

namespace varnex {

class AcBattleGuiDeckCard;
class AcBattlePlayer;
class AcSkillParamGrowth;

// Where the HUD's card slots and hero-skill button send their gestures. Null is ignored.
class AcBattleDispatchSkill final : public Singleton<AcBattleDispatchSkill> {
 public:
  static bool ExecSkill(const AcBattleGuiDeckCard* card);
  static void PrepareSkill(const AcBattleGuiDeckCard* card);
  static void AbortSkill(const AcBattleGuiDeckCard* card);
  static bool ExecHeroSkill(const Ptr<AcBattlePlayer>& player);
  static void PrepareHeroSkill(const Ptr<AcBattlePlayer>& player);
  static void AbortHeroSkill(const Ptr<AcBattlePlayer>& player);
  static bool EquipCard(int slot);
  // A skill's own step, which none of the HUD's gestures takes yet; it accepts every skill.
  static bool _execSkill(const Ptr<AcSkillParamGrowth>& skill);
};

}  // namespace varnex
