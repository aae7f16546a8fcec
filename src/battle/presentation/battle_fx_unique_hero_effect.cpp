/*
 * Keeps a set of configured effects on a hero's bones and switches them as the hero's state
 * changes. Initialization finds the bones, creates one object per entry and hides it. Every update
 * compares a snapshot of the animator with the last one and re-evaluates the entries when it
 * differs, while buff changes force the same evaluation. The late update then moves the active
 * effects to their bones. An entry whose template was not found has no object and is passed over
 * throughout.
 */
#include "battle/presentation/battle_fx_unique_hero_effect.h"

#include <algorithm>

#include "battle/hero/body/battle_hero.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/effect_contracts.h"
#include "battle/presentation/effects/particle_utilities.h"
#include "battle/presentation/effects/toggles.h"
#include "battle/presentation/in_out_effect_handler.h"
#include "battle/presentation/lc_link_model.h"
#include "battle/rules/battle_controller.h"
#include "core/game_enums.h"
#include "core/layer_id.h"
#include "core/scene/layer_control.h"
#include "core/scene/lc_utility_scene.h"
#include "core/scene/scene_extensions.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxUniqueHeroEffect::EffectWrapper::Describe(Schema<EffectWrapper>& schema) {
  schema.Extends<HeroCondition>();
  schema.VARNEX_FIELD(EffectName);
  schema.VARNEX_FIELD(BoneName);
  schema.VARNEX_FIELD(UpdateBackground);
  schema.VARNEX_FIELD(VisibilityType);
  schema.VARNEX_FIELD(Position);
  schema.VARNEX_FIELD(FixPosition);
  schema.VARNEX_FIELD(NotUseRootRotationForPosition);
  schema.VARNEX_FIELD(Rotation);
  schema.VARNEX_FIELD(FixRotation);
  schema.VARNEX_FIELD(NotUseRootRotationForRotation);
  schema.VARNEX_FIELD(Scale);
  schema.VARNEX_FIELD(FixScale);
  schema.VARNEX_FIELD(UseEffectScale);
}

void AcBattleFxUniqueHeroEffect::Describe(Schema<AcBattleFxUniqueHeroEffect>& schema) {
  schema.VARNEX_FIELD(Effects);
}
VARNEX_COMPONENT(AcBattleFxUniqueHeroEffect);

namespace {

// Hidden behind the layer no camera sees, as one owner of each renderer's layer: another owner,
// such as a hidden home hero, keeps it there when this one lets it go.
void HideBehindLayer(const SceneObject& effect, const void* owner, bool isHidden) {
  // Inactive renderers are included, as they may be switched on later while the effect is still
  // hidden.
  for (Renderer* renderer : effect.GetComponentsInChildren<Renderer>(Inactive::Include)) {
    auto& control = renderer->Object().GetOrAddComponent<LayerControl>();
    control.TargetLayer = LayerId::HideArea;
    // The owner pointer is the key of the registration, so hiding and showing must pass the same
    // one.
    isHidden ? control.Register(owner, true) : control.UnregisterAll(owner);
  }
}

void SetShown(const AcBattleFxUniqueHeroEffect::EffectWrapper& entry, const void* owner,
              bool isShown) {
  const auto handlers = RootHandlers<IInOutEffectHandler>(entry.EffectObject);
  // Effects with handlers of their own play in and out instead of being switched on and off.
  for (auto* handler : handlers)
    isShown ? handler->PlayIn(false) : handler->PlayOut(false, 0, false);
  // With handlers the layer is only ever lifted here, not put back on hiding, so that the out
  // phase stays visible.
  if (entry.UpdateBackground && (isShown || handlers.empty())) {
    HideBehindLayer(*entry.EffectObject, owner, !isShown);
  }
  // Without handlers the object is switched directly. A background effect stays active even when
  // hidden, and only its layer changes.
  if (handlers.empty()) entry.EffectObject->SetActive(isShown || entry.UpdateBackground);
}

}  // namespace

void AcBattleFxUniqueHeroEffect::Initialize(const EffectTemplateLists& templates, int variation,
                                            const LcLinkModel* linkModel) {
  heroAnimatorHolder = FindAnimatorHolder(Object(), linkModel);
  heroWorkHolder = GetComponent<AcBattleHero>();
  parentTransform = ReferenceBone(Object());
  // A buff change may leave the animator snapshot as it was, so the callback forces the
  // evaluation.
  workSubscriptions = WatchBuffs(heroWorkHolder, [this] { UpdateState(true); });
  for (EffectWrapper& entry : Effects) {
    // Initialization can run again, for instance with another variation, and the objects of the
    // earlier run must not remain.
    Destroy(entry.EffectObject);
    entry.BoneTransform = TransformExtension::FindDeepChild(Object(), entry.BoneName);
    entry.EffectObject = CreateEffect(entry, templates, variation);
    if (entry.EffectObject) Adopt(entry);
  }
  // Evaluates the conditions once with a snapshot that holds nothing but an enabled animator, so
  // effects without further conditions appear at once.
  Activate({.isAnimatorEnabled = true});
  // Places the effects just activated without waiting for the next late update. It has to follow
  // the activation, as inactive objects are skipped.
  OnLateUpdate();
}

