/*
 * Plays the hero draw in two coroutine halves and closes its stage afterwards. The idle half
 * prefetches while the flash rises, builds the root, camera, model, clips and effects once the
 * screen is covered, and polls IsReady before it lowers the flash. The after half needs that
 * stage: it swaps the loop effect for the opening one, plays the clips and leaves the stage
 * standing for the result. CloseResultViewRoutine tears it down under another flash. Subscriptions
 * report to the routines through flags on the component, so a flag is reset before the work that
 * sets it starts.
 */
#include "outgame/draw/sequences/hero_gacha_sequence.h"

#include "app/audio/audio_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/presentation/hero/hero_home_timeline_handler.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/world/hero.h"
#include "protocol/message/gacha.h"
#include "protocol/structure/hero.h"

namespace varnex {

using Main::CacheData::ObservableMasterData;
using Main::CacheData::ObservableUserData;

namespace {

constexpr const char* kPackFolder = "Fx/fx_gacha_pack/";
// The name of an instantiated copy in the scene. It is looked up by name because this class holds
// no reference to it.
constexpr const char* kCapsuleBreak = "fx_gacha_capsule_break(Clone)";
// Turns HeroShowingDelayFrame into seconds: the default 50 frames are about 1.67 seconds.
constexpr float kFramesPerSecond = 30;
// A skip hurries the clips instead of cutting them, so the after half still leaves its loop by the
// normal end condition.
constexpr float kSkipSpeed = 30;

}  // namespace

void HeroGachaSequence::OnStart() { afterAnimationHash = AnimHash("GachaHeroAfter"); }

// Makes the first drawn hero under rootObject, so CreateRootObject has to run first. Success is
// told by isCreateModelCompleted alone; an error is logged and leaves it false, which the idle
// half meets as a timeout.
void HeroGachaSequence::CreateModelAsync() {
  isCreateModelCompleted = false;
  const Ref<HeroGachaSequence> self(this);
  Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataHero>(),
                       ObservableUserData::GetHeroGacha(true))
      .SelectMany([self](Unit) -> Observable<Ptr<Main::World::Hero>> {
        const Ptr<message::ResPlayHeroGacha>& drawn =
            Main::Common::MainViewArgs::Instance()->ResPlayHeroGacha;
        // An empty draw becomes a stream error, so it ends in the same handler as a failed load.
        if (!self || !drawn || drawn->forEffect.empty()) {
          return Observe::Throw<Ptr<Main::World::Hero>>(std::runtime_error("no hero was drawn"));
        }
        const structure::HeroInfo& first = *drawn->forEffect.front();
        self->HeroId = first.heroId;
        // PrefetchModel may have made this object already and asked it for the voices; it is then
        // used again.
        if (!self->m_Hero) self->m_Hero = MakePtr<Main::World::Hero>();
        return self->m_Hero->Create(first.heroId, first.costumeNo, self->rootObject, false, false);
      })
      .Subscribe(
          this,
          [self](const Ptr<Main::World::Hero>& hero) {
            if (!self || !hero) return;
            if (const Ref<SceneObject>& root = hero->GetHeroObject()) {
              root->SetName("HeroGachaModel " + root->Name());
              root->SetLocalPosition(kZero);
              root->SetLocalRotation(Quat());
              root->SetLocalScale(kOne);
            }
            hero->SetDontClearFaceWhenChangeAnimation(true);
            // A negative layer index becomes 0, so that IsModelAnimationEnd has a layer to ask
            // about.
            self->baseLayerIndex = std::max(0, hero->GetAnimatorLayerIndex("Base Layer"));
            self->modelTimelineHandler = Ref(hero->GetTimelineHandler());
            // Set last: once IsReady sees it, the pose, the layer index and the timeline handler
            // are in place.
            self->isCreateModelCompleted = true;
          },
          [](const StreamError& error) {
            LogError("The drawn hero was not made: {}", error.Message());
          });
}

