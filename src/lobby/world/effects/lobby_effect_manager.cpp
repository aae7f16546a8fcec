/*
 * Turns each lounge event into one named effect made by the battle's effect factory, while the
 * lobby's factory loads the effects beforehand. PreLoadEffect should therefore finish before the
 * first play.
 */
#include "lobby/world/effects/lobby_effect_manager.h"

#include "battle/players/factory/battle_factory.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "lobby/world/heroes/lobby_factory.h"
#include "lobby/world/root/lobby_main.h"

namespace varnex {
namespace {

// Shared by the joining and the leaving barrier, so both appear at the same size.
constexpr float kBarrierScale = 0.5f;

// Gives null when no battle factory exists; most callers ignore the result, so the effect is then
// just left out.
SceneObject* Create(const char* name, const Vec3& position, const Quat& rotation,
                    const Vec3& scale = kOne, bool isSelfManaged = false) {
  if (!AcBattleFactory::IsValid()) return nullptr;
  return AcBattleFactory::Instance()->CreateEffect(name, position, rotation, scale, 1, nullptr,
                                                   false, isSelfManaged);
}

}  // namespace

VARNEX_COMPONENT(AcLobbyEffectManager);

// Without a lobby factory the caller still gets a stream to wait on, not a null.
Observable<Unit> AcLobbyEffectManager::PreLoadEffect() {
  const Ref<AcLobbyFactory> factory =
      AcLobbyMain::IsValid() ? AcLobbyMain::Instance()->LobbyFactoryLink() : nullptr;
  return factory ? factory->LoadLobbyEffect() : Observe::Return();
}

void AcLobbyEffectManager::PlayEffectTransfer(const SceneObject& place) {
  Create(EFFECT_NAME_TRANSFER, place.Position(), place.Rotation());
}

// Takes no place: both crackers play at the origin, unrotated.
void AcLobbyEffectManager::PlayEffectCrackerBlue() {
  Create(EFFECT_NAME_CRACKER_BLUE, kZero, kNoRotation);
}

void AcLobbyEffectManager::PlayEffectCrackerRed() {
  Create(EFFECT_NAME_CRACKER_RED, kZero, kNoRotation);
}

// The one effect made as self-managed, since the caller keeps the object. The result may be null.
SceneObject* AcLobbyEffectManager::PlayEffectAdapterJoin(const SceneObject& place) {
  return Create(EFFECT_NAME_ADAPTER_JOIN, place.Position(), place.Rotation(), Vec3(kBarrierScale),
                true);
}

void AcLobbyEffectManager::PlayEffectAdapterLeave(const SceneObject& place) {
  Create(EFFECT_NAME_ADAPTER_LEAVE, place.Position(), place.Rotation(), Vec3(kBarrierScale));
}

void AcLobbyEffectManager::PlayEffectPuddle(const SceneObject& place) {
  Create(EFFECT_NAME_SPLASH, place.Position(), place.Rotation());
}

}  // namespace varnex
