#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "outgame/home/sound_names.h"

namespace varnex {
class ClipPlayer;
}  // namespace varnex

namespace varnex::Main::Util {

// Sounds and camera moves by name. Layouts reach it on the root of the main scene's canvas:
//   on_click: {call: PlaySe, with: SE_UI_OK00}
class HomeUtilBase : public Component {
 public:
  static void Describe(Schema<HomeUtilBase>& schema);

  // A clip's name, given as text or as a member of one of the sound enumerations.
  struct Sound {
    // NOLINTBEGIN(google-explicit-constructor)
    Sound(NamedEnum auto sound) : clip(SoundSeMainExt::Name(sound)) {}
    Sound(std::string name) : clip(std::move(name)) {}
    Sound(const char* name) : clip(name) {}
    // NOLINTEND(google-explicit-constructor)
    std::string clip;
  };

  static void PlaySeStatic(const Sound& sound);
  static void PlaySeLoopStatic(const Sound& sound);
  static void PlaySeLoop3DStatic(const Sound& sound, Vec3 position);
  static void StopSeStatic(const Sound& sound);
  static void PlaySystemVoiceStatic(const Sound& sound);

  void PlaySe(SoundSeMain sound) { PlaySeStatic(sound); }
  void PlaySeLoop(SoundSeMain sound) { PlaySeLoopStatic(sound); }
  void StopSe(SoundSeMain sound) { StopSeStatic(sound); }
  void PlaySystemVoice(SoundSystemVoice voice) { PlaySystemVoiceStatic(voice); }

  // The home hero.
  void PlayHeroVoice(int groupId);
  void AnimSetBool(const std::string& name, bool value);
  void AnimSetBoolTrue(const std::string& name) { AnimSetBool(name, true); }
  void AnimSetBoolFalse(const std::string& name) { AnimSetBool(name, false); }
  void AnimSetTrigger(const std::string& name);

  void ShowSimbleWebView(int index);

  // Clips are named without "Camera/". A load never fails: a missing clip just does not play.
  void MainCameraAnimationBlend(const std::string& name);
  Observable<> MainCameraAnimationLoadAsObservable(const std::string& name, bool uiBlock);
  Observable<> MainCameraAnimationLoadAndBlendAsObservable(const std::string& name, bool uiBlock);
  void MainCameraAnimationLoadAndBlend(const std::string& name);

 private:
  Ref<ClipPlayer> mainCameraAnimation;
};

inline constexpr size_t kSoundSeMainCount = static_cast<size_t>(SoundSeMain::SE_UI_COMP_WIN00) + 1;

// Adds operations without arguments for layouts and animation events: one for each UI sound, named
// as its member of SoundSeMain, and the home hero's animator parameters by name.
class HomeUtil final : public HomeUtilBase {
 public:
  static void Describe(Schema<HomeUtil>& schema);

  template <SoundSeMain Sound>
  void PlaySeNamed() {
    PlaySeStatic(Sound);
  }

  void boolBattleStart(bool value) { AnimSetBool("boolBattleStart", value); }
  void boolBattleStartOn() { boolBattleStart(true); }
  void boolBattleStartOff() { boolBattleStart(false); }
  void boolGacha(bool value) { AnimSetBool("boolGacha", value); }
  void boolGachaOn() { boolGacha(true); }
  void boolGachaOff() { boolGacha(false); }
  void boolError(bool value) { AnimSetBool("boolError", value); }
  void boolErrorOn() { boolError(true); }
  void boolErrorOff() { boolError(false); }
  void IntTouchvVriation(int value);
  void TrgLikeIt() { AnimSetTrigger("TrgLikeIt"); }
  void GachaIdleTrigger() { AnimSetTrigger("GachaIdleTrigger"); }
  void GachaAfterTrigger() { AnimSetTrigger("GachaAfterTrigger"); }
  void HeroGachaIdleTrigger() { AnimSetTrigger("HeroGachaIdleTrigger"); }
  void HeroGachaAfterTrigger() { AnimSetTrigger("HeroGachaAfterTrigger"); }
  void TrgSelected() { AnimSetTrigger("TrgSelected"); }
  void IdleTrigger() { AnimSetTrigger("IdleTrigger"); }
  void TrgTouch() { AnimSetTrigger("TrgTouch"); }
  void TigFirstBoot() { AnimSetTrigger("TigFirstBoot"); }

  void OnStart() override;
};

}  // namespace varnex::Main::Util
