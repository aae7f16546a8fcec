/*
 * Moves an effect through an in phase and an out phase on a single clock, currentTime. PlayIn and
 * PlayOut choose the phase and the starting time, OnLateUpdate advances the clock, and Apply turns
 * it into scale, position, rotation, alpha and further effects. OnCreate has to run first, because
 * it records the base scale and gathers the particle systems and materials the rest works on. An
 * optional timer starts the out phase without a call from outside.
 */
#include "battle/presentation/battle_fx_in_out_effect.h"

#include <algorithm>

#include "battle/presentation/effect_contracts.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/presentation/hero/effect_placement.h"
#include "battle/stage/attach_position.h"
#include "core/scene/scene_extensions.h"
#include "core/time/game_timer.h"
#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_settings.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/curve_fields.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxInOutEffect::VectorAnimation::Describe(Schema<VectorAnimation>& schema) {
  schema.VARNEX_FIELD(IsEnabled);
  schema.VARNEX_FIELD(Curve);
  schema.VARNEX_FIELD(From);
  schema.VARNEX_FIELD(To);
}

void AcBattleFxInOutEffect::FloatAnimation::Describe(Schema<FloatAnimation>& schema) {
  schema.VARNEX_FIELD(IsEnabled);
  schema.VARNEX_FIELD(Curve);
  schema.VARNEX_FIELD(From);
  schema.VARNEX_FIELD(To);
  schema.VARNEX_FIELD(UseCustomAlpha);
}

void AcBattleFxInOutEffect::FxCreateEvent::Describe(Schema<FxCreateEvent>& schema) {
  schema.VARNEX_FIELD(Name).Required();
  schema.VARNEX_FIELD(Time);
  schema.VARNEX_FIELD(Offset);
  schema.VARNEX_FIELD(Rotation);
  schema.VARNEX_FIELD(Scale);
  schema.VARNEX_FIELD(IsRelativeInitialParent);
  schema.VARNEX_FIELD(m_ParentType);
}

void AcBattleFxInOutEffect::FxEffect::Describe(Schema<FxEffect>& schema) {
  schema.VARNEX_FIELD(Duration);
  schema.VARNEX_FIELD(Scale);
  schema.VARNEX_FIELD(Rotation);
  schema.VARNEX_FIELD(Position);
  schema.VARNEX_FIELD(Alpha);
  schema.VARNEX_FIELD(OtherEffectEvents);
}

void AcBattleFxInOutEffect::FxOutTimer::Describe(Schema<FxOutTimer>& schema) {
  schema.VARNEX_FIELD(IsEnabled);
  schema.VARNEX_FIELD(Time);
  schema.VARNEX_FIELD(IsOutFromStart);
}

void AcBattleFxInOutEffect::Describe(Schema<AcBattleFxInOutEffect>& schema) {
  schema.VARNEX_FIELD(InEffect);
  schema.VARNEX_FIELD(OutEffects);
  schema.VARNEX_FIELD(OutTimer);
  schema.VARNEX_FIELD(IsStopEmissionWhenHide);
  schema.VARNEX_FIELD(IsOverwriteParticleScaleSetting);
  schema.VARNEX_FIELD(PlayInWhenEnabled);
  schema.VARNEX_FIELD(DestroyWhenOut);
  schema.VARNEX_FIELD(InactivateInsteadDestroyWhenOut);
}
VARNEX_COMPONENT(AcBattleFxInOutEffect);

namespace {

// The point of the other phase that looks like this one.
float Mirror(float time, float duration, float otherDuration) {
  // For example, 0.5 s into a phase of 2 s is a quarter of the way, so in another phase of 4 s the
  // mirrored point is 4 * (1 - 0.25) = 3 s. A phase without length gives 0, which also avoids the
  // division.
  return duration > 0 ? otherDuration * (1 - Clamp01(time / duration)) : 0;
}

// Builds a new gradient from copied keys. Every key gets the same alpha, so a fade along the
// gradient itself is flattened.
Gradient WithAlpha(const Gradient& gradient, float alpha) {
  std::vector<GradientKey> keys = gradient.Keys();
  for (GradientKey& key : keys) key.color.a = alpha;
  return Gradient(std::move(keys));
}

}  // namespace

