/*
 * Raises, spins and lowers the top of a tesla coil and counts the walls that hang from the coil.
 * The coil hands a world point to its top, which runs an in or out motion and turns its propeller
 * from its own update. When the lowering ends, an event comes back to the coil, which then decides
 * whether it still counts as on.
 */
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil.h"

#include "battle/presentation/battle_fx_in_out_effect.h"
#include "core/time/game_timer.h"
#include "engine/scene/curve_fields.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleSkillTeslaCoilTop::Describe(Schema<AcBattleSkillTeslaCoilTop>& schema) {
  schema.VARNEX_FIELD(PropellerMaxSpeed);
  schema.VARNEX_FIELD(PropellerCurve);
  schema.VARNEX_FIELD(propellerTransform).Required();
}

VARNEX_COMPONENT(AcBattleSkillTeslaCoilTop);

AcBattleFxInOutEffect& AcBattleSkillTeslaCoilTop::InOutEffect() const {
  return Object().RequireComponent<AcBattleFxInOutEffect>();
}

Event<>& AcBattleSkillTeslaCoilTop::OnTurnOnEnd() const { return InOutEffect().OnInEffectEnd(); }

Event<>& AcBattleSkillTeslaCoilTop::OnTurnOffEnd() const { return InOutEffect().OnOutEffectEnd(); }

// The in motion ends and the first out motion starts at the same point, so lowering begins where
// the rise stopped. DestroyWhenOut is cleared because the same top may have to rise again.
void AcBattleSkillTeslaCoilTop::TurnOn(Vec3 localPosition) {
  AcBattleFxInOutEffect& motion = InOutEffect();
  motion.DestroyWhenOut = false;
  motion.InEffect.Position.To = localPosition;
  motion.OutEffects.at(0).Position.From = localPosition;
  motion.PlayIn(false);
  isTurnOn = true;
  SetEnabled(true);
}

void AcBattleSkillTeslaCoilTop::TurnOff() {
  InOutEffect().PlayOut(false, 0, false);
  isTurnOn = false;
}

void AcBattleSkillTeslaCoilTop::OnUpdate() {
  const float seconds = AcGameTimer::Obj().deltaTime();
  // The time runs between 0 and 1 at one per second, so with the linear curve half a second gives
  // 540 of 1080 degrees a second. After TurnOff it runs back, and updates stop only once it
  // reaches 0.
  currentTime = MoveTowards(currentTime, isTurnOn ? 1 : 0, seconds);
  propellerTransform->Rotate(kUp *
                             (PropellerCurve.Evaluate(currentTime) * PropellerMaxSpeed * seconds));
  if (!isTurnOn && currentTime == 0) SetEnabled(false);
}

void AcBattleSkillTeslaCoil::Describe(Schema<AcBattleSkillTeslaCoil>& schema) {
  schema.VARNEX_FIELD(TopObject).Required();
  schema.VARNEX_FIELD(ActivationHeight);
  schema.VARNEX_FIELD(TopEffectHeight);
  schema.VARNEX_FIELD(ActivationDelay);
  schema.VARNEX_FIELD(SetupOffset);
  schema.VARNEX_FIELD(LightningEffectHorizontalThreahold);
}

VARNEX_COMPONENT(AcBattleSkillTeslaCoil);

void AcBattleSkillTeslaCoil::OnCreate() {
  // A new wall may have taken the coil while its top was sinking, so the count decides, not the
  // event alone.
  TopObject->OnTurnOffEnd().Subscribe(this, [this] { m_isTurnOn = usedCount > 0; });
}

void AcBattleSkillTeslaCoil::TurnOn(Vec3 topPosition) {
  ++usedCount;
  m_isTurnOn = m_isUsed = true;
  TopObject->TurnOn(Object().InverseTransformPoint(topPosition));
}

void AcBattleSkillTeslaCoil::TurnOff() {
  // A coil between two walls goes from 2 to 1 and stays up; the second call lowers it. m_isTurnOn
  // stays set until the top is down.
  if (--usedCount < 1) TopObject->TurnOff();
}

void AcBattleSkillTeslaCoil::PlayOut() {
  auto* exit = GetComponent<AcBattleFxInOutEffect>();
  exit ? exit->PlayOut(true, 0, false) : Destroy(&Object());
}

}  // namespace varnex
