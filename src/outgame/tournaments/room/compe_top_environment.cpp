/*
 * Flies the home camera to the tournament stage, ties it to the stage's rig and later undoes this.
 * Init loads missing clips and then runs FlyIn, which saves the camera's and the fog's settings,
 * replaces them and moves the camera under the rig. From then on OnLateUpdate copies the field of
 * view from the rig, while the loop and win clips play on the stage's player. Pause and Resume
 * lift the camera off the rig and put it back; Revert restores what FlyIn saved, so it belongs
 * after a flight.
 */
#include "outgame/tournaments/room/compe_top_environment.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/scene_observables.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_control.h"
#include "outgame/tournaments/room/compe_effect_manager.h"

namespace varnex::Main::Competition {
namespace {

constexpr const char* kCameraFolder = "Camera/";

Camera* MainCamera() {
  return MainControl::IsValid() ? MainControl::Instance()->MainCamera().Get() : Camera::Main();
}

ClipPlayer* StageAnimation() {
  return CompeEffectManager::IsValid() ? CompeEffectManager::Instance()->CameraAnimation()
                                       : nullptr;
}

}  // namespace

void CompeTopEnvironment::Describe(Schema<CompeTopEnvironment>& schema) {
  schema.VARNEX_FIELD(m_bgColor);
  schema.VARNEX_FIELD(m_fogColor);
  schema.VARNEX_FIELD(m_fogStartDistance);
  schema.VARNEX_FIELD(m_fogEndDistance);
}
VARNEX_COMPONENT(CompeTopEnvironment);

void CompeTopEnvironment::OnCreate() {
  // Taken before Init, which adds the flight clips to this player; with no player there, the clips
  // are skipped and FlyIn goes on without a flight to wait for.
  if (const Camera* camera = MainCamera()) {
    m_mainCameraAnimation = Ref(camera->Object().GetComponent<ClipPlayer>());
  }
}

SceneObject* CompeTopEnvironment::CameraObject() const {
  Camera* camera = MainCamera();
  return camera ? &camera->Object() : nullptr;
}

// A clip that the player holds under its name is used as it is; any other is loaded and added.
Observable<Unit> CompeTopEnvironment::EnsureClip(Ref<ClipPlayer> player, std::string name) {
  if (!player || player->State(name)) return Observe::Return();
  return LcAssetBundleLoaderEx::LoadAssetAsObservable<Clip>(kCameraFolder + name)
      .FirstOrDefault()
      .Select([player, name](const Ptr<Clip>& clip) {
        // Looked up again, because the clip may have been added while this load ran. A clip that
        // came back null is left out and the wait in Init still goes on.
        if (player && clip && !player->State(name)) player->AddClip(clip, name);
        return kUnit;
      });
}

Observable<Unit> CompeTopEnvironment::Init() {
  const Ref<ClipPlayer> stage(StageAnimation());
  const std::vector<Observable<Unit>> clips{
      EnsureClip(m_mainCameraAnimation, CAMERA_ANIMATION_NAME_IN_FROM_HOME),
      EnsureClip(m_mainCameraAnimation, CAMERA_ANIMATION_NAME_OUT_FROM_HOME),
      EnsureClip(m_mainCameraAnimation, CAMERA_ANIMATION_NAME_IN_FROM_OTHER),
      EnsureClip(m_mainCameraAnimation, CAMERA_ANIMATION_NAME_OUT_FROM_OTHER),
      EnsureClip(stage, CAMERA_ANIMATION_NAME_MAIN_LOOP),
      EnsureClip(stage, CAMERA_ANIMATION_NAME_WIN_BLUE),
      EnsureClip(stage, CAMERA_ANIMATION_NAME_WIN_RED),
  };
  const Ref<CompeTopEnvironment> self(this);
  return Observe::WhenAllDone(clips)
      .SelectMany([self](Unit) { return Observe::FromRoutine([self] { return self->FlyIn(); }); })
      .TakeUntil(Observe::Destroyed(this))
      .First();
}

Routine CompeTopEnvironment::FlyIn() {
  SceneObject* cameraObject = CameraObject();
  Camera* camera = MainCamera();
  if (!cameraObject || !camera) co_return;
  // All of this is read before the first change below. A second flight without a Revert in between
  // would save the room's own colours and rig as if they were the home's.
  m_backupCameraParent = Ref(cameraObject->Parent());
  m_backupCameraAngle = cameraObject->LocalEulerAngles();
  Atmosphere& atmosphere = Atmosphere::Current();
  m_backupBgColor = camera->BackgroundColor();
  m_backupFogColor = atmosphere.fogColor;
  m_backupFogStartDistance = atmosphere.fogStart;
  m_backupFogEndDistance = atmosphere.fogEnd;
  m_backupFogMode = atmosphere.fogMode;
  m_backupFieldOfView = camera->FieldOfView();
  camera->SetBackgroundColor(m_bgColor);
  atmosphere.fogColor = m_fogColor;
  atmosphere.fogStart = m_fogStartDistance;
  atmosphere.fogEnd = m_fogEndDistance;
  atmosphere.fogMode = FogMode::Linear;

  // Kept as a member, so that PlayBackCameraAnimation picks the way out that matches the way in.
  m_isFromHomeView = MainControl::IsValid() && MainControl::Instance()->IsTopViewHome();
  const std::string in =
      m_isFromHomeView ? CAMERA_ANIMATION_NAME_IN_FROM_HOME : CAMERA_ANIMATION_NAME_IN_FROM_OTHER;
  if (MainControl::IsValid() && MainControl::Instance()->HomeUtil()) {
    MainControl::Instance()->HomeUtil()->MainCameraAnimationBlend(in);
  }
  const Ptr<ClipState> flight = m_mainCameraAnimation ? m_mainCameraAnimation->State(in) : nullptr;
  if (flight) {
    // Stops waiting too when the clip is no longer playing, since a clip cut short would never
    // reach 1.
    co_await Until([flight] { return flight->NormalizedTime() >= 1 || !flight->playing; },
                   "the camera's flight to the tournament stage");
  }

  // Switched off so that the flight's clip can't overwrite the pose set next. SetParent keeps
  // these local values, so the camera ends at the rig's origin, turned half round its vertical
  // axis.
  if (m_mainCameraAnimation) m_mainCameraAnimation->SetEnabled(false);
  cameraObject->SetLocalPosition(kZero);
  cameraObject->SetLocalEulerAngles({0, 180, 0});
  if (CompeEffectManager::IsValid()) {
    const Ref<CompeEffectManager> stage = CompeEffectManager::Instance();
    stage->Object().SetActive(true);
    cameraObject->SetParent(stage->CameraParent(), Keep::LocalPose);
  }
  PlayStageClip(CAMERA_ANIMATION_NAME_MAIN_LOOP);
  m_isInitialized = true;
}

void CompeTopEnvironment::OnLateUpdate() {
  if (!m_isInitialized || !CompeEffectManager::IsValid()) return;
  const SceneObject* rig = CompeEffectManager::Instance()->CameraParent();
  Camera* camera = MainCamera();
  // The rig's z scale isn't used as a size: it carries the field of view, so a z scale of 40 gives
  // a field of view of 40.
  if (rig && camera) camera->SetFieldOfView(rig->LocalScale().z);
}

void CompeTopEnvironment::PlayStageClip(const std::string& name) {
  // Remembered even when there's no stage to play it, because Resume starts the clip of this name.
  m_currentCameraAnimationName = name;
  if (ClipPlayer* stage = StageAnimation()) stage->CrossFade(name);
}

void CompeTopEnvironment::PlayCameraLoop(common::CompetitionTeam) {
  PlayStageClip(CAMERA_ANIMATION_NAME_MAIN_LOOP);
}

void CompeTopEnvironment::PlayWin(const char* name, float normalizedTime) {
  ClipPlayer* stage = StageAnimation();
  if (!stage) return;
  stage->Stop();
  PlayStageClip(name);
  // 0 starts the clip from its beginning and 1 jumps to its end: for a clip of 3 seconds, the time
  // becomes 3.
  if (const Ptr<ClipState> state = stage->State(name))
    state->time = normalizedTime * state->Length();
}

void CompeTopEnvironment::Pause() {
  if (ClipPlayer* stage = StageAnimation()) {
    const Ptr<ClipState> state = stage->State(m_currentCameraAnimationName);
    // Read before the clip is stopped, so that Resume can go on from the same point.
    m_cameraPauseTime = state ? state->time : 0;
    stage->Stop(m_currentCameraAnimationName);
  }
  if (SceneObject* cameraObject = CameraObject()) {
    cameraObject->SetParent(m_backupCameraParent.Get(), Keep::LocalPose);
  }
}

void CompeTopEnvironment::Resume() {
  SceneObject* cameraObject = CameraObject();
  if (cameraObject && CompeEffectManager::IsValid()) {
    cameraObject->SetParent(CompeEffectManager::Instance()->CameraParent(), Keep::LocalPose);
  }
  PlayStageClip(m_currentCameraAnimationName);
  ClipPlayer* stage = StageAnimation();
  const Ptr<ClipState> state = stage ? stage->State(m_currentCameraAnimationName) : nullptr;
  if (state) state->time = m_cameraPauseTime;
}

void CompeTopEnvironment::PlayBackCameraAnimation() {
  if (!MainControl::IsValid() || !MainControl::Instance()->HomeUtil()) return;
  MainControl::Instance()->HomeUtil()->MainCameraAnimationBlend(
      m_isFromHomeView ? CAMERA_ANIMATION_NAME_OUT_FROM_HOME
                       : CAMERA_ANIMATION_NAME_OUT_FROM_OTHER);
}

void CompeTopEnvironment::Revert() {
  if (m_mainCameraAnimation) m_mainCameraAnimation->SetEnabled(true);
  // Cleared before the field of view is given back, or OnLateUpdate would go on copying the rig's
  // value over it.
  m_isInitialized = false;
  SceneObject* cameraObject = CameraObject();
  Camera* camera = MainCamera();
  if (!cameraObject || !camera) return;
  cameraObject->SetParent(m_backupCameraParent.Get(), Keep::LocalPose);
  cameraObject->SetLocalEulerAngles(m_backupCameraAngle);
  camera->SetBackgroundColor(m_backupBgColor);
  Atmosphere& atmosphere = Atmosphere::Current();
  atmosphere.fogColor = m_backupFogColor;
  atmosphere.fogStart = m_backupFogStartDistance;
  atmosphere.fogEnd = m_backupFogEndDistance;
  atmosphere.fogMode = m_backupFogMode;
  camera->SetFieldOfView(m_backupFieldOfView);
}

}  // namespace varnex::Main::Competition
