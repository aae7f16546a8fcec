/*
 * Tests the process-wide network controller against a relay and a peer client on the simulated
 * line. Each bed frame first runs one frame of the real loop, which steps the controller's own
 * transport, and then moves the bed's clock, line, relay and clients. Loading marks and arrival
 * reports are caught by hooks set in the global BattleNetworkContext. The tests that need a battle
 * first join as user 2, with user 1 as host and peer; the ping tests need none.
 */
#include "engine/base/global.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/scene/frame.h"
#include "masterdata/tunables/tunable_figures.h"
#include "net/battle/battle_bed.h"
#include "net/battle/network_controller.h"
#include "net/battle/network_controller_hub.h"
#include "net/battle/packet_arrival_time_report_manager.h"
#include "net/battle/ping_meter.h"
#include "protocol/message/report.h"
#include "protocol/structure/matching.h"
#include "support/master_data.h"

namespace varnex {
namespace {

namespace Net = AcNetworkController;

// The process's own transport plays user 2, stepped by the real frame loop.
class BattleController : public BattleBed {
 protected:
  void JoinAsSecondPlayer() {
    OpenRoom(2);
    Join(1);
    // Join(1) has just filled the one global seat with user 1's token, so user 2's has to be
    // prepared after it and before BeginBattle.
    PrepareSeat(2);
    Net::BeginBattle(PlayerOf(2), kBattleId, 1, 0, common::BattleType::BATTLE_TYPE_CUSTOM, {},
                     [this](const battle::ResJoinGame&) { ++m_joinAnswers; });
    RunFrames(1);
  }

  void RunFrames(float seconds) {
    Run(seconds, [] { RunFrame(); });
  }

  // Gives null when no result came within the given seconds. With 0 no frame runs, so only a
  // result delivered on subscribing counts; leaving the function ends the subscription.
  Ptr<structure::PingScoreInfo> Ping(float seconds) {
    Ptr<structure::PingScoreInfo> score;
    const Subscription ping =
        Net::BeginPingAsObservable(true, true)
            .Subscribe([&](const Ptr<structure::PingScoreInfo>& result) { score = result; });
    RunFrames(seconds);
    return score;
  }

