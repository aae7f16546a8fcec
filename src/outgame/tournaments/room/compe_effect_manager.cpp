/*
 * Turns the many Play and Stop calls into Show and Hide on copies of preloaded effect templates.
 * InitAndPreLoadEffect fills the template map and works out whether each template loops, which
 * decides where Show files a copy: loops in m_effectNameToInstance, to be used again, and the rest
 * in m_dontLoopEffectList, one new copy for each show. SetEnable(true) and the loaded pack must
 * both come first, as a Show made earlier is dropped and not queued. Once a snowstorm is started,
 * OnLateUpdate holds m_tfSnowstormParent to the camera until Clear.
 */
#include "outgame/tournaments/room/compe_effect_manager.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/anim/clip_player.h"
#include "engine/base/format.h"
#include "engine/prefab/prefab.h"
#include "engine/reactive/observe.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_control.h"
#include "outgame/home/sound_names.h"
#include "protocol/common/competition.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionTeam;

// How long a losing key keeps the your-team marker before it goes.
constexpr float kYourTeamStopDelay = 2;

// Whether the object would be active in a copy of the template: it and each parent up to the root.
bool IsActiveInTemplate(const SceneObject& root, const SceneObject& object) {
  // Each object's own flag is read on the way up, so a system below a switched-off child gives
  // false even though its own flag is on.
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (!at->IsActiveSelf()) return false;
    if (at == &root) return true;
  }
  return true;
}

// Whether any active particle system of the template, itself included, loops.
bool HoldsLoop(const SceneObject& root) {
  // Inactive objects are fetched too and then sorted out by IsActiveInTemplate, so the answer
  // rests on the template's own flags. A single active looping system makes the whole effect a
  // kept one.
  for (const ParticleSystem* system :
       root.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    if (IsActiveInTemplate(root, system->Object()) && system->Settings().loop) return true;
  }
  return false;
}

void PlaySe(const Util::HomeUtilBase::Sound& sound) { Util::HomeUtilBase::PlaySeStatic(sound); }

}  // namespace

void CompeEffectManager::Describe(Schema<CompeEffectManager>& schema) {
  schema.VARNEX_FIELD(m_tfEffectRoot);
  schema.VARNEX_FIELD(m_tfCenter).Required();
  schema.VARNEX_FIELD(m_tfKeyBlue).Required();
  schema.VARNEX_FIELD(m_tfKeyRed).Required();
  schema.VARNEX_FIELD(m_tfKeyVs);
  schema.VARNEX_FIELD(m_tfSnowstormParent).Required();
  schema.VARNEX_FIELD(m_tfSnowstorm).Required();
  schema.VARNEX_FIELD(m_tfTextWin).Required();
  schema.VARNEX_FIELD(m_tfTextWinLoop).Required();
  schema.VARNEX_FIELD(m_tfTextLose).Required();
  schema.VARNEX_FIELD(m_tfTextLoseLoop).Required();
  schema.VARNEX_FIELD(m_tfTextPlusBlue).Required();
  schema.VARNEX_FIELD(m_tfTextPlusRed).Required();
  schema.VARNEX_FIELD(m_tfCameraParent).Required();
  schema.VARNEX_FIELD(m_cameraAnimation).Required();
}
VARNEX_COMPONENT(CompeEffectManager);

Observable<Unit> CompeEffectManager::InitAndPreLoadEffect() {
  // A filled map is the sign that the pack has been loaded.
  if (!m_effectNameToTemplate.empty()) return Observe::Return();
  return LcAssetBundleLoaderEx::LoadAssetPackageAsObservable<Prefab>(EFFECT_PACK_NAME, true)
      .First()
      .Select([self = Ref(this)](const AssetList<Prefab>& templates) {
        for (const Ptr<Prefab>& effect : templates) {
          // The root object's name is the key, so it must match an EFFECT_NAME constant, or the
          // name built from one, for Show to find the effect.
          const SceneObject& root = effect->Root();
          self->m_effectNameToTemplate[root.Name()] = {effect, HoldsLoop(root)};
        }
        return kUnit;
      });
}

