#pragma once

#include "engine/base/math.h"
#include "engine/base/ptr.h"

namespace varnex {

// A volume control that sources, and other groups, play through.
class MixerGroup {
 public:
  explicit MixerGroup(Ptr<MixerGroup> parent = nullptr) : m_parent(std::move(parent)) {}

  float Volume() const { return m_volume; }
  void SetVolume(float volume) { m_volume = Clamp01(volume); }
  // With the groups above it counted in.
  float Gain() const { return m_volume * (m_parent ? m_parent->Gain() : 1.0f); }

 private:
  Ptr<MixerGroup> m_parent;
  float m_volume = 1.0f;
};

}  // namespace varnex
