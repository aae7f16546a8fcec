/*
 * Supplies the parts from which a concrete gacha sequence builds its stage: a root object, a
 * borrowed camera with its clips, loading under the root, the flash and the fade timing. The start
 * operations run routines that the subclass provides. Methods that change the home scene come in
 * pairs, where the first saves the old state and the second restores it, guarded by a flag for the
 * camera, the time scale and the particle. Loads finish later through subscriptions, so their
 * callbacks check again that the root or the clip player still exists.
 */
#include "outgame/draw/sequences/gacha_sequence.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/presentation/camera/maya_camera_converter.h"
#include "battle/presentation/hero/hero_home_timeline_handler.h"
#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"
#include "engine/base/time.h"
#include "engine/prefab/prefab.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/world/hero_manager.h"
#include "outgame/home/world/home_environment.h"

namespace varnex {
namespace {

constexpr const char* kRootName = "GachaSequenceEffectRoot";
constexpr const char* kBackgroundParticle = "Particle System_F";
constexpr const char* kPackFolder = "Fx/fx_gacha_pack/";
constexpr const char* kCameraFolder = "Camera/";

}  // namespace

void GachaSequence::OnCreate() {
  if (TargetCameraObject) {
    targetCamera = Ref(TargetCameraObject->GetComponent<Camera>());
    // A clip player that is already assigned is kept; otherwise the camera object's own one is
    // used.
    if (!targetCameraAnimation) {
      targetCameraAnimation = Ref(TargetCameraObject->GetComponent<ClipPlayer>());
    }
  }
  // Inactive objects are searched too, so the environment is found even if it is switched off at
  // this moment.
  if (HomeEnvironment* environment = FindComponent<HomeEnvironment>(Inactive::Include)) {
    homeEnvironmentObject = Ref(environment->Object());
  }
}

void GachaSequence::StartIdleSequence() { StartRoutine(IdleSequenceRoutine()); }

void GachaSequence::StartAfterSequence() { StartRoutine(AfterSequenceRoutine()); }

// Destroys everything still attached to the root, so a borrowed camera must be detached first
// through DisableSequenceCamera.
void GachaSequence::DestroyRootObject() {
  if (rootObject) DestroyNow(rootObject.Get());
  rootObject = {};
}

// Removes an earlier root first, so a repeated run does not leave an old stage behind.
void GachaSequence::CreateRootObject() {
  DestroyRootObject();
  SceneObject& root = SceneObject::Create(kRootName);
  root.SetPosition(RootPosition);
  root.SetEulerAngles(RootRotation);
  rootObject = Ref(root);
}

bool GachaSequence::IsModelReady() const {
  return modelTimelineHandler && modelTimelineHandler->IsReady();
}

// The pose, parent and field of view are saved before the camera moves under the root, since
// keeping the local pose there changes its world pose. Each call needs a DisableSequenceCamera
// before the next, or the stage's pose would replace the saved home pose. CreateRootObject has to
// run earlier.
void GachaSequence::EnableSequenceCamera() {
  if (!TargetCameraObject) return;
  SceneObject& camera = *TargetCameraObject;
  oldCameraFOV = targetCamera ? targetCamera->FieldOfView() : 0;
  oldCameraPosition = camera.Position();
  oldCameraRotation = camera.Rotation();
  oldCameraParentTransform = camera.Parent() ? Ref(*camera.Parent()) : Ref<SceneObject>();
  camera.GetOrAddComponent<AcMayaCamera>().SetEnabled(true);
  camera.SetParent(rootObject.Get(), Keep::LocalPose);
  m_cameraTaken = true;
}

void GachaSequence::DisableSequenceCamera() {
  // The exchange lets only the first call after a take restore anything, so a repeated call cannot
  // write an outdated pose.
  if (!TargetCameraObject || !std::exchange(m_cameraTaken, false)) return;
  SceneObject& camera = *TargetCameraObject;
  // The Maya camera and the clips stop before the old pose is written, so that they no longer
  // drive the camera once it is back.
  if (AcMayaCamera* maya = camera.GetComponent<AcMayaCamera>()) maya->SetEnabled(false);
  if (targetCameraAnimation) targetCameraAnimation->Stop();
  camera.SetParent(oldCameraParentTransform.Get(), Keep::WorldPose);
  camera.SetPosition(oldCameraPosition);
  camera.SetRotation(oldCameraRotation);
  if (targetCamera) targetCamera->SetFieldOfView(oldCameraFOV);
}

// A clip that the player already has is not loaded again.
void GachaSequence::LoadCameraAnimationAsync(const std::string& name) {
  if (!targetCameraAnimation || targetCameraAnimation->State(name)) return;
  LcAssetBundleLoaderEx::LoadAssetAsObservable<Clip>(kCameraFolder + name)
      .CatchIgnore()
      .Subscribe(this, [this, name](const Ptr<Clip>& clip) {
        // The state is tested a second time because two requests for one clip can be under way,
        // one from PrefetchStage and one from the stage setup. The one that ends later adds
        // nothing.
        if (targetCameraAnimation && clip && !targetCameraAnimation->State(name)) {
          targetCameraAnimation->AddClip(clip, name);
        }
      });
}

bool GachaSequence::IsCameraAnimationReady(const std::string& name) const {
  return targetCameraAnimation && targetCameraAnimation->State(name) != nullptr;
}

// A player that is missing or stopped counts as ended, and so does a name it does not know. An
// empty name does not end while something plays. For a 4 second clip and an offset of 0.5 the
// answer turns true at 3.5 seconds.
bool GachaSequence::IsCameraAnimationEnd(const std::string& name, float offsetFromEnd) const {
  if (!targetCameraAnimation || !targetCameraAnimation->IsPlaying()) return true;
  if (name.empty()) return false;
  const Ptr<ClipState> state = targetCameraAnimation->State(name);
  return !state || state->time >= state->Length() - offsetFromEnd;
}

float GachaSequence::GetCameraAnimationLength(const std::string& name) const {
  const Ptr<ClipState> state = targetCameraAnimation ? targetCameraAnimation->State(name) : nullptr;
  return state ? state->Length() : 0;
}

// Reaches only the clips added so far, and PlayCameraAnimation or CrossFadeCameraAnimation sets
// the speed of its own clip again.
void GachaSequence::SetCameraAnimationSpeed(float value) {
  if (!targetCameraAnimation) return;
  for (const Ptr<ClipState>& state : targetCameraAnimation->States()) state->speed = value;
}

// An unknown clip is ignored, and whatever is playing goes on.
void GachaSequence::PlayCameraAnimation(const std::string& name, float speed) {
  const Ptr<ClipState> state = targetCameraAnimation ? targetCameraAnimation->State(name) : nullptr;
  if (!state) return;
  state->speed = speed;
  targetCameraAnimation->Play(name);
}

void GachaSequence::CrossFadeCameraAnimation(const std::string& name, float speed) {
  const Ptr<ClipState> state = targetCameraAnimation ? targetCameraAnimation->State(name) : nullptr;
  if (!state) return;
  state->speed = speed;
  targetCameraAnimation->CrossFade(name);
}

void GachaSequence::SetHomeEnvironmentActive(bool value) {
  if (homeEnvironmentObject) homeEnvironmentObject->SetActive(value);
}

// Saves the scale in force now, so it must not run again before RestoreTimeScale, or TimeScale
// itself would be saved as the old value.
void GachaSequence::ApplyInspectorTimeScale() {
  oldTimeScale = Time::Scale();
  Time::SetScale(TimeScale);
  m_timeScaleApplied = true;
}

void GachaSequence::RestoreTimeScale() {
  // The flag keeps a call without a matching apply from writing an old scale over the current one.
  if (std::exchange(m_timeScaleApplied, false)) Time::SetScale(oldTimeScale);
}

// With a camera clip of 3 seconds and a model state of 2, Camera and Slow give 3 while Model and
// Fast give 2. A length that cannot be found counts as 0, so Fast then gives 0 and Slow gives the
// other length.
float GachaSequence::GetWaitingTimeForFade(FadeTimingType timingType,
                                           const std::string& cameraAnimationName,
                                           int modelAnimationStateHash) {
  const float camera = GetCameraAnimationLength(cameraAnimationName);
  switch (timingType) {
    case FadeTimingType::Camera: return camera;
    case FadeTimingType::Model: return GetModelAnimationLength(modelAnimationStateHash);
    case FadeTimingType::Fast:
      return std::min(camera, GetModelAnimationLength(modelAnimationStateHash));
    case FadeTimingType::Slow:
      return std::max(camera, GetModelAnimationLength(modelAnimationStateHash));
  }
  return 0;
}

// The length of the state the base layer is in now, if the home hero knows that state at all.
float GachaSequence::GetModelAnimationLength(int stateHash) {
  if (!Main::World::HeroManager::IsValid()) return 0;
  const Ptr<Main::World::Hero>& hero = Main::World::HeroManager::Instance()->CurrentHomeHero();
  // The hash serves only for this test; the length below comes from whatever state the layer is
  // in, so the caller must have triggered the model's animation beforehand.
  if (!hero || !hero->HasAnimatorState(baseLayerIndex, AnimName(stateHash))) return 0;
  return hero->GetCurrentAnimatorStateInfo(baseLayerIndex).length;
}

void GachaSequence::DisableBackgroundParticle() {
  SceneObject* particle =
      TargetCameraObject ? TargetCameraObject->FindChild(kBackgroundParticle) : nullptr;
  if (!particle) return;
  // Remembers whether the particle was active, so that one already switched off is not turned on
  // by the restore.
  oldIsBackgroundParticleActive = particle->IsActiveSelf();
  particle->SetActive(false);
  m_particleSwitched = true;
}

void GachaSequence::RestoreBackgroudParticle() {
  SceneObject* particle =
      TargetCameraObject ? TargetCameraObject->FindChild(kBackgroundParticle) : nullptr;
  // The particle is tested before the exchange, so the flag survives if the child is not found.
  if (particle && std::exchange(m_particleSwitched, false)) {
    particle->SetActive(oldIsBackgroundParticleActive);
  }
}

Observable<> GachaSequence::ShowFlash(float duration) {
  // Answers at once when there is no transition effect, so a routine that waits for the flash
  // still goes on.
  if (!HomeTransitionEffect::IsValid()) return Observe::Return(kUnit);
  return HomeTransitionEffect::Instance()->ShowAndWaitEffect(duration, std::nullopt, true);
}

void GachaSequence::HideFlash(float duration) {
  if (HomeTransitionEffect::IsValid()) HomeTransitionEffect::Instance()->HideEffect(duration);
}

// Returns before the copy exists; made receives it once the load ends, after any deactivation. If
// the prefab is null or the root has gone, made is not called, and the caller's Ref stays as it
// was.
void GachaSequence::LoadUnderRoot(const std::string& name, bool deactivate,
                                  std::function<void(SceneObject&)> made) {
  LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(kPackFolder + name)
      .CatchIgnore()
      .Subscribe(this, [this, deactivate, made](const Ptr<Prefab>& prefab) {
        if (!prefab || !rootObject) return;
        SceneObject& copy = Instantiate(prefab->Root(), rootObject.Get());
        if (deactivate) copy.SetActive(false);
        made(copy);
      });
}

// Clips are added to the camera's player for good, while templates are only requested: the empty
// subscriber places nothing, so this can run before a root exists.
void GachaSequence::PrefetchStage(std::initializer_list<std::string> clips,
                                  std::initializer_list<std::string> templates) {
  for (const std::string& clip : clips) LoadCameraAnimationAsync(clip);
  for (const std::string& name : templates) {
    LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(kPackFolder + name)
        .CatchIgnore()
        .Subscribe(this, [](const Ptr<Prefab>&) {});
  }
}

void GachaSequence::Describe(Schema<GachaSequence>& schema) {
  schema.VARNEX_FIELD(TargetCameraObject);
  schema.VARNEX_FIELD(RootPosition);
  schema.VARNEX_FIELD(RootRotation);
  schema.VARNEX_FIELD(TimeScale);
  schema.VARNEX_FIELD(TransitionFlashDuration);
  schema.VARNEX_FIELD(ReadyTimeout);
  schema.VARNEX_OPERATION(StartIdleSequence);
  schema.VARNEX_OPERATION(StartAfterSequence);
}

}  // namespace varnex
