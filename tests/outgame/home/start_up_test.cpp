#include <cstdlib>

#include <fmt/format.h>

#include "app/config_param.h"
#include "app/game_status.h"
#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "masterdata/news/news_tables.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/startup/invite_links.h"
#include "outgame/home/world/hero_manager.h"
#include "platform/signin/login_manager.h"
#include "protocol/structure/tutorial.h"
#include "protocol/structure/user.h"
#include "support/base/logged_errors.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/shared_server_profiles.h"

namespace varnex {
namespace {

using testing::HasSubstr;
using testing::Not;

class StartUpTest : public HomeTest {
 protected:
  void ReturnToMain() {
    Scenes::Load("Main");
    StepFrames();
    Do({"home"});
  }

  // A new run of a profile whose account is ready.
  void Relaunch() {
    Launch({{.profile = m_profile.Location()}});
    Do({"home"});
    Quit();
    Launch({{.profile = m_profile.Location()}});
  }

  // Through the day's login windows, the first of which shows. Under a lowered bar the windows
  // leave no room, and the number stands in the room that the bar leaves above itself.
  void ExpectClearWhileTheLoginWindowsGreet(const std::string& number, bool lowered) {
    const std::pair<const char*, std::vector<std::string>> windows[] = {
        {"LoginRewardGet/Frame", {"tap ButtonNext", "tap ButtonSubmit"}},
        {"LoginRewardSerial/Frame", {"tap LoginRewardSerial/Frame/Body/Button", "seconds 1"}}};
    for (const auto& [window, closing] : windows) {
      SCOPED_TRACE(window);
      EXPECT_THAT(Do({"tree TrackingNumber"}), HasSubstr(number));
      LayoutChecks::ExpectInside("TrackingNumber", "Header");
      for (const std::string other :
           {"Header/NotificationBar", "Battery", window, "ButtonHome", "ButtonBattle", "ButtonHero",
            "ButtonCard", "ButtonGacha", "Left/Highlight", "Right/Mission"}) {
        EXPECT_FALSE(
            LayoutChecks::Meet(LayoutChecks::Box("TrackingNumber"), LayoutChecks::Box(other)))
            << other;
      }
      if (const char* folder = std::getenv("VARNEX_SHOTS"))
        Do({fmt::format("shot {}/inquiry_number_{}.png", folder, lowered ? "lowered" : "")});
      if (!lowered) {
        // Room of its own between the news button, whose badge reaches 8 past its face's corner,
        // and the pill, not pressed to either.
        constexpr float kRoom = 8 + 16;
        const Rect box = LayoutChecks::Box("TrackingNumber");
        EXPECT_GE(box.x - LayoutChecks::Box("Left/Highlight/Face").Max().x, kRoom);
        EXPECT_GE(LayoutChecks::Box("Battery").x - box.Max().x, kRoom);
      }
      for (const std::string& command : closing) Do({command});
    }
    EXPECT_EQ(drive::FindObject("TrackingNumber"), nullptr);
  }

