/*
 * Ties each entity to a counted Lifeline, through which references notice that their target is
 * gone.
 */
#include "engine/scene/ref.h"

#include "engine/scene/world.h"

namespace varnex {

// The first holder is the entity itself.
Entity::Entity() : m_lifeline(new Lifeline{this, 1}), m_instanceId(World::Get().NextId()) {}

Entity::~Entity() {
  m_lifeline->entity = nullptr;
  RefBase::Release(m_lifeline);
}

void Entity::MarkDestroyed() {
  // From here on references read as null, though the memory is still there.
  m_lifeline->entity = nullptr;
  CloseOwnership();
}

void RefBase::ThrowNotInEntity() {
  throw std::logic_error("a Ref must point into a scene object or component");
}

void RefBase::Retarget(Entity& twin) {
  // Needs a live target, because the offset is measured from its entity.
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
