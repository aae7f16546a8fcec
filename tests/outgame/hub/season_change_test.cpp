#include <cstdlib>

#include <fmt/format.h>

#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "engine/base/files.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/notices/start_season_rank_reset.h"
#include "outgame/windows/rewards/login_reward_get.h"
#include "outgame/windows/rewards/login_reward_serial.h"
#include "outgame/windows/rewards/simple_reward_get.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/sample_seasons.h"
#include "support/shared_server_profiles.h"

// A player at home across a season's end and the next season's start, on the held clock.
namespace varnex::Main::Sns {
namespace {

using structure::BattleRank;
using Windows::WindowsManager;

using sample_seasons::kFifthStart;
using sample_seasons::kFourthStart;
using sample_seasons::kThirdFinal;
// More than an arrival takes on the servers' clock, which goes on with the frames.
constexpr int kArrival = 20;

class SeasonChangeTest : public HomeTest {
 protected:
  template <class W>
  static bool IsOpen() {
    return WindowsManager::Instance()->Get<W>()->IsOpen();
  }

  // Signed in at that moment on the profile, whose member the stand-in's console makes rank S5;
  // the game takes the rank from the sign-in that the changed data asks for.
  void SignInAsS5(const Path& profile, int64_t unixSeconds) {
    drive::Options options;
    options.profile = profile.string();
    options.clock = unixSeconds;
    Launch(options);
    Do({"home Ann", "standin rank 10", "tap ButtonBattle", "wait NetworkError 20",
        "tap NetworkError/Frame/Body/Object/Close", "home", "seconds 4"});
    ASSERT_EQ(CachedRank(), BattleRank::BATTLE_RANK_S5);
  }

  // The reset window is open, after its Next, from the old rank to the new one.
  static void ExpectResetShown(const std::string& ranks) {
    ASSERT_TRUE(IsOpen<Windows::StartSeasonRankReset>());
    drive::Execute("tap StartSeasonRankReset/ButtonNext");
    StepSeconds(5);
    EXPECT_THAT(drive::DescribeTree(drive::RequireObject("StartSeasonRankReset")),
                testing::HasSubstr(ranks));
    // The ladder takes the season's picture's place whole; nothing of the picture shows through.
    SceneObject& ladder = drive::RequireObject("StartSeasonRankReset/Ladder");
    EXPECT_EQ(ladder.GetComponent<UiImage>()->Alpha(), 1);
    const Rect covered = UiRect::Of(ladder).ScreenRect();
    const Rect picture =
        UiRect::Of(drive::RequireObject("StartSeasonRankReset/Picture")).ScreenRect();
    EXPECT_TRUE(covered.x <= picture.x && covered.y <= picture.y &&
                covered.Max().x >= picture.Max().x && covered.Max().y >= picture.Max().y);
  }

  // From that moment on the servers' clock, which goes on with the frames, the player comes home
  // from the Heroes tab, and the arrival's windows come; the summary is asked within 10 s.
  void ArriveAt(int64_t unixSeconds) {
    Do({fmt::format("standin clock hold {}", unixSeconds), "tap ButtonHero", "wait HeroList 20",
        "tap ButtonHome", "home", "seconds 6"});
  }

  // Through the login bonuses of a new server day.
  void TakeTheDaysBonuses() {
    ASSERT_TRUE(IsOpen<Windows::LoginRewardGet>());
    Do({"tap ButtonNext", "tap ButtonSubmit"});
    if (IsOpen<Windows::LoginRewardSerial>()) Do({"tap LoginRewardSerial/Frame/Body/Button"});
    EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  }