// The drawn hero's model, effects and voices load while the flash rises.
void HeroGachaSequence::PrefetchModel() {
  ObservableMasterData::Load<AcMasterDataHero>()
      .SelectMany([self = Ref(this)] {
        const Ptr<message::ResPlayHeroGacha>& drawn =
            Main::Common::MainViewArgs::Instance()->ResPlayHeroGacha;
        // No hero is a quiet end here, since CreateModelAsync meets the same case later and logs
        // it.
        if (!self || !drawn || drawn->forEffect.empty()) return Observe::Return();
        const structure::HeroInfo& first = *drawn->forEffect.front();
        if (!self->m_Hero) self->m_Hero = MakePtr<Main::World::Hero>();
        self->m_Hero->PrefetchVoices(first.heroId);
        return Main::World::Hero::Prefetch(first.heroId, first.costumeNo);
      })
      .CatchIgnore()
      .Subscribe(this);
}

void HeroGachaSequence::SetAnimatorTrigger(const std::string& name) {
  if (m_Hero) m_Hero->SetAnimatorTrigger(name);
}

void HeroGachaSequence::SetAnimatorBoolTrue(const std::string& name) {
  if (m_Hero) m_Hero->SetAnimatorParameter(name, 1);
}

void HeroGachaSequence::SetAnimatorBoolFalse(const std::string& name) {
  if (m_Hero) m_Hero->SetAnimatorParameter(name, 0);
}

void HeroGachaSequence::SetModelAnimatorSpeed(float speed) {
  if (m_Hero) m_Hero->SetAnimatorSpeed(speed);
}

// A missing model counts as ended, so the after half cannot wait forever for a hero that is gone.
bool HeroGachaSequence::IsModelAnimationEnd(int stateHash) const {
  return !m_Hero || m_Hero->IsAnimatorEnd(baseLayerIndex, AnimName(stateHash));
}

void HeroGachaSequence::HideHeroModel() {
  if (m_Hero) m_Hero->ChangeHeroVisibility(false);
}

void HeroGachaSequence::ShowHeroModel() {
  if (m_Hero) m_Hero->ChangeHeroVisibility(true);
}

// Dropping the pointer makes the next draw start with a new Hero.
void HeroGachaSequence::DestroyHeroModel() {
  if (m_Hero) m_Hero->Destroy(true);
  m_Hero = nullptr;
}

void HeroGachaSequence::LoadAndCreateEffectObjectAsync() {
  const auto load = [this](const std::string& name, Ref<SceneObject>& into) {
    // A failed load is swallowed and leaves the template empty, which keeps IsEffectObjectReady
    // false. The callback writes straight into a member, so the subscription is bound to this
    // component.
    LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(kPackFolder + name)
        .CatchIgnore()
        .Subscribe(this, [&into](const Ptr<Prefab>& prefab) {
          if (prefab) into = Ref(prefab->Root());
        });
  };
  load(openEffectTemplateName, openEffectObjectTemplate);
  load(loopEffectTemplateName, loopEffectObjectTemplate);
}

bool HeroGachaSequence::IsEffectObjectReady() const {
  return openEffectObjectTemplate && loopEffectObjectTemplate;
}

// The gate of the idle half. It covers the loop template and the environment, which that routine
// uses without a further check.
bool HeroGachaSequence::IsReady() const {
  return IsModelReady() && isCreateModelCompleted &&
         IsCameraAnimationReady(cameraIdleAnimationName) &&
         IsCameraAnimationReady(cameraAfterAnimationName) && IsEffectObjectReady() &&
         environmentObject;
}

