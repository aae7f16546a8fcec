/*
 * Gives layouts and animation events named operations that end in three places: the audio manager,
 * the animator and voice of the current home hero, and the clip player of the main camera. Sounds
 * and hero calls are passed straight on. Camera clips are loaded on first use, added to the player
 * under their short name, and then played from there. The derived component registers one
 * operation for each UI sound and, once started, makes the hero follow the server's error state.
 */
#include "outgame/home/home_util.h"

#include "app/audio/audio_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/anim/clip_player.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "net/server/server_hooks.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/world/hero_manager.h"

namespace varnex::Main::Util {
namespace {

// Looked up anew at each call, so a change of home hero takes effect at once. A current hero must
// exist, because the result is dereferenced directly.
World::Hero& HomeHero() { return *World::HeroManager::Instance()->CurrentHomeHero(); }

}  // namespace

void HomeUtilBase::Describe(Schema<HomeUtilBase>& schema) {
  schema.VARNEX_FIELD(mainCameraAnimation);
  schema.VARNEX_OPERATION(PlaySe);
  schema.VARNEX_OPERATION(PlaySeLoop);
  schema.VARNEX_OPERATION(StopSe);
  schema.VARNEX_OPERATION(PlaySystemVoice);
  schema.VARNEX_OPERATION(PlayHeroVoice);
  schema.VARNEX_OPERATION(AnimSetBoolTrue);
  schema.VARNEX_OPERATION(AnimSetBoolFalse);
  schema.VARNEX_OPERATION(AnimSetTrigger);
  schema.VARNEX_OPERATION(ShowSimbleWebView);
  schema.VARNEX_OPERATION(MainCameraAnimationLoadAndBlend);
}
VARNEX_COMPONENT(HomeUtilBase);

namespace {

// The operations keep their names for the life of the program.
const std::vector<std::string>& SoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    // Needs the enumeration to run without gaps from 0 to its last member, since each position in
    // the list is cast back to a sound.
    for (size_t value = 0; value < kSoundSeMainCount; ++value) {
      all.push_back(EnumName(static_cast<SoundSeMain>(value)));
    }
    return all;
  }();
  return names;
}

// The fold registers one operation per index: index 0 binds the first name to PlaySeNamed for the
// sound of value 0, and so on. Name and sound therefore share one index and cannot drift apart.
template <size_t... Index>
void DescribeSounds(Schema<HomeUtil>& schema, std::index_sequence<Index...>) {
  (schema.Operation(SoundNames().at(Index),
                    &HomeUtil::PlaySeNamed<static_cast<SoundSeMain>(Index)>),
   ...);
}

}  // namespace

void HomeUtil::Describe(Schema<HomeUtil>& schema) {
  // Brings in the operations and the camera field of the base, so a layout reaches both sets on
  // one component.
  schema.Extends<HomeUtilBase>();
  DescribeSounds(schema, std::make_index_sequence<kSoundSeMainCount>{});
  schema.VARNEX_OPERATION(boolBattleStart);
  schema.VARNEX_OPERATION(boolBattleStartOn);
  schema.VARNEX_OPERATION(boolBattleStartOff);
  schema.VARNEX_OPERATION(boolGacha);
  schema.VARNEX_OPERATION(boolGachaOn);
  schema.VARNEX_OPERATION(boolGachaOff);
  schema.VARNEX_OPERATION(boolError);
  schema.VARNEX_OPERATION(boolErrorOn);
  schema.VARNEX_OPERATION(boolErrorOff);
  schema.VARNEX_OPERATION(IntTouchvVriation);
  schema.VARNEX_OPERATION(TrgLikeIt);
  schema.VARNEX_OPERATION(GachaIdleTrigger);
  schema.VARNEX_OPERATION(GachaAfterTrigger);
  schema.VARNEX_OPERATION(HeroGachaIdleTrigger);
  schema.VARNEX_OPERATION(HeroGachaAfterTrigger);
  schema.VARNEX_OPERATION(TrgSelected);
  schema.VARNEX_OPERATION(IdleTrigger);
  schema.VARNEX_OPERATION(TrgTouch);
  schema.VARNEX_OPERATION(TigFirstBoot);
}
VARNEX_COMPONENT(HomeUtil);

