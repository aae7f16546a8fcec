#pragma once
#include "battle/players/skill_param_growth.h"
#include "core/lc_behaviour.h"

namespace varnex {

class AcBattleHeroControl;

// Makes a skill's effect hit what is in the skill's range, a set number of times over its duration.
class AcBattleSkillFxCollider final : public LcBehaviour {
 public:
  void RegistEmitter(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill, int cardSlotNo,
                     bool isSpecial);

 private:
  void _onAwake() override;
  void OnUpdate() override;
  void Hit();

  Ref<AcBattleHeroControl> m_batleHeroControlLink;
  Ptr<AcSkillParamGrowth> m_skillParamGrowthLink;
  int m_cardSlotNo = -1;
  bool m_isSpecial = false;
  float m_elapsedTime = 0;
  float m_elapsedTimeInterval = 0;
  float m_delay = 0;
  float m_endTime = 0;
  float m_interval = 0;
  int m_hitsLeft = 0;
};

}  // namespace varnex
