#include <chrono>
#include <deque>

#include <gtest/gtest.h>

#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/io/udp_socket.h"
#include "engine/scene/stepped_run.h"
#include "net/battle/battle_network_context.h"
#include "net/lobby/lobby_network_controller.h"
#include "net/lobby/lobby_network_manager.h"
#include "protocol/lobbybattle/session.h"
#include "protocol/lobbydatagram/lby_game.h"
#include "protocol/wire_frame.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using Clock = std::chrono::steady_clock;
using lobbydatagram::LbyData;
using lobbydatagram::LbyGame;

constexpr int kUserId = 7;
constexpr const char* kRoomId = "42";

// A lobby-room server that seats each join after a pause of real time, as one on a busy machine
// does, or never.
class LateRoom final : public UdpSocket {
 public:
  explicit LateRoom(std::optional<Clock::duration> pause) : m_pause(pause) {}

  void Send(std::span<const uint8_t> datagram) override {
    const auto request = OpenFrame<LbyGame>(datagram);
    if (!m_pause || !request || !request->data || !request->data->udpReqJoinChatRoom) return;
    const LbyGame answer{.header = MakePtr<lobbydatagram::Header>(
                             lobbydatagram::Header{.roomId = kRoomId, .toId = kUserId}),
                         .data = MakeBody<LbyData>(lobbybattle::UdpResJoinChatRoom{})};
    m_answers.emplace_back(Clock::now() + *m_pause, SealFrame(answer));
  }

  std::optional<std::vector<uint8_t>> Receive() override {
    if (m_answers.empty() || m_answers.front().first > Clock::now()) return std::nullopt;
    Bytes answer = std::move(m_answers.front().second);
    m_answers.pop_front();
    return answer;
  }

  bool IsBroken() const override { return false; }

 private:
  std::optional<Clock::duration> m_pause;
  std::deque<std::pair<Clock::time_point, Bytes>> m_answers;
};

struct SteppedJoin {
  bool isSeated = false;
  int frames = 0;
  Clock::duration took{};
};

// The lounge's transport joins the room once, in frames that run faster than real time, as the
// driver's do, and the frames go on for a second of their time, the lounge's wait for an answer.
SteppedJoin JoinInSteps(std::optional<Clock::duration> pause, float answerSeconds) {
  Global<BattleNetworkContext>().serverAddress = [] { return std::string("room"); };
  Global<UdpNetwork>().open = [pause](const std::string&, int) {
    return std::make_unique<LateRoom>(pause);
  };
  Spawn("components: [AcLobbyNetworkManager]");
  SteppedRun::Step();
  AcLobbyNetworkController::Begin(kRoomId, 0, kUserId, 1);
  EXPECT_FALSE(AcLobbyNetworkController::IsJoining());

  SteppedJoin join;
  const Subscription seated = AcLobbyNetworkController::UdpResJoinChatRoomCallback().Subscribe(
      [&](int, const lobbybattle::UdpResJoinChatRoom&) { join.isSeated = true; });
  const Clock::time_point start = Clock::now();
  AcLobbyNetworkController::SendUdpReqJoinChatRoom(kUserId, answerSeconds);
  EXPECT_TRUE(SteppedRun::StepUntil(
      [&] {
        if (!join.isSeated) ++join.frames;
        return join.isSeated || join.frames > static_cast<int>(1 / Time::kFrameSeconds);
      },
      30));
  join.took = Clock::now() - start;
  AcLobbyNetworkController::Close();
  return join;
}

TEST(LobbyRoomJoin, ASteppedRunHoldsItsClockUntilTheSeatComes) {
  const SteppedJoin join = JoinInSteps(std::chrono::milliseconds(300), 1);
  EXPECT_TRUE(join.isSeated);
  // The frame after the join takes the answer in.
  EXPECT_LE(join.frames, 2);
  EXPECT_GE(join.took, std::chrono::milliseconds(300));
}

// However long a stepped run would hold its clock, an unanswered join holds it for its answer's
// real time alone; then the frames run on to the lounge's next try.
TEST(LobbyRoomJoin, AnUnansweredJoinHoldsASteppedRunForItsAnswersTimeAlone) {
  constexpr double kLongestHold = 60;
  SteppedRun::SetLongestHold(kLongestHold);
  const SteppedJoin join = JoinInSteps(std::nullopt, 0.3f);
  EXPECT_FALSE(join.isSeated);
  EXPECT_GE(join.took, std::chrono::milliseconds(300));
  EXPECT_LT(join.took, std::chrono::seconds(10));
}

}  // namespace
}  // namespace varnex
