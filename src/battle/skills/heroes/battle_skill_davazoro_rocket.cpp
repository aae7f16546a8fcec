/*
 * Carries out the named steps of a capture on the heroes in a shared list. A pull is a single
 * attack towards the drag point, while a lock is repeated by OnUpdate in each frame until EndSkill
 * or until the component is disabled. Hiding and showing cover a hero's companion as well. SetUp
 * must come first, since SendCustom ignores every step without an owner.
 */
#include "battle/skills/heroes/battle_skill_davazoro_rocket.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/companion/battle_hero_reziri_control.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/render/renderers/lod_switcher.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

// An unlocked switcher would turn its renderer back on.
void SetShown(SceneObject& figure, bool shown) {
  LcUtility::SetRendererEnable(&figure, shown);
  if (auto* switcher = figure.GetComponentInChildren<LodSwitcher>()) switcher->SetLocked(!shown);
}

}  // namespace

void AcBattleSkillDavazoroRocket::Describe(Schema<AcBattleSkillDavazoroRocket>& schema) {
  // Required because the pull and the lock read its position without a check.
  schema.VARNEX_FIELD(m_dragPoint).Required();
  schema.VARNEX_OPERATION(EndSkill);
}

VARNEX_COMPONENT(AcBattleSkillDavazoroRocket);

void AcBattleSkillDavazoroRocket::SetUp(AcBattleHeroControl& owner, const AcSkillParamGrowth& skill,
                                        Ptr<HeroControlList> victims) {
  m_owner = owner;
  m_skillRecordId = skill.RecordId();
  m_targetList = std::move(victims);
}

void AcBattleSkillDavazoroRocket::SendCustom(std::span<const std::string> strings) {
  if (strings.empty() || !m_owner) return;
  const std::string& step = strings.front();
  if (step == "pull") {
    PositionPull();
  } else if (step == "lock") {
    m_isPositionLock = true;
    PositionLock();
  } else if (step == "hide") {
    // Nobody is hidden once the result is being shown or the game has stopped. The kill step has
    // no such condition, so it can still bring back heroes that were hidden earlier.
    if (Flow().IsGameResultCutting() || !AcBattleController::IsGameRunning()) return;
    SetVictimsShown(false);
  } else if (step == "kill") {
    // Moved once more before they are shown, so that they appear at the drag point. The lock
    // itself stays on here until EndSkill.
    PositionLock();
    SetVictimsShown(true);
  }
}

void AcBattleSkillDavazoroRocket::OnUpdate() {
  if (m_isPositionLock) PositionLock();
}

void AcBattleSkillDavazoroRocket::PositionPull() const {
  AttackParam pull;
  pull.owner = m_owner->Hero();
  pull.attr = battle::ATK_ATTR::SPECIAL;
  pull.attr2 = battle::ATK_ATTR_2::IGNORE_COUNTER | battle::ATK_ATTR_2::IGNORE_MUTEKI;
  pull.from_pos = m_dragPoint->Position();
  pull.AddParam(MASTER_CARD_ID::SKILL_PULL, 1);
  pull.SetSkillRecordId(m_skillRecordId);
  // One attack serves all victims; only sender and to_pos change from one to the next. Entries may
  // be empty, so each is checked.
  for (const AcBattleHeroControl* victim : *m_targetList) {
    if (!victim) continue;
    pull.sender = victim->Hero();
    pull.to_pos = victim->Position();
    AcBattleController::NotifyAttack(m_owner, victim->Hero(), pull);
    victim->Hero()->SetRotation(Object().Rotation());
  }
}

void AcBattleSkillDavazoroRocket::PositionLock() const {
  for (AcBattleHeroControl* victim : *m_targetList) {
    if (victim) victim->Warp(m_dragPoint->Position(), false);
  }
}

void AcBattleSkillDavazoroRocket::SetVictimsShown(bool shown) const {
  for (const AcBattleHeroControl* victim : *m_targetList) {
    if (!victim) continue;
    SetShown(victim->Object(), shown);
    // The companion is an object of its own and would stay visible beside a hidden hero.
    if (victim->ReziriControl) SetShown(victim->ReziriControl->Object(), shown);
  }
}

}  // namespace varnex
