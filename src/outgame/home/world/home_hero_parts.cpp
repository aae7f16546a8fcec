#include "outgame/home/world/home_hero_parts.h"

#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcHomeHero::Describe(Schema<AcHomeHero>& schema) {
  schema.VARNEX_FIELD(m_AdjustPositionInCustomView);
  schema.VARNEX_FIELD(m_AdjustRotationInCustomView);
}
VARNEX_COMPONENT(AcHomeHero);
VARNEX_COMPONENT(AcHomeHeroOther);

void AcHomeHero::Adjust(SceneObject& object, bool isApplied) const {
  const float sign = isApplied ? 1 : -1;
  object.SetPosition(object.Position() + sign * m_AdjustPositionInCustomView);
  object.SetEulerAngles(object.EulerAngles() + sign * m_AdjustRotationInCustomView);
}

namespace Main::World {

VARNEX_COMPONENT(HeroEventHandler);

void HeroEventHandler::OnPointerClick(PointerEvent& event) {
  constexpr int kPauseFrames = 10;
  const int frame = Time::FrameCount();
  if (frame >= m_nextClickFrame) {
    m_nextClickFrame = frame + kPauseFrames;
    onClick.Emit();
  }
  if (frame >= m_nextFirstClickFrame) {
    m_nextFirstClickFrame = frame + 1;
    onFirstClick.Emit();
  }
}

}  // namespace Main::World
}  // namespace varnex
