#include "data/observable_user_data.h"
#include "engine/base/json.h"
#include "net/server/observable_socket.h"
#include "protocol/message/mission.h"
#include "protocol/structure/mission.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

class SharedMissionBattleLong : public HomeTest {};

// A rank battle with bots that the autopilot plays: the host's own land snapshots show the relay
// each land that changes hands, so "Together, all players capture 1000 lands", which counts of a
// battle only the captures that the relay saw the player's team make, counts every capture that
// the player made.
TEST_F(SharedMissionBattleLong, AnHonestBattleCountsEveryCaptureOfThePlayer) {
  Do({"home", "tap ButtonBattle", "wait MenuListView 20", "tap Rank/Buttons/Random",
      "wait-scene Game 90", "wait-start 90", "autoplay on", "wait-end 400"});
  const Json stats = drive::GatherStats();
  const int me = Main::CacheData::ObservableUserData::User()->userId;
  int captures = -1;
  for (const Json& score : stats["scores"].Items()) {
    if (score["user"].AsInt() == me) captures = score["captures"].AsInt();
  }
  ASSERT_GT(captures, 0) << "the autopilot took no land";
  Do({"wait Scoreboard/Next 60", "tap Scoreboard/Next", "tap Scoreboard/Next",
      "wait ResultBattleRank/Next 30", "tap ResultBattleRank/Next", "wait ResultRadarGraph/Next 30",
      "tap ResultRadarGraph/Next", "wait ResultRewardInfoRoot/Home 30",
      "tap ResultRewardInfoRoot/Home", "wait-scene Main 60", "wait SNSMenu 60"});
  const auto listed =
      Await(Network::WebSocket::ObservableSocket::Request(message::ReqGetMissionList{}));
  int shared = -1;
  for (const Ptr<structure::Mission>& mission : listed->mission) {
    if (mission->missionType == structure::Mission::Type::ALL) shared = mission->total;
  }
  EXPECT_EQ(shared, captures);
}

}  // namespace
}  // namespace varnex
