#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroBase;
class AudioClip;

// A trigger in which running heroes and companions raise splashes.
class AcLobbyPuddle final : public Component, public ContactListener {
 public:
  static void Describe(Schema<AcLobbyPuddle>& schema);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnUpdate() override;

 private:
  struct HeroPuddleInfo {
    Ref<AcBattleHeroBase> Hero;
    float SplashTimer = 0;
  };

  float m_splashInterval = 0.3f;
  // Compared with the square of the speed.
  float m_heroSpeedToGenerateSplash = 1;
  Ptr<AudioClip> m_splashSEFile;
  std::vector<HeroPuddleInfo> m_heroPuddleInfoList;
};

}  // namespace varnex
