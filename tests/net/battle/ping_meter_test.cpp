#include <chrono>
#include <deque>

#include <gtest/gtest.h>

#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/io/udp_socket.h"
#include "engine/reactive/observable.h"
#include "engine/scene/stepped_run.h"
#include "net/battle/battle_network_context.h"
#include "net/battle/network_controller.h"
#include "protocol/battle_datagram.h"
#include "protocol/structure/matching.h"
#include "protocol/wire_frame.h"

namespace varnex {
namespace {

using Clock = std::chrono::steady_clock;

// A relay that answers each ping after a pause of real time, as one on a busy machine does, or
// never.
class LateRelay final : public UdpSocket {
 public:
  explicit LateRelay(std::optional<Clock::duration> pause) : m_pause(pause) {}

  void Send(std::span<const uint8_t> datagram) override {
    const auto request = OpenFrame<datagram::GameData>(datagram);
    if (!m_pause || !request || !request->data || !request->data->reqPing) return;
    const datagram::GameData answer{
        .header = MakePtr<datagram::Header>(),
        .data = datagram::MakeData(battle::ResPing{.sequence = request->data->reqPing->sequence})};
    m_replies.emplace_back(Clock::now() + *m_pause, SealFrame(answer));
  }

  std::optional<std::vector<uint8_t>> Receive() override {
    if (m_replies.empty() || m_replies.front().first > Clock::now()) return std::nullopt;
    Bytes reply = std::move(m_replies.front().second);
    m_replies.pop_front();
    return reply;
  }

  bool IsBroken() const override { return false; }

 private:
  std::optional<Clock::duration> m_pause;
  std::deque<std::pair<Clock::time_point, Bytes>> m_replies;
};

struct SteppedPing {
  Ptr<structure::PingScoreInfo> score;
  Clock::duration took{};
};

// Frames that run faster than real time, as the driver's do.
SteppedPing PingInSteps(std::optional<Clock::duration> pause, const PingParameters& parameters) {
  Global<UdpNetwork>().open = [pause](const std::string&, int) {
    return std::make_unique<LateRelay>(pause);
  };
  Global<BattleNetworkContext>().pingParameters = [parameters] { return parameters; };
  SteppedPing ping;
  const Clock::time_point start = Clock::now();
  const Subscription measuring =
      AcNetworkController::BeginPingAsObservable(false, false)
          .Subscribe([&](const Ptr<structure::PingScoreInfo>& result) { ping.score = result; });
  EXPECT_TRUE(SteppedRun::StepUntil([&] { return ping.score != nullptr; }, 30));
  ping.took = Clock::now() - start;
  return ping;
}

TEST(PingMeter, ASteppedRunHoldsItsClockUntilEachReplyComes) {
  const SteppedPing ping =
      PingInSteps(std::chrono::milliseconds(60), PingParameters{true, 3, 0.1f, 1, 10});
  ASSERT_NE(ping.score, nullptr);
  EXPECT_EQ(ping.score->receiveCount, 3);
  // Each reply is timed by the frame that takes it in, the one after its ping.
  EXPECT_NEAR(ping.score->average, 1000 * Time::kFrameSeconds, 0.01);
  EXPECT_NEAR(ping.score->deviation, 0, 0.01);
  EXPECT_GE(ping.took, std::chrono::milliseconds(180));
}

// However long a stepped run would hold its clock, a lost ping holds it no longer than the whole
// measurement would last in real time; then the frames time it out.
TEST(PingMeter, ALostPingHoldsASteppedRunForTheMeasurementsLengthAlone) {
  constexpr double kLongestHold = 60;
  SteppedRun::SetLongestHold(kLongestHold);
  const SteppedPing ping = PingInSteps(std::nullopt, PingParameters{true, 3, 0.1f, 0.2f, 10});
  ASSERT_NE(ping.score, nullptr);
  EXPECT_EQ(ping.score->sendCount, 3);
  EXPECT_EQ(ping.score->receiveCount, 0);
  EXPECT_GE(ping.took, std::chrono::milliseconds(400));
  EXPECT_LT(ping.took, std::chrono::duration<double>(kLongestHold));
}

}  // namespace
}  // namespace varnex
