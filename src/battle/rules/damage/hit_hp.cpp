/*
 * Applies the HP change of a hit and what depends on its amount. ChangeHp runs first and picks a
 * voice; pursuit, gauge steal and life steal then measure the loss through DamageDone, so they
 * cannot come before it. A knock-down replaces the voice, which keeps it to one cry for each hit.
 * The helpers take a const Hit yet can alter both heroes, because the Hit refers to them and does
 * not contain them.
 */
#include "battle/actions/hero_action.h"
#include "battle/actions/hero_action_teleport_attack_pursue.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_score.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/camera/player_camera.h"
#include "battle/rules/damage/hit.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/presentation/battle_camera_fringe.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using battle::ATK_ATTR_2;
using Controller = AcBattleController;

// The voice groups of the victim.
enum Voice { kSilent = 0, kHurt = 65, kKnockedDown = 66, kHealed = 75 };

// Dereferences the manual player, so callers first check that the victim or the owner is that
// player.
AcBattlePlayerScore& OwnScore() {
  return *Controller::GetManualPlayer()->BattlePlayer()->BattlePlayerScore();
}

Voice Heal(const Hit& hit) {
  if (hit.body.IsDeadReserve()) return kSilent;
  // The score takes what AddHp returns, not the attack's power.
  const int added = hit.body.AddHp(hit.attack.power);
  if (Controller::IsManualPlayer(hit.attack.owner)) OwnScore().AddHeal(added);
  return kHealed;
}

void ShakeCamera(const Hit& hit) {
  AcPlayerCamera* camera = PlayerRig();
  if (!camera || hit.Has(ATK_ATTR::NO_DAMAGE_EFFECT)) return;
  // The victim's case comes first, so a player who hits itself gets the damage shake and not the
  // hit shake.
  if (Controller::IsManualPlayer(hit.victim)) {
    if (!Controller::IsHitEffectEnabledHero(hit.victim.HeroId())) return;
    if (const auto fringe = Controller::CameraFringe()) fringe->PlayDamage();
    camera->PlayDamage();
  } else if (Controller::IsManualPlayer(hit.attack.sender) && !hit.Has(ATK_ATTR::DOT) &&
             !hit.Has(ATK_ATTR_2::REMOTE_ATTACK)) {
    camera->PlayHit();
  }
}

// Each device counts for its own player only.
void CountDamage(const Hit& hit, int dealt) {
  if (Controller::IsManualPlayer(hit.victim)) {
    OwnScore().AddReceivedDamage(dealt);
    OwnScore().AddReceivedDamageRaw(hit.attack.power);
  }
  if (Controller::IsManualPlayer(hit.attack.owner)) {
    OwnScore().AddSentDamage(dealt);
    OwnScore().AddSentDamageRaw(hit.attack.power);
  }
  // Damage is credited by owner, but the attack counters go by sender.
  if (!Controller::IsManualPlayer(hit.attack.sender)) return;
  IBattleFlow& manager = *Controller::BattleManager();
  manager.AddAttackCount();
  if (hit.Has(ATK_ATTR::DASH)) manager.AddDashAttackCount();
  if (hit.isWeak) manager.AddAdvantageAttackCount();
}

Voice ChangeHp(const Hit& hit) {
  if (hit.attack.power < 1) return kSilent;
  // Stands before the invincibility test, so an invincible hero can be healed.
  if (hit.Has(ATK_ATTR::HEAL)) return Heal(hit);
  if (hit.isMuteki && !hit.Has(ATK_ATTR_2::PROTECTED_DAMAGE)) {
    // This penalty takes HP even from an invincible hero, but without a shake, a hurt voice or an
    // entry in the score.
    if (hit.Has(ATK_ATTR::SUSPEND_PENALTY)) hit.body.AddDamage(hit.attack.power);
    return kSilent;
  }
  const int dealt = hit.body.AddDamage(hit.attack.power);
  ShakeCamera(hit);
  CountDamage(hit, dealt);
  return kHurt;
}

bool IsFromLivingEnemy(const Hit& hit) {
  // The null test must stay in front: IsEnemy also returns true without an attacker.
  return hit.attacker && hit.IsEnemy() && hit.attacker->Hero()->Hp() > 0 &&
         !hit.attacker->IsDeadReserve() && !hit.attacker->IsDead();
}

void StealGauge(const Hit& hit) {
  const BuffDebuffPtr buff =
      hit.attacker->Hero()->GetBuffDebuffByEffectId(SKILL_STEAL_SKILLPOW_BY_ATTACK);
  if (!buff) return;
  float factor = 0;
  // NORMAL decides first: a hit flagged both NORMAL and SKILL uses Param2. With none of these
  // flags the factor stays 0.
  if (!hit.Has(ATK_ATTR::NORMAL) && hit.Has(ATK_ATTR::SKILL | ATK_ATTR::SPECIAL)) {
    factor = buff->Param3();
  } else if (hit.Has(ATK_ATTR::NORMAL | ATK_ATTR::HERO_ACTION)) {
    factor = buff->Param2();
  }
  const float amount = static_cast<float>(hit.DamageDone()) * factor;
  // Param4 caps the gain: 200 damage at a factor of 0.25 gives 50, which a cap of 30 cuts to 30.
  hit.attacker->BattlePlayer()->AddSkillGauge(std::min(amount, buff->Param4()), 1);
}

