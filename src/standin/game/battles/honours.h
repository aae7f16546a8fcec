#pragma once

#include <set>
#include <string>
#include <tuple>

namespace varnex::standin {

// The marks that a player has been given.
struct Honors {
  static constexpr const char* kKind = "honors";
  auto Fields() { return std::tie(good, bad); }

  int good = 0;
  int bad = 0;
};

// The battle that a player reported last, whose other players it may mark once, as its result
// window does as it closes; a custom battle's window gives no marks.
struct HonourRound {
  static constexpr const char* kKind = "honour round";
  auto Fields() { return std::tie(battleId, others, isGiven); }

  std::string battleId;
  // The battle's other human players, whom bots' seats leave out.
  std::set<int> others;
  bool isGiven = false;
};

}  // namespace varnex::standin