void CompeEffectManager::Clear() {
  // Kept loops are only switched off and stay in the map, ready for the next Show. The templates
  // stay as well, so no new load is needed.
  for (auto& [name, instance] : m_effectNameToInstance) {
    if (instance) instance->SetActive(false);
  }
  // Entries whose object is already gone are dropped before the rest are destroyed. The ones
  // destroyed below stay listed until a later Clear, so FindShown and Hide test each Ref before
  // use.
  std::erase_if(m_dontLoopEffectList, [](const Ref<SceneObject>& effect) { return !effect; });
  for (const Ref<SceneObject>& effect : m_dontLoopEffectList) varnex::Destroy(effect.Get());
  m_isUpdateSnowstorm = false;
}

SceneObject* CompeEffectManager::FindShown(const std::string& effectName) const {
  // An entry in the kept map settles the answer: if its instance is hidden or gone the result is
  // null, and the one-shot list is not searched.
  if (const auto kept = m_effectNameToInstance.find(effectName);
      kept != m_effectNameToInstance.end()) {
    return kept->second && kept->second->IsActiveSelf() ? kept->second.Get() : nullptr;
  }
  for (const Ref<SceneObject>& effect : m_dontLoopEffectList) {
    if (effect && effect->Name().find(effectName) != std::string::npos) return effect.Get();
  }
  return nullptr;
}

void CompeEffectManager::Show(const std::string& name, SceneObject* anchor) {
  if (!m_isEnable) return;
  // A kept entry whose object is gone falls through to the code below, which makes a new copy and
  // overwrites the entry.
  if (const auto kept = m_effectNameToInstance.find(name);
      kept != m_effectNameToInstance.end() && kept->second) {
    SceneObject& instance = *kept->second;
    // Switching off first restarts an effect that is still running; activating an already active
    // object would change nothing.
    instance.SetActive(false);
    instance.SetActive(true);
    // The anchor may differ from the last one, so the copy is parented again on each show. Its
    // local pose is kept, which preserves its offset from whichever anchor it gets.
    instance.SetParent(anchor, Keep::LocalPose);
    return;
  }
  const auto found = m_effectNameToTemplate.find(name);
  if (found == m_effectNameToTemplate.end()) return;
  const CompeEffectTemplateInfo& info = found->second;
  SceneObject& instance = Instantiate(info.Template->Root());
  // FindShown and Hide look for the effect name inside this object name, so it has to contain the
  // full name.
  instance.SetName(name + "(Clone)");
  instance.SetParent(anchor, Keep::LocalPose);
  if (info.IsLoop) {
    m_effectNameToInstance[name] = Ref(instance);
  } else {
    m_dontLoopEffectList.emplace_back(instance);
  }
}

// Works even while the manager is disabled, so effects already on show can still be taken down.
void CompeEffectManager::Hide(const std::string& name) {
  if (const auto kept = m_effectNameToInstance.find(name); kept != m_effectNameToInstance.end()) {
    if (kept->second) kept->second->SetActive(false);
    return;
  }
  // Removes one copy per call, the oldest match. A one-shot shown twice needs two calls.
  const auto first = std::ranges::find_if(m_dontLoopEffectList, [&](const Ref<SceneObject>& fx) {
    return fx && fx->Name().find(name) != std::string::npos;
  });
  if (first == m_dontLoopEffectList.end()) return;
  // The pointer is taken before the erase, which makes the iterator invalid.
  SceneObject* effect = first->Get();
  m_dontLoopEffectList.erase(first);
  varnex::Destroy(effect);
}

// Fills the level into the name with two digits: level 3 in the blue format gives
// fx_compe_base_key_spark_blue_03_loop.
std::string CompeEffectManager::SparkName(const char* format, int level) {
  return Format(format, level);
}

void CompeEffectManager::HideSparks(const char* format) {
  // Tries every level from 1 to EFFECT_KEY_SPARK_NUM, as the level on show is not remembered. A
  // level above that number would not be hidden here.
  for (int level = 1; level <= EFFECT_KEY_SPARK_NUM; ++level) Hide(SparkName(format, level));
}

