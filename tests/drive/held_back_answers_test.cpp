#include "support/held_back_answers.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/scene/stepped_run.h"
#include "net/server/observable_socket.h"
#include "protocol/message/hero.h"
#include "support/home_test.h"

namespace varnex {
namespace {

// The stand-in's clock steps every sixth frame, and what it lets go is taken in by the next frame.
constexpr int kFramesPerStandinStep = 6;

class HeldBackAnswersTest : public HomeTest {
 protected:
  HeldBackAnswersTest() { Do({"home"}); }

  // The frames from a request to its answer.
  static int FramesToAnswer() {
    bool isAnswered = false;
    const Subscription asked =
        Network::WebSocket::ObservableSocket::Request(message::ReqGetUserMedal{})
            .Subscribe([&](const auto&) { isAnswered = true; });
    int frames = 0;
    for (; !isAnswered && frames < 300; ++frames) StepFrames(1);
    return frames;
  }
};

// An answer held back a second of the stand-in's clock comes a second of frames after its
// request, however long the request takes to reach the stand-in, and whatever else the stand-in
// holds back meanwhile: the frames wait while it crosses and go on while the stand-in holds its
// answer. Frames that went on meanwhile would have the request come late by the stand-in's clock,
// and the answer later still; frames that waited for the answer would wait out the longest hold.
TEST_F(HeldBackAnswersTest, AHeldAnswerTakesItsFramesHoweverSlowlyItsRequestCrosses) {
  constexpr double kLateSeconds = 1;
  constexpr double kLongestHold = 60;
  const int lateFrames = static_cast<int>(kLateSeconds / double{Time::kFrameSeconds});
  SteppedRun::SetLongestHold(kLongestHold);
  const HeldBackAnswers late(kLateSeconds);
  for (const double transit : {0.0, 0.3}) {
    SCOPED_TRACE(fmt::format("each message {} s on its way", transit));
    // A push that the client does not wait for stands held back meanwhile.
    Do({fmt::format("standin fault transit {}", transit), "standin announce Hello"});
    const auto start = std::chrono::steady_clock::now();
    const int frames = FramesToAnswer();
    EXPECT_GE(frames, lateFrames - kFramesPerStandinStep + 1);
    EXPECT_LE(frames, lateFrames + 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              std::chrono::duration<double>(kLongestHold / 2));
  }
  Do({"standin fault transit off"});
}

}  // namespace
}  // namespace varnex
