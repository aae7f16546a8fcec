#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace varnex {

// The player's four sound levels.
struct SoundSetting {
  static constexpr int VOLUME_MIN = 0;
  static constexpr int VOLUME_MAX = 10;
  static constexpr int VOLUME_DEFAULT = 10;

  struct VolumeSetting {
    void AddLevel(int addLevel);
    float Volume() const { return Clamp01(static_cast<float>(Level) / VOLUME_MAX); }
    bool IsMuted() const { return Level < 1; }

    int Level = VOLUME_DEFAULT;
  };

  // A level that the text lacks takes the default. Throws for anything but a JSON object.
  static SoundSetting FromJson(std::string_view text);
  std::string ToJson() const;

  VolumeSetting SE;
  VolumeSetting BGM;
  VolumeSetting Voice;
  VolumeSetting SystemVoice;
};

}  // namespace varnex
