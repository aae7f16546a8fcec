#include "battle/rules/object/game_behaviour.h"

#include "engine/anim/animator.h"

namespace varnex {

float AcGameBehaviour::deltaTime() const {
  return AcTimer::GetTimer(m_timer).deltaTime() * m_timeScale;
}

float AcGameBehaviour::timeScale() const {
  return AcTimer::GetTimer(m_timer).timeScale() * m_timeScale;
}

// Under a clock that stands still no factor gives the speed, so it becomes the local one.
void AcGameBehaviour::SetTimeScale(float scale) {
  const float clock = AcTimer::GetTimer(m_timer).timeScale();
  m_timeScale = std::isnormal(clock) ? scale / clock : scale;
}

float AcGameBehaviour::animSpeed() const {
  const float engine = AcGameTimer::System().timeScale();
  return engine > 0 ? timeScale() / engine : 0;
}

void AcGameBehaviour::OnStart() {
  m_animator = GetComponentInChildren<Animator>();
  onStart();
}

void AcGameBehaviour::OnUpdate() {
  if (m_animator) m_animator->SetSpeed(animSpeed());
  onUpdate();
}

}  // namespace varnex
