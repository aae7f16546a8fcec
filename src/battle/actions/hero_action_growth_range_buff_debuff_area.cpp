/*
 * Lets a held action lay an area that grows, and keeps its size alike on the owner's side and on
 * the copies. On the owner's side UpdateInternal waits for the charge, creates the area and
 * enlarges it, while BeforeUpdate watches whether the hero has left it. The owner reports scale,
 * counter and object id; SyncGrowthSkill stores them on a copy, and FollowOwner finds the area by
 * that id and scales it. Cancelling only marks the area for removal, which the next UpdateInternal
 * carries out.
 */
#include "battle/actions/hero_action_growth_range_buff_debuff_area.h"

#include "battle/actions/action_geometry.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/range/battle_skill_range.h"
#include "net/battle/network_controller_hub.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

// The share of the way to the reported scale that a copy goes in a frame.
constexpr float kFollowShare = 0.05f;

}  // namespace

AcHeroActionGrowthRangeBuffDebuffArea::AcHeroActionGrowthRangeBuffDebuffArea(const Parameter& slot)
    : m_chargeTime(slot.param1),
      m_growthTime(slot.param2),
      m_maxScale(slot.param3),
      m_areaOutDestroyTime(slot.param4) {}

void AcHeroActionGrowthRangeBuffDebuffArea::Initialize() { Control().AddSynchronizable(*this); }

void AcHeroActionGrowthRangeBuffDebuffArea::Dispose() {
  if (!IsLocal() && m_skillRange) std::exchange(m_skillRange, nullptr)->SkillEndForcibly();
  Control().RemoveSynchronizable(*this);
  AcHeroAction::Dispose();
}

void AcHeroActionGrowthRangeBuffDebuffArea::StartInternal() {
  m_currentChargeTime = 0;
  m_isCharged = false;
  // The owner starts again from scale 1, while a copy lets go of its area so that FollowOwner
  // looks it up again by id.
  if (IsLocal()) {
    m_currentScale = 1;
  } else {
    m_skillRange = nullptr;
  }
}

void AcHeroActionGrowthRangeBuffDebuffArea::BeforeUpdate(float elapsedTime) {
  IsLocal() ? CheckAreaOut(elapsedTime) : FollowOwner();
}

void AcHeroActionGrowthRangeBuffDebuffArea::UpdateInternal(float elapsedTime) {
  // This removes the area left by the previous hold. It must run before the creation below, or it
  // would end the new area instead.
  if (std::exchange(m_isSkillEnd, false)) DestroySkillArea();
  m_currentChargeTime += elapsedTime;
  if (m_currentChargeTime <= m_chargeTime) return;
  // The exchange makes the creation happen once per hold, although this line is reached on each
  // update after the charge.
  if (!std::exchange(m_isCharged, true) && IsLocal()) CreateSkillRangeArea();
  UpdateRangeScale(elapsedTime);
}

void AcHeroActionGrowthRangeBuffDebuffArea::CancelInternal() {
  HideActionRange();
  m_isSkillEnd = true;
  if (IsLocal()) SendSyncGrowthSkill();
}

void AcHeroActionGrowthRangeBuffDebuffArea::CreateSkillRangeArea() {
  m_skillRange = AcBattleSkillRange::Create("HeroAction");
  // The id is taken before Setup and reported after it, so that copies can find the same area
  // under it.
  m_skillRangeObjId = Control().ObjectIds().GetSkillRangeObjectId();
  m_AreaOutTimer = 0;
  m_skillRange->Setup(&Control(), MakeAttack({}, MakePtr<std::vector<float>>()), Skill(),
                      NextSlot(), m_skillRangeObjId, 0, &Hero());
  SendSyncGrowthSkill();
}

void AcHeroActionGrowthRangeBuffDebuffArea::DestroySkillArea() {
  if (!IsLocal()) return;
  if (m_skillRange) std::exchange(m_skillRange, nullptr)->SkillEnd();
  // An id of 0 means that there is no area, and FollowOwner looks nothing up for it.
  m_skillRangeObjId = 0;
}