Routine HeroGachaSequence::IdleSequenceRoutine() {
  // A second start returns at once. The flag opens again when the after half ends or when loading
  // times out.
  if (std::exchange(isIdleSequenceStarted, true)) co_return;
  if (SkipButton) SkipButton->Object().SetActive(false);
  isTransitionEffectCopmlete = false;
  ShowFlash(TransitionFlashDuration).Subscribe(this, [this](Unit) {
    isTransitionEffectCopmlete = true;
  });
  PrefetchStage({cameraIdleAnimationName, cameraAfterAnimationName},
                {openEffectTemplateName, loopEffectTemplateName, environmentTemplateName});
  PrefetchModel();
  co_await Until([this] { return isTransitionEffectCopmlete; });

  // From here on the home is visibly changed, so the flash must already cover it. The root comes
  // first because the model and the environment are placed under it.
  CreateRootObject();
  EnableSequenceCamera();
  CreateModelAsync();
  LoadCameraAnimationAsync(cameraIdleAnimationName);
  LoadCameraAnimationAsync(cameraAfterAnimationName);
  LoadAndCreateEffectObjectAsync();
  LoadUnderRoot(environmentTemplateName, true,
                [this](SceneObject& made) { environmentObject = Ref(made); });
  ApplyInspectorTimeScale();
  DisableBackgroundParticle();
  m_isStageSet = true;

  // Measured on the unscaled clock, because ApplyInspectorTimeScale has just changed the game's;
  // the limit stays in real seconds.
  const double givesUpAt = Time::UnscaledNow() + ReadyTimeout;
  while (!IsReady() && Time::UnscaledNow() < givesUpAt) co_await NextFrame();
  if (!IsReady()) {
    // The draw is paid: hand the home back and let the result view tell what it brought.
    TearDown();
    // Not part of TearDown: on the normal path the time scale returns at the end of the after
    // half, while the stage still stands.
    RestoreTimeScale();
    co_await NextFrame();
    HideFlash(TransitionFlashDuration);
    isIdleSequenceStarted = false;
    // Tells those who ask for the end of the closing fade that it is over, although no close
    // routine ran.
    isCloseResultViewFadeEnd = true;
    OnAfterSequenceEnd.Emit();
    sequenceComponeteSubject.Finish();
    co_return;
  }
  OnIdleSequenceStart.Emit();
  SetHomeEnvironmentActive(false);
  environmentObject->SetActive(true);
  SceneObject& loop = Instantiate(*loopEffectObjectTemplate, rootObject.Get());
  loop.SetActive(true);
  loopEffectObject = Ref(loop);
  HideHeroModel();
  // Speed 0 holds the camera in the idle clip; the after half plays the same clip at speed 1.
  PlayCameraAnimation(cameraIdleAnimationName, 0);
  co_await NextFrame();
  HideFlash(TransitionFlashDuration);
}

void HeroGachaSequence::OnSkip() {
  Tween* fade = SkipButton ? SkipButton->Object().GetComponent<AlphaTween>() : nullptr;
  // The skip counts only once the flash covers the screen, so the jump in the after half is not
  // seen.
  ShowFlash(SkipTransitionTime).Subscribe(this, [this, fade](Unit) {
    if (fade) fade->PlayReverse();
    isSkip = true;
  });
}