  int m_joinAnswers = 0;
};

TEST_F(BattleController, IsSilentWhileIdle) {
  Net::SendActionTaunt(1);
  Net::SelfTimeOut();
  RunFrames(12);
  EXPECT_FALSE(Net::IsOnline() || Net::IsHostUser() || Net::IsHeartbeatOver());
  EXPECT_EQ(Net::UdpInfo().at(0), 0);
}

TEST_F(BattleController, SendsActionsAndRaisesEventsUntilAHandlerResetsIt) {
  JoinAsSecondPlayer();
  EXPECT_EQ(m_joinAnswers, 1);
  EXPECT_TRUE(Net::IsCustomBattle());
  Lifecycle::Get().paused.Emit(true);
  EXPECT_EQ(Net::GetSuspendCount(), 1);
  AcNetworkControllerHub::SendActionSendSkillSync(2, 3, {1, 0, 0}, {0, 2, 0}, 0.5f, 4, 9,
                                                  battle::TARGET_TYPE::LAND);

  std::vector<int> speakers;
  Net::MltActionCallback().Subscribe(this, [&](int userId, const battle::MltAction&) {
    speakers.push_back(userId);
    Net::Reset();
  });
  // Both messages are sent before a frame runs. The bot's is raised first and its handler resets
  // the controller, so the host's own must not be raised; otherwise speakers would have a second
  // entry.
  Client(1).network.Send(battle::MltAction{}, kBot);
  Client(1).network.Send(battle::MltAction{});
  RunFrames(1);
  EXPECT_EQ(speakers, std::vector{kBot});
  EXPECT_EQ(VnxSerializer::Dump(Client(1).Got(&datagram::Data::mltAction).at(0)),
            "{id: {type: 2, id: 9}, actionId: 607, subId: 3, from: {x: 1}, to: {y: 2}, "
            "actionParam1: 0.5, iActionParam1: 4}");
}

TEST_F(BattleController, PingMeasuresCachesAndShowsTheLoadingMark) {
  auto& context = Global<BattleNetworkContext>();
  std::vector<bool> marks;
  context.showLoading = [&](bool isShown) { marks.push_back(isShown); };
  context.pingParameters = [] { return PingParameters{}; };
  EXPECT_FALSE(Ping(0)->isEnable);

  context.pingParameters = [] { return PingParameters{true, 3, 0.1f, 1, 10}; };
  m_faults.Set("silence", "");
  // Unanswered, three pings 0.1 s apart and a wait of 1 s take 2 * 0.1 + 1 = 1.2 s, so 0.5 s gives
  // no result and 2 s gives one. The loading mark must go down even when the measurement is
  // dropped halfway.
  EXPECT_EQ(Ping(0.5f), nullptr);
  EXPECT_EQ(marks, (std::vector{true, false}));
  EXPECT_EQ(Ping(2)->receiveCount, 0);

  m_faults.Clear("silence");
  m_faults.Set("delay", "0.09");
  // Each way takes 90 ms, so a round trip is 180 ms plus the rounding to frames. Three answers
  // also show that the unanswered result before was not cached.
  const auto score = Ping(2);
  EXPECT_EQ(score->receiveCount, 3);
  EXPECT_NEAR(score->average, 200, 40);
  // The kept result is still young when Ping(10) subscribes, but the ten seconds which that call
  // then runs take it past its lifetime of 10, so the next one measures anew.
  EXPECT_TRUE(Ping(10)->isCached);
  EXPECT_FALSE(Ping(2)->isCached);
}

// The measurement takes its figures from the tunable: its count of pings, their interval, the wait
// for the last one's answer, and the seconds for which a result is answered again (param2 to
// param5).
TEST_F(BattleController, APingTakesItsFiguresFromTheTunable) {
  LoadMasterData();
  const auto figure = [](int param) { return TunableOf({"MATCHING_PING_PARAM", param}); };
  const int count = ToInt(figure(2));
  const float lifetime = figure(5);
  ASSERT_GT(lifetime, 1);
  // With the cache as asked; gives the result and the seconds that it took.
  const auto measure = [this](bool useCache) {
    Ptr<structure::PingScoreInfo> measured;
    const Subscription ping =
        Net::BeginPingAsObservable(useCache, false)
            .Subscribe([&](const Ptr<structure::PingScoreInfo>& result) { measured = result; });
    int frames = 0;
    // Stops on the frame that brings the result, so the count gives the time taken; after 300
    // frames it gives up and the result stays null.
    for (; frames < 300 && !measured; ++frames) RunFrames(Time::kFrameSeconds);
    return std::pair(measured, static_cast<float>(frames) * Time::kFrameSeconds);
  };

  m_faults.Set("silence", "");
  const auto [unanswered, waited] = measure(false);
  ASSERT_NE(unanswered, nullptr);
  EXPECT_EQ(unanswered->sendCount, count);
  EXPECT_EQ(unanswered->receiveCount, 0);
  EXPECT_NEAR(waited, static_cast<float>(count - 1) * figure(3) + figure(4), 0.1f);
  m_faults.Clear("silence");
  const auto [answered, took] = measure(false);
  ASSERT_NE(answered, nullptr);
  EXPECT_EQ(answered->receiveCount, count);
  // Once all answers are in, the measurement ends without the final wait: three pings 0.1 s apart
  // with a wait of 1 s would take about 0.2 s, not 1.2 s.
  EXPECT_NEAR(took, static_cast<float>(count - 1) * figure(3), 0.15f);

  // The result is first read 0.2 s short of its lifetime and must be kept; 0.3 s later it is 0.1 s
  // past it. Being read from the cache must not renew it.
  RunFrames(lifetime - 0.2f);
  const auto kept = measure(true).first;
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->isCached);
  RunFrames(0.3f);
  EXPECT_FALSE(measure(true).first->isCached) << "a result outlived its " << lifetime << " s";
}

TEST_F(BattleController, ArrivalTimesAreReportedWhenTheBattleEnds) {
  JoinAsSecondPlayer();
  m_faults.Set("delay", "0.09");
  Ptr<message::ReqSendPacketArrivalTimeReport> report;
  Global<BattleNetworkContext>().sendArrivalTimeReport = [&](const auto& request) {
    report = request;
  };
  PacketArrivalTimeReportManager answerer(Client(1).network);
  Client(1).network.Received().Subscribe(this, [&](const datagram::GameData& datagram) {
    if (const auto& probe = datagram.data->mltCheckArrivalTime) answerer.ResponsePacket(2, *probe);
  });
  auto& observer = Global<PacketArrivalTimeReportManager>();
  Net::NtfReceiveArrivalTimeCallback().Subscribe(
      this, [&](int userId, const battle::NtfReceiveArrivalTime& answer) {
        observer.AddRecord(userId, answer);
      });

  observer.StartObserve(2, kBattleId);
  RunFrames(12);
  Client(1).network.Send(battle::PshGameEnd{1});
  RunFrames(1);
  EXPECT_EQ(report->sendCount, 3);
  EXPECT_EQ(report->reportList.at(0)->responseCount, 3);
  // Probe and answer each cross the line twice, by way of the relay: 4 * 90 = 360 ms, and the rest
  // is waiting for frames.
  EXPECT_NEAR(report->reportList.at(0)->arrivalTimeAverage, 400, 70);
}

// A peer that answers one probe many times, or probes that were never sent, adds one answer to the
// report: each peer answers each probe once.
TEST_F(BattleController, ArrivalTimesTakeOneAnswerOfAPeerToEachProbe) {
  JoinAsSecondPlayer();
  Ptr<message::ReqSendPacketArrivalTimeReport> report;
  Global<BattleNetworkContext>().sendArrivalTimeReport = [&](const auto& request) {
    report = request;
  };
  auto& observer = Global<PacketArrivalTimeReportManager>();
  observer.StartObserve(2, kBattleId);
  // Only probe 1 is out, as StartObserve counts it before a frame runs. Thus the first of these
  // 7000 records is taken, its repeats are dropped, and 0, -1, 2 and 1000 match no probe.
  for (const int count : {1, 1, 1, 0, -1, 2, 1000}) {
    for (int repeat = 0; repeat < 1000; ++repeat) {
      observer.AddRecord(1, battle::NtfReceiveArrivalTime{.count = count, .receiveCount = 1});
    }
  }
  RunFrames(1);
  Client(1).network.Send(battle::PshGameEnd{1});
  RunFrames(1);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->sendCount, 1);
  ASSERT_EQ(report->reportList.size(), 1u);
  EXPECT_EQ(report->reportList.at(0)->responseCount, 1);
}