void AcHeroActionGrowthRangeBuffDebuffArea::UpdateRangeScale(float elapsedTime) {
  if (m_skillRange && m_currentScale < m_maxScale) {
    // The whole growth is m_maxScale - 1, because the scale starts at 1: with a maximum of 3 it is
    // 2, and each update adds its share of that. The min below stops the last step at 3.
    const float growth = (m_maxScale - 1) * Progress(elapsedTime, 0, m_growthTime);
    m_currentScale = std::min(m_currentScale + growth, m_maxScale);
  }
  ShowActionRangeByOverride(m_currentScale * Skill()->AreaRange(), 0, 0);
  ApplyScale();
}

void AcHeroActionGrowthRangeBuffDebuffArea::ApplyScale() const {
  if (!m_skillRange) return;
  m_skillRange->UpdateRangeScale(m_currentScale, Progress(m_currentScale, 1, m_maxScale));
}

void AcHeroActionGrowthRangeBuffDebuffArea::CheckAreaOut(float elapsedTime) {
  if (!m_skillRange || m_areaOutDestroyTime <= 0) return;
  const AcBattleBuffDebuffArea* area = m_skillRange->Area();
  // Being inside resets the timer, so only an unbroken absence counts. With a limit of 3, an
  // absence of 2, a short return and another 2 do not end the area. A range that has no area
  // object counts as being outside.
  m_AreaOutTimer = area && area->IsEntered(Hero()) ? 0 : m_AreaOutTimer + elapsedTime;
  if (m_AreaOutTimer > m_areaOutDestroyTime) DestroySkillArea();
}

void AcHeroActionGrowthRangeBuffDebuffArea::FollowOwner() {
  // A copy only grows toward the report and never shrinks here. From 1 toward 2 it goes to 1.05,
  // then to 1.0975.
  if (m_currentScale < m_syncScale) {
    m_currentScale = Lerp(m_currentScale, m_syncScale, kFollowShare);
  }
  // The report may arrive before the object exists on this side, so the lookup is repeated on each
  // update until it succeeds.
  if (m_syncSkillRangeObjId != 0 && !m_skillRange) {
    m_skillRange = Flow().GetSkillRangeObject(m_syncSkillRangeObjId);
  }
  ApplyScale();
}

void AcHeroActionGrowthRangeBuffDebuffArea::SendSyncGrowthSkill() {
  ++m_syncCounter;
  AcNetworkControllerHub::SendActionSendDavazoroHA(Control().UserId(), ActionTypeNumber(),
                                                   m_currentScale, m_syncCounter, m_skillRangeObjId,
                                                   battle::TARGET_TYPE::NONE);
}

void AcHeroActionGrowthRangeBuffDebuffArea::SyncGrowthSkill(float skillScaleRate, int syncCounter,
                                                            int objId) {
  // An equal counter has to pass: PrepareSync sends the current scale without raising the counter,
  // so a later snapshot may carry a larger scale under the same number.
  if (IsLocal() || syncCounter < m_syncCounter) return;
  m_syncScale = skillScaleRate;
  m_syncCounter = syncCounter;
  // The same id keeps the area and the scale reached so far. A new id means another area, so the
  // reference is dropped and the growth shown starts from 1 again.
  if (std::exchange(m_syncSkillRangeObjId, objId) == objId) return;
  m_skillRange = nullptr;
  m_currentScale = 1;
}

void AcHeroActionGrowthRangeBuffDebuffArea::PrepareSync(structure::SyncHeroInfo& info) {
  info.davazoroHA =
      MakePtr<structure::DavazoroHA>(structure::DavazoroHA{.id = Hero().Id(),
                                                           .scale = m_currentScale,
                                                           .syncCounter = m_syncCounter,
                                                           .objId = m_skillRangeObjId});
}

void AcHeroActionGrowthRangeBuffDebuffArea::ApplySync(const structure::SyncHeroInfo& info) {
  const Ptr<structure::DavazoroHA>& record = info.davazoroHA;
  if (!record || record->id != Hero().Id()) return;
  SyncGrowthSkill(record->scale, record->syncCounter, record->objId);
}

}  // namespace varnex
