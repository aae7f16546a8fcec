/*
 * Runs particle systems described in short prefab texts and checks their counts and states as time
 * passes. Time moves either by stepping frames, which drives the whole scene, or by Simulate,
 * which moves one system by hand. Emission, playing and living particles are separate matters: a
 * system may have no particles and still play, or have stopped emitting and not yet count as
 * stopped.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/particles/particle_system.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

ParticleSystem& SpawnSystem(const std::string& prefab) {
  return Spawn(prefab).RequireComponent<ParticleSystem>();
}

TEST(Particles, AOneShotLivesUntilTheLastParticleBelowItDies) {
  ParticleSystem& system = SpawnSystem(
      "particles: {duration: 0.1, burst: 5, life: 0.5}\n"
      "children: [{particles: {delay: 0.5, duration: 0.1, burst: 1, life: 1}}]");
  StepFrames();
  EXPECT_EQ(system.ParticleCount(), 5);
  // The system's own particles are gone by now, but the child's single one, born at 0.5, lives
  // until about 1.5 and keeps the whole alive.
  StepSeconds(0.6f);
  EXPECT_TRUE(system.IsStopped());
  EXPECT_TRUE(system.IsAlive());
  StepSeconds(1);
  EXPECT_FALSE(system.IsAlive());
}

// Played on an inactive object, a system that waits to be played plays nothing, and says so; one
// that plays when enabled does so when it shows.
TEST(Particles, APlayOnAnInactiveObjectIsToldUnlessTheSystemPlaysWhenShown) {
  std::vector<std::string> warnings;
  const Subscription listening = ListenToLog([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  for (const bool playsWhenShown : {false, true}) {
    warnings.clear();
    ParticleSystem& system = SpawnSystem(
        fmt::format("particles: {{loop: true, rate: 10, playOnEnable: {}}}", playsWhenShown));
    system.Object().SetActive(false);
    system.Play();
    system.Object().SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(system.ParticleCount() > 0, playsWhenShown);
    EXPECT_EQ(warnings.size(), playsWhenShown ? 0U : 1U);
    if (!warnings.empty()) {
      EXPECT_EQ(warnings[0], "no particles play on the inactive object " + system.Object().Path());
    }
  }
}

TEST(Particles, ALoopOutlivesItsEmissionSwitchButNotStop) {
  ParticleSystem& system = SpawnSystem("particles: {loop: true, rate: 10, life: 0.5}");
  StepSeconds(2);
  // Ten a second, each living half a second, leaves about 5; the tolerance allows for where in a
  // frame births and deaths fall.
  EXPECT_NEAR(system.ParticleCount(), 5, 1);
  system.SetEmissionEnabled(false);
  StepSeconds(1);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_TRUE(system.IsPlaying());

  system.SetEmissionEnabled(true);
  StepSeconds(1);
  system.Stop();
  // Stop ends the emission but lets living particles finish, so the system counts as stopped after
  // their half second.
  EXPECT_FALSE(system.IsStopped());
  StepSeconds(0.6f);
  EXPECT_TRUE(system.IsStopped());
}

TEST(Particles, PausingKeepsParticlesAndManualStepsReplaceFrames) {
  ParticleSystem& system = SpawnSystem("particles: {duration: 0.1, burst: 2, life: 1}");
  // Simulate leaves the system paused, so the two seconds of frames that follow do not age its
  // particles. Play resumes at age 0.5, and 0.6 seconds more outlast their life of 1.
  system.Simulate(0.5f);
  StepSeconds(2);
  ASSERT_EQ(system.ParticleCount(), 2);
  EXPECT_FLOAT_EQ(system.Particles()[0].age, 0.5f);
  system.Play();
  StepSeconds(0.6f);
  EXPECT_TRUE(system.IsStopped());

  system.Object().SetActive(false);
  system.Object().SetActive(true);
  StepFrames();
  EXPECT_EQ(system.ParticleCount(), 2);
}

TEST(Particles, EmitsTheSameAtAnyStepLength) {
  for (const int steps : {1, 7, 100}) {
    ParticleSystem& system =
        SpawnSystem("particles: {loop: true, rate: 10, burst: [[0.5, 3]], life: 9}");
    for (int step = 0; step < steps; ++step) {
      system.Simulate(2.75f / static_cast<float>(steps));
    }
    // 2.75 seconds at 10 a second give 27 whole particles, and three bursts of 3 give 9. None has
    // died, since a life of 9 outlasts the run.
    EXPECT_EQ(system.ParticleCount(), 27 + 9) << steps;
  }
}

}  // namespace
}  // namespace varnex
