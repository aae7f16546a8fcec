#include "assets/ui/tween_target.h"

#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace varnex {

void AcTweenTarget::Describe(Schema<AcTweenTarget>& schema) {
  schema.VARNEX_FIELD(m_goTarget);
  schema.VARNEX_FIELD(m_twInitialPosition);
  schema.VARNEX_FIELD(m_twInitialAnchoredPosition);
  schema.VARNEX_FIELD(m_twInitialScale);
  schema.VARNEX_FIELD(m_twInitialRotate);
  schema.VARNEX_FIELD(m_alphaTarget);
  schema.VARNEX_FIELD(m_alphaTargetCanvas);
  schema.VARNEX_FIELD(m_twInitialAlpha);
}

void AcTweenTarget::Initialize(bool isDisableTarget) {
  if (m_goTarget) TakeStartPose(*m_goTarget);
  if (isDisableTarget) SetIsTargetActive(false);
  if (!m_twInitialAlpha) return;
  if (m_alphaTarget) m_alphaTarget->SetAlpha(m_twInitialAlpha->Value());
  if (m_alphaTargetCanvas) m_alphaTargetCanvas->SetAlpha(m_twInitialAlpha->from);
}

void AcTweenTarget::TakeStartPose(SceneObject& target) const {
  if (m_twInitialPosition) target.SetLocalPosition(m_twInitialPosition->from);
  if (m_twInitialAnchoredPosition) {
    UiRect::Of(target).SetAnchoredPosition(m_twInitialAnchoredPosition->from);
  }
  if (m_twInitialScale) target.SetLocalScale(m_twInitialScale->from);
  if (m_twInitialRotate) target.SetLocalEulerAngles(m_twInitialRotate->from);
}

void AcTweenTarget::SetIsTargetActive(bool active) const {
  if (m_goTarget) m_goTarget->SetActive(active);
}

void AcTweenTarget::SetEndHeight(float y) const {
  if (m_twInitialPosition) m_twInitialPosition->to.y = y;
  if (m_twInitialAnchoredPosition) m_twInitialAnchoredPosition->to.y = y;
}

UiRect* AcTweenTarget::GetTargetRectTransform() const {
  return m_goTarget ? m_goTarget->GetComponent<UiRect>() : nullptr;
}

void AcTweenTargetList::Describe(Schema<AcTweenTargetList>& schema) {
  schema.VARNEX_FIELD(m_twtgtList);
}

void AcTweenTargetList::Initialize(bool isDisableTarget) {
  for (AcTweenTarget& target : m_twtgtList) target.Initialize(isDisableTarget);
}

void AcTweenTargetList::SetIsTargetActive(bool active) const {
  for (const AcTweenTarget& target : m_twtgtList) target.SetIsTargetActive(active);
}

void AcTweenTargetBehaviour::Describe(Schema<AcTweenTargetBehaviour>& schema) {
  schema.VARNEX_FIELD(m_twTarget);
}
VARNEX_COMPONENT(AcTweenTargetBehaviour);

}  // namespace varnex