void CompeEffectManager::PlayEffectBg() { Show(EFFECT_NAME_BG_LOOP, m_tfCenter.Get()); }
// Both teams share one effect name. If the effect loops, showing it at one key moves the kept copy
// away from the other.
void CompeEffectManager::PlayEffectYourTeamBlue() {
  Show(EFFECT_NAME_YOURTEAM_LOOP, m_tfKeyBlue.Get());
}
void CompeEffectManager::PlayEffectYourTeamRed() {
  Show(EFFECT_NAME_YOURTEAM_LOOP, m_tfKeyRed.Get());
}
void CompeEffectManager::StopEffectYourTeam() { Hide(EFFECT_NAME_YOURTEAM_LOOP); }
void CompeEffectManager::PlayEffectKeyBlueLoop() {
  Show(EFFECT_NAME_KEY_BLUE_LOOP, m_tfKeyBlue.Get());
}
void CompeEffectManager::PlayEffectKeyRedLoop() {
  Show(EFFECT_NAME_KEY_RED_LOOP, m_tfKeyRed.Get());
}

void CompeEffectManager::PlayEffectKeySparkBlueLoop(int aLevel) {
  // The old level goes first, so that sparks of two levels do not burn on one key together.
  HideSparks(EFFECT_NAME_KEY_SPARK_BLUE_LOOP);
  Show(SparkName(EFFECT_NAME_KEY_SPARK_BLUE_LOOP, aLevel), m_tfKeyBlue.Get());
}

void CompeEffectManager::PlayEffectKeySparkRedLoop(int aLevel) {
  HideSparks(EFFECT_NAME_KEY_SPARK_RED_LOOP);
  Show(SparkName(EFFECT_NAME_KEY_SPARK_RED_LOOP, aLevel), m_tfKeyRed.Get());
}

void CompeEffectManager::StopEffectKeySpark() {
  HideSparks(EFFECT_NAME_KEY_SPARK_BLUE_LOOP);
  HideSparks(EFFECT_NAME_KEY_SPARK_RED_LOOP);
}

void CompeEffectManager::PlayEffectKeyBlueWin() {
  Hide(EFFECT_NAME_KEY_BLUE_LOOP);
  Show(EFFECT_NAME_KEY_BLUE_WIN, m_tfKeyBlue.Get());
}

void CompeEffectManager::PlayEffectKeyRedWin() {
  Hide(EFFECT_NAME_KEY_RED_LOOP);
  Show(EFFECT_NAME_KEY_RED_WIN, m_tfKeyRed.Get());
}

// Differs from PlayEffectKeyBlueWin only in the effect it shows, the win_end one; the key's loop
// is hidden first in both.
void CompeEffectManager::PlayEffectKeyBlueWinPlayed() {
  Hide(EFFECT_NAME_KEY_BLUE_LOOP);
  Show(EFFECT_NAME_KEY_BLUE_WIN_END, m_tfKeyBlue.Get());
}

void CompeEffectManager::PlayEffectKeyRedWinPlayed() {
  Hide(EFFECT_NAME_KEY_RED_LOOP);
  Show(EFFECT_NAME_KEY_RED_WIN_END, m_tfKeyRed.Get());
}

// The delay is not cancelled when the room is left: it then hides a marker that is still shown.
void CompeEffectManager::StopYourTeamLater(CompetitionTeam aMyTeam, CompetitionTeam keyTeam) {
  // Only the player's own key matters: when a blue player sees the red key lose, the marker stays.
  if (aMyTeam != keyTeam) return;
  Observe::Timer(kYourTeamStopDelay).Subscribe(this, [this](Unit) { StopEffectYourTeam(); });
}

void CompeEffectManager::PlayEffectKeyBlueLose(CompetitionTeam aMyTeam) {
  Hide(EFFECT_NAME_KEY_BLUE_LOOP);
  Show(EFFECT_NAME_KEY_BLUE_LOSE, m_tfKeyBlue.Get());
  StopYourTeamLater(aMyTeam, CompetitionTeam::TEAM_BLUE);
}

void CompeEffectManager::PlayEffectKeyRedLose(CompetitionTeam aMyTeam) {
  Hide(EFFECT_NAME_KEY_RED_LOOP);
  Show(EFFECT_NAME_KEY_RED_LOSE, m_tfKeyRed.Get());
  StopYourTeamLater(aMyTeam, CompetitionTeam::TEAM_RED);
}

