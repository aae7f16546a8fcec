/*
 * Checks the panels for tomorrow's login reward and for the prime bonus by giving them a highlight
 * summary and reading what they then show. The fixture opens the home, builds a column under
 * SNSMenu and puts both prefabs into it, so that taps and lookups can use paths starting at
 * reward_rows. SetData decides whether a panel is visible as well as what it says, so a changed
 * summary has to be handed over again.
 */
#include "outgame/hub/login_reward_panels.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/prefab/prefab.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/rewards/login_reward_get.h"
#include "protocol/message/highlight.h"
#include "protocol/structure/user.h"
#include "support/base/logged_errors.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"

namespace varnex::Main::Sns::Highlight {
namespace {

using CacheData::ObservableUserData;
using testing::HasSubstr;

// The panels as the reward box lists them, over the hub.
class LoginRewardPanelsTest : public HomeTest {
 protected:
  LoginRewardPanelsTest() {
    Do({"home"});
    AddTextAsset("test/reward_rows.prefab.yaml",
                 "{anchor: center, width: 1000, gap: 24, column: []}");
    SceneObject& rows = InstantiatePrefab("test/reward_rows", SceneObject::Find("SNSMenu"));
    for (const char* name : {"Main/hub/login_reward_panel", "Main/hub/prime_reward_panel"}) {
      Ptr<Prefab> prefab;
      // The load may finish in a later frame, so frames are run until the callback has set prefab.
      // Failure throws, because gtest's ASSERT macros cannot be used in a constructor.
      LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(name).Subscribe(
          this, [&](const Ptr<Prefab>& loaded) { prefab = loaded; });
      if (!StepUntil([&] { return prefab != nullptr; })) throw std::runtime_error(name);
      Instantiate(prefab->Root(), &rows);
    }
    // Inactive objects are included, since a panel may be hidden until it has data to show.
    m_login = rows.GetComponentInChildren<LoginRewardPanel>(Inactive::Include);
    m_prime = rows.GetComponentInChildren<PrimeRewardPanel>(Inactive::Include);
    Do({"frames 2"});
  }
  LoginRewardPanel& Login() const { return *m_login; }
  PrimeRewardPanel& Prime() const { return *m_prime; }

  Ref<LoginRewardPanel> m_login;
  Ref<PrimeRewardPanel> m_prime;
};

TEST_F(LoginRewardPanelsTest, TomorrowsRewardMayBeChangedUntilTheReset) {
  Login().SetData(ObservableUserData::Highlight());
  Do({"frames 2"});
  ASSERT_TRUE(Login().Object().IsActiveSelf());
  const std::string before = drive::DescribeTree(Login().Object());
  EXPECT_THAT(before, HasSubstr("Tomorrow"));
  // Text ids begin with TX_, so finding one here would mean that an id is shown in place of its
  // words.
  EXPECT_THAT(before, Not(testing::ContainsRegex("TX_|cut off")));

  Do({"tap reward_rows/login_reward_panel/Change", "tap Choice2",
      "tap LoginRewardChange/Frame/Body/ButtonSubmit"});
  EXPECT_FALSE(Windows::WindowsManager::Instance()->IsActiveWindow());
  // SetData is not called again, so the panel itself must have taken up the choice made in the
  // window.
  EXPECT_NE(drive::DescribeTree(Login().Object()), before);
}

// The icon takes the size of its kind of reward; one that the tables lack takes the plain size.
TEST_F(LoginRewardPanelsTest, TomorrowsIconIsSizedForItsKindOfReward) {
  const std::pair<int, float> cases[] = {{1, 120}, {101, 130}, {201, 150}, {999999, 120}};
  for (const auto& [rewardId, side] : cases) {
    const auto summary = MakePtr<message::ResGetHighlight>();
    summary->rewardLoginStraightList.push_back(
        MakePtr<structure::RewardLoginStraight>(structure::RewardLoginStraight{
            .rewardLoginStraightId = 1, .reserveRewardId = rewardId, .isToday = false}));
    Login().SetData(summary);
    Do({"frames 2"});
    const Vec2 size = drive::RequireObject("reward_rows/login_reward_panel/Reward/Icon")
                          .RequireComponent<UiRect>()
                          .Size();
    EXPECT_EQ(size, Vec2(side)) << rewardId;
  }
  // Of the four rewards just the unknown one is reported, and once, although frames run on after
  // SetData.
  EXPECT_EQ(TakeLoggedErrors("Reserve reward data not found. id = 999999."), 1);
}

// An entry for today says nothing of tomorrow, so the login panel hides. The prime panel hides on
// account of the player, for whom this test sets no prime period.
TEST_F(LoginRewardPanelsTest, OnlyTodaysEntryOrNoPrimeHidesThem) {
  const auto onlyToday = MakePtr<message::ResGetHighlight>();
  onlyToday->rewardLoginStraightList.push_back(
      MakePtr<structure::RewardLoginStraight>(structure::RewardLoginStraight{
          .rewardLoginStraightId = 1, .reserveRewardId = 1, .isToday = true}));
  Login().SetData(onlyToday);
  EXPECT_FALSE(Login().Object().IsActiveSelf());
  Prime().SetData(onlyToday);
  EXPECT_FALSE(Prime().Object().IsActiveSelf());
}

TEST_F(LoginRewardPanelsTest, APrimeMemberSeesWhenTheNextBonusComes) {
  // Both times are reckoned from the server's clock in Unix seconds: prime ends 86400 seconds on,
  // and the next bonus comes after 3600.
  const int now =
      Network::WebSocket::DateTimeExt::ToUnixTime(Network::WebSocket::ServerDateTime::Now());
  ObservableUserData::User()->primeEndDate = now + 24 * 60 * 60;
  const auto summary = MakePtr<message::ResGetHighlight>();
  summary->loginRewardNextCnt = now + 60 * 60;
  Prime().SetData(summary);
  Do({"frames 2"});
  ASSERT_TRUE(Prime().Object().IsActiveSelf());
  EXPECT_THAT(drive::DescribeTree(Prime().Object()), HasSubstr("Next bonus:"));

  // With 0 there is no bonus left to wait for, and the text changes from a time to "received". It
  // is read without a frame in between, so SetData must write it at once.
  summary->loginRewardNextCnt = 0;
  Prime().SetData(summary);
  EXPECT_THAT(drive::DescribeTree(Prime().Object()), HasSubstr("received"));
}

}  // namespace
}  // namespace varnex::Main::Sns::Highlight