// One answer gives equal least, most and mean times; its relay mean is that of its two relay
// times, and the peer's count is the one its last answer gave.
TEST_F(BattleController, ASingleAnswersTimesAreItsOwnAndItsRelaysAreAveraged) {
  JoinAsSecondPlayer();
  Ptr<message::ReqSendPacketArrivalTimeReport> report;
  Global<BattleNetworkContext>().sendArrivalTimeReport = [&](const auto& request) {
    report = request;
  };
  auto& observer = Global<PacketArrivalTimeReportManager>();
  observer.StartObserve(2, kBattleId);
  observer.AddRecord(1, battle::NtfReceiveArrivalTime{.checkSendTime = 0,
                                                      .checkRelayTime = 10,
                                                      .checkReceiveTime = 100,
                                                      .sendTime = 130,
                                                      .relayTime = 30,
                                                      .count = 1,
                                                      .receiveCount = 4});
  RunFrames(1);
  Client(1).network.Send(battle::PshGameEnd{1});
  RunFrames(1);
  ASSERT_TRUE(report);
  ASSERT_EQ(report->reportList.size(), 1u);
  const structure::PacketArrivalTimeReport& entry = *report->reportList.at(0);
  EXPECT_EQ(entry.userId, 1);
  EXPECT_EQ(entry.receiveCount, 4);
  EXPECT_EQ(entry.responseCount, 1);
  EXPECT_EQ(entry.arrivalTimeMin, entry.arrivalTimeAverage);
  EXPECT_EQ(entry.arrivalTimeMax, entry.arrivalTimeAverage);
  // The peer took the probe in at 100 and answered at 130, which makes 30 of processing.
  EXPECT_EQ(entry.processTimeAverage, 30);
  EXPECT_EQ(entry.processTimeMin, 30);
  EXPECT_EQ(entry.processTimeMax, 30);
  EXPECT_EQ(entry.relayTimeAverage, 20);
  EXPECT_EQ(entry.relayTimeMin, 10);
  EXPECT_EQ(entry.relayTimeMax, 30);
}

}  // namespace
}  // namespace varnex
