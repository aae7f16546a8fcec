/*
 * Steers an object towards a goal on every update and snaps it there on arrival. The goal is a
 * battle object's middle or a fixed point, whichever SetTarget stored last, and with neither the
 * object drifts at its fallback speed. Arrival is remembered in isArrival until the next OnEnable
 * and can switch the particle emission off.
 */
#include "battle/presentation/battle_fx_move_to_target.h"

#include "battle/rules/object/battle_object.h"
#include "core/time/game_timer.h"
#include "core/time/lc_timer.h"
#include "engine/base/time.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxMoveToTarget::Describe(Schema<AcBattleFxMoveToTarget>& schema) {
  schema.VARNEX_FIELD(Speed);
  schema.VARNEX_FIELD(IsParticleSystemEmitOffWhenArrival);
  schema.VARNEX_FIELD(IsDisableWhenArrival);
  schema.VARNEX_FIELD(IsIgnoreTimeScale);
  schema.VARNEX_FIELD(FallbackSpeed);
  schema.VARNEX_FIELD(FallbackIsLocal);
  schema.VARNEX_FIELD(IsAlignToDirection);
  schema.VARNEX_FIELD(ParticleSystemsForRotate);
}
VARNEX_COMPONENT(AcBattleFxMoveToTarget);

// Each overload clears the other's goal. OnUpdate prefers the battle object, so one left over
// would hide a newly set point.
void AcBattleFxMoveToTarget::SetTarget(AcBattleObject* target) {
  targetObject = target;
  m_TargetPosition.reset();
}

void AcBattleFxMoveToTarget::SetTarget(const Vec3& position) {
  targetObject = nullptr;
  m_TargetPosition = position;
}

void AcBattleFxMoveToTarget::OnEnable() {
  isArrival = false;
  // A battle object set before enabling is dropped here, so SetTarget has to come afterwards.
  targetObject = nullptr;
  // Undoes the switching off in Arrive when the object is used again.
  SetEmission(true);
}

void AcBattleFxMoveToTarget::OnStart() { particleSystems = RefsBelow<ParticleSystem>(Object()); }

void AcBattleFxMoveToTarget::OnUpdate() {
  constexpr float kSqrArrivalDistance = 0.001f;
  if (!targetObject && !m_TargetPosition) return Drift();
  // With IsDisableWhenArrival off the object goes on following a target that moves away after
  // arrival.
  if (IsDisableWhenArrival && isArrival) return;
  // Aims at half the height: a target 2 units high is met 1 unit above its position.
  const Vec3 goal = targetObject ? targetObject->Position() + kUp * (targetObject->Height() * 0.5f)
                                 : *m_TargetPosition;
  const Vec3 way = goal - Object().Position();
  // The limit is a squared distance, so it amounts to about 0.032 units. Leaving here also keeps
  // Normalize from getting a vector of length zero.
  if (SqrLength(way) <= kSqrArrivalDistance) return Arrive(goal);

  const Vec3 direction = Normalize(way);
  if (IsAlignToDirection) {
    Object().SetRotation(LookRotation(direction, Object().Up()));
    AlignParticles();
  }
  const LiTimer& clock = AcGameTimer::Game();
  const float deltaTime = IsIgnoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime();
  Object().SetPosition(Object().Position() + direction * (Speed * deltaTime));
  // Catches a step that goes too far. With the goal 1 unit ahead and a step of 1.5, the way left
  // is -0.5, the product is negative, and the object is put on the goal instead of swinging around
  // it.
  if (Dot(way, goal - Object().Position()) <= 0) Arrive(goal);
}

void AcBattleFxMoveToTarget::Drift() {
  // Drifting runs on Time::Delta, so IsIgnoreTimeScale has no effect on it.
  const Vec3 step = FallbackSpeed * Time::Delta();
  Object().SetPosition(Object().Position() + (FallbackIsLocal ? Object().Rotation() * step : step));
  if (IsAlignToDirection) AlignParticles();
}

void AcBattleFxMoveToTarget::Arrive(const Vec3& goal) {
  Object().SetPosition(goal);
  // Arrive can run on many updates while the object follows its target, and the exchange lets the
  // emission be switched off on the first one alone. It stands on the left so that the flag is set
  // whatever the emission setting is.
  if (!std::exchange(isArrival, true) && IsParticleSystemEmitOffWhenArrival) SetEmission(false);
}

void AcBattleFxMoveToTarget::AlignParticles() const {
  for (ParticleSystem* system : ParticleSystemsForRotate) {
    if (system) system->Settings().startRotation = Object().EulerAngles();
  }
}

void AcBattleFxMoveToTarget::SetEmission(bool enabled) const {
  for (ParticleSystem* system : particleSystems) {
    if (system) system->SetEmissionEnabled(enabled);
  }
}

}  // namespace varnex
