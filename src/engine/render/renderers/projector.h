#pragma once

#include "engine/render/renderers/renderer.h"
#include "engine/scene/layers.h"

namespace varnex {

// Casts its material along its object's +z onto the stage, in parallel rays. Figures are spared.
class Projector : public Component {
 public:
  static void Describe(Schema<Projector>& schema);

  const Ptr<Material>& GetMaterial() const { return m_material; }
  void SetMaterial(Ptr<Material> material) { m_material = std::move(material); }
  // Half of the picture's height, in world units.
  float OrthographicSize() const { return m_size; }
  void SetOrthographicSize(float size) { m_size = size; }

  void Submit(DrawQueue& queue) const;

 private:
  Ptr<Material> m_material;
  float m_size = 1;
  float m_aspect = 1;
  float m_near = 0;
  float m_far = 10;
  LayerMask m_receivers = LayerMask::All();
};

}  // namespace varnex
