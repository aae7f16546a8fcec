/*
 * Keeps a hero's passive skill switched to match the battle, following a table that says for each
 * tracked passive when it should be on, how that shows and how to switch it. UpdatePassiveSkill
 * compares the wanted state with the visible one and calls SetEnablePassiveSkill only when they
 * differ. That may run ExecPassiveSkill, which builds an attack and delivers it as a buff, a hit
 * or a placed object. The flags and the placed object remembered between calls decide whether a
 * later switch runs the skill again.
 */
#include "battle/hero/skill/hero_passive.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/skills/buffs/battle_buff_debuff_manager.h"
#include "battle/skills/range/battle_skill_range.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using namespace MASTER_HERO_ID;

// When a passive should be on, how one sees that it is, and what switching it does.
enum class When { Never, Permanent, Alive, OnDeath, LowHp, AliveOutsideTrial };
enum class Shown { Never, Buff, Flag, Object };
enum class Switch { None, Once, Object, FlagOnce, FlagEach, ApplyAndRemove, Respawn };

struct PassiveRule {
  When when = When::Never;
  Shown shown = Shown::Never;
  Switch switching = Switch::None;
  // The numbers nn of HR_PASSIVEnn.
  std::vector<int> passives;
};

// The passives that are not listed are applied by other rules.
const PassiveRule& RuleOf(int passiveId) {
  static const PassiveRule kUntracked;
  static const PassiveRule kRules[] = {
      {When::Never, Shown::Buff, Switch::Respawn, {1}},
      {When::Never, Shown::Buff, Switch::FlagEach, {20, 43}},
      {When::Alive, Shown::Object, Switch::Object, {2, 15}},
      {When::Alive, Shown::Flag, Switch::FlagOnce, {3, 7, 32, 33, 40, 46}},
      {When::Alive, Shown::Buff, Switch::Once, {31}},
      {When::AliveOutsideTrial, Shown::Buff, Switch::Once, {13}},
      {When::OnDeath, Shown::Object, Switch::Object, {4, 37}},
      {When::OnDeath, Shown::Never, Switch::Once, {6}},
      {When::LowHp, Shown::Buff, Switch::ApplyAndRemove, {9}},
      {When::Permanent, Shown::Flag, Switch::FlagOnce, {5, 8, 18, 34}},
      {When::Permanent, Shown::Buff, Switch::FlagOnce, {16, 26}},
      {When::Permanent, Shown::Buff, Switch::ApplyAndRemove, {30}},
      {When::Permanent,
       Shown::Buff,
       Switch::Once,
       {10, 11, 12, 14, 19, 21, 24, 25, 27, 28, 29, 35, 38, 39, 42}},
  };
  constexpr int kIdStep = HR_PASSIVE02 - HR_PASSIVE01;
  for (const PassiveRule& rule : kRules) {
    for (const int number : rule.passives) {
      // The ids are taken as evenly spaced: were HR_PASSIVE01 and HR_PASSIVE02 equal to 100 and
      // 110, number 4 would be 130.
      if (HR_PASSIVE01 + kIdStep * (number - 1) == passiveId) return rule;
    }
  }
  return kUntracked;
}

}  // namespace

const Ptr<AcSkillParamGrowth>& HeroPassive::Skill() const {
  return m_control.HeroReal().HeroPassiveParamGrowth();
}

void HeroPassive::InitializePassiveSkill() {
  if (!Skill()->IsValid()) return;
  for (const AcSkillParamGrowth::Parameter& entry : Skill()->Slots()) {
    if (entry.skillType != SKILL_INVISIBILITY_WHEN_DASHING) continue;
    m_latches.hidingTimeThresholdOffset = entry.param2;
  }
}

// False for a passive that the table does not list, even if the skill itself is valid.
bool HeroPassive::IsValidPassiveSkill() const {
  return RuleOf(Skill()->RecordId()).switching != Switch::None;
}

bool HeroPassive::IsSyncPassiveSkillRangeObject() const {
  return Skill()->RecordId() == HR_PASSIVE04 || Skill()->RecordId() == HR_PASSIVE37;
}

