/*
 * Runs the room's countdown from a fixed server time and checks its text, its end callback and
 * when it hides. Each test puts a phase and a start time into a CompeTopState, hands it to the
 * countdown through Start and then steps time or calls UpdateView, which reads the state again.
 */
#include "outgame/tournaments/room/compe_top_countdown.h"

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionState;
using Network::WebSocket::ServerDateTime;

constexpr int kNow = 1'800'000'000;

class CompeTopCountdownTest : public testing::Test {
 protected:
  void SetUp() override {
    EntryPoint::StartOffline();
    ServerDateTime::SetServerUnixTime(kNow);
    SceneObject& root = Spawn(R"(
canvas: 0
children:
  - name: Countdown
    components: [{CompeTopCountdown: {m_txtCaption: Caption, m_txtCountdown: Time}}]
    row:
      - {name: Caption, text: " "}
      - {name: Time, text: " "}
)");
    m_countdown = root.GetComponentInChildren<CompeTopCountdown>(Inactive::Include);
    m_time = root.FindDescendant("Time")->GetComponent<UiText>();
  }

  // A room whose battles start that many seconds from now.
  void Start(double secondsToStart, CompetitionState phase = CompetitionState::STATE_RECRUIT) {
    auto answer = MakePtr<message::ResGetCompetitionInfo>();
    // A negative value puts the start in the past. As the term below is 180 minutes, -180 * 60
    // makes the battles end exactly at kNow.
    const int start = kNow + static_cast<int>(secondsToStart);
    answer->room = MakePtr<common::CompetitionRoom>(common::CompetitionRoom{
        .competitionState = phase, .competitionStartTime = start, .competitionTermMinutes = 180});
    m_state->Init(answer, common::CompeUserStatus::STATUS_JOINED);
    m_countdown->Init(m_state, [this] { ++m_finished; });
  }

  Ptr<CompeTopState> m_state = MakePtr<CompeTopState>();
  CompeTopCountdown* m_countdown = nullptr;
  UiText* m_time = nullptr;
  // Counts the end callbacks over the whole test; Start does not reset it.
  int m_finished = 0;
};

TEST_F(CompeTopCountdownTest, ShowsWholeMinutesAndCallsBackOnceAtTheEnd) {
  // 8107 seconds: the minutes run on past 59 instead of turning into hours, and the seconds keep
  // two digits.
  Start(135 * 60 + 7);
  EXPECT_EQ(m_time->Text(), "135:07");
  Start(5);
  // After 4.5 of the 5 seconds the countdown still runs; the next step brings the total to 6.1,
  // past its end.
  StepSeconds(4.5f);
  EXPECT_EQ(m_finished, 0);
  StepSeconds(1.6f);
  EXPECT_EQ(m_time->Text(), "0:00");
  EXPECT_EQ(m_finished, 1);
  StepSeconds(3);
  EXPECT_EQ(m_finished, 1);
  // A redraw counts again, and so may end again.
  m_countdown->UpdateView(m_state);
  // The start has already passed, so UpdateView ends the count at once, without a frame being
  // stepped.
  EXPECT_EQ(m_finished, 2);
}

// The results come "COMPE_AGGREGATE_TIME" param1 minutes after the end of the battles, a fraction
// of a minute too, at the second at which the server gives them.
TEST_F(CompeTopCountdownTest, CountsTheResultsTheTablesMinutesAfterTheEnd) {
  LoadMasterData();
  // 1.5 minutes from an end at kNow make 90 seconds, shown as 1:30. The value must be set before
  // Start, whose text is checked without a step; the steps then stop at 89.5 and 90.5 seconds,
  // either side of the end.
  SetTunable("COMPE_AGGREGATE_TIME", {1.5f});
  Start(-180 * 60, CompetitionState::STATE_AGGREGATE);
  EXPECT_EQ(m_time->Text(), "1:30");
  StepSeconds(89.5f);
  EXPECT_EQ(m_finished, 0);
  StepSeconds(1);
  EXPECT_EQ(m_time->Text(), "0:00");
  EXPECT_EQ(m_finished, 1);
}

TEST_F(CompeTopCountdownTest, HidesAfterTheCountingAndLeavesAnUnknownPhaseAlone) {
  Start(60);
  // The phase is changed inside the state the countdown already has, and UpdateView makes it take
  // effect. STATE_FINISH switches off the countdown's own object, not just its texts.
  m_state->RoomInfo()->competitionState = CompetitionState::STATE_NONE;
  m_countdown->UpdateView(m_state);
  EXPECT_TRUE(m_countdown->Object().IsActiveSelf());
  m_state->RoomInfo()->competitionState = CompetitionState::STATE_FINISH;
  m_countdown->UpdateView(m_state);
  EXPECT_FALSE(m_countdown->Object().IsActiveSelf());
}

}  // namespace
}  // namespace varnex::Main::Competition
