#pragma once

#include "engine/base/enum.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/renderer.h"

namespace varnex {

class ParticleSystem;

// Stretched particles lie along their motion; level ones lie flat in the emitter's x-z plane.
VARNEX_ENUM(ParticleMode, Billboard, Stretched, Level, Mesh);

// Draws the particles of the system on its object.
class ParticleRenderer : public Renderer {
 public:
  static void Describe(Schema<ParticleRenderer>& schema);

  const Ptr<Mesh>& GetMesh() const { return m_mesh; }
  void SetMesh(Ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
  // Absent: trails use the particles' material.
  const Ptr<Material>& TrailMaterial() const { return m_trailMaterial; }
  void SetTrailMaterial(Ptr<Material> material) { m_trailMaterial = std::move(material); }

  void Submit(DrawQueue& queue) override;

 private:
  ParticleMode m_mode = ParticleMode::Billboard;
  Ptr<Mesh> m_mesh;
  float m_stretch = 0.06f;  // Seconds of motion that a stretched particle spans.
  float m_trail = 0;        // Seconds of motion that a trail spans.
  Ptr<Material> m_trailMaterial;
};

}  // namespace varnex
