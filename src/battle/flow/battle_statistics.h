#pragma once

#include "core/game_enums.h"
#include "protocol/battle_enums.h"

namespace varnex {

// Kills by the kind of attack. Deaths of other kinds are not counted.
struct KillTally {
  void Add(battle::DEATH_REASON reason);
  int Of(battle::DEATH_REASON reason) const;
  int Total() const { return normal + skill + special; }

  int normal = 0;
  int skill = 0;
  int special = 0;
};

// What the own player and the two teams have done so far. Challenges are judged by it.
struct BattleStatistics {
  KillTally myTeamKills;
  KillTally otherTeamKills;
  KillTally ownKills;
  // Also those of no kind of attack.
  int killCount = 0;
  int spSkillUseCount = 0;
  int landCaptureCount = 0;
  float moveDistance = 0;
  float dashDistance = 0;
  int heroActionCount = 0;
  EAttributeType prevAttribute = EAttributeType::None;
  int changeAttr = 0;
  int attackCount = 0;
  int attackAdvantage = 0;
  int attackDash = 0;
  float landExtend = 0;
};

}  // namespace varnex
