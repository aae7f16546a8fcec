/*
 * Asks AcBattleColorFilterManager for a color filter once, a set delay after being enabled.
 * Enabling again restarts the wait.
 */
#include "battle/presentation/battle_color_filter.h"

#include "battle/presentation/battle_color_filter_manager.h"
#include "core/time/game_timer.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleColorFilter::Describe(Schema<AcBattleColorFilter>& schema) {
  schema.VARNEX_FIELD(m_delayTime);
  schema.VARNEX_FIELD(m_ColorFilter);
  schema.VARNEX_FIELD(m_CancelOnDisable);
}
VARNEX_COMPONENT(AcBattleColorFilter);

void AcBattleColorFilter::OnEnable() {
  m_IsRunning = true;
  m_timer = 0;
  // A curve sets the duration by its own end, in place of the configured time.
  if (m_ColorFilter.useCurve && !m_ColorFilter.curve.IsEmpty())
    m_ColorFilter.time = m_ColorFilter.curve.EndTime();
}

void AcBattleColorFilter::OnUpdate() {
  if (!m_IsRunning) return;
  m_timer += AcGameTimer::System().deltaTime();
  if (m_timer < m_delayTime) return;
  m_IsRunning = false;
  // The pointer is kept because OnDisable must finish the very request that was made.
  m_request = MakePtr<BattleColorFilter>(m_ColorFilter);
  AcBattleColorFilterManager::Request(m_request);
}

void AcBattleColorFilter::OnDisable() {
  if (m_CancelOnDisable) AcBattleColorFilterManager::Finish(m_request);
}

}  // namespace varnex
