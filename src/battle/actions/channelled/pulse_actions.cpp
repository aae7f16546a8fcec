/*
 * Runs held actions that work on an area at intervals: healing, silencing, healing with a faster
 * gauge, and a buff that needs a charge first. The first three restart a pulse when the hold
 * starts and feed it the frame time; the pulse says when to act. The buff prepares its attacks and
 * rings once in Initialize, then counts its own charge and afterwards lets a tick clock set the
 * pace. Targets are looked up again for every round, so whoever has left the area by then gets
 * nothing.
 */
#include "battle/actions/channelled/pulse_actions.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/rules/battle_controller.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using namespace MASTER_HERO_ID;
using battle::ATK_ATTR;

// A null effect is skipped, which matters because the rings exist for one hero kind and the buff
// code calls this for the others too.
void Play(AcBattleFxInOutEffect* effect, bool isIn) {
  if (effect) isIn ? effect->PlayIn(false) : effect->PlayOut(false, 0, false);
}

}  // namespace

void AcHeroActionContinueHeal::StartInternal() {
  if (Control().HeroId() == TK_JN00) CreateFx("fx_jn00_action_01");
  m_pulse.Restart();
  ShowActionRange();
  CountHeroAction();
}

void AcHeroActionContinueHeal::UpdateInternal(float elapsedTime) {
  if (!m_pulse.Advance(elapsedTime)) return;
  for (AcBattleObject* target : GetAffectObjects()) {
    // The hero is usually among its own targets, and comparing addresses picks the ratio meant for
    // it.
    HealTarget(*target, target == &Hero() ? m_healRatioMyself : m_healRatioFriend, m_pulse);
  }
}

void AcHeroActionContinueSilent::StartInternal() {
  CreateFx("fx_dv00_action_01");
  m_pulse.Restart();
  ShowActionRange();
}

void AcHeroActionContinueSilent::UpdateInternal(float elapsedTime) {
  if (!m_pulse.Advance(elapsedTime)) return;
  for (AcBattleObject* target : GetAffectObjects()) {
    Afflict(*target, ATK_ATTR::NONE, {SKILL_SILENT, m_SilentTime});
  }
}

void AcHeroActionContinueSkillPowAndHeal::StartInternal() {
  m_pulse.Restart();
  ShowActionRange();
}

void AcHeroActionContinueSkillPowAndHeal::UpdateInternal(float elapsedTime) {
  // The pulse is advanced once per update, ahead of the loop. Advancing it inside the loop would
  // count the frame time once per target.
  const bool heals = m_pulse.Advance(elapsedTime);
  for (AcBattleObject* target : GetAffectObjects()) {
    if (heals) HealTarget(*target, m_healRatio, m_pulse);
    // The gauge ratio is set on each update and not just on a pulse. Targets without a hero
    // control are healed but have no gauge to speed up.
    if (const AcBattleHeroControl* hero = AcBattleController::GetHeroOf(target)) {
      hero->BattlePlayer()->SetExternalSkillGuageIncreasingRatio(m_skillPowAmount);
    }
  }
}

AcHeroActionContinueBuff::AcHeroActionContinueBuff(const Parameter& slot)
    : m_clock(slot.param1), m_chargeTime(slot.param2), m_selfBuffIndex(ToInt(slot.param3)) {}

void AcHeroActionContinueBuff::Initialize() {
  PrepareAttacks();
  if (Control().HeroId() != RN00) return;
  m_activeEffect = CreateRing("fx_rn00_action_area01");
  m_inactiveEffect = CreateRing("fx_rn00_action_area00");
}

// Sorts the skill's slots into two attacks. With m_selfBuffIndex 2, the slot at index 1 goes to
// the hero and the rest to the area; with 0 no index matches, so all slots go to the area.
void AcHeroActionContinueBuff::PrepareAttacks() {
  std::vector<Parameter> forArea;
  std::vector<Parameter> forSelf;
  for (int index = 0; index < AcSkillParamGrowth::kSlotCount; ++index) {
    (index + 1 == m_selfBuffIndex ? forSelf : forArea).push_back(Skill()->GetSkillParam(index));
  }
  // Borrows param1 from the last area slot, so it must follow the loop that fills the list and
  // precede the MakeEffects call that reads it.
  if (Control().HeroId() == LN00) forArea.push_back({SKILL_LN_HA_EFFECT, forArea.back().param1});
  m_attackParam = MakeAttack(ATK_ATTR::NONE, MakeEffects(forArea));
  m_selfAttackParam = MakeAttack(ATK_ATTR::NONE, MakeEffects(forSelf));
  m_attackParam.from_pos = m_selfAttackParam.from_pos = Hero().Position();
}

AcBattleFxInOutEffect* AcHeroActionContinueBuff::CreateRing(const std::string& name) {
  SceneObject* object = CreateOwnEffect(name, Hero().Object());
  if (!object) return nullptr;
  auto& ring = object->GetOrAddComponent<AcBattleFxInOutEffect>();
  // A ring is played in and out repeatedly during a hold, so fading out has to leave the object
  // there for the next time.
  ring.DestroyWhenOut = true;
  ring.InactivateInsteadDestroyWhenOut = true;
  ring.PlayOut(true, 0, false);
  return &ring;
}

// One state drives both rings, so at most one is shown. Ring::None matches neither comparison and
// fades out both.
void AcHeroActionContinueBuff::ShowRing(Ring ring) const {
  Play(m_activeEffect, ring == Ring::Occupied);
  Play(m_inactiveEffect, ring == Ring::Empty);
}

void AcHeroActionContinueBuff::StartInternal() {
  m_currentChargeTime = 0;
  m_isCharged = false;
  ShowRing(Ring::Empty);
}

void AcHeroActionContinueBuff::UpdateInternal(float elapsedTime) {
  m_currentChargeTime += elapsedTime;
  if (m_isCharged) {
    // A long frame can hold several ticks; if Advance returns 3, the buff is delivered three times
    // in this update.
    for (int ticks = m_clock.Advance(elapsedTime); ticks > 0; --ticks) PresentBuff();
  } else if (m_currentChargeTime >= m_chargeTime) {
    m_isCharged = true;
    ShowActionRange();
    CountHeroAction();
    // The first delivery comes at the moment of charging. Resetting the clock here makes the next
    // one wait a full interval from now.
    m_clock.Reset();
    PresentBuff();
  }
}

void AcHeroActionContinueBuff::PresentBuff() {
  const BattleObjectList targets = GetAffectObjects();
  for (AcBattleObject* target : targets) Deliver(target, m_attackParam);
  // The hero's own share does not depend on finding anyone in the area, while the ring below
  // reflects the area's targets alone.
  if (m_selfBuffIndex != 0) Deliver(&Hero(), m_selfAttackParam);
  ShowRing(targets.empty() ? Ring::Empty : Ring::Occupied);
}

void AcHeroActionContinueBuff::CancelInternal() {
  HideActionRange();
  ShowRing(Ring::None);
}

}  // namespace varnex