void HeroPassive::UpdatePassiveSkill() {
  if (!IsValidPassiveSkill()) return;
  const bool isAffecting = IsAffectingPassiveSkill();
  // As the two differ, the opposite of the visible state is the wanted one.
  if (m_control.IsEnablePassiveSkill() != isAffecting) SetEnablePassiveSkill(!isAffecting);
}

bool HeroPassive::IsEnablePassiveSkill() const {
  const AcBattleHero& hero = Hero();
  const bool isAlive = AcBattleController::IsGameRunning() && !hero.IsDeading();
  switch (RuleOf(Skill()->RecordId()).when) {
    // The update cannot switch these on; that takes a direct SetEnablePassiveSkill(true).
    case When::Never: return false;
    case When::Permanent: return AcBattleController::IsGameRunning();
    case When::Alive: return isAlive;
    case When::AliveOutsideTrial: return isAlive && (!AcBattleController::IsTrial() || IsManual());
    case When::OnDeath:
      // The state change starts it; from then on the enabled object itself keeps the answer true.
      // Where nothing is shown, as for passive 6, it is true only while the trigger is.
      return IsAffectingPassiveSkill() || (hero.IsDeading() && hero.TrigChangeStateTag());
    case When::LowHp:
      // In percent and inclusive: 300 of 1000 HP gives 30, which is enough when the parameter is
      // 30.
      return isAlive && static_cast<float>(hero.Hp()) * 100 / static_cast<float>(hero.MaxHp()) <=
                            Skill()->SkillParamLink()->skill_type1_param3;
  }
  return false;
}

bool HeroPassive::IsAffectingPassiveSkill() const {
  switch (RuleOf(Skill()->RecordId()).shown) {
    case Shown::Never: return false;
    case Shown::Buff: return Hero().HasBuffDebuffBySkillId(Skill()->RecordId());
    case Shown::Flag: return m_isAffectPassiveSkill;
    case Shown::Object: return m_passiveSkillRange && m_passiveSkillRange->IsEnable();
  }
  return false;
}

void HeroPassive::SetEnablePassiveSkill(bool enable) {
  const auto applyIf = [&](bool isDue) {
    if (enable && isDue) ExecPassiveSkill();
  };
  const Switch switching = RuleOf(Skill()->RecordId()).switching;
  switch (switching) {
    case Switch::None: break;
    // Once means not on top of itself: when the buff is gone while the passive should be on, the
    // next update applies it again. Switching off leaves the buff alone.
    case Switch::Once: applyIf(!IsAffectingPassiveSkill()); break;
    case Switch::Respawn: applyIf(m_control.Marks().IsRespawnByDead); break;
    case Switch::FlagOnce:
    case Switch::FlagEach:
      // FlagOnce skips the skill once ExecPassiveSkill has set its flag, so a buff that got lost
      // is not renewed; only m_isAffectPassiveSkill follows the switch.
      applyIf(switching == Switch::FlagEach || !m_bExecPassiveSkill);
      m_isAffectPassiveSkill = enable;
      break;
    case Switch::Object:
      // The object is made when first switched on and afterwards only turned on and off. Devices
      // that do not drive the hero do not make a synced one here.
      applyIf(!m_passiveSkillRange && (IsLocal() || !IsSyncPassiveSkillRangeObject()));
      if (m_passiveSkillRange) m_passiveSkillRange->SetEnable(enable);
      break;
    case Switch::ApplyAndRemove:
      applyIf(true);
      if (!enable) Hero().RemoveBuffDebuffBySkillId(Skill()->RecordId());
      break;
  }
}

void HeroPassive::ExecPassiveSkill(const std::vector<int>& skillIndexs) {
  if (!Skill()->IsValid()) return;
  AttackParam attack = PrepareAttack(skillIndexs);
  Deliver(attack);
  // Set even when Deliver found nothing to do, so a FlagOnce passive gets a single try.
  m_bExecPassiveSkill = true;
}

