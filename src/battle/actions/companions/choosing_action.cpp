/*
 * Times how long the action is held and, once it is charged, keeps a target marked until the end.
 * Starting clears what the last hold left, and each update adds time and lets the subclass choose
 * again.
 */
#include "battle/actions/companions/choosing_action.h"

#include "battle/hero/combat/hero_targeting.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"

namespace varnex {

void ChoosingAction::StartInternal() {
  m_skillTarget = nullptr;
  m_currentChargeTime = 0;
  m_isCharged = false;
}

void ChoosingAction::UpdateInternal(float elapsedTime) {
  if (!IsManual()) return;
  m_currentChargeTime += elapsedTime;
  m_isCharged = m_currentChargeTime >= m_chargeTime;
  if (m_isCharged) UpdateChoice();
}

// An empty list removes the mark, which is how CancelInternal clears it.
void ChoosingAction::Choose(const BattleObjectList& candidates) {
  m_skillTarget = candidates.empty() ? nullptr : ChooseNearest(candidates);
  Control().Targeting().SetSkillTargetObj(m_skillTarget, candidates.empty());
}

AcBattleHeroControl* ChoosingAction::Chosen() const {
  return AcBattleController::GetHeroOf(m_skillTarget);
}

// Release must come before CancelInternal, which clears the target that Chosen reads.
void ChoosingAction::EndInternal(float, Vec3, Vec3 to) {
  if (m_isCharged) Release(to);
  CancelInternal();
}

void ChoosingAction::CancelInternal() {
  if (!IsManual()) return;
  ShowReadyRing(false);
  Choose({});
}

}  // namespace varnex
