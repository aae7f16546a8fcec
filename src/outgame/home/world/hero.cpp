/*
 * Builds a hero's model for the home, swaps it for another and passes animation, voice and touch
 * calls on to its parts. A load takes a number, fetches the model and effects side by side,
 * removes the old model, builds the new one and takes the voices last. After its waits it compares
 * its number with the latest, so that a newer load wins over an older one still on its way. The
 * model's parts are held in lists that Destroy empties, while the voice bank is held apart by
 * loadedHeroId and can outlast a model.
 */
#include "outgame/home/world/hero.h"

#include <utility>

#include "app/audio/audio_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/presentation/battle_fx_unique_hero_effect.h"
#include "battle/presentation/hero/battle_fx_unique_hero_state.h"
#include "battle/presentation/hero/hero_home_timeline_handler.h"
#include "battle/presentation/hero/spring_bone.h"
#include "battle/presentation/lc_link_model_variants.h"
#include "core/layer_id.h"
#include "core/scene/layer_control.h"
#include "engine/anim/animator.h"
#include "engine/anim/look_at.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/prefab/prefab.h"
#include "engine/reactive/scene_observables.h"
#include "engine/render/renderers/renderer.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/world/home_hero_parts.h"

namespace varnex::Main::World {
namespace {

// The two heroes with a reaction of their own to being touched.
constexpr int kCountingHeroId = 400;
constexpr int kMoodyHeroId = 460;
constexpr int kMoodyPattern = 6;

Observable<std::vector<Ref<SceneObject>>> LoadEffects(std::string pack) {
  return LcAssetBundleLoaderEx::LoadAssetPackageAsObservable<Prefab>(std::move(pack))
      .Select([](const AssetList<Prefab>& prefabs) {
        std::vector<Ref<SceneObject>> roots;
        for (const Ptr<Prefab>& prefab : prefabs) roots.emplace_back(prefab->Root());
        return roots;
      });
}

// The effect packs that a hero's model takes: the draws' and its own at home.
std::vector<std::string> EffectPacks(int heroId) {
  return {"Fx/fx_gacha_pack",
          "Fx/fx_" + AcMasterDataHero::GetById(heroId)->NameShortcut() + "_home_pack"};
}

}  // namespace

// A hero's voice bank asked for before the build's step that takes it, so that it loads beside
// the model; given back if the build ends before it takes the bank.
class Hero::VoicesAhead {
 public:
  explicit VoicesAhead(std::string file)
      : m_file(std::move(file)),
        m_loaded(MakePtr<bool>(false)),
        m_isAsked(AcAudioManager::LoadVoice(m_file, [loaded = m_loaded] { *loaded = true; })) {}
  // A copy would give the same bank back a second time.
  VoicesAhead(const VoicesAhead&) = delete;
  VoicesAhead& operator=(const VoicesAhead&) = delete;
  ~VoicesAhead() {
    if (m_isAsked) AcAudioManager::ReleaseVoice(m_file);
  }

  const std::string& File() const { return m_file; }

  // Waits for the bank, which the hero holds from then on.
  Routine Take() {
    // Clearing the flag hands the bank over: the destructor no longer releases it, and the hero
    // must. If the early request was not accepted, or was taken before, the bank is asked for here
    // instead.
    if (!std::exchange(m_isAsked, false)) {
      co_await AcAudioManager::LoadVoiceAsObservable(m_file);
      co_return;
    }
    // The flag is shared with the callback, which can therefore still set it after this object is
    // gone.
    co_await Until([loaded = m_loaded] { return *loaded; }, "a home hero's voices");
  }

