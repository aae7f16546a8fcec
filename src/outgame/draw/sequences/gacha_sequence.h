#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace varnex {

class AcHeroHomeTimelineHandler;
class Camera;
class ClipPlayer;

// A 3D presentation of a gacha played on the home world. Its idle half sets the stage under the
// flash and waits for the player; its after half opens the pack or capsule and gives the home
// back. It borrows the home camera, the time scale and the environment, and returns them as it
// found them.
class GachaSequence : public Component {
 public:
  // Which length decides the wait before the ending flash: the camera's clip, the model's state,
  // the shorter of the two or the longer.
  VARNEX_MEMBER_ENUM(FadeTimingType, Camera, Model, Fast, Slow);

  static void Describe(Schema<GachaSequence>& schema);

  void StartIdleSequence();
  void StartAfterSequence();
  // One value and the end, for the first run that completes only.
  Observable<> OnSequenceCompleteAsObservable() const { return sequenceComponeteSubject; }
  void DestroyRootObject();

  void OnCreate() override;

 protected:
  virtual void CreateModelAsync() = 0;
  virtual float GetModelAnimationLength(int stateHash);
  virtual void SetAnimatorTrigger(const std::string& name) {}
  virtual void SetAnimatorBoolTrue(const std::string& name) {}
  virtual void SetAnimatorBoolFalse(const std::string& name) {}
  virtual Routine IdleSequenceRoutine() = 0;
  virtual Routine AfterSequenceRoutine() = 0;

  void CreateRootObject();
  bool IsModelReady() const;
  void EnableSequenceCamera();
  void DisableSequenceCamera();
  void LoadCameraAnimationAsync(const std::string& name);
  bool IsCameraAnimationReady(const std::string& name) const;
  bool IsCameraAnimationEnd(const std::string& name, float offsetFromEnd) const;
  float GetCameraAnimationLength(const std::string& name) const;
  void SetCameraAnimationSpeed(float value);
  void PlayCameraAnimation(const std::string& name, float speed);
  void CrossFadeCameraAnimation(const std::string& name, float speed);
  void SetHomeEnvironmentActive(bool value);
  void ApplyInspectorTimeScale();
  void RestoreTimeScale();
  float GetWaitingTimeForFade(FadeTimingType timingType, const std::string& cameraAnimationName,
                              int modelAnimationStateHash);
  void DisableBackgroundParticle();
  void RestoreBackgroudParticle();
  // Shows the flash and waits until it covers the screen.
  Observable<> ShowFlash(float duration);
  void HideFlash(float duration);
  // An asset of the gacha pack folder, copied under the root with its local pose.
  void LoadUnderRoot(const std::string& name, bool deactivate,
                     std::function<void(SceneObject&)> made);
  // Loads the camera clips and the pack folder's templates of the stage while the flash rises,
  // so that the stage set under the full flash finds them in memory. Nothing is placed.
  void PrefetchStage(std::initializer_list<std::string> clips,
                     std::initializer_list<std::string> templates);

  Ref<SceneObject> TargetCameraObject;
  Vec3 RootPosition{0, 0, 3};
  Vec3 RootRotation{0, 180, 0};
  float TimeScale = 1;
  float TransitionFlashDuration = 0.6f;
  // The longest that a half waits for what it loads before it gives up and hands everything back.
  float ReadyTimeout = 15;

  Ref<SceneObject> rootObject;
  Ref<SceneObject> homeEnvironmentObject;
  Ref<Camera> targetCamera;
  Ref<ClipPlayer> targetCameraAnimation;
  float oldCameraFOV = 0;
  Vec3 oldCameraPosition{0};
  Quat oldCameraRotation{};
  Ref<SceneObject> oldCameraParentTransform;
  float oldTimeScale = 1;
  bool oldIsBackgroundParticleActive = false;
  int baseLayerIndex = 0;
  Ref<AcHeroHomeTimelineHandler> modelTimelineHandler;
  Subject<> sequenceComponeteSubject;
  bool isTransitionEffectCopmlete = false;
  bool m_cameraTaken = false;
  bool m_timeScaleApplied = false;
  bool m_particleSwitched = false;
};

}  // namespace varnex
