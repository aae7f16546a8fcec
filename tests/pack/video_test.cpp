/*
 * Plays clips in a real VideoPlayer and follows its state, its picture and its events while frames
 * are stepped. One clip is made from a description of slides by the packer's own converter, so
 * packing and playing are tested together; the other tests give the player things it must refuse.
 */
#include <gtest/gtest.h>

#include "engine/render/video/video_player.h"
#include "pack/registry.h"
#include "support/engine/frames.h"
#include "support/engine/scripted_http_server.h"

namespace varnex {
namespace {

constexpr const char* kTwoSlides = R"(
width: 64
height: 32
backdrop: <rect width="64" height="32"/>
slides:
  - {seconds: 1, drawing: <rect width="64" height="16" fill="red"/>}
  - {seconds: 1, drawing: <rect width="64" height="16" fill="blue"/>}
)";

class Video : public testing::Test {
 protected:
  void Load(const std::string& bytes) {
    WriteFile(m_folder / "clip", bytes);
    m_player->Load("file://" + (m_folder / "clip").string());
    // Leaving NotReady may mean Ready or Error, so the caller has to check which. A failed ASSERT
    // here ends only this helper, not the test that called it.
    ASSERT_TRUE(StepUntil([&] { return m_player->State() != VideoState::NotReady; }));
  }

  int TopChannel(int channel) const {
    // Rows count from the bottom of the 32, so row 28 lies in the upper half, which the slides'
    // coloured rectangles fill.
    return m_player->Picture()->ReadPixels().At(32, 28)[channel];
  }

  TemporaryFolder m_folder;
  Ref<VideoPlayer> m_player = SceneObject::Create("Video").AddComponent<VideoPlayer>();
};

TEST_F(Video, APackedClipPlaysToItsEndAndAgain) {
  Load(pack::FindConverter("video.yaml")->convert({.bytes = kTwoSlides}));
  ASSERT_EQ(m_player->State(), VideoState::Ready);
  EXPECT_EQ(m_player->VideoWidth(), 64);
  int ends = 0;
  const Subscription counting = m_player->Ended().Subscribe([&] { ++ends; });
  for (int showing = 1; showing <= 2; ++showing) {
    m_player->Play();
    // The steps lead to 0.8 s, inside the red slide, then to 1.8 s, inside the blue one, and then
    // to 2.3 s, past the end of the two seconds. The second showing must start from the beginning
    // again for the same times to hold.
    StepSeconds(0.8f);
    EXPECT_GT(TopChannel(0), 240);
    StepSeconds(1);
    EXPECT_GT(TopChannel(2), 240);
    EXPECT_NEAR(m_player->PositionMilliseconds(), 1800, 70);
    StepSeconds(0.5f);
    EXPECT_EQ(ends, showing);
  }
}

TEST_F(Video, ReportsWhatItCannotPlay) {
  std::vector<VideoError> errors;
  const Subscription noting =
      m_player->Failed().Subscribe([&](VideoError error, int) { errors.push_back(error); });
  // The first file can be read but is no video, and the second address leads to nothing, hence two
  // different errors.
  Load("#EXTM3U\nnot a video");
  m_player->Load("videos/missing");
  StepFrames();
  EXPECT_EQ(errors, (std::vector{VideoError::Unplayable, VideoError::Unreachable}));
  EXPECT_EQ(m_player->State(), VideoState::Error);
}

// A video's address may lead to any server: an answer past the bound that the owner gives fails
// there, and holds no more.
TEST_F(Video, ADownloadPastItsBoundFailsAsUnreachable) {
  constexpr uint64_t kBound = 1 << 20;
  ScriptedHttpServer server(
      [](const std::string&) { return ScriptedHttpServer::Reply{.isEndless = true}; });
  std::vector<VideoError> errors;
  const Subscription noting =
      m_player->Failed().Subscribe([&](VideoError error, int) { errors.push_back(error); });
  // The counter is not reset for a test, so its value from before the download is subtracted
  // later.
  const uint64_t received = HttpBytesReceived();
  m_player->Load(server.Url() + "/intro.webm", kBound);
  ASSERT_TRUE(StepUntil([&] { return m_player->State() != VideoState::NotReady; }));
  EXPECT_EQ(errors, std::vector{VideoError::Unreachable});
  // The reply never ends, so only the bound can stop it. Data already on its way may arrive after
  // the stop, and one more MiB is allowed for that.
  EXPECT_LT(HttpBytesReceived() - received, kBound + (1 << 20));
}

}  // namespace
}  // namespace varnex