 private:
  // The order of these three matters: members are initialised as declared, and the request reads
  // both the file and the flag.
  std::string m_file;
  Ptr<bool> m_loaded;
  bool m_isAsked;
};

struct Hero::Order {
  int number;
  int heroId;
  int variationNo;
  Ref<SceneObject> parent;
  bool isHideLoading;
  bool isAdjusted;
};

// Emits this same hero whether the build succeeded, failed or was overtaken. An error is logged
// and dropped, and the default stands in for the missing value, so success has to be read from the
// hero itself, as by GetLinkModel.
Observable<Ptr<Hero>> Hero::Create(int heroId, int variationNo, Ref<SceneObject> parent,
                                   bool isHideLoading, bool isAdjustPositionInCustomView) {
  const Ptr<Hero> self = shared_from_this();
  return Observe::FromRoutine([=] {
           return self->Load({++self->m_latestOrder, heroId, variationNo, parent, isHideLoading,
                              isAdjustPositionInCustomView});
         })
      .CatchIgnore([](const StreamError& error) { LogError("{}", error.Message()); })
      .DefaultIfEmpty()
      .Select([self] { return self; });
}

Observable<> Hero::Prefetch(int heroId, int variationNo) {
  // Must come before EffectPacks, which reads the hero's record without a test.
  if (!AcMasterDataHero::GetById(heroId)) return Observe::Return();
  std::vector<Observable<>> loads{LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(
                                      AcMasterDataHero::GetTemplateFile(heroId, variationNo))
                                      .AsUnit()};
  for (std::string& pack : EffectPacks(heroId))
    loads.push_back(LoadEffects(std::move(pack)).AsUnit());
  return Observe::WhenAllDone(loads);
}

void Hero::PrefetchVoices(int heroId) {
  // The loaded hero's bank is already held, so it is not asked for twice.
  if (heroId == loadedHeroId || !AcMasterDataHero::GetById(heroId)) return;
  // The new request is made before the assignment lets go of an earlier one.
  m_voicesAhead = MakePtr<VoicesAhead>(AcMasterDataHero::GetVoiceFile(heroId));
}

Routine Hero::Load(Order order) {
  const Ptr<Hero> keptAlive = shared_from_this();
  const auto isOvertaken = [&] { return order.number != m_latestOrder; };
  // The model, its effects and its voices load side by side: the build waits for the model and the
  // effects, and takes the voices last, waiting only for what is still on its way.
  Ptr<VoicesAhead> voices = std::exchange(m_voicesAhead, nullptr);
  // Another costume of the same hero keeps the bank that is held. For a different hero, a bank
  // asked for ahead is used only if its file matches; otherwise it is given back and the right one
  // requested.
  if (loadedHeroId == order.heroId) {
    voices = nullptr;
  } else if (const std::string file = AcMasterDataHero::GetVoiceFile(order.heroId);
             !voices || voices->File() != file) {
    voices = MakePtr<VoicesAhead>(file);
  }
  std::vector<Observable<std::vector<Ref<SceneObject>>>> packs;
  for (std::string& pack : EffectPacks(order.heroId)) packs.push_back(LoadEffects(std::move(pack)));
  const auto [model, effects] = co_await Observe::WhenAll(
      LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(
          AcMasterDataHero::GetTemplateFile(order.heroId, order.variationNo)),
      Observe::WhenAll(packs));
  co_await NextFrame();
  // An overtaken load leaves the model standing for the newer load to replace. Its voices, still
  // untaken, are given back as the routine ends.
  if (isOvertaken()) co_return;
  // The voices stay, since the new model may be the same hero's. The old model goes even if the
  // new one could not be loaded.
  Destroy(false);
  if (!model) co_return;
  Build(model->Root(), order, effects);

  co_await NextFrame();
  // The model may also have been destroyed during the frame.
  if (isOvertaken() || !heroSceneObject) co_return;
  // The links' own animators went in first during the build, so they keep the low indices that
  // callers use; those found now follow, without duplicates.
  for (Animator* animator : heroSceneObject->GetComponentsInChildren<Animator>(Inactive::Include)) {
    if (std::ranges::count(heroAnims, animator) == 0) heroAnims.emplace_back(animator);
  }
  if (voices) {
    // Releases the last hero's bank. The new one is safe in the local pointer, as this clears only
    // the member.
    UnloadVoiceData();
    // Set before the wait, so that a Destroy that unloads voices meanwhile finds the bank to
    // release.
    loadedHeroId = order.heroId;
    co_await voices->Take();
  }
  // An overtaken load must not reveal a model that a newer one has just built and hidden.
  if (order.isHideLoading && !isOvertaken()) ChangeHeroVisibility(true);
}

void Hero::Build(const SceneObject& original, const Order& order, const Effects& effects) {
  SceneObject& root = Instantiate(original, order.parent);
  root.SetPosition(original.LocalPosition());
  root.SetRotation(original.LocalRotation());
  const std::vector<LcLinkModel*> links = root.GetComponents<LcLinkModel>();
  const auto isMissing = [](const LcLinkModel* link) { return !link->InstancedSceneObject(); };
  // Tested before heroSceneObject is set, so a failed build removes its half-made copy and leaves
  // the hero without a model. The exception ends the load and is logged in Create.
  if (links.empty() || std::ranges::any_of(links, isMissing)) {
    varnex::Destroy(&root);
    throw std::runtime_error("Get LcLinkModel Error!!!");
  }
  heroSceneObject = root;
  // A fresh model stands unadjusted. With the last model's flag, the next call could take the
  // adjustment for done and skip it.
  isAppliedAdjustPositionInCustomView = false;
  SetAdjustPositionInCustomView(order.isAdjusted);
  ListenToTouches(order.heroId);
  for (LcLinkModel* link : links) Adopt(*link, order, effects);
  if (auto* sounds = root.GetComponent<AcBattleFxUniqueHeroState>()) {
    sounds->Initialize(order.heroId, order.variationNo);
  }
  if (order.isHideLoading) ChangeHeroVisibility(false);
  for (SpringManager* springs : root.GetComponentsInChildren<SpringManager>()) {
    springs->Stabilize(SpringBoneStabilizeCount);
  }
}

void Hero::Adopt(LcLinkModel& link, const Order& order, const Effects& effects) {
  SceneObject& instance = *link.InstancedSceneObject();
  // Added even when the instance has no animator, so that index i stands for link i here and in
  // the handlers; the setters pass over nulls.
  heroAnims.emplace_back(instance.GetComponent<Animator>());
  auto& handler = instance.GetOrAddComponent<AcHeroHomeTimelineHandler>();
  handler.Init(order.heroId, effects);
  heroTimelineHandlers.emplace_back(handler);
  if (auto* animation = instance.GetComponent<AcBattleHeroAnimation>()) {
    animation->SetHeroVariation(order.variationNo);
  }
  if (auto* lookAt = instance.GetComponent<HeadLookAt>()) lookAt->SetEnabled(false);

  const auto* trunk = dynamic_cast<const LcLinkModelTrunk*>(&link);
  // A trunk link has its lasting effect on the trunk that it created, any other link on its own
  // object.
  const SceneObject& bearer = trunk ? *trunk->InstancedTrunk() : link.Object();
  if (auto* lasting = bearer.GetComponent<AcBattleFxUniqueHeroEffect>()) {
    lasting->Initialize(effects, order.variationNo, trunk);
  }
}

void Hero::Destroy(bool isUnloadVoiceData) {
  varnex::Destroy(std::exchange(heroSceneObject, nullptr));
  heroAnims.clear();
  heroTimelineHandlers.clear();
  m_hidden.clear();
  // Ends the touch subscriptions, which call back into this hero.
  m_touches.DisposeOwned();
  if (isUnloadVoiceData) UnloadVoiceData();
}

void Hero::UnloadVoiceData() {
  m_voicesAhead = nullptr;
  // Zero means that no bank is held, so a second call releases nothing.
  if (const int heroId = std::exchange(loadedHeroId, 0)) {
    AcAudioManager::ReleaseVoice(AcMasterDataHero::GetVoiceFile(heroId));
  }
}

Ref<LcLinkModel> Hero::GetLinkModel() const {
  return heroSceneObject ? heroSceneObject->GetComponent<LcLinkModel>() : nullptr;
}

void Hero::ChangeHeroVisibility(bool visible) {
  // Earlier holds are lifted when hiding too, so that a second hide does not leave old
  // registrations behind. Showing needs no more than this and the collider.
  for (const Ref<LayerControl>& control : std::exchange(m_hidden, {})) {
    if (control) control->UnregisterAll(this);
  }
  if (!heroSceneObject) return;
  if (auto* collider = heroSceneObject->GetComponent<Collider>()) collider->SetEnabled(visible);
  if (visible) return;
  // Inactive renderers are included, so that a part switched on later does not appear on a hidden
  // hero.
  for (Renderer* renderer : heroSceneObject->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    auto& control = renderer->Object().GetOrAddComponent<LayerControl>();
    control.TargetLayer = LayerId::HideArea;
    control.Register(this, false);
    m_hidden.emplace_back(control);
  }
}

void Hero::SetAdjustPositionInCustomView(bool isAdjusted) {
  const AcHomeHero* offsets =
      heroSceneObject ? heroSceneObject->GetComponent<AcHomeHero>() : nullptr;
  // Moves the model only on a change: asking for true twice adjusts it once. A model without
  // offsets returns before the flag is touched.
  if (!offsets || std::exchange(isAppliedAdjustPositionInCustomView, isAdjusted) == isAdjusted) {
    return;
  }
  offsets->Adjust(*heroSceneObject, isAdjusted);
  for (const LcLinkModel* link : heroSceneObject->GetComponents<LcLinkModel>()) {
    SceneObject& instance = *link->InstancedSceneObject();
    if (instance.GetComponent<AcHomeHeroOther>()) offsets->Adjust(instance, isAdjusted);
  }
}

void Hero::ListenToTouches(int heroId) {
  auto& touches = heroSceneObject->GetOrAddComponent<HeroEventHandler>();
  if (heroId == kCountingHeroId)
    touches.onFirstClick.Subscribe(&m_touches, [this] { TouchCount(); });
  touches.onClick.Subscribe(&m_touches, [this] { TouchHero(); });
}

void Hero::TouchCount() {
  // Counts touches even while TouchHero ignores them. The flag then waits for the next touch that
  // is answered, and the count goes on across models.
  if (++counter % TOUCH_PATTERN_100_TOUCH == 0) touch100motion = true;
}

void Hero::TouchHero() {
  // A touch during any other motion is dropped, so a reaction is not cut short by the next.
  if (!IsAnimatorStateName(0, "Idle00")) return;
  int pattern = Random::Range(TOUCH_PATTERN_MIN, TOUCH_PATTERN_MAX + 1);
  if (loadedHeroId == kMoodyHeroId && TunableOf({"ORLICK_REACTION_RATE", 1}) >= Random::Value()) {
    pattern = kMoodyPattern;
  }
  // Comes last, so the counted touch wins over the drawn pattern and the moody one; clearing the
  // flag makes it play once.
  if (std::exchange(touch100motion, false)) pattern = TOUCH_PATTERN_100_TOUCH;
  SetAnimatorTrigger("TrgTouch");
  SetAnimatorParameter("IntTouchvVriation", pattern);
}

// A trigger goes out as an integer parameter with the value 1.
void Hero::SetAnimatorTrigger(AnimName name) const { SetAnimatorParameter(name, true); }

void Hero::SetAnimatorParameter(AnimName name, int value) const {
  for (Animator* animator : heroAnims) {
    if (animator) animator->SetInt(name, value);
  }
}

void Hero::SetAnimatorEnable(bool enabled) const {
  for (Animator* animator : heroAnims) {
    if (animator) animator->SetEnabled(enabled);
  }
}

void Hero::SetAnimatorSpeed(float speed) const {
  for (Animator* animator : heroAnims) {
    if (animator) animator->SetSpeed(speed);
  }
}

// An index past the end gives null, which the queries below turn into no state, an empty state
// info or a layer of -1.
Animator* Hero::GetAnimator(size_t animatorIndex) const {
  return animatorIndex < heroAnims.size() ? heroAnims[animatorIndex].Get() : nullptr;
}

bool Hero::HasAnimatorState(int layer, AnimName state, size_t animatorIndex) const {
  const Animator* animator = GetAnimator(animatorIndex);
  return animator && animator->HasState(state, layer);
}

StateInfo Hero::GetCurrentAnimatorStateInfo(int layer, size_t animatorIndex) const {
  const Animator* animator = GetAnimator(animatorIndex);
  return animator ? animator->CurrentState(layer) : StateInfo();
}

bool Hero::IsAnimatorStateName(int layer, AnimName state, size_t animatorIndex) const {
  return GetCurrentAnimatorStateInfo(layer, animatorIndex).IsName(state);
}

int Hero::GetAnimatorLayerIndex(std::string_view layerName, size_t animatorIndex) const {
  const Animator* animator = GetAnimator(animatorIndex);
  return animator ? animator->LayerIndex(layerName) : -1;
}

// A state that the animator lacks counts as ended, as does a missing animator, so waiting for it
// does not hang. One that exists but is not current has not ended: at a normalizedTime of 0.6 the
// answer is false, at 1, a full pass, true.
bool Hero::IsAnimatorEnd(int layer, AnimName state) const {
  const StateInfo current = GetCurrentAnimatorStateInfo(layer);
  return !HasAnimatorState(layer, state) || (current.IsName(state) && current.normalizedTime >= 1);
}

AcHeroHomeTimelineHandler* Hero::GetTimelineHandler(size_t index) const {
  return index < heroTimelineHandlers.size() ? heroTimelineHandlers[index].Get() : nullptr;
}

// Goes to a single handler, unlike the face setting below, which goes to each one, so a hero of
// several linked models speaks once.
void Hero::PlayVoice(int groupId) const {
  if (auto* handler = GetTimelineHandler()) handler->SendVoice({.groupId = groupId});
}

void Hero::SetReserveVoice(const std::string& stateName, const std::string& name,
                           int groupId) const {
  if (auto* handler = GetTimelineHandler()) handler->SetReserveVoice(stateName, name, groupId);
}

void Hero::SetDontClearFaceWhenChangeAnimation(bool keepsFace) const {
  for (AcHeroHomeTimelineHandler* handler : heroTimelineHandlers) {
    if (handler) handler->DontClearFaceWhenChangeAnimation = keepsFace;
  }
}

}  // namespace varnex::Main::World
