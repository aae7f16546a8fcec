/*
 * Turns a sound description into WAV bytes and holds the checks that its makers share.
 * SynthesiseSound picks a maker by the keys present, then applies `volume` and converts the
 * samples to 16 bits. The converter registers itself during static initialisation.
 */
#include "pack/sound/synthesis.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/hash.h"
#include "pack/registry.h"

namespace varnex::pack {
namespace {

const bool kRegistered = RegisterConverter(
    {"sound.yaml", "wav", 1, [](const Source& source) { return SynthesiseSound(source.Yaml()); }});

Signal SynthesiseAny(const DataNode& sound) {
  // Music is tried first, and its maker refuses `voice`, so a description cannot be both.
  if (sound.Find("music")) return SynthesiseMusic(sound);
  return sound.Find("voice") ? SynthesiseVoice(sound) : SynthesiseEffect(sound);
}

}  // namespace

std::string SynthesiseSound(const DataNode& sound) {
  const float gain = NumberIn(sound, "volume", 1.0f, 0.0f, 2.0f);
  std::vector<int16_t> samples;
  for (const float sample : SynthesiseAny(sound)) {
    // Clamped before scaling, so that loud sounds clip instead of overflowing: 0.45 at volume 2
    // gives 29490.
    samples.push_back(RoundToInt(Clamp(sample * gain, -1.0f, 1.0f) * INT16_MAX));
  }
  if (samples.empty()) sound.Fail("this describes no sound");
  return AudioClip(std::move(samples), kSampleRate).ToWav();
}

void RefuseOtherKeys(const DataNode& node, std::initializer_list<std::string_view> keys) {
  if (!node.IsMap()) node.Fail("expected a map");
  for (const DataNode& item : node.Items()) {
    if (std::ranges::count(keys, item.Key()) == 0) {
      item.Fail(fmt::format("unknown key '{}'; known are {}", item.Key(), fmt::join(keys, ", ")));
    }
  }
}

float NumberIn(const DataNode& node, std::string_view key, float fallback, float min, float max) {
  const DataNode& given = node[key];
  if (given.IsNull()) return fallback;
  const float value = given.AsFloat();
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(value >= min && value <= max))
    given.Fail(fmt::format("{} must be {} to {}", key, min, max));
  return value;
}

RandomStream SeededNoise(const DataNode& sound) {
  return RandomStream(Crc32(sound["seed"].AsText()));
}

}  // namespace varnex::pack
