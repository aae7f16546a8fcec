#pragma once

#include "engine/render/particles/particle_simulation.h"
#include "engine/scene/component.h"

namespace varnex {

// Emits and ages particles, with or without a window; a ParticleRenderer beside it draws them.
// Playing, stopping, pausing, clearing and stepping reach the systems below it too unless told not
// to. Deactivating it clears it.
class ParticleSystem : public Component {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  // Free to change: `system->Settings().startLifetime = 2.5f`.
  ParticleSettings& Settings() { return m_settings; }
  const ParticleSettings& Settings() const { return m_settings; }
  // Without emission the system plays on, but starts no particles.
  bool IsEmissionEnabled() const { return m_isEmissionEnabled; }
  void SetEmissionEnabled(bool enabled) { m_isEmissionEnabled = enabled; }

  // Resumes a paused system and starts a stopped one.
  void Play(bool withChildren = true);
  // Ends the emission; live particles finish.
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Steps by hand and leaves the system paused, so that frames do not step it too.
  void Simulate(float seconds, bool withChildren = true, bool restart = false);
  void Emit(int count);

  bool IsPlaying() const { return !m_isPaused && IsAlive(false); }
  bool IsPaused() const { return m_isPaused; }
  // It emits no more and its last particle has died. A looping system gets there only by Stop.
  bool IsStopped() const { return !IsAlive(false); }
  bool IsAlive(bool withChildren = true) const;
  float PlayTime() const { return m_simulation.Time(); }
  int ParticleCount() const { return static_cast<int>(Particles().size()); }
  std::span<const Particle> Particles() const { return m_simulation.Particles(); }
  // From the emitter's space to the world, with the scale that the settings choose.
  Mat4 EmitterMatrix() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  std::vector<ParticleSystem*> Family(bool withChildren);
  void PlayAll() { Play(); }
  void StopAll() { Stop(); }
  void Restart();
  void Step(float seconds);

  ParticleSettings m_settings;
  ParticleSimulation m_simulation;
  bool m_isEmissionEnabled = true;
  bool m_isPaused = false;
};

}  // namespace varnex