// Unlike PlayEffectKeyBlueLose, this shows no lose effect and takes the marker away at once
// instead of after the delay.
void CompeEffectManager::PlayEffectKeyBlueLosePlayed(CompetitionTeam aMyTeam) {
  Hide(EFFECT_NAME_KEY_BLUE_LOOP);
  if (aMyTeam == CompetitionTeam::TEAM_BLUE) StopEffectYourTeam();
}

void CompeEffectManager::PlayEffectKeyRedLosePlayed(CompetitionTeam aMyTeam) {
  Hide(EFFECT_NAME_KEY_RED_LOOP);
  if (aMyTeam == CompetitionTeam::TEAM_RED) StopEffectYourTeam();
}

void CompeEffectManager::PlayEffectSnowstormBlue() {
  Show(EFFECT_NAME_SNOWSTORM_BLUE, m_tfSnowstorm.Get());
  m_isUpdateSnowstorm = true;
}

void CompeEffectManager::PlayEffectSnowstormRed() {
  Show(EFFECT_NAME_SNOWSTORM_RED, m_tfSnowstorm.Get());
  m_isUpdateSnowstorm = true;
}

void CompeEffectManager::PlayEffectTextWin() {
  Show(EFFECT_NAME_TEXT_WIN, m_tfTextWin.Get());
  // The sound does not depend on m_isEnable, so it is requested even when Show puts nothing up.
  PlaySe(Util::SoundSeMain::SE_UI_COMP_WIN00);
}

void CompeEffectManager::PlayEffectTextWinLoop() {
  Show(EFFECT_NAME_TEXT_WIN_LOOP, m_tfTextWinLoop.Get());
}
void CompeEffectManager::StopEffectTextWinLoop() { Hide(EFFECT_NAME_TEXT_WIN_LOOP); }
void CompeEffectManager::StopEffectTextWin() { Hide(EFFECT_NAME_TEXT_WIN); }

void CompeEffectManager::PlayEffectTextLose() {
  Show(EFFECT_NAME_TEXT_LOSE, m_tfTextLose.Get());
  PlaySe(Util::SoundSeMain::SE_UI_COMP_LOSE00);
}

void CompeEffectManager::PlayEffectTextLoseLoop() {
  Show(EFFECT_NAME_TEXT_LOSE_LOOP, m_tfTextLoseLoop.Get());
}
void CompeEffectManager::StopEffectTextLoseLoop() { Hide(EFFECT_NAME_TEXT_LOSE_LOOP); }
void CompeEffectManager::StopEffectTextLose() { Hide(EFFECT_NAME_TEXT_LOSE); }

void CompeEffectManager::PlayEffectGetPointBlue(int aAddNum) {
  // The text effect is numbered by the points and the sound by one less: 3 points show
  // fx_compe_text_plus_blue_3 and play se_ui_comp_point02, and 1 point plays se_ui_comp_point00.
  Show(EFFECT_NAME_TEXT_PLUS_BLUE + std::to_string(aAddNum), m_tfTextPlusBlue.Get());
  Show(EFFECT_NAME_KEY_GET_BLUE, m_tfTextPlusBlue.Get());
  PlaySe(fmt::format("se_ui_comp_point{:02}", aAddNum - 1));
}

void CompeEffectManager::PlayEffectGetPointRed(int aAddNum) {
  Show(EFFECT_NAME_TEXT_PLUS_RED + std::to_string(aAddNum), m_tfTextPlusRed.Get());
  Show(EFFECT_NAME_KEY_GET_RED, m_tfTextPlusRed.Get());
  PlaySe(fmt::format("se_ui_comp_point{:02}", aAddNum - 1));
}

void CompeEffectManager::OnLateUpdate() {
  if (!m_isUpdateSnowstorm || !m_tfSnowstormParent) return;
  // Camera::Main stands in only when there is no MainControl. If MainControl exists but has no
  // camera, the frame is skipped and the parent keeps its last pose.
  const Camera* camera =
      MainControl::IsValid() ? MainControl::Instance()->MainCamera().Get() : Camera::Main();
  if (!camera) return;
  m_tfSnowstormParent->SetPosition(camera->Object().Position());
  m_tfSnowstormParent->SetRotation(camera->Object().Rotation());
}

}  // namespace varnex::Main::Competition
