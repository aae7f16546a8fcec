#pragma once

#include <string>

#include "protocol/common/competition.h"

namespace varnex {

// What a test asks to make by message: a tournament of four places, teams drawn at random, three
// minutes of battles, open to ranks 3 to 14.
inline Ptr<common::CompetitionRoom> SmallTournament(const std::string& name,
                                                    bool isJoinHost = true) {
  return MakePtr<common::CompetitionRoom>(
      common::CompetitionRoom{.name = name,
                              .distType = common::TeamDistributeType::DIST_RANDOM,
                              .capacity = 4,
                              .isJoinHost = isJoinHost,
                              .competitionTermMinutes = 3,
                              .rankLimitLower = 3,
                              .rankLimitUpper = 14});
}

}  // namespace varnex
