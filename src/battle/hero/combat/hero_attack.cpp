/*
 * Runs a hero's normal attack from the choice of target to the finished hit. Animations announce
 * hits through SendAttack(), ActionAttack() settles the target and turns the announced hits into
 * AttackParam records, and EndFrame() empties the list, so an announcement has to be used in the
 * frame in which it arrives. A local hero picks its own target and reports the start and end over
 * the network, while a copy follows the target set from outside. The latches for attacking and
 * rigidity are shared with the rest of the hero and are put back by LeaveState().
 */
#include "battle/hero/combat/hero_attack.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/hero_traits.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "common/game_define.h"
#include "common/game_utility.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller_hub.h"
#include "net/battle/network_sends.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;

// Keeps float rounding from putting a power that lies right on a threshold one step too low.
constexpr float kHitStopMargin = 0.001f;

}  // namespace

float HeroAttack::GetAttackRangeAfterBuff() const {
  return AcBattleUtility::CalcBuffDebuffParam(m_control.HeroReal().TotalAttackRangeRatio(),
                                              Hero().GetBuffDebuffList(),
                                              EBuffDebuffPotencyType::AttackRange);
}

AttackRangeInfo HeroAttack::GetAttackRangeInfo() const {
  const float range = GetAttackRangeAfterBuff();
  const float search = HeroRecord().at_area_search;
  const float offsetRate = m_control.GetRig().m_attackAreaOffsetRate;
  const float cut =
      std::max(0.0f, range * offsetRate - range * search * std::max(0.0f, 1 - std::abs(search)));
  return {.radius = std::max(0.0f, range * search - cut), .offset = range * search * offsetRate};
}

bool HeroAttack::IsInAttackVolume(const AcBattleObject& target) const {
  return std::ranges::count(m_attackTargetList, &target) > 0;
}

void HeroAttack::AddAttackTarget(AcBattleObject* target) {
  if (target && !IsInAttackVolume(*target)) m_attackTargetList.emplace_back(target);
}

// Besides leaving the volume list, the object is let go as the targeting's choice and as the
// current victim, so that a running attack does not go on hitting it.
void HeroAttack::RemoveAttackTarget(AcBattleObject* target) {
  if (!target) return;
  std::erase(m_attackTargetList, target);
  if (target == m_control.TargetObj()) m_control.Targeting().Release();
  if (target == m_attackTarget) m_attackTarget = nullptr;
}

void HeroAttack::SetAttackTarget(AcBattleObject* target) { m_attackTarget = target; }

void HeroAttack::SetRemoteAttackTarget(AcBattleObject* target) { m_remoteAttackTarget = target; }

// A null target ends whatever is under way. Otherwise the target has to match, so a late end for
// an old target leaves a newer attack alone.
void HeroAttack::EndAttack(AcBattleObject* target) {
  if (!target || target == m_remoteAttackTarget) ClearRemoteAttackTarget();
}

// For a local hero the order matters: a rigid swing goes on whatever the stick or the target does,
// and only after that may a player's stick input break off the attack. Breaking off also drops the
// hits announced in this frame, so that they are not dealt while walking away.
bool HeroAttack::CheckAttack() {
  if (!m_latches.m_isAttackEnable) return false;
  if (!IsLocal()) return m_remoteAttackTarget && !m_control.Life().IsSyncDeadReserve();
  const bool isBot = m_control.IsEnableAI();
  if (isBot && m_latches.m_isHeroActionEnabled) return false;
  if (m_latches.m_isAttackRigid) return true;
  if (!isBot && m_control.State().CanMove() && m_latches.HasStickInput()) {
    m_atkRateList.clear();
    return false;
  }
  return (!m_attackTarget || m_attackTarget == m_control.TargetObj()) &&
         CheckAttack(m_control.TargetObj());
}

bool HeroAttack::CheckAttack(const AcBattleObject* target) const {
  if (!IsHero(target) || !m_control.State().CanAttack()) return false;
  if (target->GroupId() == Hero().GroupId() || target->IsHide() || target->Hp() <= 0) return false;
  if (!IsWithinAttackHeight(*target)) return false;
  const float distance = Distance(Hero().Position(), target->Position());
  // Starting takes a shorter or longer reach than going on. With a range of 5 and a begin ratio of
  // 0.8, an attack starts within 4 but holds until the target is beyond 5, which stops it from
  // flickering at the edge. A target inside the attack volume passes at any distance.
  const float reach = GetAttackRangeAfterBuff() *
                      (m_latches.m_isAttacking ? 1 : HeroRecord().AttackBeginRangeRatio());
  if (distance > reach && !IsInAttackVolume(*target)) return false;
  return m_control.Targeting().CheckRaycastTarget(*target, distance);
}

bool HeroAttack::IsWithinAttackHeight(const AcBattleObject& target) const {
  if (HeroRecord().AttackRangeType() == AcGameDefine::ATTACK_SHOT) return true;
  const float rise = target.Position().y - Hero().Position().y;
  // Both bounds count as hits. With a hero and a target 2 high each, the target may stand from 2
  // below to 2 above.
  return rise >= -target.Height() && rise <= Hero().Height();
}

