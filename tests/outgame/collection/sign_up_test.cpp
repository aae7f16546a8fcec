#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "../windows/windows_fixture.h"
#include "app/audio/audio_manager.h"
#include "app/game_status.h"
#include "app/save/save.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/io/screen.h"
#include "engine/render/video/video_player.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/rect.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/collection/signup/profile_icon_list.h"
#include "outgame/collection/signup/sign_up_control.h"
#include "outgame/collection/signup/tutorial_video_ctrl.h"
#include "platform/signin/login_type.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/master_data.h"

namespace varnex::Main::SignUp {
namespace {

class SignUpTest : public WindowsTest {
 protected:
  static void Open() {
    // A player with a linked account is not offered to link one.
    AcQlmData::SaveLoginType(EQlmLoginType::Google);
    SceneObject& overlay = Spawn("use: SignUp/SignUpControl", &drive::RequireObject("Centor"));
    overlay.RequireComponent<SignUpControl>().BeforeInit();
    overlay.RequireComponent<SignUpControl>().SetVisible(true);
  }

  static void EnterName() { Do({"tap Agree", "tap SignUp10/Random", "tap SignUp10/Submit"}); }
};

TEST_F(SignUpTest, BlankAndForbiddenNamesAreRefused) {
  Open();
  Do({"tap Agree", "tap SignUp10/Name", "type \"  \"", "tap SignUp10/Submit",
      "expect InformationDialog Please enter a name.", "tap InformationDialog/Ok"});
  Do({"tap SignUp10/Name", "type a badword", "tap SignUp10/Submit"});
  Do({"tap InformationDialog/Ok", "expect SignUp10/Name a*"});

  auto& icons = *FindComponent<ProfileIconList>();
  Do({"tap Icon2"});
  EXPECT_EQ(icons.SelectedIconId(), icons.DataSource().At(2).icon->id);
  EXPECT_EQ(Blocks(), 0);
}

// The longest name, from the tables, counts UTF-16 units however many bytes they take. A typed name
// is refused whole one unit past it, and taken at it. Characters outside the basic plane, emoji
// among them, are taken out as they are typed.
TEST_F(SignUpTest, ATypedNameOfTheLongestLengthIsTakenAndOneUnitMoreIsRefused) {
  const int longest = ToInt(TunableOf({"PROFILE_TEXT_LIMIT", 1}));
  const auto repeated = [](const std::string& character, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += character;
    return text;
  };
  Open();
  Do({"tap Agree"});
  UiInputField& field =
      *drive::RequireObject("SignUp10/Name").GetComponentInChildren<UiInputField>();
  field.SetText("😀😀😀😀😀😀😀");
  EXPECT_EQ(field.Text(), "");
  field.SetText("ab😀");
  EXPECT_EQ(field.Text(), "ab");
  // The counter beside the heading holds the limit and the typed length, and the refusal says the
  // limit.
  Do({"expect SignUp10/Head/Counter/Limit " + std::to_string(longest)});
  for (const std::string& name : {repeated("a", longest + 1), repeated("é", longest) + "名"}) {
    field.SetText("");
    Do({"tap SignUp10/Name", "type " + name,
        "expect SignUp10/Head/Counter/Length " + std::to_string(longest + 1), "tap SignUp10/Submit",
        "expect InformationDialog The text is too long.",
        fmt::format("expect InformationDialog A name can be at most {} characters long.", longest),
        "tap InformationDialog/Ok"});
    EXPECT_EQ(field.Text(), name);
  }
  field.SetText("");
  Do({"tap SignUp10/Name", "type " + repeated("é", longest), "tap SignUp10/Submit"});
  EXPECT_EQ(drive::FindObject("SignUp10"), nullptr);
  EXPECT_NE(drive::FindObject("SignUp11"), nullptr);
}

// The limit is the tunable cut toward zero, and a limit of 0 takes any length.
TEST_F(SignUpTest, TheNameLimitIsTheTunableCutDownAndZeroLimitsNothing) {
  for (const auto& [limit, name, refused] :
       {std::tuple{12.9f, "abcdefghijklm", true},
        std::tuple{0.0f, "abcdefghijklmnopqrstuvwxyz", false}}) {
    AcMasterDataAll::List rows = AcMasterDataAll::GetList();
    for (auto& row : rows) {
      if (row->name != "PROFILE_TEXT_LIMIT") continue;
      auto changed = MakePtr<AcMasterDataAllRecord>(*row);
      changed->param1 = limit;
      row = changed;
    }
    AcMasterDataAll::Instance()->SetRecords(rows);
    Open();
    Do({"tap Agree"});
    drive::RequireObject("SignUp10/Name").GetComponentInChildren<UiInputField>()->SetText(name);
    Do({"tap SignUp10/Submit"});
    EXPECT_EQ(drive::FindObject("InformationDialog") != nullptr, refused) << limit;
    EXPECT_EQ(drive::FindObject("SignUp10") != nullptr, refused) << limit;
    if (refused) Do({"tap InformationDialog/Ok"});
    Destroy(&FindComponent<SignUpControl>()->Object());
    StepFrames(2);
  }
}

// Devices that sign up at one moment, each in a run of the same seed, are offered names of their
// own by the Random button, where every one of them was offered the same.
TEST_F(SignUpTest, DevicesSigningUpAtOneMomentAreOfferedNamesApart) {
  constexpr int kDevices = 8;
  constexpr int kMoment = 1'900'000'000;
  std::set<std::string> offered;
  for (int device = 0; device < kDevices; ++device) {
    Random::Seed(1);
    AcGameStatus::Instance()->userSno = std::to_string(10'000'000'001 + device);
    Open();
    Do({"tap Agree"});
    Network::WebSocket::ServerDateTime::SetServerUnixTime(kMoment);
    Do({"tap SignUp10/Random"});
    offered.insert(
        drive::RequireObject("SignUp10/Name").GetComponentInChildren<UiInputField>()->Text());
    Destroy(&FindComponent<SignUpControl>()->Object());
    StepFrames(2);
  }
  EXPECT_GE(offered.size(), 5U) << fmt::format("{}", fmt::join(offered, ", "));
}

// A run that ended during the video does not show it again, and the next one shows it anew.
TEST_F(SignUpTest, ANameAfterAnUnfinishedVideoGoesStraightToTheLastScreen) {
  AcSave::SaveHomeValue(ESaveId::HomeTutorialVideoHasPlayed, true);
  Open();
  EnterName();
  EXPECT_EQ(drive::FindObject("SignUp11"), nullptr);
  EXPECT_NE(drive::FindObject("SignUp20"), nullptr);
  EXPECT_FALSE(AcSave::LoadHomeValue<bool>(ESaveId::HomeTutorialVideoHasPlayed));
}

TEST_F(SignUpTest, TheVideoCanBeSkippedAfterATap) {
  Open();
  EnterName();
  EXPECT_TRUE(AcSave::LoadHomeValue<bool>(ESaveId::HomeTutorialVideoHasPlayed));
  Do({"tap SignUp11/Screen", "tap Skip", "wait SignUp20 1"});
  EXPECT_FALSE(AcSave::LoadHomeValue<bool>(ESaveId::HomeTutorialVideoHasPlayed));
}

// The control may be larger than the panel that shows the picture, as after a change of
// resolution: the picture still takes the panel's height, and its width follows the video.
TEST_F(SignUpTest, TheVideoFitsThePanelThatHoldsIt) {
  Open();
  SceneObject& control = FindComponent<SignUpControl>()->Object();
  SceneObject& panel = *control.FindChild("SignUp11");
  UiRect::Of(control).SetSize({1350, 2400});
  UiRect& panelRect = UiRect::Of(panel);
  panelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  panelRect.SetSize({1080, 1920});
  EnterName();
  const Vec2 picture = UiRect::Of(drive::RequireObject("SignUp11/Screen")).Size();
  EXPECT_NEAR(picture.y, 1920, 1) << picture.x << " x " << picture.y;
  EXPECT_LE(picture.x, 1080 + 1) << picture.x << " x " << picture.y;
}

TEST_F(SignUpTest, AVideoThatCannotBePlayedOffersRetryAndSkip) {
  AddText(TEXT_ID_TUTORIAL("TX_TUTORIAL_VIDEO_URL"), "videos/missing");
  Open();
  EnterName();
  Do({"tap ConfirmDialog/Ok", "seconds 10", "tap ConfirmDialog/Cancel", "wait SignUp20 1"});
}

// On a screen narrower than 9:16 the picture is shortened in proportion and centred, so that the
// whole of it stays in sight: 2160 units of panel give 1920 of picture, with 120 free each side.
TEST_F(SignUpTest, OnANarrowScreenTheVideoIsShortenedAndCentred) {
  AcMasterDataAll::List kept;
  for (const auto& row : AcMasterDataAll::GetList()) {
    if (row->name != "HOME_TUTORIAL_VIDEO_ANDROID_RESOLUTION_RATIO") kept.push_back(row);
  }
  AcMasterDataAll::Instance()->SetRecords(kept);
  Open();
  AcGameStatus::ChangeResolution(1080, 2160);
  EnterName();
  const Rect panel = UiRect::Of(drive::RequireObject("SignUp11")).ScreenRect();
  const Rect picture = UiRect::Of(drive::RequireObject("SignUp11/Screen")).ScreenRect();
  ASSERT_NEAR(panel.Size().y, 2160, 1);
  EXPECT_NEAR(picture.Size().y, 1920, 1);
  EXPECT_NEAR(picture.Min().y - panel.Min().y, 120, 1);
  EXPECT_NEAR(panel.Max().y - picture.Max().y, 120, 1);
}

// The skip key stays ten seconds from the first tap, however often the picture is tapped again.
TEST_F(SignUpTest, TheSkipKeyLastsTenSecondsFromTheFirstTap) {
  Open();
  EnterName();
  FindComponent<AcTutorialVideoCtrl>()->Object().RequireComponent<VideoPlayer>().Pause();
  const auto skipShown = [] { return drive::FindObject("Skip") != nullptr; };
  drive::Execute("tap SignUp11/Screen");
  StepSeconds(5);
  drive::Execute("tap SignUp11/Screen");
  StepSeconds(4.8f);
  EXPECT_TRUE(skipShown());
  StepSeconds(0.4f);
  EXPECT_FALSE(skipShown());
  drive::Execute("tap SignUp11/Screen");
  EXPECT_TRUE(skipShown());
}

// The video plays at the tunable's share of the start resolution; a skip, even while the loading
// mark is up, gives back the quality setting's resolution and the home music, and ends once.
TEST_F(SignUpTest, ASkipRestoresTheResolutionAndTheMusicAndEndsOnce) {
  Open();
  EnterName();
  EXPECT_EQ(Screen::Width(), AcGameStatus::Instance()->StartScreenWidth / 2);
  AcTutorialVideoCtrl& video = *FindComponent<AcTutorialVideoCtrl>();
  int ends = 0;
  bool completed = false;
  video.OnEndAsObservable().Subscribe(&video, [&] { ++ends; }, {}, [&] { completed = true; });
  SceneObject& loading = *video.Object().FindChild("Loading");
  drive::Execute("tap SignUp11/Screen");
  loading.SetActive(true);
  drive::Execute("tap Skip");
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(loading.IsActiveSelf());
  const int restored = Screen::Width();
  AcGameStatus::SetResolution();
  EXPECT_EQ(restored, Screen::Width());
  EXPECT_NE(restored, AcGameStatus::Instance()->StartScreenWidth / 2);
  EXPECT_EQ(AcAudioManager::ChangingBgm(), "bgm_main01");
}

TEST_F(SignUpTest, ARescueAccountIsGivenUpOnlyAfterBothWarnings) {
  AcGameStatus& status = *AcGameStatus::Instance();
  status.IsSalvageAccount = true;
  status.UseQlm = false;
  Open();
  Do({"tap Agree", "tap ConfirmDialog/Ok", "tap ConfirmDialog/Cancel"});
  EXPECT_FALSE(status.ToCreateAccountViewDirectly);
  Do({"tap Agree", "tap ConfirmDialog/Ok", "tap ConfirmDialog/Ok", "tap InformationDialog/Ok"});
  EXPECT_TRUE(status.ToCreateAccountViewDirectly);
}

// The whole first run of a player who links the save data at the sign-up.
class SignUpLinkTest : public HomeTest {};

// While the save data is being linked, the connection's loading mark turns in the middle of the
// screen, where the note that says so stands: the mark sits in the note, clear of its words. Once,
// the mark lay over "your" in "Linking your save data...".
TEST_F(SignUpLinkTest, TheLinkingNotesWordsStandClearOfTheLoadingMark) {
  Do({"standin tutorials skip", "wait Agree 30", "tap Agree", "wait AccountLinkDialog/Ok 5"});
  drive::Execute("tap AccountLinkDialog/Ok");
  StepFrames(2);
  ASSERT_NE(drive::FindObject("SignUp/Linking"), nullptr);
  ASSERT_NE(drive::FindObject("ConnectionCanvas/Loading"), nullptr);
  LayoutChecks::ExpectApart({"SignUp/Linking/Words", "ConnectionCanvas/Loading"});
  LayoutChecks::ExpectInside("ConnectionCanvas/Loading", "SignUp/Linking");
  LayoutChecks::ExpectWhole("SignUp/Linking");
}

}  // namespace
}  // namespace varnex::Main::SignUp
