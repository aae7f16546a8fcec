/*
 * Drives a pull-to-refresh list by moving its content and stepping frames, with no touch input.
 * Both groups of tests spawn the same scene text, where the list refers to its content and to an
 * indicator beside it. The first counts refresh events over sequences of positions, negative y
 * being a pull down; the second compares input blocks with a count taken before the spawn.
 */
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "engine/scene/scene_object.h"
#include "outgame/home/widgets/sns_pull_to_refresh.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"

namespace varnex::Main::Sns {
namespace {

// A list's content and the indicator that follows it.
constexpr const char* kPulledList = R"(
canvas: 0
children:
  - name: Indicator
    components:
      - SNSPullToRefreshView:
          {pullToRefresh: Body, adjust: Body/Adjust, pullToRefreshText1: Body/Adjust/Pull,
           pullToRefreshText2: Body/Adjust/Release, pullToRefreshDate: Body/Adjust/Date}
    children:
      - name: Body
        children:
          - name: Adjust
            children:
              - {name: Pull, text: "Pull"}
              - {name: Release, text: "Release", active: false}
              - {name: Date, text: " "}
  - name: List
    components: [{SNSPullToRefresh: {m_SnsPullToRefreshView: Indicator, m_TargetRectTransform: Content}}]
    children: [{name: Content, size: 100}]
)";

class PullToRefreshTest : public testing::Test, public Owner {
 protected:
  PullToRefreshTest() {
    EntryPoint::StartOffline();
    SceneObject& root = Spawn(kPulledList);
    m_content = &UiRect::Of(*root.FindChild("List/Content"));
    root.FindChild("List")->GetComponent<SNSPullToRefresh>()->m_OnEvent.Subscribe(
        this, [this] { ++m_refreshes; });
    StepFrames(2);
  }

  void PullTo(float y) {
    m_content->SetAnchoredY(y);
    // One frame per position, so the order of the calls is the path of the pull.
    StepFrames(1);
  }

  UiRect* m_content = nullptr;
  int m_refreshes = 0;
};

TEST_F(PullToRefreshTest, FiresOncePerArmingPull) {
  for (const float y : {-100.0f, -199.0f, 0.0f}) PullTo(y);
  EXPECT_EQ(m_refreshes, 0);
  // -201 arms the pull, going on to -250 adds nothing, and the second 0 shows that resting at the
  // top does not fire again.
  for (const float y : {-150.0f, -201.0f, -250.0f, -200.0f, -100.0f, 0.0f, 0.0f}) PullTo(y);
  EXPECT_EQ(m_refreshes, 1);
}

TEST_F(PullToRefreshTest, AReleaseThatJumpsUpFiresOnceItSettles) {
  PullTo(-201);
  // Overshooting the top to 50 is not settled yet; 0.5 is near enough.
  PullTo(50);
  EXPECT_EQ(m_refreshes, 0);
  PullTo(0.5f);
  EXPECT_EQ(m_refreshes, 1);
}

// The views take no input while the list is pulled more than one unit down; an owner switched
// off in the middle of a pull takes the indicator away.
class PullBlockingTest : public HomeTest {};

TEST_F(PullBlockingTest, TheViewsAreBlockedBelowOneUnitDown) {
  Do({"home Ann"});
  const int before = Blocks();
  SceneObject& root = Spawn(kPulledList);
  UiRect& content = UiRect::Of(*root.FindChild("List/Content"));
  StepFrames(2);
  const auto blocksAt = [&](float y) {
    content.SetAnchoredY(y);
    StepFrames(1);
    return Blocks() - before;
  };
  EXPECT_EQ(blocksAt(-0.5f), 0);
  EXPECT_EQ(blocksAt(-1.5f), 1);
  EXPECT_EQ(blocksAt(-300), 1);
  // Exactly -1 is free, and the block taken at -300 is given back.
  EXPECT_EQ(blocksAt(-1), 0);
  blocksAt(-50);
  root.FindChild("List")->SetActive(false);
  StepFrames(1);
  // The indicator is the list's sibling, so its own flag must have been cleared.
  EXPECT_FALSE(root.FindChild("Indicator")->IsActiveSelf());
}

}  // namespace
}  // namespace varnex::Main::Sns
