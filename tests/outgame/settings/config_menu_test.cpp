#include <gmock/gmock.h>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "app/config_param.h"
#include "app/settings/config_menu_content.h"
#include "app/settings/config_menue_window.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/base/paths.h"
#include "engine/device/device.h"
#include "engine/device/game_services.h"
#include "engine/io/http_request.h"
#include "engine/render/graphics.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "outgame/settings/config_menu_content_enable.h"
#include "platform/signin/login_type.h"
#include "protocol/message/account.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using testing::HasSubstr;
using testing::Not;

// Ends in a slash so that a row's path can be appended as it is: "Sound/Lines/BGM/Down" becomes
// ".../Content/Body/Sound/Lines/BGM/Down".
constexpr const char* kRows = "ConfigMenu/Menu/Panel/Rows/Content/Body/";

// Gives a complete tap command, not a path. Where the same row is also read with "tree" or looked
// up with Find, the tests join kRows and the path themselves.
std::string Row(const std::string& path) { return std::string("tap ") + kRows + path; }

// Overrides nothing, so it answers with the base class's defaults. It is named in the scene text
// spawned further down, as a child without the enabling marker.
class PlainRow final : public AcConfigMenuContentBase {};
VARNEX_COMPONENT(PlainRow);

class ConfigMenuTest : public HomeTest {
 protected:
  void Open() { Do({"home", "tap MenuButton"}); }
  // Only builds the command, unlike Open, which runs its own; this lets closing stand as the last
  // step of a longer list.
  static std::string Close() { return "tap ConfigMenu/Menu/Panel/TitleBar/Close"; }

  // Outlives Quit within a test, so a second Launch on the same location finds what the first one
  // saved.
  TemporaryFolder m_profile;
};

TEST_F(ConfigMenuTest, QualityAndVolumesActAtOnceAndSurviveARestart) {
  Launch({{.profile = m_profile.Location()}});
  Open();
  Do({Row("Graphics/Lines/QualityLevel/Down"), Row("Sound/Lines/BGM/Down")});
  // The saved choice and the engine's level are numbered differently: after one step down the
  // setting reads 3 while Graphics reads 1, so each needs its own check.
  EXPECT_EQ(AcConfigParam::QualityLevel(), 3);
  EXPECT_EQ(Graphics::QualityLevel(), 1);
  const auto& players = AcAudioManager::Instance()->AudioBgmPlayers();
  // Without this, an empty list of players would let the loop below pass with nothing checked.
  ASSERT_FALSE(players.empty());
  for (const AcAudioPlayer* player : players) {
    EXPECT_FLOAT_EQ(player->BaseVolume, 0.9f);
  }
  Do({"tap ConfigMenu/Menu/Panel/TitleBar/Close"});
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen());
  Quit();

  Launch({{.profile = m_profile.Location()}});
  // The menu is not opened in this second run, so the values below must have been loaded and
  // applied by the start itself.
  Do({"home"});
  EXPECT_EQ(AcConfigParam::QualityLevel(), 3);
  EXPECT_EQ(AcConfigParam::Sound().BGM.Level, 9);
  EXPECT_EQ(Graphics::QualityLevel(), 1);
}

// The data recovery row opens the stand-in's form in the browser with the player's own inquiry
// code, and the form quotes only what is a code.
TEST_F(ConfigMenuTest, TheDataRecoveryRowOpensAFormThatQuotesThePlayersCode) {
  std::vector<std::string> opened;
  Device::UrlOpened().Subscribe(this, [&](const std::string& url) { opened.push_back(url); });
  Open();
  Do({Row("Home/Lines/DataRescue/Go")});
  ASSERT_EQ(opened.size(), 1u);
  const std::string code = ObservableUserData::User()->inquiryCode;
  // An empty code would let the checks below pass on a form that quotes nothing.
  ASSERT_FALSE(code.empty());
  EXPECT_THAT(opened[0], testing::EndsWith("/rescue.html?code=" + code));

  const auto fetch = [](const std::string& url) {
    HttpRequest request(url);
    // The request finishes while the client is stepped, so Result is read only after the wait.
    // EXPECT is used because a fatal assertion cannot stand in a lambda that returns a value.
    EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
    return request.Result();
  };
  const HttpResult form = fetch(opened[0]);
  EXPECT_EQ(form.status, 200);
  EXPECT_THAT(form.body, HasSubstr("<h1>Data recovery</h1>"));
  EXPECT_THAT(form.body, HasSubstr("<p>" + code + "</p>"));

  const std::string address = opened[0].substr(0, opened[0].find('?'));
  // No query, an empty code, and percent-encoded markup around "call us": each must give the page
  // that asks for a code, with none of the passed text in it.
  for (const std::string& query : {"", "?code=", "?code=%3Cb%3Ecall%20us%3C%2Fb%3E"}) {
    const HttpResult page = fetch(address + query);
    EXPECT_EQ(page.status, 200) << query;
    EXPECT_THAT(page.body, HasSubstr("First, your inquiry code")) << query;
    EXPECT_THAT(page.body, Not(HasSubstr("call us"))) << query;
  }
  const std::string other = address.substr(0, address.rfind('/')) + "/other.html";
  EXPECT_EQ(fetch(other).status, 404);
}