void AcBattleFxInOutEffect::FxEffect::ChangeEventIndexByTime(float time) {
  // Skips the events that lie before the given time. The comparison includes equality, so with
  // events at 0, 0.5 and 1 a start at 0.5 picks index 1 and that event still fires, as does one at
  // 0 when a phase starts from the beginning.
  const auto next = std::ranges::find_if(
      OtherEffectEvents, [&](const FxCreateEvent& event) { return event.Time >= time; });
  if (next != OtherEffectEvents.end()) OtherEffectEventIndex = next - OtherEffectEvents.begin();
}

// Arms the timer again: once IsComplete is set, AdvanceOutTimer returns early until this runs.
void AcBattleFxInOutEffect::FxOutTimer::Reset() {
  IsComplete = false;
  CurrentTime = 0;
}

void AcBattleFxInOutEffect::OnCreate() {
  // The scale at creation is the base that Apply multiplies, so it has to be read before the first
  // animation changes it.
  InitialScale = Object().LocalScale();
  particleSystems = RefsBelow<ParticleSystem>(Object());
  // Hierarchy scaling lets the scale animated on this object reach the particle systems below it.
  if (IsOverwriteParticleScaleSetting) {
    for (ParticleSystem* system : particleSystems)
      system->Settings().scaling = ParticleScaling::Hierarchy;
  }
  const auto fades = [](const FxEffect& effect) { return effect.Alpha.IsEnabled; };
  // The materials are needed for fading alone, so they are gathered just when the in phase or at
  // least one out phase animates alpha. Otherwise the list stays empty.
  if (!fades(InEffect) && std::ranges::none_of(OutEffects, fades)) return;
  for (Renderer* renderer : GetComponentsInChildren<Renderer>()) {
    std::ranges::copy(RendererEx::GetMaterialsSafe(*renderer),
                      std::back_inserter(materialArrayList));
  }
}

void AcBattleFxInOutEffect::OnEnable() {
  if (PlayInWhenEnabled) PlayIn(true);
}

void AcBattleFxInOutEffect::PlayIn(bool reset) {
  if (Object().IsActive() && IsStopEmissionWhenHide) {
    for (ParticleSystem* system : particleSystems) {
      if (system) system->Play(false);
    }
  }
  Object().SetActive(true);
  // Turning round in the middle of the out phase continues from the matching look. With an in
  // phase of 1 s and an out phase of 2 s left at 0.5 s, the in phase resumes at 0.75 s. A phase
  // that is already going in keeps its time.
  if (!isForward && CurrentOutEffect())
    currentTime = Mirror(currentTime, OutDuration(), InEffect.Duration);
  if (reset) currentTime = 0;
  // Has to follow the last change of currentTime and precede Apply, which fires events from this
  // index on.
  InEffect.ChangeEventIndexByTime(currentTime);
  isPlaying = true;
  isForward = true;
  Apply(&InEffect);
}

void AcBattleFxInOutEffect::PlayOut(bool reset, int outIndex, bool ignoreTimeScale) {
  if (IsStopEmissionWhenHide) {
    for (ParticleSystem* system : particleSystems) {
      if (system) system->Stop(false);
    }
  }
  // An index past the end picks the last out effect: with three of them, 7 becomes 2. With none
  // the result is -1, for which CurrentOutEffect gives null. This comes before the mirroring
  // because OutDuration depends on the chosen effect.
  outEffectIndex = std::min(outIndex, static_cast<int>(OutEffects.size()) - 1);
  // Mirrors just when coming from the in phase, so a second PlayOut during the out phase does not
  // throw the time back.
  if (isForward) currentTime = Mirror(currentTime, InEffect.Duration, OutDuration());
  if (reset) currentTime = 0;
  if (FxEffect* out = CurrentOutEffect()) out->ChangeEventIndexByTime(currentTime);
  isIgnoreTimeScale = ignoreTimeScale;
  isForward = false;
  isPlaying = true;
  // Without an out effect this does nothing, and as OutDuration is then 0 the next AdvanceOut
  // finds the phase at its end.
  Apply(CurrentOutEffect());
}

// Takes 0..1 of the chosen phase: 0.25 of a phase of 2 s is 0.5 s. It leaves isPlaying alone, so a
// running effect goes on from the new time. Apply also creates the events that have become due,
// and going back in time does not rewind the event index.
void AcBattleFxInOutEffect::SetCurrentTime(float normalizedTime, bool forward) {
  isForward = forward;
  currentTime = (forward ? InEffect.Duration : OutDuration()) * normalizedTime;
  Apply(forward ? &InEffect : CurrentOutEffect());
}

