/*
 * Synthesises sounds from short descriptions and checks their loudness, their length, how they end
 * and that faulty descriptions throw.
 */
#include <gtest/gtest.h>

#include "pack/sound/synthesis.h"

namespace varnex::pack {
namespace {

float Peak(std::span<const float> signal) {
  // The projection only decides which sample wins; max still returns it with its sign, so the
  // outer abs is needed. The signal must not be empty.
  return std::abs(std::ranges::max(signal, {}, [](float sample) { return std::abs(sample); }));
}

TEST(Sound, EffectsAndVoicesAreAudibleAndEndWithoutAClick) {
  for (const Signal& signal :
       {SynthesiseEffect(DataNode::Parse("{effect: [hit, fanfare]}")),
        SynthesiseEffect(DataNode::Parse("{effect: slash, pitch: 36}")),
        SynthesiseVoice(DataNode::Parse("{voice: Let's go, mood: Cheer}"))}) {
    EXPECT_GT(Peak(signal), 0.3f);
    EXPECT_LT(Peak(std::span(signal).last(8)), 0.02f);
  }
}

TEST(Sound, MusicFillsItsBarsExactlyAndNeverClips) {
  for (const char* style : {"Calm", "Bright", "Battle", "Tense", "Chip"}) {
    const Signal loop =
        SynthesiseMusic(DataNode::Parse(fmt::format("{{music: {}, tempo: 160, bars: 4}}", style)));
    // Four bars of four beats are 16 beats, and at 160 beats a minute they last 16 * 60 / 160 = 6
    // seconds.
    EXPECT_EQ(loop.size(), 6 * kSampleRate);
    EXPECT_THAT(Peak(loop), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.8f))) << style;
    // A loop jumps from its last sample to its first, so the two must nearly meet.
    EXPECT_NEAR(loop.front(), loop.back(), 0.05f) << style;
  }
  EXPECT_EQ(SynthesiseMusic(DataNode::Parse("{music: Calm, tempo: 160, intro: true}")).size(),
            ToSamples(3.03f));
}

TEST(Sound, FaultyDescriptionsAreRefused) {
  for (const char* text : {"{effect: hitt}", "{effect: hit, pich: 2}", "{tones: {length: 900}}",
                           "{voice: hmm}", "{music: Polka}", "{volume: 1}"}) {
    EXPECT_THROW(SynthesiseSound(DataNode::Parse(text)), ContentError) << text;
  }
}

}  // namespace
}  // namespace varnex::pack
