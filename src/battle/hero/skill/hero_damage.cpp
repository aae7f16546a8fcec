/*
 * Works through the attacks waiting on a hero and turns each into a shown hit, a change of HP and
 * an entry in one network report. UpdateDamage hands each queued attack to TakeAttack, which
 * settles invincibility and counter, rewrites buff-destroying effects that failed, computes the
 * power, plays the hit, lets drain buffs take their share and applies the rest. Devices that do
 * not drive the hero stop once the hit is played. Drain and ProtecterdDamage send new attacks to
 * the hero, marked so that they are not drained in turn.
 */
#include "battle/hero/skill/hero_damage.h"

#include "battle/actions/hero_action_trunk_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/skills/battle_network_utility.h"
#include "engine/base/log.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_sends.h"
#include "protocol/battle/action.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using battle::ATK_ATTR_2;
using Controller = AcBattleController;

constexpr int kDestroyBuffEffects[] = {SKILL_DESTROY_BUFF_DAMAGE, SKILL_DESTROY_BUFF_LARGE_DAMAGE,
                                       SKILL_DESTROY_BUFF_UPPER_DAMAGE,
                                       SKILL_DESTROY_BUFF_MID_DAMAGE};
constexpr int kUnguardableEffects[] = {SKILL_DAMAGE_NODEFENCE, SKILL_LARGE_DAMAGE_NODEFENCE,
                                       SKILL_UPPER_DAMAGE_NODEFENCE, SKILL_MID_DAMAGE_NODEFENCE,
                                       SKILL_HERO_DAMAGE_COMBO_NODEFENCE};
// A hero at 0 HP ignores an attack without one of these, and that includes plain heals.
constexpr int kEffectsThatReachTheDead[] = {SKILL_HERO_REBIRTH, SKILL_HERO_MODE_CHANGE_NH_BK,
                                            SKILL_MODE_CHANGE_NH_AS, SKILL_MODE_CHANGE_NH_SG};

bool CarriesAny(const AttackParam& attack, std::span<const int> effects) {
  return std::ranges::any_of(effects, [&](int effect) { return attack.ContainEffectId(effect); });
}

int Total(const AcBattleUtility::DamageAmount& amount) {
  return ToInt(static_cast<double>(amount.power) + amount.fixPower);
}

// A damage-over-time attack qualifies as soon as one of its slots holds a guardable effect of that
// kind, whatever the others hold. Heals are turned away first, which also stops the heal that
// Drain sends from being drained again.
bool IsDrainable(const AttackParam& attack) {
  if (attack.HasAttr(ATK_ATTR::HEAL | ATK_ATTR::PENETRATION)) return false;
  if (!Controller::IsGuardableSkill(attack.GetSkillRecordId())) return false;
  if (!attack.HasAttr(ATK_ATTR::DOT)) return true;
  for (int slot = 0; slot < AcSkillParamGrowth::kSlotCount; ++slot) {
    if (Controller::IsGuardableDotSkillEffect(attack.GetSkillParameter(slot).skillType))
      return true;
  }
  return false;
}

// In a list of the attack's own, as the old one may be shared with other victims.
void ReplaceDestroyEffects(AttackParam& attack, const AcSkillParamGrowth::Parameter& replacement) {
  const AttackParam original = attack;
  attack.param = MakePtr<std::vector<float>>();
  for (const AcSkillParamGrowth::Parameter& effect : original.Effects()) {
    attack.AddParam(std::ranges::count(kDestroyBuffEffects, effect.skillType) ? replacement
                                                                              : effect);
  }
  // The skill's record id goes behind the effects, as in HeroPassive::PrepareAttack. It is read
  // from the untouched copy because the new list has no id yet.
  attack.param->push_back(static_cast<float>(original.GetSkillRecordId()));
}

}  // namespace

