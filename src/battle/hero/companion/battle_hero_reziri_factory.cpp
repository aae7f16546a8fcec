/*
 * Spawns the healing companion at the hero's place when the hero's components are initialized, and
 * ties the two together. The companion is set up first, then published to the hero, and only after
 * that offered the container with its marker. If the effect cannot be spawned, the hero simply
 * plays without a companion.
 */
#include "battle/hero/companion/battle_hero_reziri_factory.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/companion/battle_hero_reziri_control.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/skills/effects/skill_effects.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleHeroReziriFactory::Describe(Schema<AcBattleHeroReziriFactory>& schema) {
  schema.VARNEX_FIELD(m_TemplateReziri).Required();
}

VARNEX_COMPONENT(AcBattleHeroReziriFactory);

void AcBattleHeroReziriFactory::Initialize(int, int) {
  auto& owner = Object().RequireComponent<AcBattleHeroControl>();
  SceneObject* companion = SkillEffects::SpawnAt("fx_si00_reziri", owner.Position(), kNoRotation,
                                                 SkillEffects::Life::Kept);
  if (!companion) return;
  AcEffectMaker::Mark(companion, owner.Object());
  auto& control = companion->RequireComponent<AcBattleHeroReziriControl>();
  control.SetUp(owner, *m_TemplateReziri);
  owner.ReziriControl = control;
  // The container is optional: without it the companion still works but gets no marker from here.
  const SceneObject* container =
      AcBattleFactory::Instance()->GetEffectTemplate("fx_si00_reziri_ui_container");
  if (container) control.InitializeBeforeSetPlayer(*container);
}

}  // namespace varnex
