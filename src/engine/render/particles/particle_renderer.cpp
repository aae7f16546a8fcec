/*
 * Turns the particles of a system into ribbons, quads and meshes for one view. Submit wraps the
 * system in a ParticleView, which derives place, size and colour from each particle's age, so a
 * look back in time just uses a smaller age. Every particle may add a trail, whatever the mode.
 * Quads are gathered and queued together after the loop, while meshes are queued one by one.
 */
#include "engine/render/particles/particle_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr int kTrailPoints = 5;

// Works out how the particles of one system look now, in the world.
class ParticleView {
 public:
  // The scale is the length of each axis of the emitter's matrix. In world space that matrix is
  // not applied to positions, so the fall is scaled here; otherwise down is turned into the
  // object's own axes.
  explicit ParticleView(const ParticleSystem& system)
      : m_settings(system.Settings()),
        m_emitter(system.EmitterMatrix()),
        m_scale(Length(Vec3(m_emitter[0])), Length(Vec3(m_emitter[1])), Length(Vec3(m_emitter[2]))),
        m_rotation(system.Object().Rotation()),
        m_down(m_settings.worldSpace ? kDown * m_scale.y : Inverse(m_rotation) * kDown) {}

  Vec3 Position(const Particle& particle, float secondsAgo = 0) const {
    // The age stops at 0, so a trail reaching 0.3 seconds back from a particle 0.1 seconds old
    // ends where the particle started.
    const Vec3 position =
        particle.PositionAt(std::max(particle.age - secondsAgo, 0.0f), m_settings, m_down);
    return m_settings.worldSpace ? position : MultiplyPoint(m_emitter, position);
  }

  Vec3 Size(const Particle& particle) const {
    const Curve& overLife = m_settings.sizeOverLife;
    // An empty curve leaves the size alone. Otherwise it is read at the share of life gone: age 1
    // of 4 reads it at 0.25.
    return m_scale *
           (particle.size *
            (overLife.IsEmpty() ? 1 : overLife.Evaluate(particle.age / particle.lifetime)));
  }

  Color Tint(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    const auto& [multiplied, added] = m_settings.customColors;
    const Color color =
        particle.color * m_settings.colorOverLife.Evaluate(life) * multiplied.Evaluate(life);
    // The added colour loses its alpha first, so it brightens the particle without making it more
    // opaque.
    return added.Keys().empty() ? color : color + added.Evaluate(life).WithAlpha(0);
  }

  Mat4 MeshMatrix(const Particle& particle) const {
    const Quat start = particle.rotation == kZero ? m_rotation : FromEuler(particle.rotation);
    // Spin builds up with age on top of the roll about y: 90 degrees a second for 2 seconds with a
    // roll of 30 gives 210.
    return ComposeMatrix(Position(particle),
                         start * FromEuler(m_settings.spin * particle.age + kUp * particle.roll),
                         Size(particle));
  }

  std::array<MeshVertex, 4> Flat(const Particle& particle, Vec3 right, Vec3 up) const {
    const float roll = (particle.roll + m_settings.spin.z * particle.age) * kDegToRad;
    // Half the size, turned by the roll. At 0 degrees the quad's axes are right and up; at 90 they
    // are minus up and right.
    const Vec2 turn = Vec2(std::cos(roll), std::sin(roll)) * (Size(particle).x / 2);
    return QuadAround(Position(particle), right * turn.x - up * turn.y,
                      right * turn.y + up * turn.x, Tint(particle));
  }

  std::array<MeshVertex, 4> Stretched(const Particle& particle, const View& view,
                                      float seconds) const {
    const Vec3 head = Position(particle);
    // Drops the motion towards or away from the viewer, which would not show as length on screen.
    const Vec3 way = ProjectOnPlane(head - Position(particle, seconds), view.forward);
    // A particle without visible motion has no direction to normalise, so it stands along the
    // view's up as a plain square.
    const Vec3 along = Approximately(way, kZero) ? view.up : Normalize(way);
    const float half = Size(particle).x / 2;
    // Centred midway along the motion, with half a size beyond each end: size 1 and a motion of 2
    // give a length of 3.
    return QuadAround(head - way / 2.0f, along * half + way / 2.0f,
                      Cross(view.forward, along) * half, Tint(particle));
  }

  std::array<RibbonPoint, kTrailPoints> Trail(const Particle& particle, float seconds) const {
    std::array<RibbonPoint, kTrailPoints> points;
    const Color color = Tint(particle);
    for (int i = 0; i < kTrailPoints; ++i) {
      // Runs from 0 at the particle to 1 at the tail, where width and alpha reach zero; the second
      // point, at 0.25, keeps three quarters of both.
      const float back = static_cast<float>(i) / (kTrailPoints - 1);
      points[i] = {Position(particle, back * seconds), Size(particle).x * (1 - back) / 2,
                   color.WithAlpha(color.a * (1 - back))};
    }
    return points;
  }

 private:
  // Held by reference, so a view is meant for use while its system lives.
  const ParticleSettings& m_settings;
  Mat4 m_emitter;
  Vec3 m_scale;
  Quat m_rotation;
  // Computed from the settings, scale and rotation, so it must stay declared after them: members
  // are initialised in declaration order.
  Vec3 m_down;
};

}  // namespace

void ParticleRenderer::Describe(Schema<ParticleRenderer>& schema) {
  schema.Extends<Renderer>();
  schema.Field("mode", &ParticleRenderer::m_mode);
  schema.Field("mesh", &ParticleRenderer::m_mesh);
  schema.Field("stretch", &ParticleRenderer::m_stretch);
  schema.Field("trail", &ParticleRenderer::m_trail);
  schema.Field("trailMaterial", &ParticleRenderer::m_trailMaterial);
}
VARNEX_COMPONENT(ParticleRenderer);

void ParticleRenderer::Submit(DrawQueue& queue) {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->Particles().empty()) {
    return;
  }
  const ParticleView look(*system);
  const View& view = queue.GetView();
  const Material& material = MaterialAt(0);
  std::vector<MeshVertex> quads;
  for (const Particle& particle : system->Particles()) {
    if (m_trail > 0) {
      SubmitRibbon(queue, m_trailMaterial ? *m_trailMaterial : material,
                   look.Trail(particle, m_trail));
    }
    if (m_mode != ParticleMode::Mesh) {
      const auto quad = m_mode == ParticleMode::Stretched
                            ? look.Stretched(particle, view, m_stretch)
                        : m_mode == ParticleMode::Level
                            ? look.Flat(particle, Object().Right(), Object().Forward())
                            : look.Flat(particle, view.right, view.up);
      // Copies the four corners into the common list, so that one call can queue all quads under
      // the first material.
      quads.insert(quads.end(), quad.begin(), quad.end());
    } else if (m_mesh) {
      queue.AddMesh(material, *m_mesh, look.MeshMatrix(particle), look.Tint(particle));
    }
  }
  queue.AddQuads(material, quads);
}

}  // namespace varnex
