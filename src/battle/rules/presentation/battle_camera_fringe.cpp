/*
 * Eases the fringe's opacity toward a resting value each frame and lays two tweens over it, one
 * for a hit and one for the downed state. Whether the fringe shows at all depends on the hide
 * reasons, which act on m_root.
 */
#include "battle/rules/presentation/battle_camera_fringe.h"

#include "common/game_utility.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {

using HideReason = battle::EFFECT_HIDE_REASON;

void AcBattleCameraFringe::Describe(Schema<AcBattleCameraFringe>& schema) {
  schema.VARNEX_FIELD(m_root).Required();
  schema.VARNEX_FIELD(m_imageFringe).Required();
  schema.VARNEX_FIELD(m_downAlpha);
  schema.VARNEX_FIELD(m_normalAlpha);
  schema.VARNEX_FIELD(m_interAlpha);
  schema.VARNEX_FIELD(m_tweenDamage).Required();
  schema.VARNEX_FIELD(m_tweenDown).Required();
  schema.VARNEX_OPERATION(PlayDown);
  schema.VARNEX_OPERATION(StopDown);
}
VARNEX_COMPONENT(AcBattleCameraFringe);

void AcBattleCameraFringe::OnUpdate() {
  // The running down tween doubles as the state: no separate flag says that the hero is down.
  const float base = m_tweenDown->IsActiveAndEnabled() ? m_downAlpha : m_normalAlpha;
  const float alpha = AcGameUtility::CalcInterpolation(m_imageFringe->Alpha(), base, m_interAlpha,
                                                       AcGameTimer::UI().deltaTime());
  m_imageFringe->SetAlpha(alpha);
  // The damage flash has to end at the current opacity, or the fringe would jump when it finishes.
  m_tweenDamage->to.a = alpha;
}

void AcBattleCameraFringe::OnQualityLevelChanged(int qualityLevel) {
  SetHidden(HideReason::GRAPHICLEVEL,
            qualityLevel < AcConfigQualityLevelDefine::ENABLE_CAMERAFRINGE);
}

void AcBattleCameraFringe::SetVisibleFromARSetting(bool isVisible) {
  SetHidden(HideReason::ARSETTING, !isVisible);
}

// Each source sets a reason of its own, so lifting one leaves the other in place.
void AcBattleCameraFringe::SetHidden(HideReason::Reason reason, bool isHidden) {
  m_hideReason.SetFlag(reason, isHidden);
  m_root->SetActive(m_hideReason.IsDisp());
}

void AcBattleCameraFringe::PlayDamage() {
  if (m_root->IsActive()) m_tweenDamage->Replay();
}

void AcBattleCameraFringe::PlayDown() {
  if (!m_root->IsActive()) return;
  // Set on each start, because StopDown leaves the style at Once.
  m_tweenDown->style = TweenStyle::PingPong;
  m_tweenDown->Play();
}

void AcBattleCameraFringe::StopDown() { m_tweenDown->style = TweenStyle::Once; }

}  // namespace varnex
