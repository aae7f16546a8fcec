#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/asset.h"

namespace varnex {

// One channel of 16-bit sound. Assets of kind `wav`, which packing makes from `*.sound.yaml`.
class AudioClip : public Asset {
 public:
  AudioClip(std::vector<int16_t> samples, int sampleRate)
      : m_samples(std::move(samples)), m_sampleRate(sampleRate) {}

  // Throws ContentError for anything but what ToWav() writes.
  static Ptr<AudioClip> FromWav(std::string_view bytes);
  std::string ToWav() const;

  // In seconds.
  float Length() const { return static_cast<float>(m_samples.size()) / m_sampleRate; }
  const std::vector<int16_t>& Samples() const { return m_samples; }
  int SampleRate() const { return m_sampleRate; }

 private:
  std::vector<int16_t> m_samples;
  int m_sampleRate;
};

}  // namespace varnex