void AcBattleFxInOutEffect::Reset() {
  Object().SetActive(true);
  timeScale = 1;
  currentTime = 0;
  isForward = true;
  // With PlayInWhenEnabled the play flag is left as it is, since clearing it would halt the in
  // phase that OnEnable has begun.
  if (!PlayInWhenEnabled) {
    isPlaying = false;
    // Otherwise the activation has just rewound it, and has fired the events at time 0.
    InEffect.OtherEffectEventIndex = 0;
  }
  if (OutTimer.IsEnabled) OutTimer.Reset();
  for (FxEffect& out : OutEffects) out.OtherEffectEventIndex = 0;
}

// Takes the upper bound of each system's start lifetime, not the time it spends emitting.
// Lifetimes of up to 0.5 and 2 give 2, and without any system the result is 0.
float AcBattleFxInOutEffect::LongestParticleSystemLifeTime() const {
  float longest = 0;
  for (const ParticleSystem* system : particleSystems) {
    if (system && system->Settings().loop) return -1;
    if (system) longest = std::max(longest, system->Settings().startLifetime.max);
  }
  return longest;
}

// Points into OutEffects, so the result must not be kept across a change to that list. It is null
// for an index outside the list.
AcBattleFxInOutEffect::FxEffect* AcBattleFxInOutEffect::CurrentOutEffect() {
  return outEffectIndex >= 0 && outEffectIndex < std::ssize(OutEffects)
             ? &OutEffects[outEffectIndex]
             : nullptr;
}

float AcBattleFxInOutEffect::OutDuration() {
  const FxEffect* out = CurrentOutEffect();
  return out ? out->Duration : 0;
}

void AcBattleFxInOutEffect::OnLateUpdate() {
  // The effect's own timeScale applies to either clock, so it still slows or speeds an effect that
  // ignores the game's time scale.
  const float deltaTime =
      (isIgnoreTimeScale ? Time::UnscaledDelta() : AcGameTimer::Obj().deltaTime()) * timeScale;
  if (isPlaying) {
    currentTime += deltaTime;
    isForward ? AdvanceIn() : AdvanceOut();
  }
  // Runs even when no phase is playing, so the timer can expire long after the in phase has ended.
  // As it comes after the advance, an out phase started here first moves on in the next update.
  AdvanceOutTimer(deltaTime);
}

void AcBattleFxInOutEffect::AdvanceIn() {
  if (currentTime >= InEffect.Duration) {
    // Cleared before the signal, so that a listener which starts a phase does not have its play
    // flag wiped afterwards.
    isPlaying = false;
    // Cutting the time to the exact length makes the last pose the curve's end and still fires an
    // event set at the very end.
    currentTime = InEffect.Duration;
    inEffectEndSubject.Emit();
  }
  Apply(&InEffect);
}

void AcBattleFxInOutEffect::AdvanceOut() {
  const auto isAlive = [](const ParticleSystem* system) { return system && !system->IsStopped(); };
  const bool isOver = currentTime >= OutDuration();
  // While particles are still alive the time is held at the end on every update, so the final pose
  // stays and the test below is repeated.
  if (isOver) currentTime = OutDuration();
  // With an out phase of 0.5 s and particles that live for 2 s, the object takes its final pose at
  // 0.5 s, but its removal and the end signal wait until no system is alive. Without
  // IsStopEmissionWhenHide the length alone decides.
  if (isOver && !(IsStopEmissionWhenHide && std::ranges::any_of(particleSystems, isAlive))) {
    // An effect that is cached, or set to be inactivated, is switched off and kept for another use
    // instead of being destroyed. With DestroyWhenOut off the object stays active in its last
    // pose, and the end is still signalled.
    if (DestroyWhenOut && (InactivateInsteadDestroyWhenOut || isCacheEnabled)) {
      Object().SetActive(false);
    } else if (DestroyWhenOut) {
      Destroy(&Object());
    }
    isPlaying = false;
    outEffectEndSubject.Emit();
  }
  Apply(CurrentOutEffect());
}

void AcBattleFxInOutEffect::AdvanceOutTimer(float deltaTime) {
  if (!OutTimer.IsEnabled || OutTimer.IsComplete) return;
  OutTimer.CurrentTime += deltaTime;
  if (OutTimer.CurrentTime < OutTimer.Time) return;
  // Set before PlayOut, so the timer fires once for each Reset.
  OutTimer.IsComplete = true;
  // Uses the first out effect and the scaled clock. IsOutFromStart serves as `reset`: when false,
  // the out phase starts at the mirrored point of an unfinished in phase.
  PlayOut(OutTimer.IsOutFromStart, 0, false);
}