// Once it has slid in, the menu covers the screen from edge to edge, with no strip of the home
// left beside it.
TEST_F(ConfigMenuTest, TheOpenMenuSpansTheWholeWidthOfTheScreen) {
  Open();
  // Lets the slide finish; measured earlier, the panel could still be on its way in.
  Do({"seconds 1"});
  const Rect screen = UiRect::Of(drive::RequireObject("ConfigMenu")).ScreenRect();
  const Rect panel = UiRect::Of(drive::RequireObject("ConfigMenu/Menu/Panel")).ScreenRect();
  EXPECT_FLOAT_EQ(panel.Min().x, screen.Min().x);
  EXPECT_FLOAT_EQ(panel.Max().x, screen.Max().x);
}

TEST_F(ConfigMenuTest, ClearingTheCacheAsksFirstAndThenSaysItIsDone) {
  Open();
  Do({Row("Home/Lines/ClearCache/Go"), "tap Cancel"});
  EXPECT_THAT(Do({"tree CommonDialogs"}), Not(HasSubstr("Delete downloads")));
  Do({Row("Home/Lines/ClearCache/Go"), "tap OK"});
  EXPECT_THAT(Do({"tree CommonDialogs"}), HasSubstr("Downloads deleted"));
}

TEST_F(ConfigMenuTest, TheReplySwitchGoesToTheServerOnlyWhenItChanged) {
  const std::string row = std::string(kRows) + "Notifications/Lines/TweetReply";
  Open();
  EXPECT_THAT(Do({"tree " + row}), HasSubstr("ON"));
  // Two presses bring the switch back to ON, so closing has no change to send. The single press
  // further down leaves it OFF, and closing then sends the request.
  Do({"tap " + row + "/Value", "tap " + row + "/Value", Close()});
  EXPECT_THAT(Do({"standin commands"}), Not(HasSubstr("reqSetPushOptionInfoList")));

  Do({"tap MenuButton", "tap " + row + "/Value", Close()});
  EXPECT_THAT(Do({"standin commands"}), HasSubstr("reqSetPushOptionInfoList"));
  Do({"tap MenuButton"});
  EXPECT_THAT(Do({"tree " + row}), HasSubstr("OFF"));
}

TEST_F(ConfigMenuTest, WithoutAStoredReplySwitchThePressChangesNothing) {
  Do({"home"});
  // Emptied after the home is reached and before the menu opens, so the row is built without a
  // stored value.
  ObservableUserData::PushOption().Clear();
  ObservableUserData::PushOption().SetLastUpdate(DateTime::FromUnixSeconds(1));
  const std::string row = std::string(kRows) + "Notifications/Lines/TweetReply";
  Do({"tap MenuButton", "tap " + row + "/Value"});
  EXPECT_THAT(Do({"tree " + row}), HasSubstr("OFF"));
  Do({Close()});
  EXPECT_THAT(Do({"standin commands"}), Not(HasSubstr("reqSetPushOptionInfoList")));
}

TEST_F(ConfigMenuTest, TheHomeHidesTheWayOutAndAGroupFallsBackToItsOwnFlags) {
  Open();
  EXPECT_EQ(SceneObject::Find(std::string(kRows) + "Leave"), nullptr);
  EXPECT_NE(SceneObject::Find(std::string(kRows) + "Account"), nullptr);
  // The group itself must exist, or the missing row below it would prove nothing.
  ASSERT_NE(SceneObject::Find(std::string(kRows) + "Developer"), nullptr);
  EXPECT_EQ(SceneObject::Find(std::string(kRows) + "Developer/SessionInfo"), nullptr);

  SceneObject& group = Spawn(R"(
components: [{AcConfigMenuContentEnable: {m_checkChildContentEnable: true, m_isEnableMain: false}}]
children: [{name: Plain, components: [PlainRow]}]
)");
  const auto& marker = *group.GetComponent<AcConfigMenuContentEnable>();
  // The group's own flag is off and its plain child carries no marker, so nothing makes it
  // visible. Once a child with a default marker is added, the same marker answers true, so the
  // answer follows the current children.
  EXPECT_FALSE(marker.IsVisible());
  Spawn("components: [AcConfigMenuContentEnable]", &group);
  EXPECT_TRUE(marker.IsVisible());

  Do({"key Escape"});
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen());
}

