/*
 * Loads the prefab of a call by name and places it under the manager's object, keeping one loading
 * routine and one shown object for each channel. Call starts Show, which waits a frame, awaits the
 * asset and only then removes what is to be replaced, so the old call stays up until the new one
 * is ready.
 */
#include "battle/hud/notices/battle_gui_game_call_manager.h"

#include "app/audio/audio_manager.h"
#include "assets/observable_resources.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(AcBattleGuiGameCallManager);

// True means that loading has begun, not that the call is on screen: if the prefab cannot be
// loaded, Show ends without a change.
bool AcBattleGuiGameCallManager::Call(const char* name, Replace replace, int channel) {
  if (!IsValid()) return false;
  RoutineHandle& loading = Instance()->m_channels.at(channel).loading;
  // A newer call on the same channel cancels one that is still loading.
  loading.Stop();
  loading = Instance()->StartRoutine(Instance()->Show(name, replace, channel));
  return true;
}

Routine AcBattleGuiGameCallManager::Show(std::string name, Replace replace, int channel) {
  co_await NextFrame();
  const Ptr<Prefab> prefab = co_await ObservableResources::LoadAsset<Prefab>("Battle/UI/" + name);
  if (!prefab) co_return;

  SceneObject& call = Instantiate(prefab->Root(), &Object());
  call.SetActive(true);
  if (replace != Replace::Nothing) Destroy(m_channels.at(channel).shown);
  if (replace == Replace::BothChannels) ClearSubSceneObject();
  m_channels.at(channel).shown = call;
}

bool AcBattleGuiGameCallManager::CallFinish() {
  Call("GameCallFinish", Replace::OwnChannel);
  return Call("GameCallBattleTransitionL", Replace::OwnChannel, kSub);
}

bool AcBattleGuiGameCallManager::CallGameSet(const char* name) {
  if (IsValid()) AcAudioManager::PlaySe("se_ui_window_open00");
  return Call(name);
}

bool AcBattleGuiGameCallManager::Rematch() {
  if (!IsValid()) return false;
  for (const Channel& channel : Instance()->m_channels) {
    channel.loading.Stop();
    Destroy(channel.shown);
  }
  return true;
}

}  // namespace varnex
