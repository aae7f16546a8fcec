#pragma once

#include <string>
#include <utility>

#include "support/battle/relay_bed.h"

namespace varnex {

// Two whole clients on the bed, each signed up under its player's name and at home; gives their
// indices.
inline std::pair<int, int> TwoAtHome(RelayBed& bed, const std::string& first,
                                     const std::string& second) {
  const int firstClient = bed.AddPlayer(first);
  const int secondClient = bed.AddPlayer(second);
  bed.Send(firstClient, "home " + first);
  bed.Send(secondClient, "home " + second);
  return {firstClient, secondClient};
}

}  // namespace varnex