void StealLife(const Hit& hit) {
  AcBattleHero& thief = *hit.attacker->Hero();
  BuffDebuffPtr buff = thief.GetBuffDebuffByEffectId(SKILL_NORMAL_DAMAGE_STEAL_LIFE);
  // The second effect counts only when the attacker lacks the first; the two do not add up.
  if (!buff) buff = thief.GetBuffDebuffByEffectId(SKILL_NORMAL_DAMAGE_LOST_LIFE);
  if (!buff) return;
  AttackParam heal = AcBattleUtility::CreateSelfAttack(thief);
  heal.attr = ATK_ATTR::HEAL;
  heal.attr2 = ATK_ATTR_2::MINI_HEAL_EFFECT;
  if (hit.Has(ATK_ATTR::NORMAL))
    heal.power = ToInt(static_cast<float>(hit.DamageDone()) * buff->Param2());
  heal.SetSkillRecordId(buff->SkillRecordId());
  thief.SendAttack(heal);
}

// Needs HP really lost, but neither an enemy nor a living attacker, as it is called outside that
// check.
void MarkForPursuit(const Hit& hit) {
  if (!hit.attacker || hit.attacker->HeroId() != MASTER_HERO_ID::DQ00 || hit.DamageDone() <= 0)
    return;
  const AttackParam& attack = hit.attack;
  const bool isMount =
      std::ranges::any_of(attack.Effects(), AcBattleUtility::IsMountType, &Hit::Effect::skillType);
  for (const Ptr<AcHeroAction>& action : hit.attacker->HeroActions()) {
    if (const auto pursuit = action.As<AcHeroActionTeleportAttackPursue>()) {
      pursuit->SetTarget(&hit.victim, hit.RecordId(), Distance(attack.from_pos, attack.to_pos),
                         attack.attr, isMount, attack.skillIndex);
    }
  }
}

void ReserveDeath(const Hit& hit) {
  // Death is reserved on the device that operates the victim; the others leave here.
  if (!hit.victim.IsLocalPlayer() || hit.body.Hp() >= 1) return;
  hit.body.SetDeadReserve(true);
  if (hit.Has(ATK_ATTR_2::DEAD_WAIT) && hit.attacker)
    hit.victim.Life().SetDeadWait(true, hit.attacker->UserId());
}

// True for a knock-down, which has a cry of its own.
bool React(const Hit& hit) {
  if (hit.isMuteki || hit.Has(ATK_ATTR::GUARD_ENABLED) || !hit.CanKnockDown()) return false;
  // Rising wins over large, and large over medium. Large alone returns true; the others keep the
  // voice that ChangeHp chose.
  if (hit.Has(ATK_ATTR::DAMAGE_RISING)) {
    hit.victim.Life().UpperDamage();
  } else if (hit.Has(ATK_ATTR::DAMAGE_LARGE)) {
    hit.victim.Life().LargeDamage();
    return true;
  } else if (hit.Has(ATK_ATTR::DAMAGE_MIDIUM)) {
    hit.victim.Life().MidiumDamage();
  }
  return false;
}

bool IsVoiced(const Hit& hit, Voice voice) {
  if (voice == kHurt)
    return !hit.Has(ATK_ATTR::SUSPEND_PENALTY | ATK_ATTR::SUICIDE | ATK_ATTR::FALL | ATK_ATTR::DOT);
  // Healing over time and healing oneself stay quiet.
  if (voice == kHealed) return !hit.Has(ATK_ATTR::HOT) && hit.attacker != &hit.victim;
  return voice != kSilent;
}

void TurnDamageIntoAttack(const Hit& hit) {
  if (hit.Has(ATK_ATTR::HEAL | ATK_ATTR::SUICIDE)) return;
  for (const BuffDebuffPtr& buff : hit.body.GetBuffDebuffList()) {
    if (!buff->IsEnable || buff->EffectId() != SKILL_DAMAGE_TO_ATTACK) continue;
    // Counts the attack's full power, not the HP lost: power 200 with Param2 at 0.5 adds 100.
    buff->RawParam += static_cast<float>(hit.attack.power) * buff->Param2();
  }
}

}  // namespace

void ApplyHpChange(Hit& hit) {
  Voice voice = ChangeHp(hit);
  MarkForPursuit(hit);
  if (IsFromLivingEnemy(hit)) {
    StealGauge(hit);
    StealLife(hit);
    const bool hurts =
        hit.attack.power > 0 && !hit.isMuteki && !hit.Has(ATK_ATTR::DOT | ATK_ATTR::HEAL);
    if (hurts) hit.attacker->Damage().AddCombo();
  }
  ReserveDeath(hit);
  if (React(hit)) voice = kKnockedDown;
  if (IsVoiced(hit, voice)) hit.victim.SendVoice(voice);
  TurnDamageIntoAttack(hit);
}

}  // namespace varnex
