/*
 * Turns the head towards its target in the late update, after saving its local rotation. The next
 * update or a disable puts that rotation back, so turns do not pile up from frame to frame.
 */
#include "engine/anim/look_at.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"

namespace varnex {

void HeadLookAt::OnStart() {
  if (!m_head) m_head = Object().FindDescendant("Head");
}

void HeadLookAt::OnLateUpdate() {
  if (!m_head || !m_target || m_weight <= 0) return;
  const Vec3 facing = m_head->Rotation() * kForward;
  const Vec3 wanted = m_target->Position() - m_head->Position();
  // Fading out towards the back keeps the head from flipping between its shoulders.
  const float weight = Clamp01(m_weight) * InverseLerp(180, 90, Angle(facing, wanted));
  // The turn is capped before it is weighted: with the default of 50, a target 90 degrees to the
  // side turns the head by 50 at full weight.
  const Quat turn = RotateTowards(kNoRotation, FromToRotation(facing, wanted), m_maxAngle);
  m_unturned = m_head->LocalRotation();
  m_head->SetRotation(Slerp(kNoRotation, turn, weight) * m_head->Rotation());
}

void HeadLookAt::Undo() {
  if (m_head && m_unturned) m_head->SetLocalRotation(*m_unturned);
  m_unturned.reset();
}

void HeadLookAt::Describe(Schema<HeadLookAt>& schema) {
  schema.Field("head", &HeadLookAt::m_head);
  schema.Field("target", &HeadLookAt::m_target);
  schema.Field("weight", &HeadLookAt::m_weight);
  schema.Field("max_angle", &HeadLookAt::m_maxAngle);
}

VARNEX_COMPONENT(HeadLookAt);

}  // namespace varnex
