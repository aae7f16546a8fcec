#pragma once

#include "battle/hero/hero_interfaces.h"
#include "engine/scene/component.h"

namespace varnex {

// On a hero's template: gives that hero the healing companion.
class AcBattleHeroReziriFactory final : public Component, public IHeroComponent {
 public:
  static void Describe(Schema<AcBattleHeroReziriFactory>& schema);

  void Initialize(int heroId, int variation) override;

 private:
  // The companion's model.
  Ref<SceneObject> m_TemplateReziri;
};

}  // namespace varnex
