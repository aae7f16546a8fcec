/*
 * Runs a table of merges of a received run of sticks into a held buffer and compares ids, order
 * and origin. Received entries come first, held ones with a lower id than the run's first are
 * dropped, and a later held one survives behind the run unless the run has its id too. So 1, 2, 3,
 * 5 merged with 4, 6 gives 4, 6, 5, not a sorted list.
 */
#include <gtest/gtest.h>

#include "battle/flow/relay/relay_battle_manager.h"
#include "protocol/structure/geometry.h"

namespace varnex {
namespace {

using Sticks = std::vector<Ptr<structure::Stick>>;

// Ids and, to tell a received stick from a held one, x: 1 for received.
Sticks Make(std::initializer_list<int> ids, float x) {
  Sticks sticks;
  for (const int id : ids) {
    sticks.push_back(MakePtr<structure::Stick>(structure::Stick{.id = id, .x = x}));
  }
  return sticks;
}

TEST(StickMerge, AReceivedRunReplacesWhatTheBufferHoldsFromItsFirstIdOn) {
  const struct {
    std::initializer_list<int> held;
    std::initializer_list<int> received;
    std::vector<std::pair<int, bool>> merged;  // id, taken from the run
    bool restarts;
  } cases[] = {
      {{5, 6, 7, 9}, {7, 8}, {{7, true}, {8, true}, {9, false}}, false},
      {{5}, {3}, {{3, true}, {5, false}}, false},
      {{1, 2, 3, 5}, {4, 6}, {{4, true}, {6, true}, {5, false}}, false},
      {{3, 4, 9}, {4, 5, 6}, {{4, true}, {5, true}, {6, true}, {9, false}}, false},
      {{5, 6}, {10}, {}, true},
      {{}, {1, 2}, {}, true},
  };
  for (const auto& c : cases) {
    const Sticks held = Make(c.held, 0);
    std::list<Ptr<structure::Stick>> buffer(held.begin(), held.end());
    EXPECT_EQ(AcRelayBattleManager::MergeSticks(buffer, Make(c.received, 1)), c.restarts);
    std::vector<std::pair<int, bool>> merged;
    for (const auto& stick : buffer) merged.emplace_back(stick->id, stick->x == 1);
    // After a restart the buffer is not compared, so the empty lists in those rows claim nothing
    // about it.
    if (!c.restarts) EXPECT_EQ(merged, c.merged);
  }
}

}  // namespace
}  // namespace varnex
