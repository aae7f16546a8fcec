/*
 * Counts kills by the kind of attack that caused them; reasons other than the three attacks are
 * not counted and read back as zero.
 */
#include "battle/flow/battle_statistics.h"

namespace varnex {

using battle::DEATH_REASON;

void KillTally::Add(DEATH_REASON reason) {
  if (reason == DEATH_REASON::NORMAL_ATTACK) ++normal;
  if (reason == DEATH_REASON::SKILL_ATTACK) ++skill;
  if (reason == DEATH_REASON::SPECIAL_ATTACK) ++special;
}

int KillTally::Of(DEATH_REASON reason) const {
  if (reason == DEATH_REASON::NORMAL_ATTACK) return normal;
  if (reason == DEATH_REASON::SKILL_ATTACK) return skill;
  return reason == DEATH_REASON::SPECIAL_ATTACK ? special : 0;
}

}  // namespace varnex
