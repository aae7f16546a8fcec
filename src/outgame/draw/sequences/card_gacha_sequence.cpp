/*
 * Stages the card gacha on the home world, from the flash that covers the switch to the return of
 * the home scene. The idle routine waits for the flash, sees that a home hero is shown, builds the
 * stage through SetStage and polls IsReady until the loads have landed or ReadyTimeout has passed.
 * The after routine plays the opening clip, flashes again and gives the home back. HandBack undoes
 * what SetStage borrowed, both after the opening and after a timeout. The started flags and
 * m_isStageSet keep a routine from running twice at once, or the opening from running without a
 * stage.
 */
#include "outgame/draw/sequences/card_gacha_sequence.h"

#include "assets/effects/fades.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/presentation/hero/hero_home_timeline_handler.h"
#include "battle/presentation/lc_link_model.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/prefab/prefab.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "masterdata/card/card_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/world/hero_manager.h"
#include "outgame/home/world/home_hero_parts.h"
#include "protocol/message/gacha.h"
#include "protocol/structure/card.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex {

using Main::CacheData::ObservableMasterData;
using Main::CacheData::ObservableUserData;
using Main::World::HeroManager;
using FixedResult = message::ResPlayCardGacha::FixedResult;

namespace {

constexpr const char* kPackFolder = "Fx/fx_gacha_pack/";
constexpr float kStaticFadeSeconds = 0.5f;
// RareEffectDistance uses this both as the largest near clip it subtracts from and as the depth it
// subtracts in.
constexpr float kNearFarLimit = 5;
constexpr float kNearestDistance = 0.1f;
constexpr float kOverlayDepth = 2;

Ptr<Main::World::Hero> HomeHero() {
  return HeroManager::IsValid() ? HeroManager::Instance()->CurrentHomeHero() : nullptr;
}

void SetLayerOfTree(SceneObject& root, int layer) {
  for (SceneObject* object : root.Subtree()) object->SetLayer(layer);
}

// The two prefab names of one rarity tier, without their folder; kPackFolder goes in front when
// they are loaded.
struct Tier {
  const char* staticEffect;
  const char* dynamicEffect;
};

constexpr Tier kTier3{"fx_gacha_card_hope_03", "fx_gacha_card_rare_03"};
constexpr Tier kTier2{"fx_gacha_card_hope_02", "fx_gacha_card_rare_02"};

// Starts at 1, which is also the answer for a null draw or for cards without a master record.
// Cards with star_max 2, 4 and 3 give 4. The card table has to be loaded first, so the callers run
// inside a master data subscription.
int HighestRarity(const message::ResPlayCardGacha* drawn) {
  int highest = 1;
  if (!drawn) return highest;
  for (const Ptr<structure::CardInfo>& card : drawn->forEffect) {
    if (const auto record = AcMasterDataCard::GetRecordById(card->cardId)) {
      highest = std::max(highest, record->star_max);
    }
  }
  return highest;
}

// Tier 3 reads entry 2 of the tunable and every other tier reads entry 1. The cast drops any
// fraction.
int TierThreshold(int tier) {
  return static_cast<int>(TunableOf({"HOME_CARD_GACHA_EFFECT_THRESHOLD", tier == 3 ? 2 : 1}));
}

}  // namespace

SceneObject* CardGachaSequence::HomeModel() const {
  const Ptr<Main::World::Hero> hero = HomeHero();
  const Ref<LcLinkModel> link = hero ? hero->GetLinkModel() : nullptr;
  return link ? link->InstancedSceneObject().Get() : nullptr;
}

// Without a home hero the handler becomes an empty Ref, so IsModelReady stays false and the idle
// routine runs into its timeout. A negative layer index is raised to 0 because baseLayerIndex is
// later used to query the animator.
void CardGachaSequence::CreateModelAsync() {
  const Ptr<Main::World::Hero> hero = HomeHero();
  modelTimelineHandler = hero ? Ref(hero->GetTimelineHandler()) : Ref<AcHeroHomeTimelineHandler>();
  baseLayerIndex = hero ? std::max(0, hero->GetAnimatorLayerIndex("Base Layer")) : 0;
  modelAfterAnimationHash = AnimHash("GachaAfter");
}

void CardGachaSequence::SetAnimatorTrigger(const std::string& name) {
  if (const Ptr<Main::World::Hero> hero = HomeHero()) hero->SetAnimatorTrigger(name);
}

