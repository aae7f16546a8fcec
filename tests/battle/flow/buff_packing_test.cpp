/*
 * Feeds buff infos of given sizes one by one to the packer and checks how many records each
 * message ends up with.
 */
#include <gtest/gtest.h>

#include "battle/flow/online/battle_manager.h"
#include "protocol/battle/sync.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

Ptr<structure::SyncHeroBuffInfo> InfoOf(int records) {
  auto info = MakePtr<structure::SyncHeroBuffInfo>();
  for (int i = 0; i < records; ++i) info->buffList.push_back(MakePtr<structure::BattleBuffParam>());
  return info;
}

TEST(BuffPacking, AMessageClosesBeforeItReachesTwentyRecords) {
  // A fourth 5 would bring 15 to 20, so it opens a new message, while 10 + 9 = 19 still fits. A
  // lone info of 20 is not split: it leaves the first message empty and fills a second.
  const struct {
    std::vector<int> infos;
    std::vector<int> messages;  // records in each
  } cases[] = {
      {{12, 9}, {12, 9}},
      {{10, 9}, {19}},
      {{20}, {0, 20}},
      {{5, 5, 5, 5}, {15, 5}},
  };
  for (const auto& c : cases) {
    std::vector<Ptr<battle::MltSyncHeroBuff>> messages;
    // The same list goes into each call, so an info can join a message begun by an earlier one.
    for (const int records : c.infos) AcBattleManager::PackBuffInfo(messages, InfoOf(records));
    std::vector<int> sizes;
    for (const auto& message : messages) {
      int records = 0;
      for (const auto& info : message->heroBuffs)
        records += static_cast<int>(info->buffList.size());
      sizes.push_back(records);
    }
    EXPECT_EQ(sizes, c.messages);
  }
}

}  // namespace
}  // namespace varnex
