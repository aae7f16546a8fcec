/*
 * Holds what skill fields share whatever they track: the clock for their entries, the test that
 * ignores contacts in manual mode or after the game's end, and the guard on manual calls.
 */
#include "battle/skills/fields/battle_skill_field_base.h"

#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/object/game_behaviour.h"

namespace varnex {

float SkillFieldCore::FrameTime() const {
  return m_externalTimer ? m_externalTimer->deltaTime() : AcGameTimer::Obj().deltaTime();
}

bool SkillFieldCore::TakesContacts() const { return !isManualMode && !Flow().IsGameEnded(); }

void SkillFieldCore::RequireManualMode(const char* failure) const {
  if (!isManualMode) throw std::logic_error(failure);
}

}  // namespace varnex
