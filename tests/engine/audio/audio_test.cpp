/*
 * Checks sources in two ways: their play state by stepping frames, and their sound by rendering
 * samples from a loopback output. The clips hold one constant level, so volume can be read from a
 * single sample. Tests that listen set the loopback output first, since Listen renders from it.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/base/data_node.h"
#include "engine/base/log.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

constexpr int kRate = AudioOutput::kLoopbackRate;

// A steady level, so that a gap or an overlap shows in any one sample.
AudioSource& SourceOf(float seconds, int16_t level = 8000) {
  auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
  source.SetClip(
      MakePtr<AudioClip>(std::vector<int16_t>(RoundToInt(seconds * kRate), level), kRate));
  return source;
}

// Steps a frame first, so that what the test has just changed is taken in before the samples are
// rendered.
std::vector<float> Listen(float seconds) {
  StepFrames();
  return Audio::Get().Output()->Render(RoundToInt(seconds * kRate));
}

TEST(Audio, PlayStateIsTrueWithoutADevice) {
  AudioSource& source = SourceOf(1);
  source.SetPitch(2);
  source.PlayDelayed(1);
  // The delay takes 30 frames, and the other 6 are 0.2 s, which at pitch 2 is 0.4 s of the clip.
  // The pause adds nothing. Eight frames more reach 0.93 s, and the next two pass the end at 1 s.
  StepFrames(36);
  EXPECT_NEAR(source.PlayPosition(), 0.4f, 1e-3);
  source.Pause();
  StepFrames(60);
  source.Resume();
  StepFrames(8);
  EXPECT_TRUE(source.IsPlaying());
  StepFrames(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, ASourceOnAnInactiveObjectPlaysNothingAndSaysSo) {
  std::vector<std::string> warnings;
  const Subscription listening = ListenToLog([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  AudioSource& source = SourceOf(1);
  source.Object().SetActive(false);
  source.Play();
  // Switching the object on afterwards does not make up for the refused Play.
  source.Object().SetActive(true);
  StepFrames(2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(warnings, std::vector<std::string>{"no sound plays from the inactive source Source"});
}

TEST(Audio, AnIntroRunsIntoItsLoopWithoutAGap) {
  Audio::Get().SetOutput(AudioOutput::OpenLoopback());
  AudioSource& loop = SourceOf(0.1f);
  loop.SetLooping(true);
  SourceOf(0.25f).Play();
  loop.PlayDelayed(0.25f);
  const std::vector<float> heard = Listen(1);
  // Leaves out the first 0.1 s but keeps the join at 0.25 s and the loop's own seams. A gap would
  // pull the lowest sample towards 0, and an overlap would raise the highest.
  const auto [low, high] = std::ranges::minmax(std::span(heard).subspan(kRate / 10));
  EXPECT_GT(low, 0.1f);
  EXPECT_NEAR(low, high, 0.01f);
}

TEST(Audio, VolumeFollowsGroupsAndDistance) {
  Audio::Get().SetOutput(AudioOutput::OpenLoopback());
  SceneObject::Create("Ears").AddComponent<AudioListener>();
  const auto master = MakePtr<MixerGroup>();
  AudioSource& source = SourceOf(5);
  source.SetGroup(MakePtr<MixerGroup>(master));
  source.Play();
  const float full = Listen(0.2f).back();
  master->SetVolume(0.5f);
  EXPECT_NEAR(Listen(0.2f).back() / full, 0.5f, 0.01f);
  source.SetSpatialBlend(1);
  source.Object().SetPosition(kForward * 4.0f);
  // The master's 0.5 still applies, and a distance of 4 leaves a quarter: 0.5 * 0.25 = 0.125.
  EXPECT_NEAR(Listen(0.2f).back() / full, 0.125f, 0.01f);
  // The clip lasts 5 s, so the silence comes from the destroyed source and not from the clip's
  // end.
  Destroy(&source.Object());
  StepFrames();
  EXPECT_NEAR(Listen(0.2f).back(), 0, 1e-3);
}

TEST(AudioClip, RefusesDamagedFiles) {
  const std::string wav = AudioClip({1, -2, 3}, kRate).ToWav();
  EXPECT_THAT(AudioClip::FromWav(wav)->Samples(), testing::ElementsAre(1, -2, 3));
  for (const std::string& bad : {wav.substr(0, 20), wav.substr(0, 46), "X" + wav.substr(1)}) {
    EXPECT_THROW(AudioClip::FromWav(bad), ContentError);
  }
}

}  // namespace
}  // namespace varnex
