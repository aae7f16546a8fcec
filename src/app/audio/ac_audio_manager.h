#pragma once

#include <string>

namespace varnex {

// Plays music, sound effects and voices by name.
// TODO(app/audio): all of it; these calls are silent until then.
class AcAudioManager {
 public:
  static void PlaySe(const std::string& name) {}
  static void ScriptOnlyPlayGetRewardBronze() {}
  static void ScriptOnlyPlayGetRewardSilver() {}
  static void ScriptOnlyPlayGetRewardGold() {}
  static void ScriptOnlyPlayGetRewardPlatinum() {}
  static void ScriptOnlyPlayGetRewardEvent() {}
};

}  // namespace varnex
