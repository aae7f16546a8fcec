/*
 * Each follow step runs in two parts: the base class places the camera first, and then the view is
 * turned to the hero and its lens narrowed from that new position, so the order matters. The
 * texture it draws into is made on enabling and checked again at each request for it.
 */
#include "battle/presentation/camera/cutin_player_camera.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcCutinPlayerCamera::Describe(Schema<AcCutinPlayerCamera>& schema) {
  schema.Extends<AcPlayerCameraBase>();
  schema.VARNEX_FIELD(HeightRatio);
  schema.VARNEX_FIELD(RenderTextureWidth);
}
VARNEX_COMPONENT(AcCutinPlayerCamera);

Ptr<Texture> AcCutinPlayerCamera::RenderTexture() const {
  if (!m_Camera) return nullptr;
  TryUpdateRenderTexture();
  return m_Camera->TargetTexture();
}

void AcCutinPlayerCamera::ResetCameraParam() {
  m_cameraParam = nullptr;
  m_isAnimationLastPos = false;
}

void AcCutinPlayerCamera::TryUpdateRenderTexture() const {
  const int height = ToInt(static_cast<float>(RenderTextureWidth) * HeightRatio);
  const Ptr<Texture>& target = m_Camera->TargetTexture();
  // A target of the right size is kept; 512 wide at a ratio of 0.2 asks for a height of 102.4,
  // made whole.
  if (target && target->Width() == RenderTextureWidth && target->Height() == height) return;
  m_Camera->SetTargetTexture(Texture::RenderTarget(RenderTextureWidth, height));
}

void AcCutinPlayerCamera::FollowTarget() {
  AcPlayerCameraBase::FollowTarget();
  if (m_Target && m_Camera) FrameTarget();
}

void AcCutinPlayerCamera::FrameTarget() const {
  // The middle of a standing hero.
  constexpr float kMiddle = 0.8f;
  SceneObject& view = m_Camera->Object();
  const Vec3 way = FollowedPosition(*m_Target) + kUp * kMiddle - view.Position();
  const float distance = Length(way);
  // Almost on top of the target there is no direction to look in, and the division below needs a
  // distance.
  if (distance < 0.01f) return;
  view.SetRotation(LookRotation(way / distance));
  // At 6 metres this gives 2 * atan(1.2 / 6), about 22.6 degrees; a lens already narrower is kept.
  const float framing = 2 * std::atan(kFramedHeight / 2 / distance) * kRadToDeg;
  m_Camera->SetFieldOfView(std::min(m_Camera->FieldOfView(), framing));
}

void AcCutinPlayerCamera::OnEnable() {
  AcPlayerCameraBase::OnEnable();
  TryUpdateRenderTexture();
}

}  // namespace varnex
