#pragma once

#include <span>
#include <string>

#include "battle/players/skill_param_growth.h"
#include "battle/rules/battle_types.h"
#include "engine/scene/component.h"

namespace varnex {

// The rocket that draws in, holds and hides the heroes that its owner has caught.
class AcBattleSkillDavazoroRocket final : public Component {
 public:
  static void Describe(Schema<AcBattleSkillDavazoroRocket>& schema);

  // The list is shared: a hero that is caught later is carried too.
  void SetUp(AcBattleHeroControl& owner, const AcSkillParamGrowth& skill,
             Ptr<HeroControlList> victims);
  // The first string is "pull", "lock", "hide" or "kill".
  void SendCustom(std::span<const std::string> strings);
  void EndSkill() { m_isPositionLock = false; }

 private:
  void OnUpdate() override;
  void OnDisable() override { EndSkill(); }
  void PositionPull() const;
  void PositionLock() const;
  void SetVictimsShown(bool shown) const;

  Ref<SceneObject> m_dragPoint;
  Ref<AcBattleHeroControl> m_owner;
  int m_skillRecordId = 0;
  Ptr<HeroControlList> m_targetList = MakePtr<HeroControlList>();
  bool m_isPositionLock = false;
};

}  // namespace varnex
