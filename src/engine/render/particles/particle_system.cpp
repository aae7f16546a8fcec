/*
 * Connects the particle simulation to the scene: it reads settings from data, starts and clears
 * with the object's state, and steps once per late update while playing. The public controls
 * collect the systems concerned through Family and then act on each one alone, passing false so
 * that nothing is visited twice. The pause flag lives here and not in the simulation, so a paused
 * system keeps its clock and its particles until Play or Simulate goes on.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/curve_fields.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// After the late updates that move emitters.
constexpr int kUpdateOrder = 1000;

// Apart from the game's random source, so that showing an effect or not changes no battle.
struct ParticleSeeds {
  RandomStream stream;
};

}  // namespace

static void ReadValue(FloatRange& range, const DataNode& node, const ReadContext&) {
  range = node.IsList() ? FloatRange(node.At(0).AsFloat(), node.At(1).AsFloat())
                        : FloatRange(node.AsFloat());
}

// A count, or [time, count].
static void ReadValue(ParticleBurst& burst, const DataNode& node, const ReadContext&) {
  // A bare count fires at the start of the cycle: 20 reads as time 0 and count 20.
  burst = node.IsList() ? ParticleBurst{node.At(0).AsFloat(), node.At(1).AsInt()}
                        : ParticleBurst{0, node.AsInt()};
}

void ParticleSettings::Describe(Schema<ParticleSettings>& schema) {
  schema.VARNEX_FIELD(duration);
  schema.VARNEX_FIELD(loop);
  schema.VARNEX_FIELD(playOnEnable);
  schema.VARNEX_FIELD(prewarm);
  schema.VARNEX_FIELD(delay);
  schema.VARNEX_FIELD(simulationSpeed);
  schema.VARNEX_FIELD(worldSpace);
  schema.VARNEX_FIELD(scaling);
  schema.VARNEX_FIELD(maxParticles);
  schema.VARNEX_FIELD(rate);
  schema.VARNEX_FIELD(rateOverDistance);
  // Here the key in the data differs from the member's name, so the two can be renamed only
  // separately.
  schema.Field("burst", &ParticleSettings::bursts);
  schema.VARNEX_FIELD(shape);
  schema.VARNEX_FIELD(radius);
  schema.VARNEX_FIELD(angle);
  schema.VARNEX_FIELD(box);
  schema.Field("life", &ParticleSettings::startLifetime);
  schema.Field("speed", &ParticleSettings::startSpeed);
  schema.Field("size", &ParticleSettings::startSize);
  schema.Field("roll", &ParticleSettings::startRoll);
  schema.Field("rotation", &ParticleSettings::startRotation);
  schema.Field("color", &ParticleSettings::startColor);
  schema.VARNEX_FIELD(gravity);
  schema.VARNEX_FIELD(drag);
  schema.VARNEX_FIELD(spin);
  schema.VARNEX_FIELD(sizeOverLife);
  schema.VARNEX_FIELD(colorOverLife);
  schema.VARNEX_FIELD(customColors);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Field("settings", &ParticleSystem::m_settings);
  schema.Field("emission", &ParticleSystem::m_isEmissionEnabled);
  // A member pointer carries no default argument, so these wrappers supply the one that includes
  // the children.
  schema.Operation("Play", &ParticleSystem::PlayAll);
  schema.Operation("Stop", &ParticleSystem::StopAll);
  schema.VARNEX_OPERATION(SetEmissionEnabled);
  schema.UpdateOrder(kUpdateOrder);
}
VARNEX_COMPONENT(ParticleSystem);

// Each system draws its seed from one shared stream, so the order of creation decides which seed
// it gets.
void ParticleSystem::OnCreate() { m_simulation.Seed(Global<ParticleSeeds>().stream.Bits()); }

void ParticleSystem::OnEnable() {
  if (m_settings.playOnEnable) {
    // Only this system, since those below have their own playOnEnable to go by.
    Play(false);
  }
}

void ParticleSystem::OnDisable() {
  // Stopping also lifts a pause, so that the next Play starts afresh instead of resuming an empty
  // system.
  Stop(false);
  Clear(false);
}

void ParticleSystem::OnLateUpdate() {
  if (IsPlaying()) {
    Step(Time::Delta());
  }
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  return withChildren ? GetComponentsInChildren<ParticleSystem>() : std::vector{this};
}

void ParticleSystem::Play(bool withChildren) {
  // Nothing plays on an inactive object; one that plays when enabled does so once it shows.
  if (!Object().IsActive() && !m_settings.playOnEnable) {
    LogWarning("no particles play on the inactive object {}", Object().Path());
  }
  for (ParticleSystem* system : Family(withChildren)) {
    // The exchange stands first so that the pause is lifted even when nothing is alive. A paused
    // system with only particles left resumes them and does not emit again until a later Play.
    const bool resumes = std::exchange(system->m_isPaused, false) && system->IsAlive(false);
    // A running system is left alone. One that has stopped restarts even while old particles live,
    // and they finish beside the new ones. Inactive systems are skipped, so the warning above
    // needs no early return.
    if (!resumes && !system->m_simulation.IsRunning() && system->Object().IsActive()) {
      system->Restart();
    }
  }
}

void ParticleSystem::Stop(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) {
    system->m_simulation.StopEmitting();
    system->m_isPaused = false;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) {
    // A finished system does not become paused, as it has nothing to resume.
    system->m_isPaused = system->IsAlive(false);
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) {
    system->m_simulation.Clear();
  }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  for (ParticleSystem* system : Family(withChildren)) {
    if (restart) {
      // Restart keeps live particles, so they have to go first. They must also go before a prewarm
      // fills the system.
      system->m_simulation.Clear();
      system->Restart();
    }
    system->Step(seconds);
    // Comes after the step, so a system that finished during it ends up stopped and not paused.
    system->Pause(false);
  }
}

// Works on a stopped system too: the new particles make it alive, so late updates age them until
// they die, unless it is paused.
void ParticleSystem::Emit(int count) { m_simulation.Emit(m_settings, EmitterMatrix(), count); }

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (m_simulation.IsRunning() || !Particles().empty()) {
    return true;
  }
  // Asks each system about itself only, or every level would search its children again.
  return withChildren &&
         std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                             [](const ParticleSystem* system) { return system->IsAlive(false); });
}

Mat4 ParticleSystem::EmitterMatrix() const {
  if (m_settings.scaling == ParticleScaling::Hierarchy) {
    return Object().WorldMatrix();
  }
  // Takes the object's own scale and leaves out that of its parents.
  return ComposeMatrix(Object().Position(), Object().Rotation(), Object().LocalScale());
}

void ParticleSystem::Restart() {
  m_simulation.Start(m_settings);
  if (m_settings.prewarm && m_settings.loop) {
    // Steps through the delay and then the longest lifetime, so that the system shows as many ages
    // as it would in the middle of a run. With delay 1 and lifetimes up to 3, it steps 4 seconds
    // and emits during the last 3. The simulation is called directly, so simulationSpeed does not
    // change this.
    m_simulation.Step(m_settings, EmitterMatrix(), m_settings.delay + m_settings.startLifetime.max,
                      m_isEmissionEnabled);
  }
}

void ParticleSystem::Step(float seconds) {
  m_simulation.Step(m_settings, EmitterMatrix(),
                    seconds * std::max(m_settings.simulationSpeed, 0.0f), m_isEmissionEnabled);
}

}  // namespace varnex
