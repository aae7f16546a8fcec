#include "engine/scene/ref.h"

#include "engine/scene/world.h"

namespace varnex {
namespace {

Lifeline* Hold(Lifeline* lifeline) {
  if (lifeline) ++lifeline->holders;
  return lifeline;
}

void Release(Lifeline* lifeline) {
  if (lifeline && --lifeline->holders == 0) delete lifeline;
}

}  // namespace

Entity::Entity() : m_lifeline(new Lifeline{this, 1}), m_instanceId(World::Get().NextId()) {}

Entity::~Entity() {
  m_lifeline->entity = nullptr;
  Release(m_lifeline);
}

void Entity::MarkDestroyed() {
  m_lifeline->entity = nullptr;
  CloseOwnership();
}

RefBase::RefBase(const void* target, const Entity* entity)
    : m_target(const_cast<void*>(target)), m_lifeline(entity ? Hold(entity->m_lifeline) : nullptr) {
  if (target && !entity)
    throw std::logic_error("a Ref must point into a scene object or component");
}

RefBase::RefBase(const RefBase& other)
    : m_target(other.m_target), m_lifeline(Hold(other.m_lifeline)) {}

RefBase& RefBase::operator=(const RefBase& other) {
  m_target = other.m_target;
  Release(std::exchange(m_lifeline, Hold(other.m_lifeline)));
  return *this;
}

RefBase::~RefBase() { Release(m_lifeline); }

void* RefBase::Target() const { return GetEntity() ? m_target : nullptr; }

void* RefBase::TargetOrThrow(const std::type_info& pointerType) const {
  if (!GetEntity()) ThrowAbsent(pointerType);
  return m_target;
}

void RefBase::Retarget(Entity& twin) {
  const auto offset = static_cast<char*>(m_target) - reinterpret_cast<char*>(GetEntity());
  *this = RefBase(reinterpret_cast<char*>(&twin) + offset, &twin);
}

void Destroy(Entity* entity, float delay) {
  if (entity) World::Get().DestroyLater(*entity, delay);
}

void DestroyNow(Entity* entity) {
  if (entity) World::Get().DestroyNow(*entity);
}

}  // namespace varnex
