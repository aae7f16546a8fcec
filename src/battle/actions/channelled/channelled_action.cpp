/*
 * Shared parts of held hero actions: a looping effect on the hero, a timer for repeated beats, and
 * the delivery of heals and afflictions. The effect is created under the hero's root bone and let
 * go on cancel, on disposal or when another replaces it. Pulse counts beats, and the heals read
 * that count to tell the first from the later ones.
 */
#include "battle/actions/channelled/channelled_action.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/effects/particle_utilities.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/queries/target_queries.h"
#include "battle/skills/effects/skill_effects.h"

namespace varnex {

using battle::ATK_ATTR;

bool ChannelledAction::Pulse::Advance(float seconds) {
  m_elapsed += seconds;
  // With an interval of 0.5 and updates of 0.3, the beat falls at 0.6, and the next at 1.2 rather
  // than 1.0. Reaching the interval exactly is not enough.
  if (m_elapsed <= m_interval) return false;
  m_elapsed = 0;
  ++m_beats;
  return true;
}

void ChannelledAction::CancelInternal() {
  DisposeFx();
  HideActionRange();
}

void ChannelledAction::Dispose() {
  DisposeFx();
  AcHeroAction::Dispose();
}

void ChannelledAction::CreateFx(const std::string& name) {
  // Lets go of a running effect first, since the field can hold only one.
  DisposeFx();
  m_fxObject = SkillEffects::SpawnUnder(name, RootBone());
  // It fades in the world once the action ends.
  AcEffectMaker::Mark(m_fxObject, Hero().Object());
}

void ChannelledAction::DisposeFx() {
  // Emptying the field first makes a second call harmless, as when a cancel is followed by
  // Dispose().
  SceneObject* effect = std::exchange(m_fxObject, nullptr);
  if (!effect) return;
  if (const auto* fader = effect->GetComponent<AcBattleFxDisableEmitterThenDestroyForScript>()) {
    fader->StartDestroy();
    // Detached from the hero, the effect can finish fading by itself.
    effect->SetParent(nullptr);
  } else {
    Destroy(effect);
  }
}

AttackParam ChannelledAction::MakeHeal(const AcBattleObject& target, float ratio,
                                       const Pulse& pulse) const {
  AttackParam heal = MakeAttack(ATK_ATTR::HEAL | ATK_ATTR::HERO_ACTION, nullptr);
  // Also true before any beat, so a heal given at the very start counts as the first.
  if (!pulse.IsFirstBeat()) heal.attr |= ATK_ATTR::HOT;
  heal.power = ToInt(static_cast<float>(target.MaxHp()) * ratio);
  return heal;
}

void ChannelledAction::HealTarget(AcBattleObject& target, float ratio, const Pulse& pulse) const {
  // Only a wounded target adds to the score, but the heal is delivered either way.
  if (target.GetRatioHp() < 1) Control().BattlePlayer()->BattlePlayerScore()->AddActionHealCount(1);
  Deliver(&target, MakeHeal(target, ratio, pulse));
}

void ChannelledAction::Afflict(AcBattleObject& target, ATK_ATTR attr,
                               const Parameter& effect) const {
  AttackParam attack = MakeAttack(attr, MakeEffects({effect}));
  attack.hit_pos = AcBattleUtility::CalcAttackHitPosition(Hero(), target);
  Deliver(&target, attack);
}

}  // namespace varnex