// These hits bring their flags with them, so they go straight to NotifyDamageObject, without
// TakeAttack's checks, drain or report. The list is emptied before the walk; a hit reserved
// meanwhile lands in the fresh list and waits for the next call.
void HeroDamage::UpdateReservedDamage() {
  for (ReservedAttackParam& held : std::exchange(Hero().GetReservedDamageList(), {})) {
    Controller::NotifyDamageObject(Hero(), held.attackParam, held.isWeak, held.isMuteki);
  }
}

void HeroDamage::UpdateDamage() {
  std::vector<AttackParam>& received = Hero().GetDamageList();
  if (received.empty()) return;
  battle::MltDamageList report;
  // The list grows while it is walked. One faulty attack must not be met again in every frame.
  for (size_t i = 0; i < received.size(); ++i) {
    Guarded("a hit on a hero", [&] { TakeAttack(received[i], report); });
  }
  received.clear();
  if (report.damageList.empty()) return;
  AcNetworkController::SendMltDamageList(report, m_control.UserId());
}

// Every device shows the hit; only the one that drives the hero works it out and applies it.
void HeroDamage::TakeAttack(AttackParam attack, battle::MltDamageList& report) {
  // The attack comes in by value: it is rewritten below, and the list it came from may move its
  // elements when it grows.
  AcBattleHero& hero = Hero();
  if (Flow().IsGameEnded() || Flow().IsGameExit()) return;
  if (hero.Hp() <= 0 && !CarriesAny(attack, kEffectsThatReachTheDead)) return;

  const Ref<AcBattleHeroControl> attacker = Controller::GetHeroOf(attack.sender);
  // Without a hero behind it the attack does not count as hostile, so it goes through the destroy
  // step below even if the body is invincible.
  const bool isHostile = attacker && attacker->Hero()->GroupId() != hero.GroupId();
  const bool muteki = hero.IsMuteki(true);
  const bool counter = isHostile && !muteki && IsLocal() && IsCountered(attack);
  const bool isRepelled = muteki || counter;
  if (IsLocal() && !(isHostile && isRepelled)) {
    // This comes before CalcAttackPower so that the amount is worked out from the replaced power
    // and effects.
    ReplaceDestroyBuffSkill(attack, Controller::ProcessDestroyBuffOrDebuff(m_control, attack));
  }

  auto amount = AcBattleUtility::CalcAttackPower(attack, m_control, m_control.BattlePlayer());
  if (attack.HasAttr(ATK_ATTR::HEAL) && hero.IsDeadReserve()) amount = {.isWeak = amount.isWeak};
  if (!Controller::IsNeedSyncHitEffectSkill(attack)) {
    PlayDamageAndEffect(Total(amount), attack, amount.isWeak);
  }
  const int aimedLife = attack.targetGenerateCount;
  // A count of 1 or more ties the attack to one life of the hero: aimed at 2, it is dropped here
  // once GenerateCount is 3. With 0 it meets any life.
  if (!IsLocal() || (aimedLife >= 1 && aimedLife != hero.GenerateCount())) return;

  // Only power is drained, not fixPower. With power 100, fixPower 20 and one drain buff of 0.25,
  // 25 becomes a heal and 75 + 20 = 95 goes on.
  if (!isRepelled && IsDrainable(attack)) amount.power = Drain(attack, amount.power);
  attack.power = Total(amount);
  attack.skillIndex = attacker ? attacker->Skills().RemoteSkillIndex() : 0;
  // Read before the hit is applied, so that only the blow that takes the hero from above 0 to 0 or
  // below is recorded; a later hit on the body does not overwrite it.
  const int hpBefore = hero.Hp();
  Controller::BeforeNotifyDamageObject(hero, attack, amount.isWeak, muteki, counter);
  report.damageList.push_back(
      AcNetworkUtility::CreateMltDamage(attack, &hero, amount.isWeak, isRepelled));
  Controller::NotifyDamageObject(hero, attack, amount.isWeak, muteki);
  if (hpBefore > 0 && hero.Hp() <= 0) SetLastDamage(attack, amount.isWeak);
  BreakDashIfHurt();
}

