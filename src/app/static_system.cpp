/*
 * Keeps the system object alive across scene changes and fills the asset loader's global hooks,
 * through which the loader holds the screen awake and reports a new player's first download.
 */
#include "app/static_system.h"

#include "app/fox_utility.h"
#include "app/game_status.h"
#include "app/save/save.h"
#include "app/suppress_sleep_timeout.h"
#include "assets/asset_loader_hooks.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

void ConnectAssetLoader(AssetLoaderHooks& hooks) {
  hooks.suppressSleepTimeout = [](SceneObject& loader, bool suppress) {
    auto& waker = loader.GetOrAddComponent<SuppressSleepTimeout>();
    suppress ? waker.Register() : waker.Unregister();
  };
  hooks.downloadStarted = [] {
    // The saved flag makes this a one-time record; later downloads return here.
    if (!FoxUtility::recordIsNewReqister() || AcSave::LoadFirstDownClick()) return;
    FoxUtility::recordCdnDownFirstTA();
    AcSave::SaveFirstDownClick(true);
  };
  hooks.downloadFinished = [] {
    if (!FoxUtility::recordIsNewReqister()) return;
    // A finish is recorded once, and only after a start was.
    if (!AcSave::LoadFirstDownClick() || AcSave::LoadFirstDownFinish()) return;
    FoxUtility::recordCdnDownFinishTA();
    AcSave::SaveFirstDownFinish(true);
  };
}

}  // namespace

VARNEX_COMPONENT(AcStaticSystem);

void AcStaticSystem::OnCreate() {
  // A rejected duplicate neither becomes persistent nor touches the hooks.
  if (!CheckInstance()) return;
  Scenes::MakePersistent(Object());
  ConnectAssetLoader(Global<AssetLoaderHooks>());
}

}  // namespace varnex
