#include "net/battle/replay_feeder.h"

#include <gtest/gtest.h>

#include "protocol/battle/game.h"
#include "protocol/battle_datagram.h"
#include "protocol/serializer.h"
#include "protocol/structure/battle_replay_data.h"

namespace varnex {
namespace {

template <class Message>
Ptr<structure::BattleReplayData> Record(int milliseconds, Message message) {
  return MakePtr<structure::BattleReplayData>(structure::BattleReplayData{
      .header = MakePtr<structure::BattleReplayHeader>(
          structure::BattleReplayHeader{.timeDiff = milliseconds, .userId = 1}),
      .packets = VnxSerializer::Write(*datagram::MakeData(std::move(message)))});
}

// A record whose bytes read as no datagram.
Ptr<structure::BattleReplayData> Damaged(int milliseconds) {
  return MakePtr<structure::BattleReplayData>(structure::BattleReplayData{
      .header = MakePtr<structure::BattleReplayHeader>(
          structure::BattleReplayHeader{.timeDiff = milliseconds, .userId = 1}),
      .packets = Bytes{0xff, 0xff, 0xff}});
}

// The kinds of what the first frame after the jump hands over, in order.
std::vector<std::string> FirstFrameAfterTheJump(const ReplayFeeder::Records& records) {
  ReplayFeeder feeder;
  feeder.Append(records);
  feeder.Rewind();
  feeder.FastForwardToFirstTeamAppearance();
  std::vector<std::string> kinds;
  for (const auto& datagram : feeder.Advance(0, {})) {
    kinds.push_back(datagram->data->pshGameTeamAppearance ? "appearance"
                    : datagram->data->pshGameCountdown    ? "countdown"
                                                          : "other");
  }
  return kinds;
}

// The jump goes to the first team appearance, past a damaged record, which is not played; without
// one the clock stays at the first record.
TEST(ReplayFeeder, TheJumpGoesToTheFirstTeamAppearance) {
  EXPECT_EQ(FirstFrameAfterTheJump({Record(1000, battle::PshSyncGame{}),
                                    Record(12500, battle::PshGameTeamAppearance{}),
                                    Record(13000, battle::PshGameCountdown{})}),
            (std::vector<std::string>{"other", "appearance"}));
  EXPECT_EQ(FirstFrameAfterTheJump({Damaged(1000), Record(12500, battle::PshGameTeamAppearance{}),
                                    Record(13000, battle::PshGameCountdown{})}),
            (std::vector<std::string>{"appearance"}));
  EXPECT_EQ(FirstFrameAfterTheJump(
                {Record(1000, battle::PshSyncGame{}), Record(5000, battle::PshGameCountdown{})}),
            (std::vector<std::string>{"other"}));
}

}  // namespace
}  // namespace varnex