void CardGachaSequence::SetAnimatorBoolTrue(const std::string& name) {
  if (const Ptr<Main::World::Hero> hero = HomeHero()) hero->SetAnimatorParameter(name, 1);
}

void CardGachaSequence::SetAnimatorBoolFalse(const std::string& name) {
  if (const Ptr<Main::World::Hero> hero = HomeHero()) hero->SetAnimatorParameter(name, 0);
}

Routine CardGachaSequence::IdleSequenceRoutine() {
  // The exchange tests and sets the flag in one step, so a second start during a run returns here.
  // The flag drops again on the timeout path or at the end of AfterSequenceRoutine.
  if (std::exchange(isIdleSequenceStarted, true)) co_return;
  // Cleared before subscribing, because ShowFlash can answer at once when no transition effect
  // exists. Clearing it afterwards would wipe out that answer and leave the wait below without an
  // end.
  isTransitionEffectCopmlete = false;
  ShowFlash(TransitionFlashDuration).Subscribe(this, [this](Unit) {
    isTransitionEffectCopmlete = true;
  });
  // The pack's clips and templates load while the flash rises; under the full flash they are
  // only placed.
  PrefetchStage({cameraIdleAnimationName, cameraAfterAnimationName},
                {effectTemplateName, environmentTemplateName});
  PrefetchRareEffects();
  co_await Until([this] { return isTransitionEffectCopmlete; });

  if (Main::MainControl::IsValid()) {
    const Ptr<Main::World::Hero> hero = HomeHero();
    if (!HomeModel()) {
      const Ptr<structure::User>& user = ObservableUserData::User();
      // A missing user gives hero id 0, and a hero without user data gives costume 0.
      const int heroId = user ? user->mainHeroId : 0;
      const Ptr<structure::HeroInfo> info = ObservableUserData::Hero().Get(heroId);
      bool loaded = false;
      // Finally stands before CatchIgnore so that a failed change also sets loaded and the routine
      // goes on. The flag can be captured by reference because it lives in the coroutine's frame,
      // which is kept while the routine waits.
      HeroManager::Instance()
          ->ChangeCurrentHomeHero(heroId, info ? info->costumeNo : 0, false, false)
          .Finally([&loaded] { loaded = true; })
          .CatchIgnore()
          .Subscribe(this);
      co_await Until([&loaded] { return loaded; });
    }
    if (const Ptr<Main::World::Hero> shown = HomeHero()) shown->ChangeHeroVisibility(true);
  }

  // Comes after the hero change, since the stage takes its pose, model scale, touch handler and
  // animator layer from the current home hero.
  SetStage();
  // Measured in unscaled time because SetStage has just applied TimeScale, which would otherwise
  // stretch or shrink the timeout.
  const double givesUpAt = Time::UnscaledNow() + ReadyTimeout;
  while (!IsReady() && Time::UnscaledNow() < givesUpAt) co_await NextFrame();
  if (!IsReady()) {
    // What never arrived cannot be shown: the draw is paid, so go on to its cards.
    HandBack();
    co_await NextFrame();
    HideFlash(TransitionFlashDuration);
    isIdleSequenceStarted = false;
    OnAfterSeqenceEnded.Emit();
    sequenceComponeteSubject.Finish();
    co_return;
  }
  // The gacha environment was loaded inactive, so the two environments change places here while
  // the flash still covers the screen.
  SetHomeEnvironmentActive(false);
  environmentObject->SetActive(true);
  SetAnimatorTrigger("GachaIdleTrigger");
  PlayCameraAnimation(cameraIdleAnimationName, 1);
  ShowStaticRareEffect();
  // One frame passes with the new stage in place before the flash starts to lift.
  co_await NextFrame();
  HideFlash(TransitionFlashDuration);
}

// The order matters. The root must exist before it is moved and before the overlay camera, the
// sequence camera and the loaded copies are attached to it. It is moved before the sequence camera
// joins it, as that camera keeps its local pose and so lands relative to the hero.
void CardGachaSequence::SetStage() {
  CreateRootObject();
  MoveAndRotateRootObjectToHomeModel();
  CreateOverlayEffectCamera();
  EnableSequenceCamera();
  BackupAndNormalizeModelScale();
  CreateModelAsync();
  // The earlier state is kept for HandBack, which passes it to the same method.
  previousHomeHeroTouchAcntionEnabled = SetHomeHeroTouchActionEnabled(false);
  LoadCameraAnimationAsync(cameraIdleAnimationName);
  LoadCameraAnimationAsync(cameraAfterAnimationName);
  LoadUnderRoot(effectTemplateName, false, [this](SceneObject& made) { effectObject = Ref(made); });
  LoadAndCreateRareEffectAsync();
  LoadUnderRoot(environmentTemplateName, true,
                [this](SceneObject& made) { environmentObject = Ref(made); });
  uiCanvasCache = RareEffectRect ? Ref(RareEffectRect->Object().GetComponentInParent<UiCanvas>())
                                 : Ref<UiCanvas>();
  ApplyInspectorTimeScale();
  DisableBackgroundParticle();
  m_isStageSet = true;
  OnIdleSequenceStarted.Emit();
}