void HomeUtilBase::PlaySeStatic(const Sound& sound) { AcAudioManager::PlaySe(sound.clip); }
void HomeUtilBase::StopSeStatic(const Sound& sound) { AcAudioManager::StopSe(sound.clip); }

void HomeUtilBase::PlaySeLoopStatic(const Sound& sound) {
  // The last argument makes the sound loop; it then plays until StopSe is called with the same
  // clip name.
  AcAudioManager::PlaySe(sound.clip, 0, 0, true);
}

void HomeUtilBase::PlaySeLoop3DStatic(const Sound& sound, Vec3 position) {
  AcAudioManager::PlaySe3D(sound.clip, position, 0, 0, true);
}

void HomeUtilBase::PlaySystemVoiceStatic(const Sound& sound) {
  AcAudioManager::PlaySystemVoice(sound.clip);
}

void HomeUtilBase::PlayHeroVoice(int groupId) { HomeHero().PlayVoice(groupId); }
void HomeUtilBase::AnimSetTrigger(const std::string& name) { HomeHero().SetAnimatorTrigger(name); }

void HomeUtilBase::AnimSetBool(const std::string& name, bool value) {
  HomeHero().SetAnimatorParameter(name, value);
}

void HomeUtilBase::ShowSimbleWebView(int index) {
  MainControl::Instance()->SimpleHtmlWindow()->Open(index);
}

void HomeUtilBase::MainCameraAnimationBlend(const std::string& name) {
  // Checked before Stop, so a name that has not been loaded leaves the running camera clip
  // undisturbed.
  if (!mainCameraAnimation || !mainCameraAnimation->State(name)) return;
  mainCameraAnimation->Stop();
  mainCameraAnimation->Play(name);
}

// The short name is the key in the player, while the prefix is used for the asset alone:
// "ch_cam_anim_menu_gacha_to_default00" loads "Camera/ch_cam_anim_menu_gacha_to_default00" but is
// looked up without the prefix. A clip already added completes at once, without raising the block.
Observable<> HomeUtilBase::MainCameraAnimationLoadAsObservable(const std::string& name,
                                                               bool uiBlock) {
  if (!mainCameraAnimation || mainCameraAnimation->State(name)) return Observe::Return();
  const auto views = Common::MainContentViewManager::Instance();
  if (uiBlock) views->SetBlocking(true);
  // The load runs from here whoever listens, so the block is lowered exactly once.
  return LcAssetBundleLoaderEx::LoadAssetAsObservable<Clip>("Camera/" + name)
      .CatchIgnore()
      .FirstOrDefault()
      .Do([=, this](const Ptr<Clip>& clip) {
        // A failed or empty load arrives here as a null clip, so the block comes down before the
        // clip is tested; otherwise a missing clip would leave the UI blocked.
        if (uiBlock) views->SetBlocking(false);
        if (clip) mainCameraAnimation->AddClip(clip, name);
      })
      .AsUnit()
      .ShareLast(this);
}

Observable<> HomeUtilBase::MainCameraAnimationLoadAndBlendAsObservable(const std::string& name,
                                                                       bool uiBlock) {
  // Blending waits for the load to emit, because the player must already hold the clip. After a
  // failed load the blend finds no state and does nothing.
  return MainCameraAnimationLoadAsObservable(name, uiBlock)
      .Do([this, name] { MainCameraAnimationBlend(name); })
      .ShareLast(this);
}

void HomeUtilBase::MainCameraAnimationLoadAndBlend(const std::string& name) {
  MainCameraAnimationLoadAndBlendAsObservable(name, false).Subscribe(this);
}

void HomeUtil::IntTouchvVriation(int value) {
  // Goes to the hero directly, as AnimSetBool carries only a bool.
  HomeHero().SetAnimatorParameter("IntTouchvVriation", value);
}

void HomeUtil::OnStart() {
  // Runs for both values, so the error pose is set when an error begins and cleared when it ends.
  Global<Network::WebSocket::ServerHooks>().errorPose.Subscribe(
      this, [this](bool hasError) { boolError(hasError); });
}

}  // namespace varnex::Main::Util