  static BattleRank CachedRank() { return CacheData::ObservableUserData::User()->battleRank; }
  static int CachedGems() {
    const structure::User& user = *CacheData::ObservableUserData::User();
    return user.moneyFree + user.moneyCharge;
  }
};

// Ann, S5 and first in the third season's ranking, comes home just before its ranking is final
// and is paid nothing; at it, the ranking's rewards; just before the fourth season, nothing more;
// at its start, the rank reset from S5 to S3, with the rank in the header; and once each: the
// arrivals after them bring neither again.
TEST_F(SeasonChangeTest, TheSeasonsRewardsAndItsResetComeOnceAtTheirMoments) {
  const TemporaryFolder profile;
  SignInAsS5(profile.Location(), kThirdFinal - 120);
  const int user = drive::GatherStats()["user"].AsInt();
  Do({fmt::format("standin season {} 3 4000 20 12", user)});

  ArriveAt(kThirdFinal - kArrival);
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  const int gems = CachedGems();
  ArriveAt(kThirdFinal);
  ASSERT_TRUE(IsOpen<Windows::SimpleRewardGet>());
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/season_rewards.png", folder)});
  // The first place's row gives two rewards, one after the other, each saying which places it is
  // for.
  const std::string icon = Do({"tree SimpleRewardGet"});
  EXPECT_THAT(icon, testing::HasSubstr("Gold season icon"));
  EXPECT_THAT(icon, testing::HasSubstr("for a place from 1 to 10 in the season's ranking"));
  Do({"tap SimpleRewardGet/Contents/Window/RewardRoot/Button/ButtonNext", "seconds 1"});
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/season_rewards_gems.png", folder)});
  EXPECT_THAT(Do({"tree SimpleRewardGet"}),
              testing::HasSubstr("For a place from 1 to 10 in the season's ranking"));
  Do({"tap SimpleRewardGet/Contents/Window/RewardRoot/Button/ButtonClose", "seconds 1"});
  // The second of them is 1,000 free gems, which the header counts at once.
  EXPECT_EQ(CachedGems(), gems + 1'000);
  EXPECT_EQ(drive::Execute(fmt::format("expect Wallet/Money/Label {}", gems + 1'000)), "");
  ArriveAt(kThirdFinal + 1);
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());

  // The servers' day turns at 05:00, so an hour before the start is the start's day.
  ArriveAt(kFourthStart - 3600);
  TakeTheDaysBonuses();
  Do({"standin commands"});
  ArriveAt(kFourthStart - kArrival);
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::StartSeasonRankResetId, 0), 0);
  ArriveAt(kFourthStart);
  ASSERT_TRUE(IsOpen<Windows::StartSeasonRankReset>());
  EXPECT_EQ(CachedRank(), BattleRank::BATTLE_RANK_S3);
  EXPECT_EQ(drive::Execute("expect Player/RankPoints/Label 200/700"), "");
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/season_reset_picture.png", folder)});
  ExpectResetShown("from S5 to S3");
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/season_reset.png", folder)});
  Do({"tap StartSeasonRankReset/ButtonClose", "seconds 1"});
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::StartSeasonRankResetId, 0), 4);