// The opening clip is required here as well, so AfterSequenceRoutine does not have to wait for a
// load. isRareEffectReady also becomes true when the draw brings no rare effect.
bool CardGachaSequence::IsReady() const {
  return IsModelReady() && IsCameraAnimationReady(cameraIdleAnimationName) &&
         IsCameraAnimationReady(cameraAfterAnimationName) && effectObject && isRareEffectReady &&
         environmentObject;
}

Routine CardGachaSequence::AfterSequenceRoutine() {
  // m_isStageSet is tested first, so a call that comes too early returns without setting
  // isAfterSequenceStarted and a later call can still run.
  if (!m_isStageSet || std::exchange(isAfterSequenceStarted, true)) co_return;
  SetAnimatorTrigger("GachaAfterTrigger");
  CrossFadeCameraAnimation(cameraAfterAnimationName, 1);
  // The offset shifts the flash against the end of the animation: a 4 second clip with an offset
  // of -0.5 waits 3.5 seconds.
  const float wait = GetWaitingTimeForFade(EndingFadeTimingType, cameraAfterAnimationName,
                                           modelAfterAnimationHash) +
                     EndingFadeTimingOffset;
  co_await Seconds(wait);

  isTransitionEffectCopmlete = false;
  ShowFlash(TransitionFlashDuration).Subscribe(this, [this](Unit) {
    isTransitionEffectCopmlete = true;
  });
  co_await Until([this] { return isTransitionEffectCopmlete; });
  SetAnimatorTrigger("IdleTrigger");
  // Runs under the full flash, before the event, so listeners of OnAfterSeqenceEnded find the home
  // scene already restored.
  HandBack();
  OnAfterSeqenceEnded.Emit();
  co_await NextFrame();
  HideFlash(TransitionFlashDuration);
  isIdleSequenceStarted = false;
  isAfterSequenceStarted = false;
  sequenceComponeteSubject.Finish();
}

// The camera must leave first: it hangs under the root, and DestroyRootObject would destroy it
// along with the stage. The home hero that the idle routine made visible is hidden again, and
// m_isStageSet falls last, which blocks the after routine until the next SetStage.
void CardGachaSequence::HandBack() {
  DisableSequenceCamera();
  DestoryRareEffect();
  DestroyRootObject();
  RestoreModelScale();
  RestoreTimeScale();
  SetHomeHeroTouchActionEnabled(previousHomeHeroTouchAcntionEnabled);
  RestoreBackgroudParticle();
  if (Main::MainControl::IsValid()) {
    if (const Ptr<Main::World::Hero> hero = HomeHero()) hero->ChangeHeroVisibility(false);
  }
  SetHomeEnvironmentActive(true);
  m_isStageSet = false;
}

// Draws nothing but the overlay effect layer, and clears depth only so that the picture beneath it
// stays. The mask holds a single bit: layer index 8 would give 256. As a child of the root, the
// camera goes away with it.
void CardGachaSequence::CreateOverlayEffectCamera() {
  SceneObject& object = SceneObject::Create("UI Overlay Effect Camera", rootObject.Get());
  Camera& camera = object.AddComponent<Camera>();
  camera.SetOrthographic(true);
  camera.SetClear(ClearMode::DepthOnly);
  camera.SetDepth(kOverlayDepth);
  camera.SetDrawsOverOverlays(true);
  camera.SetCullingMask({1u << Layers::Index(overlayEffectLayerName)});
  overlayEffectCamera = Ref(camera);
}

// Without a model the root keeps the RootPosition and RootRotation that CreateRootObject gave it.
void CardGachaSequence::MoveAndRotateRootObjectToHomeModel() {
  SceneObject* model = HomeModel();
  if (!model || !rootObject) return;
  rootObject->SetPosition(model->Position());
  rootObject->SetRotation(model->Rotation());
}

