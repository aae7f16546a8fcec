#pragma once

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class AcSkillParamGrowth;

// Base of the effect parts that spawn further effects for the hero and skill that made them.
class AcBattleFxSubObject : public Component {
 public:
  static void Describe(Schema<AcBattleFxSubObject>& schema);

  void SetParam(const Ref<AcBattleHeroControl>& hero, const Ptr<AcSkillParamGrowth>& skill,
                int cardSlot, bool isSpecial, EGroupId group, EAttributeType attribute);

 protected:
  // A copy of the template that knows all that this component was told.
  SceneObject& Emit(SceneObject* parent, const Vec3& localPosition) const;

  Ref<AcBattleHeroControl> m_battleHeroControl;
  Ref<SceneObject> m_pfbFx;
  // Negative for no wait.
  float m_delay = 0;

 private:
  Ptr<AcSkillParamGrowth> m_skillParamGrowth;
  int m_cardSlotNo = -1;
  bool m_isSpecial = false;
  EGroupId m_groupId = EGroupId::None;
  EAttributeType m_attributeType = EAttributeType::None;
};

}  // namespace varnex