  ArriveAt(kFourthStart + 1);
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  EXPECT_EQ(CountOf(Do({"standin commands"}), "reqGetRankResetInfo"), 1);
}

// Ann, told of the third season's rewards at home, has her data changed on the server; her Battle
// tab meets the data-changed notice and the game signs in anew on the same device: the home that
// it leads to tells of the rewards no more, which were paid once.
TEST_F(SeasonChangeTest, TheSeasonsRewardsAreNotToldAgainAfterTheDataChangedNotice) {
  const TemporaryFolder profile;
  SignInAsS5(profile.Location(), kThirdFinal - 120);
  const int user = drive::GatherStats()["user"].AsInt();
  Do({fmt::format("standin season {} 3 4000 20 12", user)});
  ArriveAt(kThirdFinal);
  ASSERT_TRUE(IsOpen<Windows::SimpleRewardGet>());
  Do({"tap SimpleRewardGet/Contents/Window/RewardRoot/Button/ButtonNext", "seconds 1",
      "tap SimpleRewardGet/Contents/Window/RewardRoot/Button/ButtonClose", "seconds 1"});
  const int gems = CachedGems();

  Do({"standin charge 10", "tap ButtonBattle", "wait NetworkError 20"});
  EXPECT_EQ(
      drive::Execute("expect NetworkError The game's data has changed and will be loaded again."),
      "");
  Do({"tap NetworkError/Frame/Body/Object/Close", "home", "seconds 6"});
  EXPECT_FALSE(IsOpen<Windows::SimpleRewardGet>());
  EXPECT_EQ(CachedGems(), gems + 10);
}

// Ann's first device is told of the third season's rewards and goes off before closing their
// window; her second device, signing in after, is told of them again, its record already holding
// the 1,000 gems: the header counts them only once their page has told them, as on the first.
TEST_F(SeasonChangeTest, TheHeaderOfADeviceToldTheSeasonsRewardsAgainCountsThemOnceTold) {
  const TemporaryFolder folder;
  const Path first = ProfileSharingServer(folder.Location(), "first");
  const Path second = ProfileSharingServer(folder.Location(), "second");
  SignInAsS5(first, kThirdFinal - 120);
  const int user = drive::GatherStats()["user"].AsInt();
  Do({fmt::format("standin season {} 3 4000 20 12", user)});
  ArriveAt(kThirdFinal - kArrival);
  const int gems = CachedGems();
  ArriveAt(kThirdFinal);
  ASSERT_TRUE(IsOpen<Windows::SimpleRewardGet>());
  EXPECT_EQ(drive::Execute(fmt::format("expect Wallet/Money/Label {}", gems)), "");
  Quit();

  WriteFile(second / "platform_member", ReadFile(first / "platform_member"));
  drive::Options options;
  options.profile = second.string();
  options.clock = kThirdFinal + 60;
  Launch(options);
  Do({"home", "seconds 6"});
  ASSERT_TRUE(IsOpen<Windows::SimpleRewardGet>());
  EXPECT_THAT(Do({"tree SimpleRewardGet"}), testing::HasSubstr("Gold season icon"));
  EXPECT_EQ(drive::Execute(fmt::format("expect Wallet/Money/Label {}", gems)), "");
  Do({"tap SimpleRewardGet/Contents/Window/RewardRoot/Button/ButtonNext", "seconds 1"});
  EXPECT_THAT(Do({"tree SimpleRewardGet"}), testing::HasSubstr("1000 gems"));
  EXPECT_EQ(drive::Execute(fmt::format("expect Wallet/Money/Label {}", gems)), "");
  if (const char* shots = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/season_rewards_told_again.png", shots)});
  Do({"tap SimpleRewardGet/Contents/Window/RewardRoot/Button/ButtonClose", "seconds 1"});
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  EXPECT_EQ(CachedGems(), gems + 1'000);
  EXPECT_EQ(drive::Execute(fmt::format("expect Wallet/Money/Label {}", gems + 1'000)), "");
}

// Ann's second device, off at the fourth season's start, signs in after it, when the first device
// has been told of the reset: it is told as well, once, of the same reset from S5 to S3, which the
// account went through once.
TEST_F(SeasonChangeTest, ADeviceThatSignsInAfterTheStartIsToldOfTheOneReset) {
  const TemporaryFolder folder;
  const Path first = ProfileSharingServer(folder.Location(), "first");
  const Path second = ProfileSharingServer(folder.Location(), "second");
  SignInAsS5(first, kFourthStart - kArrival);
  ArriveAt(kFourthStart);
  ExpectResetShown("from S5 to S3");
  Quit();

  // The same member of the platform on another device.
  WriteFile(second / "platform_member", ReadFile(first / "platform_member"));
  drive::Options options;
  options.profile = second.string();
  options.clock = kFourthStart + 60;
  Launch(options);
  Do({"home", "seconds 6"});
  EXPECT_EQ(CachedRank(), BattleRank::BATTLE_RANK_S3);
  ExpectResetShown("from S5 to S3");
  Do({"tap StartSeasonRankReset/ButtonClose", "seconds 1"});
  ArriveAt(kFourthStart + 120);
  EXPECT_FALSE(IsOpen<Windows::StartSeasonRankReset>());
  EXPECT_EQ(CachedRank(), BattleRank::BATTLE_RANK_S3);
}

// Ann, at home over the fourth season's start, opens the Battle tab first: it holds the rank of
// before (S5) until the game loads its data again, which the data-changed notice does; the home
// it leads to then tells the reset.
TEST_F(SeasonChangeTest, TheBattleTabOpenedFirstAfterTheStartShowsTheRankAfterTheReset) {
  const TemporaryFolder profile;
  drive::Options options;
  options.profile = profile.Location().string();
  options.clock = kFourthStart - kArrival;
  Launch(options);
  // Held, the clock stays before the start through the sign-in that the rank's change asks for.
  Do({fmt::format("standin clock hold {}", kFourthStart - kArrival), "home Ann", "standin rank 10",
      "tap ButtonBattle", "wait NetworkError 20", "tap NetworkError/Frame/Body/Object/Close",
      "home", "seconds 4"});
  ASSERT_EQ(CachedRank(), BattleRank::BATTLE_RANK_S5);
  Do({fmt::format("standin clock hold {}", kFourthStart), "tap ButtonBattle",
      "wait NetworkError 20"});
  EXPECT_EQ(
      drive::Execute("expect NetworkError The game's data has changed and will be loaded again."),
      "");
  Do({"tap NetworkError/Frame/Body/Object/Close", "home", "seconds 6"});
  EXPECT_EQ(CachedRank(), BattleRank::BATTLE_RANK_S3);
  ExpectResetShown("from S5 to S3");
  Do({"tap StartSeasonRankReset/ButtonClose", "seconds 1", "tap ButtonBattle", "seconds 4"});
  EXPECT_EQ(CachedRank(), BattleRank::BATTLE_RANK_S3);
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/season_battle_tab.png", folder)});
}

// Ann keeps the game open from the fourth season into the fifth, which resets as well: its start
// is told afresh, from S3 (2,700 points) to S2 (1,400 and half of the 1,300 above it).
TEST_F(SeasonChangeTest, TheNextSeasonsResetIsToldInAGameLeftOpenAcrossIt) {
  const TemporaryFolder profile;
  SignInAsS5(profile.Location(), kFourthStart - kArrival);
  ArriveAt(kFourthStart);
  ExpectResetShown("from S5 to S3");
  Do({"tap StartSeasonRankReset/ButtonClose", "seconds 1"});

  ArriveAt(kFifthStart - 3600);
  TakeTheDaysBonuses();
  ArriveAt(kFifthStart - kArrival);
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::StartSeasonRankResetId, 0), 4);
  ArriveAt(kFifthStart);
  EXPECT_EQ(CachedRank(), BattleRank::BATTLE_RANK_S2);
  EXPECT_EQ(drive::Execute("expect Player/RankPoints/Label 150/600"), "");
  ExpectResetShown("from S3 to S2");
  Do({"tap StartSeasonRankReset/ButtonClose", "seconds 1"});
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::StartSeasonRankResetId, 0), 5);
  EXPECT_EQ(CountOf(Do({"standin commands"}), "reqGetRankResetInfo"), 2);
}

}  // namespace
}  // namespace varnex::Main::Sns
