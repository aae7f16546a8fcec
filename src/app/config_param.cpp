/*
 * Moves the settings between one shared record and the save data, and announces a change of
 * quality level. OnCreate() fills the record through _load(), the setters change it in memory, and
 * Save() writes it all back. Save() and _load() cover the same sixteen values, so a new setting
 * needs a line in each, or it is lost between runs.
 */
#include "app/config_param.h"

#include "app/audio/audio_manager.h"
#include "app/save/save.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

// Levels 0 to 3 read parameters 1 to 4.
float OffsetOfLevel(std::string_view key, int level) {
  constexpr int kLevelCount = 4;
  // Level 3 reads parameter 4. A level below 0 or above 3 gives an offset of 0 instead of asking
  // for a parameter outside that range.
  return level >= 0 && level < kLevelCount ? TunableOf({key, level + 1}) : 0;
}

}  // namespace

VARNEX_COMPONENT(AcConfigParam);

void AcConfigParam::OnCreate() {
  // When CheckInstance() returns false nothing is loaded, so this component does not overwrite
  // changes still waiting in the shared record.
  if (CheckInstance()) _load();
}

void AcConfigParam::OnUpdate() {
  // Tried again on each update until ApplyBgmVolume() returns true, then not again by this
  // component.
  if (!m_isSoundSettingInitialized) m_isSoundSettingInitialized = AcAudioManager::ApplyBgmVolume();
}

void AcConfigParam::SetQualityLevel(int level) {
  // The new level is stored before anyone is told, so a receiver that calls QualityLevel() gets
  // the same number as its argument. Setting 4 over 4 stops here.
  if (std::exchange(Current().m_qualityLevel, level) == level) return;
  for (const SceneObject* root : Scenes::Roots()) {
    if (!root->IsActive()) continue;
    for (auto* receiver : root->GetComponentsInChildren<IEventReceiver>(Inactive::Include)) {
      receiver->OnQualityLevelChanged(level);
    }
  }
}

float AcConfigParam::TopMenuOffsetValue() {
  return OffsetOfLevel("BATTLE_TOPUI_OFFSET", TopMenuOffsetLevel());
}

float AcConfigParam::BottomMenuOffsetValue() {
  return OffsetOfLevel("BATTLE_BOTTOMUI_OFFSET", BottomMenuOffsetLevel());
}

void AcConfigParam::Save() {
  // Without this, values that were never loaded could be written over the saved ones.
  if (!IsValid()) return;
  const Values& values = Current();
  AcSave::SaveSoundSetting(values.m_SoundSetting);
  AcSave::SaveGraphicLevel(values.m_qualityLevel);
  AcSave::SaveTurnAroundSpeed(values.m_turnAroundSpeed);
  AcSave::SaveIsCameraReverseLR(values.m_isCameraReverseLR);
  AcSave::SaveIsCameraAutoReset(values.m_isCameraAutoReset);
  AcSave::SaveIsMinimapRotate(values.m_isMinimapRotate);
  AcSave::SaveIsVisibleFriend(values.m_isVisibleFriend);
  AcSave::SaveVarnexOffset(values.m_varnexOffset);
  AcSave::SaveTopMenuOffset(values.m_topMenuOffset);
  AcSave::SaveBottomMenuOffset(values.m_bottomMenuOffset);
  AcSave::SaveIsChatWindowLayoutLeft(values.m_isChatWindowLayoutLeft);
  AcSave::SaveIsZoomMapTranslucentBG(values.m_isZoomMapTranslucentBG);
  AcSave::SaveBannerNotificationOffset(values.m_bannerNotificationOffset);
  AcSave::SaveIsVibrateOnBattleStart(values.m_isVibrateOnBattleStart);
  AcSave::SaveCameraAutoSwitching(values.m_cameraAutoSwitching);
  AcSave::SaveDistributorMode(values.m_distributorMode);
}

void AcConfigParam::_load() {
  // Written straight into the record, so no receiver hears of the loaded quality level.
  Values& values = Current();
  values.m_SoundSetting = AcSave::LoadSoundSetting();
  values.m_qualityLevel = AcSave::LoadGraphicLevel();
  values.m_turnAroundSpeed = AcSave::LoadTurnAroundSpeed();
  values.m_isCameraReverseLR = AcSave::LoadIsCameraReverseLR();
  values.m_isCameraAutoReset = AcSave::LoadIsCameraAutoReset();
  values.m_isMinimapRotate = AcSave::LoadIsMinimapRotate();
  values.m_isVisibleFriend = AcSave::LoadIsVisibleFriend();
  values.m_varnexOffset = AcSave::LoadVarnexOffset();
  values.m_topMenuOffset = AcSave::LoadTopMenuOffset();
  values.m_bottomMenuOffset = AcSave::LoadBottomMenuOffset();
  values.m_isChatWindowLayoutLeft = AcSave::LoadIsChatWindowLayoutLeft();
  values.m_isZoomMapTranslucentBG = AcSave::LoadIsZoomMapTranslucentBG();
  values.m_bannerNotificationOffset = AcSave::LoadBannerNotificationOffset();
  values.m_isVibrateOnBattleStart = AcSave::LoadIsVibrateOnBattleStart();
  values.m_cameraAutoSwitching = AcSave::LoadCameraAutoSwitching();
  values.m_distributorMode = AcSave::LoadDistributorMode();
}

}  // namespace varnex