bool HeroDamage::IsCountered(const AttackParam& attack) const {
  if (attack.HasAttr(ATK_ATTR_2::IGNORE_COUNTER) || attack.HasAttr(ATK_ATTR::HEAL)) return false;
  return Hero().HasBuffDebuffByEffectId(SKILL_COUNTER_ATTACK) &&
         Total(AcBattleUtility::CalcAttackPower(attack, m_control, m_control.BattlePlayer())) >= 1;
}

// Each drain buff turns its share of what is left into a heal. Returns the rest.
int HeroDamage::Drain(const AttackParam& attack, int power) {
  // The buffs work one after another on what is left: two of 0.5 turn 100 into heals of 50 and 25
  // and return 25. A share above 1 heals more than the hit was worth, while the rest stops at 0.
  for (const BuffDebuffPtr& entry : Hero().GetBuffDebuffList()) {
    if (power < 1 || !entry->IsEnable || entry->EffectId() != SKILL_DAMEGE_TO_LIFE) continue;
    AttackParam heal = attack;
    heal.sender = attack.owner;
    heal.attr = ATK_ATTR::HEAL;
    heal.power = ToInt(static_cast<float>(power) * entry->Param());
    heal.attr_ratio = 1;
    // An empty list of its own keeps the attack's effects out of the heal and leaves the shared
    // list untouched.
    heal.param = MakePtr<std::vector<float>>();
    power = std::max(power - heal.power, 0);
    Hero().SendAttack(heal);
    m_control.SendSE("se_game_skill_drain_hit00");
  }
  return power;
}

void HeroDamage::BreakDashIfHurt() {
  AcBattleHero& hero = Hero();
  if (!hero.IsDashing() && !hero.IsDashAttacking()) return;
  const auto share = AcMasterDataAll::GetById("HR_DASH_DAMAGE_AMOUNT");
  if (!share) return;
  // With a tunable of 0.25 and 4000 max HP, the dash breaks at a dash damage of 1000. Without the
  // row no dash is broken.
  const int limit = ToInt(TunableParam(*share, 1) * static_cast<float>(hero.MaxHp()));
  if (hero.GetDashDamageAmount() >= limit) hero.DashDamage();
}

void HeroDamage::ReplaceDestroyBuffSkill(AttackParam& attack, bool isSuccess) {
  if (isSuccess) {
    if (attack.powerSuccess >= 1) attack.power = attack.powerSuccess;
    return;
  }
  const bool isNereth = attack.GetSkillRecordId() == SP_SKILL38;
  const auto row = isNereth ? AcMasterDataAll::GetById("DESTROY_BUFF_SKILL_REPLACEMENT_NERETH")
                            : AcMasterDataAll::GetById("DESTROY_BUFF_SKILL_REPLACEMENT");
  if (!row || attack.GetParamNum() == 0) return;
  // A set failure power wins over the replacement, and the attack then keeps its effects.
  if (attack.powerFailure >= 1) {
    attack.power = attack.powerFailure;
    return;
  }
  if (!CarriesAny(attack, kDestroyBuffEffects)) return;

  const SkillRecordPtr record = AcMasterDataCardSkill::GetById(attack.GetSkillRecordId());
  const bool reachesAll = record && (record->area_shape == MASTER_HERO_ID::AREA_ALL ||
                                     record->area_shape == MASTER_HERO_ID::AREA_ENEMY_TEAM);
  // A failed skill of such reach brings neither power nor effects. Its hit is played before the
  // list goes, since the list carries the skill's id.
  if (reachesAll && !isNereth) {
    attack.power = 0;
    if (!record->file_hit.empty()) PlayHit(attack, Hero().Position(), false, false);
    attack.param = nullptr;
    return;
  }
  const AcSkillParamGrowth::Parameter replacement{ToInt(TunableParam(*row, 1)),
                                                  TunableParam(*row, 2), TunableParam(*row, 3),
                                                  TunableParam(*row, 4), TunableParam(*row, 5)};
  attack.power = ReplacementPower(attack, replacement);
  ReplaceDestroyEffects(attack, replacement);
}

