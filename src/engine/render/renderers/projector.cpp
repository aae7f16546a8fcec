/*
 * Describes the space that a projected material fills as one oriented box and queues it with the
 * mask of layers that receive it.
 */
#include "engine/render/renderers/projector.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/schema.h"

namespace varnex {

void Projector::Describe(Schema<Projector>& schema) {
  schema.Field("material", &Projector::m_material);
  schema.Field("size", &Projector::m_size);
  schema.Field("aspect", &Projector::m_aspect);
  schema.Field("near", &Projector::m_near);
  schema.Field("far", &Projector::m_far);
  schema.Field("layers", &Projector::m_receivers);
}
VARNEX_COMPONENT(Projector);

void Projector::Submit(DrawQueue& queue) const {
  if (m_material) {
    // The matrix stretches a unit box centred on its origin, so it needs the middle of the depth
    // range and full lengths. With the defaults, the centre is 5 ahead and the size is 2 by 2 by
    // 10. The object's scale plays no part.
    const Vec3 center = Object().Position() + Object().Forward() * ((m_near + m_far) / 2);
    const Vec3 size(2 * m_size * m_aspect, 2 * m_size, m_far - m_near);
    queue.AddProjection(*m_material, ComposeMatrix(center, Object().Rotation(), size),
                        m_receivers.bits);
  }
}

}  // namespace varnex