// Returns the state from before the call, or false when there is no model or handler to switch.
bool CardGachaSequence::SetHomeHeroTouchActionEnabled(bool enabled) {
  SceneObject* model = HomeModel();
  Main::World::HeroEventHandler* handler =
      model ? model->GetComponent<Main::World::HeroEventHandler>() : nullptr;
  if (!handler) return false;
  const bool before = handler->IsEnabled();
  handler->SetEnabled(enabled);
  return before;
}

// Sets the hero to scale 1 for the stage. RestoreModelScale writes oldModelScale back, so a second
// call before that would save 1 as the old scale.
void CardGachaSequence::BackupAndNormalizeModelScale() {
  SceneObject* model = HomeModel();
  if (!model) return;
  oldModelScale = model->LocalScale();
  model->SetLocalScale(kOne);
}

void CardGachaSequence::RestoreModelScale() {
  if (SceneObject* model = HomeModel()) model->SetLocalScale(oldModelScale);
}

int CardGachaSequence::RareEffectTierOf(const message::ResPlayCardGacha* drawn) {
  const int highest = HighestRarity(drawn);
  const FixedResult fixed = drawn ? drawn->fixedResult : FixedResult::NONE;
  // Tier 3 is tried first, and a miss falls through to tier 2 with a chance of its own. For a best
  // card that meets both thresholds and a fixed SR result, tier 3 depends on its roll; if that
  // fails, SR gives 2 without another roll. A fixed UR gives 3 with no roll at all.
  if (highest >= TierThreshold(3) &&
      (fixed == FixedResult::UR ||
       Random::Value() <= TunableOf({"HOME_CARD_GACHA_EFFECT_RATIO", 2}))) {
    return 3;
  }
  if (highest >= TierThreshold(2) &&
      (fixed == FixedResult::SR_OVER || fixed == FixedResult::SR ||
       Random::Value() <= TunableOf({"HOME_CARD_GACHA_EFFECT_RATIO", 1}))) {
    return 2;
  }
  return 0;
}

// The rare effects that the drawn cards' best rarity can bring; which one shows, if any, is drawn
// as the stage is set.
void CardGachaSequence::PrefetchRareEffects() {
  // Only the thresholds are tested, with no roll, because the real roll comes later in
  // RareEffectTierOf. With thresholds of, say, 5 and 4, a best rarity of 5 fetches both tiers, as
  // a missed tier 3 can still end as tier 2, while a 4 fetches tier 2 alone.
  ObservableMasterData::Load<AcMasterDataAll, AcMasterDataCard>().CatchIgnore().Subscribe(
      this, [self = Ref(this)](Unit) {
        if (!self) return;
        const int highest =
            HighestRarity(Main::Common::MainViewArgs::Instance()->ResPlayCardGacha.get());
        if (highest >= TierThreshold(3)) {
          self->PrefetchStage({}, {kTier3.staticEffect, kTier3.dynamicEffect});
        }
        if (highest >= TierThreshold(2)) {
          self->PrefetchStage({}, {kTier2.staticEffect, kTier2.dynamicEffect});
        }
      });
}

void CardGachaSequence::LoadAndCreateRareEffectAsync() {
  isRareEffectReady = false;
  const Ref<CardGachaSequence> self(this);
  ObservableMasterData::Load<AcMasterDataAll, AcMasterDataCard>().CatchIgnore().Subscribe(
      this, [self](Unit) {
        // The tier is rolled once per stage and picks both prefabs, so the static and the dynamic
        // effect belong together.
        const int rareTier =
            RareEffectTierOf(Main::Common::MainViewArgs::Instance()->ResPlayCardGacha.get());
        const Tier* tier = rareTier == 3 ? &kTier3 : rareTier == 2 ? &kTier2 : nullptr;
        // With no effect to load, the stage must be marked ready at once, or IsReady would hold
        // the run until the timeout.
        if (!tier) {
          self->isRareEffectReady = true;
          return;
        }
        const int layer = Layers::Index(self->overlayEffectLayerName);
        // The root may be gone by the time a load ends, and then nothing is created. A copy stays
        // inactive until one of the Show methods is called, and its whole tree moves to the layer
        // that the overlay camera draws.
        const auto place = [self, layer](const Ptr<Prefab>& prefab, Ref<SceneObject>& into) {
          if (!prefab || !self->rootObject) return;
          SceneObject& made = Instantiate(prefab->Root());
          made.SetParent(self->rootObject.Get(), Keep::WorldPose);
          SetLayerOfTree(made, layer);
          made.SetActive(false);
          into = Ref(made);
        };
        const std::string dynamicPath = std::string(kPackFolder) + tier->dynamicEffect;
        const std::string staticPath = std::string(kPackFolder) + tier->staticEffect;
        // The static prefab is requested only after the dynamic one has been placed, so the ready
        // flag set in the last step covers both.
        LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(dynamicPath)
            .Select([self, place](const Ptr<Prefab>& prefab) {
              place(prefab, self->dynamicRareEffectObject);
              return kUnit;
            })
            .SelectMany([staticPath](Unit) {
              return LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(staticPath);
            })
            .CatchIgnore()
            .Subscribe(self.Get(), [self, place](const Ptr<Prefab>& prefab) {
              place(prefab, self->staticRareEffectObject);
              self->isRareEffectUpdatePosition = true;
              self->isRareEffectReady = true;
            });
      });
}

