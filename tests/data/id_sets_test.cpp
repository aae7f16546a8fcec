#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "data/observable_user_data.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunable_figures.h"
#include "net/server/observable_socket.h"
#include "protocol/message/follow.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "support/master_data.h"
#include "support/scripted_server.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;

class IdSetsTest : public ScriptedServer<packet::GamePacket> {
 protected:
  IdSetsTest() {
    Hear(Network::WebSocket::ObservableSocket::Request(message::ReqUser{}));
    Answer({});
    Network::WebSocket::ServerDateTime::SetServerUnixTime(1800000000);
  }
  // Runs a load and answers what it sends; gives the number of requests that it made.
  template <class Res>
  int Load(const Observable<>& load, Res answer) {
    const size_t before = sent.size();
    const auto done = std::make_shared<bool>(false);
    load.Subscribe(this, [done] { *done = true; }, [done](const auto&) { *done = true; });
    StepFrames(3);
    if (sent.size() > before) {
      Tell({.reqestId = sent.back()->session->reqestId}, answer);
      EXPECT_TRUE(StepUntil([done] { return *done; }));
    }
    EXPECT_TRUE(*done);
    return static_cast<int>(sent.size() - before);
  }
};

// Follow and blocked-by ids are asked again once a minute old; block ids only when refused from
// the cache, as the block answers keep them.
TEST_F(IdSetsTest, FollowIdsLiveAMinuteAndBlockIdsUntilRefused) {
  const message::ResGetFollowIdList follows{.followUserId = {3, 5}};
  EXPECT_EQ(Load(ObservableUserData::GetFollowId(true), follows), 1);
  EXPECT_TRUE(ObservableUserData::IsFollow(5));
  StepSeconds(59);
  EXPECT_EQ(Load(ObservableUserData::GetFollowId(true), follows), 0);
  StepSeconds(1.1f);
  EXPECT_EQ(
      Load(ObservableUserData::GetFollowId(true), message::ResGetFollowIdList{.followUserId = {7}}),
      1);
  EXPECT_FALSE(ObservableUserData::IsFollow(5));
  EXPECT_TRUE(ObservableUserData::IsFollow(7));

  const message::ResGetBlockIdList blocks{.blockUserId = {8}};
  EXPECT_EQ(Load(ObservableUserData::GetBlockId(true), blocks), 1);
  StepSeconds(120);
  EXPECT_EQ(Load(ObservableUserData::GetBlockId(true), blocks), 0);
  EXPECT_EQ(Load(ObservableUserData::GetBlockId(false), blocks), 1);
  const message::ResGetBlockedIdList blockedBy{.blockedUserId = {9}};
  EXPECT_EQ(Load(ObservableUserData::GetBlockedId(true), blockedBy), 1);
  StepSeconds(61);
  EXPECT_EQ(Load(ObservableUserData::GetBlockedId(true), blockedBy), 1);
}

// With blocking off, neither block list is ever asked for; the switch is cut to a whole number,
// so 0.5 is off and 1 on.
TEST_F(IdSetsTest, WithBlockingOffNeitherBlockListIsAsked) {
  for (const auto [value, asks] : {std::pair(0.0f, 0), {0.5f, 0}, {1.0f, 1}}) {
    SetTunable("ACCOUNT_BLOCK_PARAM", {50, 0, 0, 0, 0, value});
    EXPECT_EQ(Load(ObservableUserData::GetBlockId(false), message::ResGetBlockIdList{}), asks)
        << value;
    EXPECT_EQ(Load(ObservableUserData::GetBlockedId(false), message::ResGetBlockedIdList{}), asks)
        << value;
  }
}

// The follow limit steps up at each threshold of followers, on the threshold itself.
TEST(FollowLimit, RisesAtEachThresholdOfFollowers) {
  EntryPoint::StartOffline();
  const std::pair<int, int> limits[] = {{0, 30},   {9, 30},    {10, 40},     {19, 40},
                                        {99, 100}, {100, 150}, {100000, 150}};
  for (const auto& [followers, limit] : limits) {
    EXPECT_EQ(FollowLimit(TunableOf, followers), limit) << followers;
  }
}

}  // namespace
}  // namespace varnex