// The strength comes from the attacker: its player's values first, then its attack buffs for this
// attribute and skill. The result is at least 1, and exactly 1 when the attacker or its player
// cannot be found.
int HeroDamage::ReplacementPower(const AttackParam& attack,
                                 const AcSkillParamGrowth::Parameter& effect) const {
  const Ref<AcBattleHeroControl> attacker = Controller::GetHeroOf(attack.sender);
  if (!attacker || !attacker->BattlePlayer()) return 1;
  float power = 0;
  AcBattleUtility::CalculateAttackPower(attacker->BattlePlayer(), effect, 1, power, nullptr);
  using enum EBuffDebuffPotencyType;
  power = AcBattleUtility::CalcBuffDebuffParam(
      power, attacker->Hero()->GetBuffDebuffList(), Attack | SkillAttack | AttrAttack, attack.attr,
      AcMasterDataCardSkill::GetById(attack.GetSkillRecordId()));
  return std::max(ToInt(power), 1);
}

void HeroDamage::PlayDamageAndEffect(int power, const AttackParam& attack, bool isWeak) {
  if (power < 1 || attack.HasAttr(ATK_ATTR::HEAL)) return;
  if (!Hero().IsMuteki(true) && !attack.HasAttr(ATK_ATTR_2::NO_DAMAGE_MOTION)) {
    const Vec3 from = attack.sender ? attack.sender->Position() : attack.from_pos;
    Hero().PlayDamage(from, attack.hit_pos, attack.attr);
  }
  PlayHit(attack, attack.hit_pos, attack.HasAttr(ATK_ATTR::DASH), isWeak);
}

void HeroDamage::PlayHit(const AttackParam& attack, Vec3 position, bool isDash, bool isWeak) {
  m_control.Effect()->PlayHit(m_control, position, isDash, isWeak, Hero().IsMuteki(true), attack,
                              m_control.HeroId(), IsGuardedAttackParam(attack), nullptr);
}

bool HeroDamage::IsGuardedAttackParam(const AttackParam& attack) const {
  return Hero().IsGuardBuff() && !attack.HasAttr(ATK_ATTR::PENETRATION) &&
         !CarriesAny(attack, kUnguardableEffects);
}

void HeroDamage::ProtecterdDamage(AcBattleObject* protectTarget, int damage, int attackerUserId,
                                  float rate, const AttackParam& attack) {
  if (rate > 0) {
    // Undoes the split: a share of 30 at a rate of 0.5 stands for a hit of 60. The actions are
    // told even when the share itself is 0.
    const int whole = ToInt(static_cast<float>(damage) / rate);
    for (const auto& trunks : m_control.Actions().ActionsOf<AcHeroActionTrunkControl>()) {
      trunks->ProtectedDamage(protectTarget, whole, attackerUserId, attack.from_pos);
    }
  }
  if (damage < 1) return;
  AttackParam share;
  // Penetration keeps this share from being guarded or drained, and NO_DAMAGE_MOTION spares the
  // hero the hurt motion.
  share.attr = ATK_ATTR::PENETRATION;
  share.attr2 = ATK_ATTR_2::PROTECTED_DAMAGE | ATK_ATTR_2::NO_DAMAGE_MOTION;
  share.power = damage;
  share.owner = attack.owner;
  share.sender = attack.sender;
  share.hit_pos = Hero().Position() + Hero().Object().Up();
  share.from_pos = share.hit_pos;
  share.to_pos = share.hit_pos;
  Controller::NotifyAttack(m_control, Hero(), share);
}

void HeroDamage::SetLastDamage(const AttackParam& attack, bool isWeak) {
  m_lastDamage = {attack.Clone(), isWeak};
}

// Each hit restarts the whole window instead of adding to it.
void HeroDamage::AddCombo() {
  ++m_comboCount;
  m_comboTimer = m_comboTime;
  m_syncStopComboTimer = 1;
}

void HeroDamage::SyncCombo(int count, float timer) {
  if (m_syncStopComboTimer >= 0 || m_comboCount >= count) return;
  m_comboCount = count;
  m_comboTimer = timer;
}

}  // namespace varnex
