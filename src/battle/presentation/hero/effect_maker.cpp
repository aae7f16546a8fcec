/*
 * Records which hero's body an effect belongs to and finds it again by walking up the scene, so
 * that effects spawned by other effects inherit the maker.
 */
#include "battle/presentation/hero/effect_maker.h"

#include "battle/hero/body/battle_hero.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcEffectMaker::Describe(Schema<AcEffectMaker>& /*schema*/) {}
VARNEX_COMPONENT(AcEffectMaker);

void AcEffectMaker::Mark(SceneObject* effect, const SceneObject& maker) {
  if (effect) effect->GetOrAddComponent<AcEffectMaker>().m_maker = &maker;
}

void AcEffectMaker::MarkAs(SceneObject* effect, const SceneObject& source) {
  if (!effect) return;
  const SceneObject* maker = MakerOf(source);
  // A cached effect that a hero's made before goes out again as no hero's.
  if (auto* mark = maker ? &effect->GetOrAddComponent<AcEffectMaker>()
                         : effect->GetComponent<AcEffectMaker>())
    mark->m_maker = maker;
}

const SceneObject* AcEffectMaker::MakerOf(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    // The nearest mark decides, even one with no maker: an effect cleared by MarkAs stays nobody's
    // though it hangs below a hero. On one object, the mark goes before the hero component.
    if (const auto* mark = above->GetComponent<AcEffectMaker>()) return mark->Maker();
    if (above->GetComponent<AcBattleHero>()) return above;
  }
  return nullptr;
}

}  // namespace varnex