void AcBattleFxInOutEffect::Apply(FxEffect* effect) {
  if (!effect) return;
  // A phase without length counts as finished and shows its end pose, which also avoids dividing
  // by zero.
  const float progress = effect->Duration > 0 ? std::min(1.0f, currentTime / effect->Duration) : 1;
  // Scale values are factors on InitialScale: a base of 2 and a value of 0.5 give 1. Position and
  // rotation below are set outright in the parent's space.
  if (effect->Scale.IsEnabled) Object().SetLocalScale(InitialScale * effect->Scale.At(progress));
  if (effect->Position.IsEnabled) Object().SetLocalPosition(effect->Position.At(progress));
  if (effect->Rotation.IsEnabled) Object().SetLocalEulerAngles(effect->Rotation.At(progress));
  if (effect->Alpha.IsEnabled) ApplyAlpha(effect->Alpha, progress);
  size_t& next = effect->OtherEffectEventIndex;
  // A loop, because one long frame can pass several events: with events at 0.1 and 0.2, a step
  // from 0 to 0.25 creates both. It stops at the first event that is not yet due, hence the need
  // for ordering by time. The index moves on before the effect is made, so the same event is not
  // repeated.
  while (next < effect->OtherEffectEvents.size() &&
         currentTime >= effect->OtherEffectEvents[next].Time) {
    CreateOtherEffect(effect->OtherEffectEvents[next++]);
  }
}

void AcBattleFxInOutEffect::ApplyAlpha(const FloatAnimation& animation, float progress) const {
  // The curve's value is the weight between From and To: from 1 to 0 with a value of 0.25 gives
  // 0.75. The result replaces the present alpha and is not multiplied with it.
  const float alpha = Lerp(animation.From, animation.To, animation.Curve.Evaluate(progress));
  if (!animation.UseCustomAlpha) {
    for (const Ptr<Material>& material : materialArrayList)
      material->SetColor(material->GetColor().WithAlpha(alpha));
    return;
  }
  for (ParticleSystem* system : particleSystems) {
    if (!system) continue;
    Gradient& color = system->Settings().customColors[0];
    color = WithAlpha(color, alpha);
  }
}

void AcBattleFxInOutEffect::CreateOtherEffect(const FxCreateEvent& event) {
  using enum FxCreateEvent::ParentType;
  const SceneObject& own = Object();
  // Uses the scale from creation and not the animated one, so an effect made while this object is
  // shrinking has its normal size. With a base of 2, an offset of 1 becomes 2 and the event's
  // scale doubles as well.
  const Vec3 factor = event.IsRelativeInitialParent ? InitialScale : kOne;
  const Vec3 offset = event.Offset * factor;
  const Quat turn = FromEuler(event.Rotation);
  // ThisParent and ThisParentAndAttachPosition keep this pose: the new effect becomes a sibling,
  // placed by the offset and turn alone, without this object's own position.
  EffectPose pose{offset, turn, own.Parent(), true};
  switch (event.m_ParentType) {
    // World replaces the whole pose and names no parent, so the new effect does not follow this
    // object later. The offset turns with the object.
    case World: pose = {own.Position() + own.Rotation() * offset, own.Rotation() * turn}; break;
    case ThisParentSameOffset:
      pose.position = own.LocalPosition() + own.Rotation() * offset;
      pose.rotation = own.LocalRotation() * turn;
      break;
    case ThisParent:
    case ThisParentAndAttachPosition: break;
    default: return;
  }
  SceneObject* effect = CreateBattleEffect(event.Name, pose, event.Scale * factor);
  if (!effect) return;
  AcEffectMaker::MarkAs(effect, Object());
  // The attachment is handed on just for ThisParentAndAttachPosition, and just if this object has
  // one itself.
  const auto* attachment = GetComponent<AcAttachPosition>();
  if (attachment && event.m_ParentType == ThisParentAndAttachPosition)
    effect->GetOrAddComponent<AcAttachPosition>().Copy(*attachment);
  // Passes on the team last stored by SetTeamColor. With None nothing is sent, so the new effect
  // keeps its own colours.
  if (groupId == EGroupId::Blue || groupId == EGroupId::Red)
    SendTeamColor(effect, groupId, OwnerUserId());
}

}  // namespace varnex