  TemporaryFolder m_profile;
};

TEST_F(StartUpTest, AKnownAccountReachesItsHeroAndReturnsWithoutAuthenticating) {
  Relaunch();
  EXPECT_THAT(Do({"home", "standin commands"}), HasSubstr("reqAuth"));
  const auto hero = Main::World::HeroManager::Instance()->CurrentHomeHero();
  EXPECT_TRUE(hero->IsAnimatorStateName(0, "Idle00"));
  drive::Execute("press 540 1000");
  drive::Execute("release");
  EXPECT_TRUE(StepUntil([&] { return !hero->IsAnimatorStateName(0, "Idle00"); }, 1));

  ReturnToMain();
  EXPECT_THAT(Do({"standin commands"}), Not(HasSubstr("reqAuth")));
  EXPECT_EQ(View(), "SNSMenu");
}

// Without a tournament to go back to, the tournament route ends on the battle menu.
TEST_F(StartUpTest, EachDestinationOpensItsScreen) {
  using Destination = AcGameStatus::EMenuDestination;
  const std::pair<Destination, std::string> routes[] = {
      {Destination::Top, "SNSMenu"},
      {Destination::Challenge, "MenuSingleBoard"},
      {Destination::Trial, "MenuCard"},
      {Destination::Replay, "MenuReplay"},
      {Destination::Competition, "MenuListView"},
  };
  Do({"home"});
  AcGameStatus::Instance()->singleGame = MakePtr<AcGameStatus::SingleGame>(40);
  for (const auto& [destination, view] : routes) {
    SCOPED_TRACE(EnumName(destination));
    AcGameStatus::Instance()->menuDestination = destination;
    ReturnToMain();
    Do({"seconds 4"});
    EXPECT_EQ(View(), view);
    EXPECT_FALSE(HomeTransitionEffect::Instance()->IsShown());
    EXPECT_EQ(Blocks(), 0);
  }
}

// Back from a challenge on its board, the player is given gems at the console, goes home and
// taps Battle: the game signs in anew and opens the home, not the board that was left.
TEST_F(StartUpTest, ASignInAnewAfterTheDataChangedOpensTheHome) {
  Do({"home"});
  AcGameStatus::Instance()->singleGame = MakePtr<AcGameStatus::SingleGame>(40);
  AcGameStatus::Instance()->menuDestination = AcGameStatus::EMenuDestination::Challenge;
  ReturnToMain();
  Do({"seconds 4"});
  ASSERT_EQ(View(), "MenuSingleBoard");
  Do({"standin charge 3000", "tap ButtonHome", "seconds 2", "tap ButtonBattle",
      "wait NetworkError 20", "expect NetworkError The game's data has changed",
      "tap NetworkError/Frame/Body/Object/Close", "home", "seconds 4"});
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/signed_in_anew.png", folder)});
  EXPECT_EQ(View(), "SNSMenu");
  Do({"tap ButtonBattle", "seconds 3"});
  EXPECT_EQ(View(), "MenuListView");
}

// Rematch on the results of a rank battle that raised the best rank: the home shows "Rank up!"
// first, and once it is closed the battle menu queues the player for the next rank battle.
TEST_F(StartUpTest, ARematchAfterARankUpQueuesOnceItsWindowCloses) {
  Do({"home"});
  AcGameStatus& status = *AcGameStatus::Instance();
  status.battleMode = AcGameStatus::EBattleMode::Multi;
  status.battleRoom = MakePtr<AcGameStatus::BattleRoom>();
  status.battleRoom->battleType = common::BattleType::BATTLE_TYPE_RANKING;
  status.battleRoom->team1.resize(3);
  status.battleRoom->team2.resize(3);
  status.rankBattleResult = MakePtr<AcGameStatus::RankBattleResult>(
      AcGameStatus::RankBattleResult{.isMostRankUp = true, .isMostSeasonRankUp = true});
  status.SetIsRequestRematch(true);
  status.menuDestination = AcGameStatus::EMenuDestination::Top;
  Scenes::Load("Main");
  Do({"wait BattleRankUp/Frame/Body/ButtonClose 20", "expect BattleRankUp Rank up!", "seconds 2"});
  EXPECT_EQ(View(), "SNSMenu");
  const char* folder = std::getenv("VARNEX_SHOTS");
  if (folder) Do({fmt::format("shot {}/rematch_rank_up.png", folder)});
  Do({"tap BattleRankUp/Frame/Body/ButtonClose", "seconds 3"});
  if (folder) Do({fmt::format("shot {}/rematch_after_rank_up.png", folder)});
  ASSERT_EQ(View(), "WaitingRankMatch");
  Do({"expect WaitingRankMatch Rank battle"});
  EXPECT_THAT(Do({"standin queued"}), HasSubstr(std::to_string(status.userId)));
}

// The same rematch with news that the player has not read: the arrival opens the news once "Rank
// up!" is closed, and the player reads them at home instead of being queued.
TEST_F(StartUpTest, ARematchAfterARankUpGivesWayToUnreadNews) {
  Do({"home"});
  const AcMasterDataInfomation::List news = AcMasterDataInfomation::GetVisibleList();
  ASSERT_FALSE(news.empty());
  AcSave::SaveHomeValues(ESaveId::HomeUnreadHighlight, std::vector<int>{news.front()->id});
  AcSave::SaveHomeValues(ESaveId::HomeAlreadyAutoOpenUnreadHighlight, std::vector<int>{});
  AcGameStatus& status = *AcGameStatus::Instance();
  status.rankBattleResult = MakePtr<AcGameStatus::RankBattleResult>(
      AcGameStatus::RankBattleResult{.isMostRankUp = true, .isMostSeasonRankUp = true});
  status.SetIsRequestRematch(true);
  status.menuDestination = AcGameStatus::EMenuDestination::Top;
  Scenes::Load("Main");
  Do({"wait BattleRankUp/Frame/Body/ButtonClose 20", "tap BattleRankUp/Frame/Body/ButtonClose",
      "seconds 3"});
  EXPECT_EQ(View(), "HighlightView");
  EXPECT_FALSE(status.IsRequestRematch());
  EXPECT_THAT(Do({"standin queued"}), Not(HasSubstr(std::to_string(status.userId))));
}

TEST_F(StartUpTest, EachSignInFailureShowsItsCodeAndRecovers) {
  Relaunch();
  for (const std::string code : {"4097", "4098", "16389", "65537", "77"}) {
    SCOPED_TRACE(code);
    Do({"home", "fail-login " + code});
    AcGameStatus::Instance()->user = nullptr;
    Scenes::Load("Main");
    Do({"frames 2"});
    EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr("(code:" + code + ")"));
    Do({"tap Dialogs/Ok", "home"});
    EXPECT_EQ(Blocks(), 0);
  }
}

// A login refused with a code that the game has no use for at the start offers Retry alone.
TEST_F(StartUpTest, ARefusedLoginOffersItsRetryAndRecovers) {
  Do({"home", "standin fault refuse reqLogin ERROR_MATCHING_ROOM_NOT_FOUND"});
  AcGameStatus::Instance()->user = nullptr;
  Scenes::Load("Main");
  Do({"wait NetworkError/Frame/Body/Object/Retry 10"});
  EXPECT_THAT(Do({"tree NetworkError"}), Not(HasSubstr("Close")));
  EXPECT_EQ(View(), "");
  Do({"standin fault refuse off", "tap NetworkError/Frame/Body/Object/Retry", "home"});
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(StartUpTest, OnePassingFailureIsRetriedUnseen) {
  Relaunch();
  Do({"fail-login -2130653183", "home"});
  EXPECT_EQ(View(), "SNSMenu");
}

TEST_F(StartUpTest, MaintenanceHoldsTheSignInUntilItEnds) {
  Relaunch();
  Do({"launching-state 8", "seconds 3"});
  EXPECT_EQ(View(), "");
  Do({"standin fault maintenance", "launching-state 0", "wait NetworkError"});
  Do({"standin fault maintenance off", "tap NetworkError/Retry", "home"});
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(StartUpTest, AMaintenanceNoticeAtSignInLeadsBackToTheStart) {
  Relaunch();
  Do({"standin maintenance 3600", "wait MaintenanceDialog"});
  EXPECT_EQ(View(), "");
  EXPECT_EQ(AcGameStatus::Instance()->user, nullptr);
  Do({"standin maintenance off", "tap MaintenanceDialog/Exit", "home"});
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_EQ(Blocks(), 0);
}

// The battery pill has its reading as soon as the home is up, though a home whose first tour is
// still to come asks for no summary, whose answer refreshes it. This machine reports no battery.
TEST_F(StartUpTest, TheBatteryPillReadsFromTheStart) {
  Do({"home"});
  std::erase(AcGameStatus::Instance()->tutorials,
             static_cast<int>(structure::TutorialId::TUTORIAL_HOME_SEQUENTIAL_ID_END));
  Scenes::Load("Main");
  Do({"wait ButtonHome 60", "seconds 2"});
  EXPECT_EQ(View(), "SNSMenu");
  const SceneObject* const percent = drive::FindObject("Battery/Percent");
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->GetComponent<UiText>()->Text(), "---");
  // Drawn as a battery, its terminal at the body's right, so that "---" reads as a battery that
  // is not reported, where a bare bar and "---" told a newcomer nothing.
  const Rect body = LayoutChecks::Box("Battery/Bar/Body");
  const Rect terminal = LayoutChecks::Box("Battery/Bar/Terminal");
  EXPECT_NEAR(terminal.x, body.Max().x, 1);
  EXPECT_LT(terminal.height, body.height);
  EXPECT_NEAR(terminal.y + terminal.height / 2, body.y + body.height / 2, 1);
}

// The inquiry number shows from the sign-in until the home has greeted the player. Over the day's
// login windows it stands clear of the header, the footer's tabs, the battery pill, the hub's
// buttons and the window, also when the header stands lower to leave room for the system's banners.
TEST_F(StartUpTest, TheInquiryNumberCoversNothingWhileTheLoginWindowsGreet) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home"});
  const std::string number = Main::CacheData::ObservableUserData::User()->inquiryCode;
  for (const int lowered : {0, 1}) {
    SCOPED_TRACE(lowered);
    AcConfigParam::SetBannerNotificationOffset(lowered);
    AcConfigParam::Save();
    Quit();
    drive::Options nextDay{{.profile = m_profile.Location()}};
    nextDay.clock = drive::ServerClockSeconds(lowered ? "2026-06-12 12:00" : "2026-06-11 12:00");
    Launch(nextDay);
    Do({"wait ButtonHome 60", "wait LoginRewardGet/Frame/Body/Button/ButtonNext 30"});
    ExpectClearWhileTheLoginWindowsGreet(number, lowered != 0);
  }
}

TEST_F(StartUpTest, AFailedHeroListIsOfferedAgain) {
  Relaunch();
  Do({"standin fault refuse reqGetHeroList", "wait NetworkError", "tap NetworkError/Close",
      "key escape", "expect ConfirmDialog2/Frame/Header/Title Error"});
  EXPECT_EQ(View(), "");
  Do({"standin fault refuse off", "tap ConfirmDialog2/Frame/Body/Buttons/Ok", "home"});
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(StartUpTest, ARestrictedPlayerPassesANotice) {
  Do({"home", "standin restrict 1"});
  AcGameStatus::Instance()->user = nullptr;
  Scenes::Load("Main");
  Do({"frames 5", "wait Restricting"});
  EXPECT_EQ(View(), "");
  Do({"tap Restricting/Close", "home"});
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(StartUpTest, ALaunchAddressReachesItsHandlerOnce) {
  std::vector<int> rooms;
  Launch();
  MessageBroker::Default().Receive<Main::Events::DetectionInviteBattle>().Subscribe(
      this, [&](const auto& invitation) { rooms.push_back(invitation.RoomId); });
  Do({"launch-url varnex://x?Type=InviteCustomBattle&RoomId=1", "home",
      "launch-url varnex://x?Type=InviteArenaBattle&RoomId=2", "launch-url varnex://x?Type=Other"});
  ReturnToMain();
  EXPECT_THAT(rooms, testing::ElementsAre(1, 2));
}

TEST_F(StartUpTest, TheFirstErrorOfARunIsUploadedByTheNext) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home"});
  for (const char* text : {"first trouble", "second trouble"}) {
    Guarded("test", [text] { throw std::runtime_error(text); });
  }
  EXPECT_EQ(TakeLoggedErrors("trouble"), 2);
  Quit();
  Launch({{.profile = m_profile.Location()}});
  const std::string reports = Do({"home", "standin reports"});
  EXPECT_THAT(reports, HasSubstr("first trouble"));
  EXPECT_THAT(reports, Not(HasSubstr("second trouble")));
  EXPECT_FALSE(FileExists(Paths::Profile() / "errorReport-cache.json"));
}

// An error's text is cut to 800 UTF-16 units, not bytes: of a message of 1000 two-byte letters,
// as many as fill 800 units with what comes before them reach the server.
TEST_F(StartUpTest, AnErrorsTextIsCutToEightHundredUnits) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home"});
  std::string letters;
  for (int i = 0; i < 1000; ++i) letters += "\u00e9";
  Guarded("test", [&] { throw std::runtime_error(letters); });
  EXPECT_EQ(TakeLoggedErrors("\u00e9"), 1);
  Quit();
  Launch({{.profile = m_profile.Location()}});
  const std::string reports = Do({"home", "standin reports"});
  const auto run = [&](int units) {
    std::string text;
    for (int i = 0; i < units; ++i) text += "\u00e9";
    return text;
  };
  // The text is the log's line, which names where it was caught first.
  EXPECT_THAT(reports, HasSubstr("\"test: " + run(794) + "\""));
}

// Two profiles share one server and one social account.
class AccountLinkTest : public HomeTest {
 protected:
  // Gives the id of the profile's user.
  int Play(const std::string& name) {
    Quit();
    Settings::Override("account_link_file", m_folder / "link");
    Launch({{.profile = ProfileSharingServer(m_folder.Location(), name)}});
    Do({"home " + name});
    return AcGameStatus::Instance()->userId;
  }