SceneObject* AcBattleFxUniqueHeroEffect::CreateEffect(const EffectWrapper& entry,
                                                      const EffectTemplateLists& templates,
                                                      int variation) const {
  const std::string name = WithVariation(entry.EffectName, variation);
  const auto* holder = GetComponent<AcBattleFxTemplateHolder>();
  // The hero's own holder comes first and is asked for the plain name, without the variation that
  // the later lookups use.
  const SceneObject* original = holder ? holder->GetTemplate(entry.EffectName) : nullptr;
  if (!original) original = FindEffectTemplate(templates, name);
  // The factory is asked only when the caller brought no templates. A caller with a list that
  // lacks the name gets no effect.
  if (!original && templates.empty() && AcBattleFactory::IsValid())
    original = AcBattleFactory::Instance()->GetEffectTemplate(name);
  if (!original) return nullptr;
  // The parent is the reference bone, not the entry's bone. Without a bone the effect keeps this
  // local placement; otherwise Place overrides it.
  SceneObject& effect = Instantiate(*original, parentTransform);
  LcUtility::SetTransformParent(&effect, parentTransform, entry.Position, entry.Scale,
                                FromEuler(entry.Rotation));
  return &effect;
}

void AcBattleFxUniqueHeroEffect::Adopt(EffectWrapper& entry) const {
  SceneObject& effect = *entry.EffectObject;
  // Has to be read before the hiding below can move the effect to another layer.
  entry.EffectObjectDefaultLayer = effect.Layer();
  if (auto* ground = effect.GetComponent<AcBattleFxGroundParticle>())
    ground->SetOwnerHero(heroWorkHolder);
  if (auto* inOut = effect.GetComponent<AcBattleFxInOutEffect>()) {
    inOut->InitialScale = entry.Scale;
    // One object serves every showing of the entry, so it must survive the end of its out phase
    // and be ready to play in again.
    inOut->DestroyWhenOut = true;
    inOut->InactivateInsteadDestroyWhenOut = true;
  }
  if (heroAnimatorHolder)
    SendTeamColor(&effect, static_cast<EGroupId>(heroAnimatorHolder->GroupColorId()), ownerUserId);
  // Every effect starts hidden, and Activate then shows those whose conditions hold.
  entry.UpdateBackground ? HideBehindLayer(effect, this, true) : effect.SetActive(false);
}

void AcBattleFxUniqueHeroEffect::UpdateState(bool isForced) {
  if (!heroAnimatorHolder) return;
  // The clip is made part of the snapshot only when some entry names motions; otherwise a change
  // of clip would cause needless evaluations.
  const bool withClip = std::ranges::any_of(
      Effects, [](const EffectWrapper& entry) { return !entry.MotionNames.empty(); });
  const AnimatorSnapshot state = AnimatorSnapshot::Of(*heroAnimatorHolder, nullptr, withClip);
  // The exchange stands first so that the snapshot is stored on a forced call too. In the other
  // order the next update would see an old state and evaluate again.
  if (std::exchange(m_last, state) != state || isForced) Activate(state);
}

void AcBattleFxUniqueHeroEffect::Activate(const AnimatorSnapshot& state) {
  for (const EffectWrapper& entry : Effects) {
    if (entry.EffectObject)
      SetShown(
          entry, this,
          state.isAnimatorEnabled && entry.Holds(state, heroWorkHolder) && IsVisibleHere(entry));
  }
}

bool AcBattleFxUniqueHeroEffect::IsVisibleHere(const EffectWrapper& entry) const {
  if (entry.VisibilityType == Visibility::All) return true;
  // Without a battle hero the figure counts as not the player's own: entries for the manual player
  // stay hidden and those for others show.
  const bool isOwn = heroWorkHolder && AcBattleController::IsManualPlayer(heroWorkHolder->Id());
  return isOwn == (entry.VisibilityType == Visibility::ManualPlayerOnly);
}

void AcBattleFxUniqueHeroEffect::OnLateUpdate() {
  for (const EffectWrapper& entry : Effects) {
    if (entry.EffectObject && entry.EffectObject->IsActiveSelf() && entry.BoneTransform)
      Place(entry);
  }
}

void AcBattleFxUniqueHeroEffect::Place(const EffectWrapper& entry) const {
  SceneObject& effect = *entry.EffectObject;
  const SceneObject& bone = *entry.BoneTransform;
  // The matrix turns and scales the offset without moving it. Under an unturned root of scale 2, a
  // position of (0, 1, 0) gives an offset of (0, 2, 0).
  const Vec3 offset = entry.NotUseRootRotationForPosition
                          ? entry.Position
                          : MultiplyVector(parentTransform->WorldMatrix(), entry.Position);
  // A fixed position follows where the bone is but not how it turns, whereas the other case swings
  // the offset around with the bone.
  effect.SetPosition(entry.FixPosition ? bone.Position() + offset
                                       : bone.TransformPoint(entry.Position));
  const Quat fixedAxes =
      entry.NotUseRootRotationForRotation ? kNoRotation : parentTransform->Rotation();
  // The entry's rotation stands on the right and so applies within the chosen axes, be they the
  // world's, the figure's or the bone's.
  effect.SetRotation((entry.FixRotation ? fixedAxes : bone.Rotation()) * FromEuler(entry.Rotation));
  // Otherwise the scale is left to the effect, which may animate it; writing it each frame would
  // undo that.
  if (!entry.UseEffectScale)
    effect.SetLocalScale(entry.Scale * (entry.FixScale ? kOne : bone.WorldScale()));
}

}  // namespace varnex