TEST_F(ConfigMenuTest, AGooglePlayerSignsInToTheAchievementsOrHearsWhyNot) {
  const std::string row = std::string(kRows) + "Account/Lines/Achievement";
  Open();
  EXPECT_EQ(SceneObject::Find(row), nullptr);
  Do({"tap ConfigMenu/Menu/Panel/TitleBar/Close"});

  // Saved while the menu is closed, because the row is expected only at the next opening.
  AcQlmData::SaveLoginType(EQlmLoginType::Google);
  Do({"tap MenuButton", "tap " + row + "/Go"});
  EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr("Could not sign in to the game service"));
  Do({"tap InformationDialog/Frame/Body/Buttons/Ok"});

  GameServices& services = Global<GameServices>();
  int shown = 0;
  // The assignment sets the flag and passes the same true to the answer, so the two agree when the
  // menu continues to the achievements.
  services.signIn = [&](const GameServices::Answer& answer) { answer(services.isSignedIn = true); };
  services.showAchievements = [&] { ++shown; };
  Do({"tap " + row + "/Go", "seconds 1"});
  EXPECT_EQ(shown, 1);
  EXPECT_THAT(Do({"standin commands"}), HasSubstr("reqGetMissionList"));
  EXPECT_TRUE(drive::RequireObject(row + "/Store").GetComponent<UiImage>()->Sprite());
}

TEST_F(ConfigMenuTest, ALinkedTwitterAccountIsShownAndUnlinked) {
  const std::string row = std::string(kRows) + "Account/Lines/Twitter";
  Do({"home"});
  const auto linked = Await(Network::WebSocket::ObservableSocket::Request(
      message::ReqRegisterTwitterAccount{.token = "t", .tokenSecret = "s"}));
  // The link was made by a direct request and not through the menu, so the test stores the
  // returned name itself before the row is shown.
  ObservableUserData::SetTwitterScreenName(linked->screenName);
  Do({"tap MenuButton"});
  EXPECT_THAT(Do({"tree " + row}), HasSubstr("Linked as " + linked->screenName));
  Do({"tap " + row + "/Go"});
  EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr("The link to Twitter has been removed."));
  EXPECT_THAT(Do({"tree " + row}), HasSubstr("Not linked"));
  EXPECT_TRUE(ObservableUserData::TwitterScreenName().empty());

  // The same button now tries to link, as no account is linked any more; the earlier dialog is
  // dismissed first.
  Do({"tap InformationDialog/Frame/Body/Buttons/Ok", "tap " + row + "/Go"});
  EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr("Twitter could not be reached"));
}

// The tutorial that the settings replay hides the gear, as every tutorial battle does; the back
// key opens the menu in its place, over the lesson's window, and closes it again, and the menu's
// exit leads home whatever lesson is running.
TEST_F(ConfigMenuTest, TheReplayedTutorialIsLeftByTheBackKeyAndTheMenusExit) {
  Open();
  Do({Row("Home/Lines/BattleTutorial/Go"), "wait-scene Game 30",
      "wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 60"});
  const SceneObject* gear = drive::FindObject("Header/Menu");
  // A gear that is absent and one that is inactive both count as hidden.
  EXPECT_TRUE(gear == nullptr || !gear->IsActive());
  Do({"key escape", "seconds 1"});
  ASSERT_TRUE(AcConfigMenueWindow::IsOpen());
  Do({"key escape", "seconds 1"});
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen());
  Do({"key escape", "seconds 1", Row("Leave/Lines/Exit/Go"), "wait-scene Main 30"});
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen());
}

TEST_F(ConfigMenuTest, InABattleTheMenuOffersOnlyItsOwnRowsAndTheWayOut) {
  // Reading the commands just before the tap uses up what the battle has sent, so the empty list
  // below speaks for the menu's opening alone.
  Do({"battle trial", "seconds 8", "standin commands", "tap Header/Menu"});
  EXPECT_EQ(Do({"standin commands"}), "");
  EXPECT_EQ(SceneObject::Find(std::string(kRows) + "Account"), nullptr);
  EXPECT_EQ(SceneObject::Find(std::string(kRows) + "Screen/Lines/ChatLayoutLR"), nullptr);
  Do({Row("Leave/Lines/Exit/Go"), "wait-scene Main 30"});
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen());
}

}  // namespace
}  // namespace varnex