  // The dialogs name what a desktop links the save data to: the account that the profiles of this
  // computer share, to which the next profiles below go back.
  void Link() {
    AcLoginManager::MappingAccountAtSetting([](auto...) {});
    Do({"wait AccountLinkDialog/Ok 5", "expect AccountLinkDialog this computer's account",
        "tap AccountLinkDialog/Ok", "seconds 6"});
  }

  TemporaryFolder m_folder;
};

TEST_F(AccountLinkTest, ASecondProfileGoesBackToTheLinkedAccountOrTakesTheLink) {
  const int ann = Play("Ann");
  Link();
  Do({"expect AccountLinkDialog linked to this computer's account"});
  EXPECT_FALSE(AcQlmData::IsGuestLogin());

  ASSERT_NE(Play("Bob"), ann);
  Link();
  Do({"tap Revert", "tap AccountLinkDialog/Ok", "seconds 6", "home"});
  EXPECT_EQ(AcGameStatus::Instance()->userName, "Ann");

  const int cat = Play("Cat");
  Link();
  Do({"tap Override", "tap AccountLinkDialog/Ok", "seconds 6"});
  EXPECT_FALSE(AcQlmData::IsGuestLogin());
  EXPECT_EQ(Play("Cat"), cat);

  Play("Dan");
  Link();
  Do({"expect Accounts Cat"});
}

TEST_F(AccountLinkTest, AFailedLinkedSignInMayGoBackToTheGuest) {
  const int ann = Play("Ann");
  Link();
  const auto failOnce = [this] {
    Do({"fail-login 77"});
    AcGameStatus::Instance()->user = nullptr;
    Scenes::Load("Main");
    Do({"frames 2"});
  };
  failOnce();
  Do({"tap ConfirmDialog/Frame/Body/Buttons/Cancel", "tap ConfirmDialog/Frame/Body/Buttons/Cancel",
      "home"});
  EXPECT_FALSE(AcQlmData::IsGuestLogin());
  EXPECT_EQ(View(), "SNSMenu");

  failOnce();
  Do({"tap ConfirmDialog/Frame/Body/Buttons/Cancel", "tap ConfirmDialog/Frame/Body/Buttons/Ok",
      "tap ConfirmDialog/Frame/Body/Buttons/Ok", "home"});
  EXPECT_TRUE(AcQlmData::IsGuestLogin());
  EXPECT_EQ(AcGameStatus::Instance()->userId, ann);
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace varnex
