#include "engine/scene/scene_object.h"

namespace varnex {
namespace {

// The arrangement versions that are read as they are now. An object marked with it has every
// object above it marked too, so that a walk up from a change stops at the first one; a reading
// that finds it takes the next, so that a change after the reading gives a new number.
unsigned g_arrangement = 1;

}  // namespace

Vec3 SceneObject::LocalEulerAngles() const { return ToEuler(m_localRotation); }

void SceneObject::SetLocalPosition(const Vec3& position) {
  if (std::exchange(m_localPosition, position) == position) return;
  InvalidatePose();
  NoteArrangedFrom(m_parent);
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  if (rotation == m_localRotation) return;
  m_localRotation = glm::normalize(rotation);
  InvalidatePose();
  NoteArrangedFrom(m_parent);
}

void SceneObject::SetLocalScale(const Vec3& scale) {
  if (std::exchange(m_localScale, scale) == scale) return;
  InvalidatePose();
  NoteArrangedFrom(m_parent);
}

void SceneObject::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

// A stale object's descendants are all stale, so the walk stops at the first one.
void SceneObject::InvalidatePose() {
  if (std::exchange(m_poseStale, true)) return;
  for (SceneObject* child : m_children) child->InvalidatePose();
}

void SceneObject::ComputePose() const {
  Mat4 local = glm::mat4_cast(m_localRotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= m_localScale[axis];
  local[3] = Vec4(m_localPosition, 1);
  m_worldMatrix = m_parent ? m_parent->WorldMatrix() * local : local;
  m_worldRotation = m_parent ? m_parent->m_worldRotation * m_localRotation : m_localRotation;
  m_poseStale = false;
  ++m_poseVersion;
}

unsigned SceneObject::ArrangementVersion() const {
  if (m_arrangedAt == g_arrangement) ++g_arrangement;
  return m_arrangedAt;
}

void SceneObject::NoteArrangedFrom(SceneObject* object) {
  for (SceneObject* at = object; at && at->m_arrangedAt != g_arrangement; at = at->m_parent) {
    at->m_arrangedAt = g_arrangement;
  }
}

Vec3 SceneObject::EulerAngles() const { return ToEuler(Rotation()); }

Vec3 SceneObject::WorldScale() const {
  return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void SceneObject::SetPosition(const Vec3& position) {
  SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
  SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

Vec3 SceneObject::Forward() const { return Rotation() * kForward; }
Vec3 SceneObject::Right() const { return Rotation() * kRight; }
Vec3 SceneObject::Up() const { return Rotation() * kUp; }

void SceneObject::LookAt(const Vec3& point, const Vec3& up) {
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

void SceneObject::Translate(const Vec3& offset) { SetPosition(Position() + Rotation() * offset); }

void SceneObject::Rotate(const Vec3& eulerDegrees) {
  SetLocalRotation(m_localRotation * FromEuler(eulerDegrees));
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const { return WorldMatrix() * Vec4(local, 1); }

// Undone level by level rather than by an inverse matrix, so that a zero scale gives no NaN.
Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
  const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(m_localRotation) * (inParent - m_localPosition);
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = m_localScale[axis] == 0 ? 0 : local[axis] / m_localScale[axis];
  }
  return local;
}

Vec3 SceneObject::TransformDirection(const Vec3& local) const { return Rotation() * local; }

Vec3 SceneObject::InverseTransformDirection(const Vec3& world) const {
  return glm::conjugate(Rotation()) * world;
}

}  // namespace varnex
