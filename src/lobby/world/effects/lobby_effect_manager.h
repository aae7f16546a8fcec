#pragma once

#include "core/singleton.h"
#include "engine/reactive/observable.h"

namespace varnex {

// Plays the lounge's own effects from the lobby pack that the lobby factory loads: the transfer
// flash, the goal crackers, the gates' barriers and the splash of a puddle.
class AcLobbyEffectManager final : public Singleton<AcLobbyEffectManager> {
 public:
  static constexpr const char* EFFECT_NAME_TRANSFER = "fx_lobby_transfer";
  static constexpr const char* EFFECT_NAME_CRACKER_BLUE = "fx_lobby_cracker_blue";
  static constexpr const char* EFFECT_NAME_CRACKER_RED = "fx_lobby_cracker_red";
  static constexpr const char* EFFECT_NAME_ADAPTER_JOIN = "fx_base_barrier_lobby";
  static constexpr const char* EFFECT_NAME_ADAPTER_LEAVE = "fx_base_barrier_lobby_out";
  static constexpr const char* EFFECT_NAME_SPLASH = "fx_lobby_dash_splash";

  static void Describe(Schema<AcLobbyEffectManager>& schema) {}

  static Observable<Unit> PreLoadEffect();
  static void PlayEffectTransfer(const SceneObject& place);
  static void PlayEffectCrackerBlue();
  static void PlayEffectCrackerRed();
  // A fresh object that the caller keeps.
  static SceneObject* PlayEffectAdapterJoin(const SceneObject& place);
  static void PlayEffectAdapterLeave(const SceneObject& place);
  static void PlayEffectPuddle(const SceneObject& place);
};

}  // namespace varnex
