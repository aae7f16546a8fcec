/*
 * Gives a hero's home model its profile offsets, its link between timeline player and event
 * receivers, and its tap events. The parts do not call one another: the offsets are applied by
 * whoever holds the model, the receivers are wired once at start, and taps arrive from the pointer
 * input.
 */
#include "outgame/home/world/home_hero_parts.h"

#include "battle/hero/timeline/battle_hero_animation.h"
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

void AcHomeHeroTimeLineInitializer::Describe(Schema<AcHomeHeroTimeLineInitializer>& schema) {
  schema.VARNEX_FIELD(m_battleHeroAnimation);
}
VARNEX_COMPONENT(AcHomeHeroTimeLineInitializer);

void AcHomeHeroTimeLineInitializer::OnStart() {
  if (!m_battleHeroAnimation) return;
  m_facialEventReceiver = GetComponentInChildren<AiBattleHeroFacialEventReceiver>();
  m_animationEventReceiver = GetComponentInChildren<AiBattleHeroAnimationEventReceiver>();
  m_customEventReceiver = GetComponentInChildren<AiBattleHeroCustomEventReceiver>();
  // Only receivers that were found are handed over, so a missing one does not overwrite what the
  // player already has.
  if (m_facialEventReceiver) m_battleHeroAnimation->SetFacialReciver(m_facialEventReceiver);
  if (m_animationEventReceiver) m_battleHeroAnimation->SetEventReciver(m_animationEventReceiver);
  if (m_customEventReceiver) m_battleHeroAnimation->SetCustomReceiver(m_customEventReceiver);
}

namespace Main::World {

VARNEX_COMPONENT(HeroEventHandler);

void HeroEventHandler::OnPointerClick(PointerEvent& event) {
  constexpr int kPauseFrames = 10;
  const int frame = Time::FrameCount();
  // A tap in frame 100 emits both events, onClick first, and shuts onClick until frame 110. A tap
  // in frame 105 emits onFirstClick alone and does not lengthen the pause. Each limit is moved
  // before its Emit, so a listener that causes another click in the same frame cannot set the
  // event off again.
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