AttackParam HeroPassive::PrepareAttack(const std::vector<int>& skillIndexs) const {
  const Ptr<AcBattlePlayer>& player = m_control.BattlePlayer();
  const SkillRecordPtr& record = Skill()->SkillParamLink();
  AttackParam attack;
  attack.owner = Hero();
  attack.sender = Hero();
  attack.attr2 = battle::ATK_ATTR_2::HERO_PASSIVE;
  attack.param = MakePtr<std::vector<float>>();
  if (skillIndexs.empty()) {
    // Without a selection the whole skill is used, and CalcSkillPower is given attack.param itself
    // to fill.
    attack.power =
        AcBattleUtility::CalcSkillPower(player, record, Skill(), 1.0f, *attack.param, attack.attr);
    return attack;
  }
  for (const int number : skillIndexs) {
    // Numbers count from 1: of {0, 2} only the second slot is taken, at index 1.
    if (number < 1 || number > AcSkillParamGrowth::kSlotCount) continue;
    attack.AddParam(Skill()->GetSkillParam(number - 1));
  }
  attack.param->push_back(static_cast<float>(record->id));
  const HeroSkillTrigList noMoments;
  // A throwaway list, so that the call below cannot disturb the chosen entries in attack.param.
  std::vector<float> unused;
  attack.power =
      AcBattleUtility::CalcSkillPower(player, record, Skill(), &noMoments, unused, attack.attr);
  return attack;
}

void HeroPassive::Deliver(AttackParam& attack) {
  const SkillRecordPtr& record = Skill()->SkillParamLink();
  const int shape = record->area_shape;
  const bool isOnSelf = record->target == TARGET_ME && shape == AREA_CIRCLE;
  // These shapes go through the buff manager, which gets the skill and not the prepared attack.
  // The test comes first, so a shape named here outweighs the target checks below.
  if (shape == AREA_ENEMY || shape == AREA_FRIEND || shape == AREA_ENEMY_TOUCH ||
      shape == AREA_FRIEND_TOUCH) {
    AcBattleBuffDebuffManager::ExecSkill(&m_control, record, Skill(), ESkillSourceType::Passive);
  } else if (isOnSelf || record->id == HR_PASSIVE44) {
    AcBattleController::NotifySkillAttack(m_control, attack, Skill(), {}, nullptr);
  } else if (record->target == TARGET_ENEMYONE) {
    AcBattleObject* target = m_control.TargetObj();
    if (record->id == HR_PASSIVE41) attack.attr = attack.attr | battle::ATK_ATTR::DAMAGE_SKILL;
    if (record->id == HR_PASSIVE41 && target) {
      attack.from_pos = Hero().Position();
      attack.to_pos = target->Position();
    }
    AcBattleController::NotifySkillAttack(m_control, attack, Skill(), {}, target);
  } else if (const int effect = Skill()->GetSkillId(0); effect != 0) {
    // The first slot alone chooses between an object and an area hit; with no effect there,
    // nothing happens.
    AcBattleUtility::IsMountType(effect) ? PlaceObject(attack) : HitArea(attack);
  }
}

void HeroPassive::PlaceObject(const AttackParam& attack) {
  // The owner's object arrives with a snapshot.
  if (IsSyncPassiveSkillRangeObject() && !IsLocal()) return;
  AcBattleSkillRange& range = AcBattleSkillRange::Create("PassiveSkill");
  range.SetIsSyncObject(IsSyncPassiveSkillRangeObject());
  range.Setup(&m_control, attack, Skill(), Skill()->GetSkillParam(0),
              m_control.ObjectIds().GetSkillRangeObjectId(), 0, nullptr);
  m_passiveSkillRange = range;
}

void HeroPassive::HitArea(AttackParam& attack) {
  BattleObjectList candidates = m_control.AreaSearch().GetSkillAttackRangeObject(
      *Skill(), Hero().Object().Forward(), {.target = Skill()->SkillParamLink()->target});
  // The hero itself and bodies without HP are taken out of the search result. The attack is
  // announced even if nobody is left.
  std::erase_if(candidates, [this](const AcBattleObject* object) {
    return object->Hp() < 1 || object == &Hero();
  });
  AcBattleController::NotifySkillAttack(m_control, attack, Skill(), candidates, nullptr);
}

}  // namespace varnex
