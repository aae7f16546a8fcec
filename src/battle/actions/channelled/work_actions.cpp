/*
 * Puts one shared work object on everyone in the area when a hold starts and takes it off the same
 * objects when the hold ends. The base class does this bookkeeping; the guard adds a barrier that
 * grows and fades with the hold, and the land expansion adds an effect at the start. Overrides
 * must call the base versions, or the work is not added or stays behind.
 */
#include "battle/actions/channelled/work_actions.h"

#include "battle/actions/hero_action_work.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/effects/toggles.h"
#include "battle/rules/object/battle_object.h"

namespace varnex {
namespace {

template <class Part>
std::vector<Part*> PartsOf(const SceneObject* effect) {
  // Inactive children are included because the barrier's parts are switched off during setup and
  // must still be found later. A missing effect gives an empty list, so the loops over it do
  // nothing.
  return effect ? effect->GetComponentsInChildren<Part>(Inactive::Include) : std::vector<Part*>{};
}

}  // namespace

void WorkAction::StartInternal() {
  // The list is kept because the area may hold others by the time of the cancel, and the work must
  // come off those who received it.
  m_targets = GetAffectObjects();
  for (AcBattleObject* target : m_targets) target->HeroActionWorks().push_back(m_work);
}

void WorkAction::CancelInternal() {
  DisposeFx();
  // Emptying the member first means a second cancel finds no targets. The null check covers
  // targets that vanished during the hold.
  for (AcBattleObject* target : std::exchange(m_targets, {})) {
    if (target) std::erase(target->HeroActionWorks(), m_work);
  }
}

AcHeroActionContinueGuard::AcHeroActionContinueGuard(const Parameter& slot)
    : WorkAction(MakePtr<AcHeroActionGuardWork>(slot.param1)) {}

void AcHeroActionContinueGuard::Initialize() {
  m_barrier = CreateOwnEffect("fx_jt00_barrier_02", RootBone());
  for (auto* growth : PartsOf<AcBattleFxScaleChangeForScript>(m_barrier)) {
    // The parts are put at the start of their animations and switched off, so the barrier stays
    // unseen until ShowBarrier plays them. The fades must also survive fading out, since the same
    // barrier serves every hold.
    growth->SetCurrentTime(0);
    growth->Object().SetActive(false);
  }
  for (auto* fade : PartsOf<AcBattleFxInOutEffect>(m_barrier)) {
    fade->SetCurrentTime(0, true);
    fade->Object().SetActive(false);
    fade->InactivateInsteadDestroyWhenOut = true;
    fade->PlayInWhenEnabled = false;
  }
}

void AcHeroActionContinueGuard::StartInternal() {
  WorkAction::StartInternal();
  ShowBarrier(true);
}

void AcHeroActionContinueGuard::CancelInternal() {
  WorkAction::CancelInternal();
  ShowBarrier(false);
}

void AcHeroActionContinueGuard::ShowBarrier(bool isShown) const {
  for (auto* growth : PartsOf<AcBattleFxScaleChangeForScript>(m_barrier)) {
    isShown ? growth->Forward(false) : growth->Backward(false);
  }
  for (auto* fade : PartsOf<AcBattleFxInOutEffect>(m_barrier)) {
    isShown ? fade->PlayIn(false) : fade->PlayOut(false, 0, false);
  }
}

AcHeroActionContinueLandExpansion::AcHeroActionContinueLandExpansion(const Parameter& slot)
    : WorkAction(MakePtr<AcHeroActionLandExpansionWork>(slot.param1)) {}

void AcHeroActionContinueLandExpansion::StartInternal() {
  CreateFx("fx_gd00_action_01");
  WorkAction::StartInternal();
}

}  // namespace varnex
