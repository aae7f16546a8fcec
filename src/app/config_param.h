/*
 * Gives static access to a single record of settings, backed by a component that loads and saves
 * it. Getters and plain setters go straight to Current(), so callers need no instance. The quality
 * level is the exception: its setter also calls the IEventReceiver components it finds. The two
 * menu offsets are kept as levels and turned into distances only when TopMenuOffsetValue() or
 * BottomMenuOffsetValue() is called.
 */
#pragma once

#include "app/config_quality_level_define.h"
#include "app/sound_setting.h"
#include "core/singleton.h"

namespace varnex {

// The player's settings: loaded at creation, live at once when set, and written only by Save().
// A scene without one sees the defaults.
class AcConfigParam final : public Singleton<AcConfigParam> {
 public:
  using SoundSetting = varnex::SoundSetting;

  // Components that implement it are told, also while inactive below an active top object.
  class IEventReceiver {
   public:
    virtual ~IEventReceiver() = default;
    // Called only when the level really changes through SetQualityLevel(), not for the level
    // loaded at creation, so a receiver has to read QualityLevel() for its starting state.
    virtual void OnQualityLevelChanged(int qualityLevel) = 0;
  };

  static constexpr int TOP_MENU_OFFSET_DEFAULT = 0;
  static constexpr int IPHONEX_TOP_MENU_OFFSET_DEFAULT = 2;
  static constexpr int IPHONEX_BOTTOM_MENU_OFFSET_DEFAULT = 2;

  static int QualityLevel() { return Current().m_qualityLevel; }
  // The level is stored without a range check, and receivers run inside this call.
  static void SetQualityLevel(int level);
  // At level 4 a feature with threshold 3 or 4 is on and one with threshold 5 is off.
  static bool IsEnableQualityLevel(int level) { return QualityLevel() >= level; }

  static int TurnAroundSpeed() { return Current().m_turnAroundSpeed; }
  // Like the other plain setters below, this one neither checks the range nor tells anyone, so
  // users of the value see a change only when they read it again.
  static void SetTurnAroundSpeed(int value) { Current().m_turnAroundSpeed = value; }
  static bool IsCameraReverseLR() { return Current().m_isCameraReverseLR; }
  static void SetIsCameraReverseLR(bool value) { Current().m_isCameraReverseLR = value; }
  static bool IsCameraAutoReset() { return Current().m_isCameraAutoReset; }
  static void SetIsCameraAutoReset(bool value) { Current().m_isCameraAutoReset = value; }
  static bool IsMinimapRotate() { return Current().m_isMinimapRotate; }
  static void SetIsMinimapRotate(bool value) { Current().m_isMinimapRotate = value; }
  static bool IsVisibleFriend() { return Current().m_isVisibleFriend; }
  static void SetIsVisibleFriend(bool value) { Current().m_isVisibleFriend = value; }
  static int VarnexOffset() { return Current().m_varnexOffset; }
  static void SetVarnexOffset(int value) { Current().m_varnexOffset = value; }
  static int TopMenuOffsetLevel() { return Current().m_topMenuOffset; }
  static void SetTopMenuOffsetLevel(int value) { Current().m_topMenuOffset = value; }
  static int BottomMenuOffsetLevel() { return Current().m_bottomMenuOffset; }
  static void SetBottomMenuOffsetLevel(int value) { Current().m_bottomMenuOffset = value; }
  static bool IsChatWindowLayoutLeft() { return Current().m_isChatWindowLayoutLeft; }
  static void SetIsChatWindowLayoutLeft(bool value) { Current().m_isChatWindowLayoutLeft = value; }
  static bool IsZoomMapTranslucentBG() { return Current().m_isZoomMapTranslucentBG; }
  static void SetIsZoomMapTranslucentBG(bool value) { Current().m_isZoomMapTranslucentBG = value; }
  static int BannerNotificationOffset() { return Current().m_bannerNotificationOffset; }
  static void SetBannerNotificationOffset(int value) {
    Current().m_bannerNotificationOffset = value;
  }
  static bool IsVibrateOnBattleStart() { return Current().m_isVibrateOnBattleStart; }
  static void SetIsVibrateOnBattleStart(bool value) { Current().m_isVibrateOnBattleStart = value; }
  static int CameraAutoSwitching() { return Current().m_cameraAutoSwitching; }
  static void SetCameraAutoSwitching(int value) { Current().m_cameraAutoSwitching = value; }
  static bool DistributorMode() { return Current().m_distributorMode; }
  static void SetDistributorMode(bool value) { Current().m_distributorMode = value; }

  // Edited in place. After changing the music's level, call AcAudioManager::ApplyBgmVolume().
  static SoundSetting& Sound() { return Current().m_SoundSetting; }
  // The offsets of the current levels, in canvas units.
  static float TopMenuOffsetValue();
  static float BottomMenuOffsetValue();

  static void Save();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  // These initial values hold until _load() replaces them. The 4 repeats DEFAULT_LEVEL of the
  // quality levels as a plain number, so the two have to be changed together.
  struct Values {
    int m_qualityLevel = 4;
    int m_turnAroundSpeed = 5;
    bool m_isCameraReverseLR = false;
    bool m_isCameraAutoReset = true;
    bool m_isMinimapRotate = false;
    bool m_isVisibleFriend = false;
    int m_varnexOffset = 0;
    int m_topMenuOffset = 0;
    int m_bottomMenuOffset = 0;
    bool m_isChatWindowLayoutLeft = false;
    bool m_isZoomMapTranslucentBG = false;
    int m_bannerNotificationOffset = 0;
    bool m_isVibrateOnBattleStart = false;
    int m_cameraAutoSwitching = 0;
    bool m_distributorMode = false;
    SoundSetting m_SoundSetting;
  };

  static Values& Current() { return Global<Values>(); }
  static void _load();

  // Kept per component, not in Values, so a newly created one applies the music volume again.
  bool m_isSoundSettingInitialized = false;
};

}  // namespace varnex
