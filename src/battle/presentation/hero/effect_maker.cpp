#include "battle/presentation/hero/effect_maker.h"

#include "engine/scene/schema.h"

namespace varnex {

void AcEffectMaker::Describe(Schema<AcEffectMaker>& /*schema*/) {}
VARNEX_COMPONENT(AcEffectMaker);

void AcEffectMaker::Mark(SceneObject* effect, const SceneObject& maker) {
  if (effect) effect->GetOrAddComponent<AcEffectMaker>().m_maker = &maker;
}

}  // namespace varnex
