/*
 * Resolves one attack on one hero, from the first checks to the damage report. NotifyDamageObject
 * drops, queues or holds back some attacks, then sends a Hit with the attack, both heroes and the
 * running flags through the remaining steps. Counter comes first because it can make the victim
 * invincible, then the HP change, then the attack's effects. Credit for a kill and the report come
 * last, since they read the HP that the earlier steps leave. An effect can set isAborted, and then
 * neither of these two happens.
 */
#include "battle/rules/damage/hit.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/card_real.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/object/battle_object.h"
#include "battle/skills/hits/battle_repeated_hit_manager.h"
#include "common/game_define.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using battle::ATK_ATTR_2;
using Controller = AcBattleController;

// The three protect lists run in parallel: entry i of each belongs to the same protector, so they
// must have equal length. A protector without a hero is skipped without shifting the others; a
// missing sender is passed on as id 0.
void PassSharesToProtectors(AcBattleObject& victim, const AttackParam& attack) {
  if (!attack.protectHeros) return;
  const int senderId = attack.sender ? attack.sender->Id() : 0;
  for (size_t i = 0; i < attack.protectHeros->size(); ++i) {
    const Ref<AcBattleHeroControl> protector = Controller::GetHeroOf(attack.protectHeros->at(i));
    if (!protector) continue;
    protector->Damage().ProtecterdDamage(&victim, attack.protectPowers->at(i), senderId,
                                         attack.protectPowerRates->at(i), attack);
  }
}

// The hero that stops time keeps what hit it meanwhile until its hero skill is over.
bool IsHeldBack(const Hit& hit) {
  return hit.victim.HeroId() == MASTER_HERO_ID::HM00 && hit.body.IsSpecialAttaking() &&
         !AcBattleTimeScaleManager::IsFreezeTime() && !hit.isMuteki && hit.attack.power > 0 &&
         hit.Has(ATK_ATTR_2::IN_FREEZE_TIME);
}

// Plays the card from the victim's own deck whose id the counter entry holds, aimed at the
// attacker. It does nothing on other devices, during an input skill attack, or when no slot holds
// that card.
void StrikeBack(Hit& hit, int cardId) {
  AcBattleHeroControl& victim = hit.victim;
  if (!victim.IsLocalPlayer() || victim.IsInputSkillAttack() || !hit.attacker) return;
  for (int slot = 0; slot < AcGameDefine::CARD_DECK_SLOT_NUM; ++slot) {
    const Ptr<AcCardReal> card = victim.BattlePlayer()->GetCardReal(slot);
    if (!card || card->MdCardRecordLink()->id != cardId) continue;
    victim.Targeting().SetSkillTargetObj(hit.attacker->Hero(), true);
    victim.SkillAttack(slot + AcGameDefine::CARD_DECK_SLOT_NUM_EX_COUNTER_ATTACK, 0, true);
    return;
  }
}

void Counter(Hit& hit) {
  if (!hit.IsEnemy() || hit.attack.power < 1 || hit.Has(ATK_ATTR::HEAL)) return;
  if (!hit.Has(ATK_ATTR_2::COUNTER_ATTACK | ATK_ATTR_2::COUNTER_MUTEKI)) return;
  const BuffDebuffPtr counter = hit.body.GetBuffDebuffByEffectId(SKILL_COUNTER_ATTACK);
  if (!counter) return;
  if (hit.Has(ATK_ATTR_2::COUNTER_ATTACK)) StrikeBack(hit, ToInt(counter->Param()));
  if (hit.Has(ATK_ATTR_2::COUNTER_MUTEKI) && counter->Param2() > 0) {
    hit.victim.LastCounterTarget = hit.attacker ? hit.attacker->Hero().Get() : nullptr;
    hit.body.SetMutekiTimer(counter->Param2());
    // Read back at once, so that this very hit already meets the new invincibility.
    hit.isMuteki = hit.body.IsMuteki(true);
  }
  // Compares addresses, so another entry with the same effect survives. The entry is used up even
  // if no card was played.
  hit.body.DestroyBuffDebuff(
      [&](const AcBattleObjectBuffDebuff& entry) { return &entry == counter.get(); });
}

void ApplyEffects(Hit& hit) {
  if (!hit.attack.HasParam()) return;
  for (const Hit::Effect& effect : hit.attack.Effects()) {
    ApplyBuffEffect(hit, effect);
    if (hit.isAborted) return;
    ApplyMotionEffect(hit, effect);
    ApplyResourceEffect(hit, effect);
    ApplyVisualEffect(hit, effect);
  }
  if (hit.Has(ATK_ATTR::NO_DAMAGE_EFFECT) && hit.body.Hp() > 0) {
    Controller::TryCreateRandomBuffEffect(hit.RecordId(), hit.victim);
  }
}

