/*
 * Keeps a list of the hero bodies inside the trigger, each with its own countdown, and raises a
 * splash with its sound whenever the countdown of a fast enough hero runs out.
 */
#include "battle/stage/gimmicks/lobby_puddle.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/body/battle_hero_base.h"
#include "battle/stage/stage_cue_effect.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

AcBattleHeroBase* BodyOf(const Collider& collider) {
  if (collider.Object().Layer() != Layers::Index("BattleObj")) return nullptr;
  return collider.GetComponent<AcBattleHeroBase>();
}

}  // namespace

void AcLobbyPuddle::Describe(Schema<AcLobbyPuddle>& schema) {
  schema.VARNEX_FIELD(m_splashInterval);
  schema.VARNEX_FIELD(m_heroSpeedToGenerateSplash);
  schema.VARNEX_FIELD(m_splashSEFile);
}
VARNEX_COMPONENT(AcLobbyPuddle);

void AcLobbyPuddle::OnTriggerEnter(Collider& other) {
  // Removing the body first keeps it listed once if it enters again, so it does not splash at
  // double rate. Entries whose hero is gone are dropped too.
  OnTriggerExit(other);
  if (AcBattleHeroBase* body = BodyOf(other)) m_heroPuddleInfoList.push_back({body});
}

void AcLobbyPuddle::OnTriggerExit(Collider& other) {
  const AcBattleHeroBase* body = BodyOf(other);
  std::erase_if(m_heroPuddleInfoList,
                [body](const HeroPuddleInfo& info) { return !info.Hero || info.Hero == body; });
}

void AcLobbyPuddle::OnUpdate() {
  for (auto& [hero, splashTimer] : m_heroPuddleInfoList) {
    // A slow hero's countdown pauses and is not reset.
    if (!hero || SqrLength(hero->Speed()) < m_heroSpeedToGenerateSplash) continue;
    splashTimer -= Time::Delta();
    // The timer starts at 0, so the first fast frame splashes at once.
    if (splashTimer > 0) continue;
    splashTimer = m_splashInterval;
    CreateEffectAt("fx_lobby_dash_splash", hero->Object());
    if (m_splashSEFile) AcAudioManager::PlaySe3D(m_splashSEFile, hero->Position());
  }
}

}  // namespace varnex