bool HeroAttack::IsAttackRigidHero() const { return !m_control.Traits().movesWhileAttacking; }

// The hit is only queued here; DeliverHits() deals it. Rigidity begins already with the
// announcement, so that CheckAttack() keeps the swing going.
void HeroAttack::SendAttack(float rate, ATK_ATTR attr) {
  m_atkRateList.push_back({rate, attr});
  if (IsAttackRigidHero() && Hero().IsAttacking()) m_latches.m_isAttackRigid = true;
}

void HeroAttack::ActionAttack() {
  AcBattleHero& hero = Hero();
  const bool isEntering = EnterState();
  if (isEntering) m_latches.m_isAttacking = true;
  if (hero.TrigChangeState()) m_latches.m_isAttackRigid = false;
  if (!IsLocal()) {
    m_attackTarget = m_remoteAttackTarget;
  } else if (isEntering || (!CheckAttack(m_attackTarget) && CheckAttack(m_control.TargetObj()))) {
    BeginOwnAttack();
  }
  // Without a target DeliverHits() returns at once, so a frozen hero deals nothing.
  if (hero.IsFreezeDebuff()) m_attackTarget = nullptr;
  DeliverHits();
  if (m_latches.m_trgBackStep && hero.IsGround()) hero.BackStep();
}

void HeroAttack::BeginOwnAttack() {
  m_attackTarget = m_control.TargetObj();
  const int generation = GenerationOf(m_attackTarget);
  // The generation is stored with the target and goes into its later hits, so both have to be set
  // together.
  m_control.Marks().TargetGenerateCount = generation;
  const Vec3 from = m_control.Position();
  AcNetworkController::SendActionBeginAttack(
      TypeOf(m_attackTarget), IdOf(m_attackTarget), generation, from,
      m_attackTarget ? m_attackTarget->Position() : from, m_control.UserId());
}

void HeroAttack::DeliverHits() {
  for (const AttackRate& rate : m_atkRateList) {
    if (!m_attackTarget) return;
    // The target is checked again for each hit, as it may have died or moved away since the swing
    // began. Hits marked IGNORE_ATK_CHECK land regardless.
    if (!HasAny(rate._attr, ATK_ATTR::IGNORE_ATK_CHECK) && !CheckAttack(m_attackTarget)) continue;
    if (IsAttackRigidHero()) m_latches.m_isAttackRigid = true;
    const ATK_ATTR attr = CardAttributes() | rate._attr | ATK_ATTR::NORMAL;
    const float power = AutoAttackPower(rate._rate, attr);
    NotifyAttack(m_attackTarget, m_control.Marks().TargetGenerateCount, power, attr);
    AddForceAttackInfo(m_attackTarget, power, attr);
  }
}

void HeroAttack::LeaveState() {
  // The exchange makes the end go out once per attack, even if this runs again. It has to be sent
  // before the target is cleared below, since the message names it.
  if (std::exchange(m_latches.m_isAttacking, false)) {
    Hero().ResetHitStopTimer();
    const Vec3 position = m_control.Position();
    if (IsLocal())
      AcNetworkControllerHub::SendActionEndAttack(TypeOf(m_attackTarget), IdOf(m_attackTarget),
                                                  position, position, m_control.UserId());
  }
  m_latches.m_isAttackRigid = false;
  m_attackTarget = nullptr;
  m_control.Marks().TargetGenerateCount = 0;
}

ATK_ATTR HeroAttack::CardAttributes() const {
  const ATK_ATTR element =
      AcGameUtility::ConvertCardAttrToAtkAttr(m_control.HeroReal().GetCurrentAttributeType());
  return IsInUnleash() ? element | ATK_ATTR::UNLEASH : element;
}

// The second HR_JUSTHIT figure multiplies the power while the window is open; the first, in
// ChangeEquipCard(), is the window's length. Buffs are applied on top of the multiplied power.
float HeroAttack::Amplify(float power, ATK_ATTR attr) const {
  if (IsInUnleash()) power *= TunableOf({"HR_JUSTHIT", 2});
  return AcBattleUtility::CalcBuffDebuffParam(
      power, Hero().GetBuffDebuffList(),
      EBuffDebuffPotencyType::Attack | EBuffDebuffPotencyType::AttrAttack, attr);
}

