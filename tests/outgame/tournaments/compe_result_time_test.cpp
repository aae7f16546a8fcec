// When a tournament's results are out, as the stand-in and the client's screens count it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/compe_records.h"
#include "data/observable_user_data.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/tournaments/list/compe_info_list.h"
#include "outgame/tournaments/room/compe_top_countdown.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"
#include "support/small_tournament.h"
#include "support/tuned_content.h"

namespace varnex::Main::Competition {
namespace {

using namespace message;
using common::CompetitionState;
using Network::WebSocket::ServerDateTime;

// The results come "COMPE_AGGREGATE_TIME" param1 minutes after the end of the battles, a fraction
// of a minute too. With a minute and a half in the stand-in's tables and the client's, the server
// counts until 90 seconds after the end and says so, and the list, the player's joined
// tournaments and the room's countdown await the results at that second.
TEST(CompeResultTime, TheScreensAwaitTheResultsAtTheSecondThatTheServerGivesThem) {
  constexpr float kCounting = 1.5f;
  constexpr int kAfterTheEnd = 90;
  const TunedContent tables({{.name = "COMPE_AGGREGATE_TIME", .param1 = kCounting}});
  SignedInClient client(tables.Location());
  SetTunable("COMPE_AGGREGATE_TIME", {kCounting});
  client.Command("rank 5");
  const int roomId =
      client.Ask(ReqCreateCompetition{.room = SmallTournament("Cup"), .startAfterMinutes = 2})
          ->roomId;
  for (const std::string name : {"Bob", "Cid", "Dee"}) {
    client.Command(fmt::format("rank 5 {}", client.SignUp(name)));
    client.Ask(ReqJoinCompetition{.roomId = roomId});
  }
  client.SignIn("Ann");
  const Ptr<ResGetCompetitionInfo> info = client.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  const common::CompetitionRoom& room = *info->room;
  const int end = room.competitionStartTime + room.competitionTermMinutes * 60;
  const int results = end + kAfterTheEnd;

  // A second into the counting.
  client.Command(fmt::format("clock {}", end + 1));
  const Ptr<ResGetCompetitionResult> counting =
      client.Ask(ReqGetCompetitionResult{.roomId = roomId});
  EXPECT_EQ(counting->competitionState, CompetitionState::STATE_AGGREGATE);
  EXPECT_EQ(counting->roughlyAggregateTime, results);

  CompeInfoItem item(info->room);
  CompeInfoList::SetDates(item);
  EXPECT_EQ(item.ResultDate, ServerDateTime::FromUnixTime(results));
  CacheData::ObservableUserData::UpdateJoinCompe(info->room);
  const Ptr<CacheData::CompeJoinInfo> joined = CacheData::ObservableUserData::GetJoinCompeInfo();
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->ResultTime, results);

  SceneObject& root = Spawn(R"(
canvas: 0
children:
  - name: Countdown
    components: [{CompeTopCountdown: {m_txtCaption: Caption, m_txtCountdown: Time}}]
    row:
      - {name: Caption, text: " "}
      - {name: Time, text: " "}
)");
  auto& countdown = *root.GetComponentInChildren<CompeTopCountdown>(Inactive::Include);
  const auto state = MakePtr<CompeTopState>();
  info->room->competitionState = CompetitionState::STATE_AGGREGATE;
  state->Init(info, common::CompeUserStatus::STATUS_JOINED);
  int finished = 0;
  countdown.Init(state, [&finished] { ++finished; });
  EXPECT_EQ(finished, 0);

  client.Command(fmt::format("clock {}", results - 1));
  EXPECT_EQ(client.Ask(ReqGetCompetitionResult{.roomId = roomId})->competitionState,
            CompetitionState::STATE_AGGREGATE);
  StepSeconds(0.5f);
  EXPECT_EQ(finished, 0);
  client.Command(fmt::format("clock {}", results));
  EXPECT_EQ(client.Ask(ReqGetCompetitionResult{.roomId = roomId})->competitionState,
            CompetitionState::STATE_FINISH);
  StepSeconds(1.1f);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace varnex::Main::Competition