// Activation comes before the position update, which skips inactive effects. Updating here puts
// the effect in place without waiting for the next OnLateUpdate.
void CardGachaSequence::ShowDynamicRareEffect() {
  if (!dynamicRareEffectObject) return;
  dynamicRareEffectObject->SetActive(true);
  UpdateRareEffectPosition();
}

void CardGachaSequence::ShowStaticRareEffect() {
  if (!staticRareEffectObject) return;
  staticRareEffectObject->SetActive(true);
  UpdateRareEffectPosition();
}

// Fades the particles out over kStaticFadeSeconds, adding the fade component if the effect has
// none. The object itself is destroyed in DestoryRareEffect.
void CardGachaSequence::HideStaticRareEffect() {
  if (!staticRareEffectObject) return;
  staticRareEffectObject->GetOrAddComponent<AcUIFxParticleSystemFadeout>().StartFadeOut(
      kStaticFadeSeconds);
}

// Empties each Ref even if nothing was loaded, and stops the position updates until a later load
// sets the flag again.
void CardGachaSequence::DestoryRareEffect() {
  for (Ref<SceneObject>* effect : {&dynamicRareEffectObject, &staticRareEffectObject}) {
    if (*effect) DestroyNow(effect->Get());
    *effect = {};
  }
  isRareEffectUpdatePosition = false;
}

void CardGachaSequence::OnLateUpdate() { UpdateRareEffectPosition(); }

// A near clip of 0.3 gives 4.7. Above 5 the difference would be negative and put the effect behind
// the ray's origin, so a near clip of 6 gives 0.1 instead.
float CardGachaSequence::RareEffectDistance(float nearClip) {
  return nearClip > kNearFarLimit ? kNearestDistance : kNearFarLimit - nearClip;
}

void CardGachaSequence::UpdateRareEffectPosition() {
  if (!isRareEffectUpdatePosition || !overlayEffectCamera || !RareEffectRect) return;
  const float distance = RareEffectDistance(overlayEffectCamera->NearClip());
  const Rect rect = RareEffectRect->ScreenRect();
  // Aims through the centre of the rect: one at (100, 200) that is 80 wide and 40 high gives the
  // screen point (140, 220). Both effects share the resulting point.
  const Ray ray =
      overlayEffectCamera->ScreenPointToRay({rect.x + rect.width / 2, rect.y + rect.height / 2});
  const Vec3 point = ray.origin + ray.direction * distance;
  for (const Ref<SceneObject>& effect : {dynamicRareEffectObject, staticRareEffectObject}) {
    if (effect && effect->IsActiveSelf()) effect->SetPosition(point);
  }
}

void CardGachaSequence::Describe(Schema<CardGachaSequence>& schema) {
  // The base schema brings the camera, root pose, time scale, flash and timeout fields, and the
  // two start operations.
  schema.Extends<GachaSequence>();
  schema.VARNEX_FIELD(OnIdleSequenceStarted);
  schema.VARNEX_FIELD(OnAfterSeqenceEnded);
  schema.VARNEX_FIELD(RareEffectRect);
  schema.VARNEX_FIELD(EndingFadeTimingType);
  schema.VARNEX_FIELD(EndingFadeTimingOffset);
  schema.VARNEX_OPERATION(ShowDynamicRareEffect);
  schema.VARNEX_OPERATION(ShowStaticRareEffect);
  schema.VARNEX_OPERATION(HideStaticRareEffect);
  schema.VARNEX_OPERATION(HideDynamicRareEffect);
  schema.VARNEX_OPERATION(StopUpdatingRareEffectPosition);
}
VARNEX_COMPONENT(CardGachaSequence);

}  // namespace varnex
