/*
 * Gathers the battle objects that touch a moving volume and turns those that may still be hit into
 * one skill attack per update. The contact list is emptied at each physics step and refilled by
 * trigger callbacks, while the hit records last until the component is enabled again. Setup must
 * come first, since updates do nothing without an owner.
 */
#include "battle/skills/hits/battle_skill_bullet.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/skill_row_ids.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

constexpr int kHeroSkillBullets[] = {SP_SKILL05, SP_SKILL18,   SP_SKILL24,  SP_SKILL35,
                                     SP_SKILL42, SP_SKILL42_1, SP_SKILL42_2};

}  // namespace

void AcBattleSkillBullet::Describe(Schema<AcBattleSkillBullet>& schema) {
  schema.Extends<AcBattleObject>();
  schema.VARNEX_FIELD(m_collider);
  schema.VARNEX_FIELD(m_hitInterval);
}
VARNEX_COMPONENT(AcBattleSkillBullet);

void AcBattleSkillBullet::Setup(AcBattleHeroControl& owner, Ptr<AcSkillParamGrowth> skill,
                                int objId) {
  m_owner = owner;
  m_skillParam = std::move(skill);
  // Built from the members, because the skill pointer passed in has been moved from by now.
  m_attackParam =
      AcBattleUtility::CreateAttackParamFromSkillParam(m_owner, m_skillParam, objId, nullptr);
  // A record with a count of 0 still allows one hit per target.
  m_maxHitCount = std::max(1, m_skillParam->SkillParamLink()->effect_count);
  // Comes last, as it adds flags to the attack built above.
  if (std::ranges::count(kHeroSkillBullets, m_skillParam->RecordId()) > 0) SetupHeroSkill();
}

void AcBattleSkillBullet::SetupHeroSkill() {
  const AcMasterDataCardSkillRecord& record = *m_skillParam->SkillParamLink();
  m_attackParam.attr |= battle::ATK_ATTR::SPECIAL;
  if (record.id == SP_SKILL35) m_attackParam.attr2 |= battle::ATK_ATTR_2::NO_HIT_STOP;
  if (!m_collider) {
    m_collider = Object().AddComponent<BoxCollider>();
    m_collider->SetTrigger(true);
  }
  // Null if the collider assigned beforehand has another shape, which then keeps its size. For a
  // box only the x size is replaced, and only by a positive value.
  auto* box = m_collider.As<BoxCollider>();
  if (box && record.area_param2 > kSmallestFloat) {
    box->SetSize(WithX(box->Size(), record.area_param2));
  }
}

void AcBattleSkillBullet::OnEnable() {
  m_hitInfoList.clear();
  m_enterdList.clear();
}

void AcBattleSkillBullet::OnTriggerStay(Collider& other) {
  if (other.Object().Layer() != AcBattleUtility::LAYER_ID_BATTLE_OBJ()) return;
  auto* object = other.GetComponent<AcBattleObject>();
  if (object && !object->IsHide()) Enter(*object);
}

void AcBattleSkillBullet::Enter(AcBattleObject& object) {
  // An object with several colliders reports several contacts in a step; listing it once keeps it
  // from appearing twice in one attack.
  if (std::ranges::count(m_enterdList, &object) == 0) m_enterdList.emplace_back(object);
}

bool AcBattleSkillBullet::CheckHit(AcBattleObject& object) {
  const auto known = std::ranges::find(m_hitInfoList, &object, &HitInfo::hitObj);
  if (known == m_hitInfoList.end()) {
    if (object.GroupId() != m_owner->Hero()->GroupId()) m_hitInfoList.push_back({object, 1});
    return true;
  }
  // The interval holds back only the second hit. With a limit of 3 and an interval of 1, the first
  // lands on contact, and the other two on consecutive updates once a second has passed, if
  // contact lasts.
  if (known->hitCount >= m_maxHitCount || known->interval < m_hitInterval) return false;
  ++known->hitCount;
  return true;
}

void AcBattleSkillBullet::OnUpdate() {
  if (!m_owner) return;
  // Time runs for recorded targets even while they are out of contact, so one that returns late
  // can be hit at once.
  for (HitInfo& info : m_hitInfoList) info.interval += AcGameTimer::Game().deltaTime();
  BattleObjectList hits;
  for (AcBattleObject* object : m_enterdList) {
    // An object can vanish between the physics step and this update, which leaves an empty
    // reference here.
    if (object && CheckHit(*object)) hits.emplace_back(object);
  }
  if (hits.empty()) return;
  AcBattleController::NotifySkillAttack(m_owner, m_attackParam, m_skillParam, hits, nullptr);
}

}  // namespace varnex
