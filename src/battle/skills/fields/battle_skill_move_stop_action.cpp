/*
 * Runs a callback once a hero has stopped or the time limit has passed. StartTimer arms the wait,
 * and OnUpdate polls HasStopped and raises m_stopCounter when the callback accepts. PrepareSync
 * sends that counter, and ApplySync turns a change in it into a stop on the receiving side.
 */
#include "battle/skills/fields/battle_skill_move_stop_action.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {

void AcBattleSkillMoveStopAction::StartTimer(AcBattleHeroControl& owner, float forcedStopTime,
                                             float stopSpeed, std::function<bool()> onStop) {
  m_timer = forcedStopTime;
  m_stopSpeed = stopSpeed;
  m_function = std::move(onStop);
  // If the stop of this run was reported early, the starter is false and the run begins as already
  // stopped. The exchange resets it for the run after.
  m_syncIsRunning = std::exchange(m_syncIsRunningStarter, true);
  m_isRunning = true;
  if (m_owner == &owner) return;
  if (m_owner) m_owner->RemoveSynchronizable(*this);
  m_owner = owner;
  owner.AddSynchronizable(*this);
}

bool AcBattleSkillMoveStopAction::HasStopped() const {
  if (m_timer < 0) return true;
  if (m_owner->IsManualPlayer()) return Length(m_owner->Hero()->Speed()) < m_stopSpeed;
  return !m_syncIsRunning;
}

void AcBattleSkillMoveStopAction::OnUpdate() {
  if (!m_isRunning || !m_owner) return;
  m_timer -= AcGameTimer::Game().deltaTime();
  if (!HasStopped()) return;
  // Without a callback the run simply ends, and the counter stays as it was.
  m_isRunning = m_function && !m_function();
  if (m_function && !m_isRunning) ++m_stopCounter;
}

void AcBattleSkillMoveStopAction::PrepareSync(structure::SyncHeroInfo& info) {
  info.moveStopCounter = m_stopCounter;
}

void AcBattleSkillMoveStopAction::ApplySync(const structure::SyncHeroInfo& info) {
  m_stopCounter = info.moveStopCounter;
  // Snapshots repeat the same counter, so only a change means a new stop.
  if (std::exchange(m_syncStopCounter, m_stopCounter) == m_stopCounter) return;
  // The current run is already marked as stopped, so this report belongs to the next one.
  if (!m_syncIsRunning) m_syncIsRunningStarter = false;
  m_syncIsRunning = false;
}

void AcBattleSkillMoveStopNext::StartTimer(AcBattleHeroControl& owner, SceneObject* effect) {
  constexpr float kLongestCharge = 5;
  constexpr float kStopSpeed = 0.2f;
  const auto endLoop = [hero = owner.Hero(), effect = Ref(effect)] {
    Destroy(effect);
    hero->trg_hero_skill_loop_end();
    return true;
  };
  AcBattleSkillMoveStopAction::StartTimer(owner, kLongestCharge, kStopSpeed, endLoop);
}

}  // namespace varnex
