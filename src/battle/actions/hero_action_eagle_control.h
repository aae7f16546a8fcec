#pragma once

#include "battle/actions/companions/choosing_action.h"
#include "engine/scene/component.h"

namespace varnex {

class AcHeroActionEagle;

// On the template of a hero that keeps an eagle.
class AcHeroActionEagleControlParam final : public Component {
 public:
  static void Describe(Schema<AcHeroActionEagleControlParam>& schema);

  Ref<SceneObject> m_PrefabEagle;
};

// Keeps the hero's eagle. A release sends it at the nearest enemy, or else calls it back.
class AcHeroActionEagleControl final : public ChoosingAction {
 public:
  explicit AcHeroActionEagleControl(const Parameter& slot) : ChoosingAction(slot.param2) {}

  // Whether the eagle can see the object well enough to go for it.
  static bool IsPrey(AcBattleObject& object);

  const Ref<AcHeroActionEagle>& Eagle() const { return m_eagle; }

 private:
  void Initialize() override;
  void StartInternal() override;
  void UpdateChoice() override;
  void Release(Vec3 to) override;

  Ref<AcHeroActionEagle> m_eagle;
};

}  // namespace varnex
