#include "battle/hero/companion/proxy_event_receiver.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/battle_hero_effect.h"
#include "core/time/lc_timeline_event.h"
#include "engine/base/random.h"
#include "masterdata/sound/sound_tables.h"

namespace varnex {

void PlaySoundCue(AcBattleHeroEffect& player, int heroId, const HeroSoundCue& cue) {
  std::string name = cue.name;
  float spread = cue.pitch;
  // A name in the cue wins over its group. A record taken from the group also replaces the cue's
  // pitch spread: a spread of 0.1 gives a random shift between -0.1 and 0.1.
  if (name.empty() && cue.groupId != 0) {
    const auto sound = AcMasterDataSoundSe::GetRecord(heroId, cue.groupId);
    if (!sound) return;
    name = sound->file;
    spread = sound->data00;
  }
  player.SendSE(cue.bone, name, Random::Range(-spread, spread), cue.offset, cue.attach);
}

void ProxyEventReceiver::StandInFor(AcBattleHeroControl& owner, AcBattleHeroEffect& player) {
  m_owner = owner;
  m_effect = player;
  player.SetupInfo(owner, static_cast<EGroupId>(owner.Hero()->GroupId()));
}

bool ProxyEventReceiver::IsForThisPlayer(uint32_t flags) const {
  // Refusing every cue without an owner also protects the callers, which read the owner right
  // after this check.
  if (!m_owner) return false;
  return !(flags &
           (m_owner->IsManualPlayer() ? TimelineEvent::OnlyRemote : TimelineEvent::OnlyManual));
}

void ProxyEventReceiver::SendSE(const std::string& name) { m_effect->PlayAnimationEventSE(name); }

void ProxyEventReceiver::SendSE(const HeroSoundCue& cue) {
  if (IsForThisPlayer(cue.flags)) PlaySoundCue(*m_effect, m_owner->HeroId(), cue);
}

void ProxyEventReceiver::SendEffect(const std::string& name) {
  m_effect->PlayAnimationEventEffect(name);
}

void ProxyEventReceiver::SendEffect(const HeroEffectCue& cue) {
  if (IsForThisPlayer(cue.flags)) m_effect->SendEffect(cue);
}

void ProxyEventReceiver::SetEmitterPos(const std::string& name) { m_effect->SetEmitterPos(name); }

}  // namespace varnex
