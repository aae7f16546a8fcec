#pragma once

#include "battle/hero/hero_event_receivers.h"
#include "engine/scene/component.h"

namespace varnex {

struct SoundVoiceRow;

// Animates a hero's face.
// TODO(battle/presentation): the faces.
class AcHeroFaceTextureController : public Component, public AiBattleHeroFacialEventReceiver {
 public:
  void SetDefaultId(int faceId, int battleFaceId, int index) {}
  void SetId(int faceId, int index) {}
  void EnableBattle() {}
  void EnableNormal() {}
  void EmitDamage(int index) {}
  void SendFacial(int facialId, int index) override {}
  void SendFacialDefault(int facialId, int index) override {}
  void SendFacialDefaultOnce(int facialId, int index) override {}
  void PlayLipSync(const Ptr<const SoundVoiceRow>& line, float seconds, int faceIndex) {}
  void PlayLipSync(const std::string& voiceName, int heroId) {}
  void ResetFacial(int index) override {}
};

}  // namespace varnex
