#pragma once

#include "battle/hero/hero_event_receivers.h"

namespace varnex {

class AcBattleHeroEffect;

// A cue without a name takes a sound of its group from that hero's records.
void PlaySoundCue(AcBattleHeroEffect& player, int heroId, const HeroSoundCue& cue);

// Plays the sounds and effects of a figure that stands in for a hero, from that hero's records.
class ProxyEventReceiver : public AiBattleHeroAnimationEventReceiver {
 public:
  void SendSE(const std::string& name) override;
  void SendSE(const HeroSoundCue& cue) override;
  void SendEffect(const std::string& name) override;
  void SendEffect(const HeroEffectCue& cue) override;
  void SetEmitterPos(const std::string& name) override;

 protected:
  void StandInFor(AcBattleHeroControl& owner, AcBattleHeroEffect& player);
  bool IsForThisPlayer(uint32_t flags) const;

  Ref<AcBattleHeroControl> m_owner;
  Ref<AcBattleHeroEffect> m_effect;
};

}  // namespace varnex
