#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/base/jobs.h"
#include "engine/base/settings.h"
#include "engine/base/time.h"
#include "engine/io/http_request.h"
#include "engine/scene/stepped_run.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using namespace std::chrono_literals;

class SteppedHoldTest : public HomeTest {};

// `hold 0` lets the frames run on while a slow server's files come, as a player's would, but the
// client's own work in real time, such as unpacking what came, still holds them: on a busy machine
// it would otherwise cost game time, and a scenario's waits would run out.
TEST_F(SteppedHoldTest, HoldZeroLetsADownloadRunTheFramesOnButNotTheClientsWork) {
  Do({"home", "hold 0"});
  std::atomic<bool> worked = false;
  bool done = false;
  const Subscription job = RunOnWorker(
      [&] {
        std::this_thread::sleep_for(300ms);
        worked = true;
      },
      [&] { done = true; });
  Do({"frames 1"});
  EXPECT_TRUE(done);

  const BusyToken download(BusyToken::Kind::kDownload);
  const auto started = std::chrono::steady_clock::now();
  Do({"frames 30"});
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
}

// A test that lets its requests time out (a hold of 0, as a fixture that answers them itself
// sets) still waits for the client's own work on a worker: on a busy machine the job would
// otherwise be outrun by the frames, and an awaited load would seem never to end.
TEST_F(SteppedHoldTest, AWorkerJobHoldsTheFramesWhereRequestsMayTimeOut) {
  SteppedRun::SetLongestHold(0);
  bool done = false;
  const Subscription job =
      RunOnWorker([] { std::this_thread::sleep_for(300ms); }, [&] { done = true; });
  SteppedRun::Step(1);
  EXPECT_TRUE(done);
}

// A slow content server's file takes the frames that its pace gives, however late its request and
// its bytes cross the machine: each step of the stand-in waits until the requests made are in and
// the bytes that it let go are out.
TEST_F(SteppedHoldTest, ASlowDownloadTakesTheFramesThatItsPaceGives) {
  constexpr int kBytesPerSecond = 200'000;
  Do({"home", "hold 0", fmt::format("standin fault slow {}", kBytesPerSecond)});
  const std::string url = fmt::format("http://{}:{}/REAL/assetbundle/android/icon.bundle",
                                      Settings::Text("host"), Settings::Int("content_port"));
  HttpRequest request(url);
  int frames = 0;
  while (!request.IsDone() && frames < 1000) {
    StepFrames();
    ++frames;
  }
  ASSERT_TRUE(request.IsDone());
  const auto size = static_cast<double>(request.Result().body.size());
  ASSERT_GT(size, kBytesPerSecond);
  // The stand-in steps every sixth frame, and the end is taken in by the frame after.
  const double paced = size / kBytesPerSecond / double{Time::kFrameSeconds};
  EXPECT_GE(frames, paced);
  EXPECT_LE(frames, paced + 8);
}

}  // namespace
}  // namespace varnex