void CreditKill(Hit& hit) {
  if (!hit.attacker || hit.body.Hp() >= 1) return;
  Ref<AcBattleObject>& killer = hit.victim.KillerObj;
  // The first killer stays on record if more hits land on a fallen hero.
  if (!killer) killer = hit.attacker->Hero();
  if (Controller::IsManualPlayer(hit.victim))
    killer->ChangeModelLayer(Controller::LAYER_ID_KILLEROBJ());
  hit.attacker->KilledObj = hit.body;
}

void Announce(const Hit& hit) {
  const AttackParam& attack = hit.attack;
  if (Controller::IsNeedSyncHitEffectSkill(attack)) {
    hit.victim.Damage().PlayDamageAndEffect(attack.power, attack, hit.isWeak);
  }
  Controller::CreatePerAttackParamHitEffect(hit.victim, attack);
  if (attack.power > 0 && (hit.Has(ATK_ATTR::HEAL) || !hit.isMuteki)) {
    // A heal tells what it healed, which a hero near its full life takes only in part; a fall,
    // an attack of the hero's full life, tells the life that it took.
    int amount = attack.power;
    // If the HP rose from 900 to 1000, DamageDone is -100 and 100 is told, even for a power of
    // 300.
    if (hit.Has(ATK_ATTR::HEAL)) amount = -hit.DamageDone();
    if (hit.Has(ATK_ATTR::FALL)) amount = hit.DamageDone();
    AcBattlePlayerManager::OnDamage(&hit.body, attack, amount, hit.isWeak, hit.hpBefore);
  }
}

}  // namespace

// A hit without an attacking hero counts as hostile.
bool Hit::IsEnemy() const { return !attacker || attacker->Hero()->GroupId() != body.GroupId(); }

// Reads the HP at the time of the call, so it is negative after a heal and means nothing until
// hpBefore is set.
int Hit::DamageDone() const { return hpBefore - body.Hp(); }

bool Hit::CanKnockDown() const {
  return Has(ATK_ATTR_2::CAN_LARGE_DAMAGE) && !body.IsFreezeDebuff();
}

bool Hit::IsImmuneTo(int effectId) const {
  // Neither hiding nor the timer protects a hero from the price of its own skill.
  const bool isSelfInflicted =
      IsOneOf(effectId, {SKILL_DAMAGE_OVER_TIME_SUICIDE, SKILL_SILENT_SUICIDE, SKILL_STUN_SUICIDE});
  return isMuteki && (!isSelfInflicted || body.IsMutekiNotHide(false));
}

bool Hit::IsGuardBlocked(int effectId) const {
  return Has(ATK_ATTR::GUARD_ENABLED) && Controller::IsGuardableSkill(RecordId()) &&
         Controller::IsGuardableSkillEffect(effectId);
}

// Built on first use and kept for the whole hit, so entries made from one hit are handed the same
// object.
const Ptr<AcSkillParamGrowth>& Hit::Skill() {
  if (!skill) {
    skill = MakePtr<AcSkillParamGrowth>();
    skill->SetParam(AcMasterDataCardSkill::GetById(RecordId()));
  }
  return skill;
}

AttackParam Hit::FollowUp() const {
  AttackParam next{};
  next.owner = attack.owner;
  next.sender = attack.sender;
  return next;
}

void AcBattleController::NotifyDamageObject(Target victim, AttackParam& attack, bool isWeak,
                                            bool isMuteki) {
  const Ref<AcBattleHeroControl> control = GetHeroOf(victim);
  if (!control || Flow().IsGameEnded() || Flow().IsGameExit()) return;
  if (attack.repeatedHitCnt > 1) {
    AcBattleRepeatedHitManager::AddRepeatedHitStruct(*victim, attack, isWeak, isMuteki);
    return;
  }
  if (attack.HasAttr(ATK_ATTR_2::PROTECTED_DAMAGE)) {
    // A protector's share ignores invincibility, but never kills.
    isMuteki = false;
    // A victim with 50 HP facing a share of 80 takes 49; with 1 HP the power becomes 0 and
    // ChangeHp does nothing.
    attack.power = std::min(attack.power, victim->Hp() - 1);
  } else {
    // Left out for a protector's share, which is thereby not shared out again.
    PassSharesToProtectors(*victim, attack);
  }

  Hit hit{attack, *control, *control->Hero(), GetHeroOf(attack.sender), isWeak, isMuteki};
  if (IsHeldBack(hit)) {
    victim->ReserveAttack(attack, isWeak, false);
    return;
  }
  Counter(hit);
  // Comes after Counter, so it also judges the invincibility that a counter has just granted.
  hit.isMuteki = CheckIgnoreMuteki(attack, victim, hit.isMuteki);
  // Must be taken before ApplyHpChange, as DamageDone measures from it.
  hit.hpBefore = victim->Hp();
  ApplyHpChange(hit);
  // The device that operates the victim has stripped its buffs before it sent the hit.
  if (!control->IsLocalPlayer() && !(hit.isMuteki && hit.IsEnemy()))
    ProcessDestroyBuffOrDebuff(control, attack);
  ApplyEffects(hit);
  if (hit.isAborted) return;
  CreditKill(hit);
  Announce(hit);
}

}  // namespace varnex