Routine HeroGachaSequence::AfterSequenceRoutine() {
  // After a timeout TearDown has cleared m_isStageSet, so there is nothing to open and the routine
  // leaves.
  if (!m_isStageSet || std::exchange(isAfterSequenceStarted, true)) co_return;
  isSkip = false;
  if (SkipButton && IsSkipButtonEnabled) {
    SkipButton->Object().SetActive(true);
    if (Tween* fade = SkipButton->Object().GetComponent<AlphaTween>()) fade->PlayForward();
    // One tap is enough and later ones are ignored. The subscription is kept so that it can be
    // dropped when the opening ends.
    skipButtonSubscription =
        Observe::FromEvent(SkipButton->Clicked()).Take(1).Subscribe([this](Unit) { OnSkip(); });
  }
  const float stopFade = IdleSeStopFade;
  Observe::Timer(IdleSeStopDelay).Subscribe(this, [stopFade](Unit) {
    AcAudioManager::ScriptOnlyStopHeroGachaIdleWithFadeTime(stopFade);
  });
  if (loopEffectObject) loopEffectObject->SetActive(false);
  SceneObject& open = Instantiate(*openEffectObjectTemplate, rootObject.Get());
  open.SetActive(true);
  openEffectObject = Ref(open);
  PlayCameraAnimation(cameraIdleAnimationName, 1);
  SetAnimatorTrigger("HeroGachaIdleTrigger");

  const float showTime = HeroShowingDelayFrame / kFramesPerSecond;
  float elapsed = 0;
  while (showTime > elapsed && !isSkip) {
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  ShowHeroModel();
  while (!IsCameraAnimationEnd("", 0) && !isSkip) co_await NextFrame();
  SetAnimatorTrigger("HeroGachaAfterTrigger");
  PlayCameraAnimation(cameraAfterAnimationName, 1);
  bool spedUp = false;
  while (true) {
    if (IsCameraAnimationEnd("", 0) && IsModelAnimationEnd(afterAnimationHash)) break;
    // A skip made during the earlier waits is picked up here too. The speeds are set once, not on
    // each frame.
    if (isSkip && !std::exchange(spedUp, true)) {
      SetModelAnimatorSpeed(kSkipSpeed);
      SetCameraAnimationSpeed(kSkipSpeed);
    }
    co_await NextFrame();
  }
  if (isSkip) {
    // The effects were not sped up with the model and the camera, so what is left of them is
    // removed before the flash lifts.
    if (openEffectObject) DestroyNow(openEffectObject.Get());
    if (SceneObject* capsule = SceneObject::Find(kCapsuleBreak)) DestroyNow(capsule);
    SetModelAnimatorSpeed(1);
    SetCameraAnimationSpeed(1);
    isSkip = false;
  }
  HideFlash(SkipTransitionTime);
  // The skip is offered only while the opening plays: it leaves as the result comes, not over it.
  skipButtonSubscription = {};
  if (SkipButton) SkipButton->Object().SetActive(false);
  OnAfterSequenceEnd.Emit();
  RestoreTimeScale();
  isIdleSequenceStarted = false;
  isAfterSequenceStarted = false;
  sequenceComponeteSubject.Finish();
}

void HeroGachaSequence::StartCloseResultView() { StartRoutine(CloseResultViewRoutine()); }

// Shared by the failed idle half and the closing of the result. Clearing m_isStageSet keeps the
// after half from running without a stage.
void HeroGachaSequence::TearDown() {
  DestroyHeroModel();
  DisableSequenceCamera();
  DestroyRootObject();
  SetHomeEnvironmentActive(true);
  RestoreBackgroudParticle();
  m_isStageSet = false;
}

Routine HeroGachaSequence::CloseResultViewRoutine() {
  if (std::exchange(isCloseResultViewStarted, true)) co_return;
  isCloseResultViewFadeEnd = false;
  isTransitionEffectCopmlete = false;
  ShowFlash(TransitionFlashDuration).Subscribe(this, [this](Unit) {
    isTransitionEffectCopmlete = true;
  });
  co_await Until([this] { return isTransitionEffectCopmlete; });
  TearDown();
  HideFlash(TransitionFlashDuration);
  isCloseResultViewStarted = false;
  // Set after TearDown, so whoever reads it finds the home already restored, though the flash may
  // still be fading.
  isCloseResultViewFadeEnd = true;
  sequenceComponeteSubject.Finish();
}

void HeroGachaSequence::Describe(Schema<HeroGachaSequence>& schema) {
  // The clip and template names are not listed here, so they keep the values given in the class.
  schema.Extends<GachaSequence>();
  schema.VARNEX_FIELD(HeroShowingDelayFrame);
  schema.VARNEX_FIELD(IdleSeStopDelay);
  schema.VARNEX_FIELD(IdleSeStopFade);
  schema.VARNEX_FIELD(SkipButton);
  schema.VARNEX_FIELD(SkipTransitionTime);
  schema.VARNEX_FIELD(OnIdleSequenceStart);
  schema.VARNEX_FIELD(OnAfterSequenceEnd);
  schema.VARNEX_FIELD(IsSkipButtonEnabled);
  schema.VARNEX_OPERATION(StartCloseResultView);
}
VARNEX_COMPONENT(HeroGachaSequence);

}  // namespace varnex
