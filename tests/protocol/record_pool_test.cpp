#include "protocol/codec/record_pool.h"

#include <thread>

#include <gtest/gtest.h>

#include "protocol/serializer.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

Bytes SampleSnapshot() {
  structure::SyncHeroInfo info{.pos = MakePtr<structure::Position>(), .hp = 5};
  info.pos->x = 1.5f;
  for (int i = 0; i < 8; ++i) info.inputList.push_back(MakePtr<structure::Stick>());
  return VnxSerializer::Write(info);
}

// A thread that only reads and one that only lets go: the blocks go round through the depot, so
// the pools stop growing once the first rounds have filled them.
TEST(RecordPool, BlocksReadOnOneThreadAndFreedOnAnotherAreUsedAgain) {
  const Bytes bytes = SampleSnapshot();
  constexpr int kRecordsARound = 2000;
  size_t afterFirstRounds = 0;
  for (int round = 0; round < 40; ++round) {
    std::vector<Ptr<structure::SyncHeroInfo>> read;
    std::thread reader([&] {
      for (int i = 0; i < kRecordsARound; ++i) {
        read.push_back(VnxSerializer::Read<structure::SyncHeroInfo>(bytes));
      }
    });
    reader.join();
    EXPECT_EQ(read.back()->pos->x, 1.5f);
    EXPECT_EQ(read.back()->inputList.size(), 8u);
    std::thread freer([&] { read.clear(); });
    freer.join();
    if (round == 3) afterFirstRounds = wire::PooledBytes();
  }
  EXPECT_LE(wire::PooledBytes(), afterFirstRounds + afterFirstRounds / 4);
}

}  // namespace
}  // namespace varnex
