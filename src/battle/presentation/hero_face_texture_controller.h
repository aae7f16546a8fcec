#pragma once

#include "engine/scene/component.h"

namespace varnex {

struct SoundVoiceRow;

// Animates a hero's face.
// TODO(battle/presentation): the faces.
class AcHeroFaceTextureController : public Component {
 public:
  void PlayLipSync(const Ptr<const SoundVoiceRow>& line, float seconds, int faceIndex) {}
  void PlayLipSync(const std::string& voiceName, int heroId) {}
  void ResetFacial(int index) {}
};

}  // namespace varnex