// Needs a current target, because the companion test dereferences it; DeliverHits() checks that
// first. Matching buffs multiply one another: 1.2 and 1.5 together give 1.8 times the power.
float HeroAttack::AutoAttackPower(float rate, ATK_ATTR attr) const {
  float power = Amplify(m_control.HeroReal().TotalAttack() * rate, attr);
  const auto harries = [this](const IHeroCompanion* companion) {
    return companion->IsHarrying(*m_attackTarget);
  };
  for (const BuffDebuffPtr& entry : Hero().GetBuffDebuffList()) {
    const bool applies =
        entry->AffectType() == MASTER_CARD_ID::SKILL_NORMAL_ATTACK_UP ||
        (entry->AffectType() == MASTER_CARD_ID::SKILL_INCREASE_DAMAGE_EAGLE_TARGET &&
         std::ranges::any_of(m_control.Companions(), harries));
    if (entry->IsEnable && applies) power *= entry->Param2();
  }
  return power;
}

// Each call uses up a number from the hero's attack count, so call it once per hit and not just to
// look at the values.
AttackParam HeroAttack::MakeHit(AcBattleObject& target, int targetGenerateCount, ATK_ATTR attr) {
  AttackParam hit;
  hit.owner = &Hero();
  hit.sender = &Hero();
  hit.from_pos = Hero().Position();
  hit.to_pos = target.Position();
  hit.hit_pos = AcBattleUtility::CalcAttackHitPosition(Hero(), target);
  hit.id = m_control.BattlePlayer()->GetRoleType();
  hit.object_id = m_control.IncreaseAttackCount();
  hit.attr_ratio = m_control.HeroReal().TotalAttributeRatio();
  hit.attr = attr;
  hit.targetGenerateCount = targetGenerateCount;
  return hit;
}

void HeroAttack::NotifyAttack(AcBattleObject* target, int targetGenerateCount, float power,
                              ATK_ATTR attr) {
  if (!target) return;
  AttackParam hit = MakeHit(*target, targetGenerateCount, attr);
  // Even a hit weakened to nothing deals 1.
  hit.power = std::max(ToInt(power), 1);
  // A copy: the victim may resolve the hit after the buffs have refilled the list.
  hit.param = MakePtr<std::vector<float>>(paramsBufferForAttackBuffDebuff);
  AcBattleController::NotifyAttack(m_control, target, hit);
  HitStop(power, hit);
}

// The harder the hit, measured in the hero's own attack, the longer the swing hangs.
void HeroAttack::HitStop(float power, const AttackParam& attack) {
  if (attack.HasAttr(ATK_ATTR::DAMAGE_SKILL) || attack.HasAttr(battle::ATK_ATTR_2::NO_HIT_STOP))
    return;
  // The floor of 1 keeps a hero without attack from dividing by zero.
  const float ratio = power / std::max(m_control.HeroReal().TotalAttack(), 1.0f) + kHitStopMargin;
  int param = 1;
  // Climbs until the first threshold that is not met, so the thresholds have to rise. If entries 2
  // and 3 were 1.5 and 2, a ratio of 1.7 would stop at 2 and take the second time.
  while (param < AcMasterDataAll::NUM_PARAMS && ratio >= TunableOf({"HR_HITSTOP_RATIO", param + 1}))
    ++param;
  const float time = TunableOf({"HR_HITSTOP_TIME", param});
  const bool isNormal = attack.HasAttr(ATK_ATTR::NORMAL);
  Hero().HitStop(isNormal ? time * HeroRecord().HitStopRate() : time, isNormal);
}

// The score counts a change only if the attribute differs from the last one, but the window opens
// anew even for a card of the same attribute.
void HeroAttack::ChangeEquipCard(EAttributeType attribute) {
  if (std::exchange(m_prevAttribute, attribute) != attribute)
    m_control.BattlePlayer()->BattlePlayerScore()->AddChangeAttrCount(1);
  m_UnleashTimer = TunableOf({"HR_JUSTHIT", 1});
}

void HeroAttack::AddForceAttackInfo(AcBattleObject* target, float power, ATK_ATTR attr) {
  if (!m_control.Traits().repeatsFrozenAttacks || !IsLocal() ||
      !Hero().HasBuffDebuffBySkillId(MASTER_CARD_ID::SP_SKILL08))
    return;
  // One entry per target: the first hit is kept, and later ones on the same target are not added.
  if (std::ranges::count(m_ForceAttackInfos, target, &ForceAttackInfo::attackTarget) > 0) return;
  m_ForceAttackInfos.push_back({target, m_control.Marks().TargetGenerateCount, power, attr});
}

void HeroAttack::SendForceAttacks() {
  const Vec3 from = m_control.Position();
  // The exchange empties the list before sending, so that no hit is announced twice.
  for (const ForceAttackInfo& info : std::exchange(m_ForceAttackInfos, {})) {
    const AcBattleObject* target = info.attackTarget;
    AcNetworkController::SendActionForceAttack(
        TypeOf(target), IdOf(target), info.targetGenerateCount, from,
        target ? target->Position() : from, m_control.UserId(), info.power, info.attr);
  }
}

// The timer stops at zero, which IsInUnleash() reads as a closed window.
void HeroAttack::EndFrame(float deltaTime) {
  m_UnleashTimer = std::max(m_UnleashTimer - deltaTime, 0.0f);
  m_atkRateList.clear();
}

}  // namespace varnex
