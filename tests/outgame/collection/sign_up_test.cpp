#include "../windows/windows_fixture.h"
#include "app/game_status.h"
#include "app/save/save.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/rect.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/ngword_table.h"
#include "outgame/collection/signup/profile_icon_list.h"
#include "outgame/collection/signup/sign_up_control.h"
#include "platform/signin/login_type.h"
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

// The longest name is twelve UTF-16 units, however many bytes they take. Characters outside the
// basic plane, emoji among them, are taken out as they are typed.
TEST_F(SignUpTest, ANameOfTwelveUnitsIsTakenAndOneUnitMoreIsRefused) {
  Open();
  Do({"tap Agree"});
  UiInputField& field =
      *drive::RequireObject("SignUp10/Name").GetComponentInChildren<UiInputField>();
  field.SetText("😀😀😀😀😀😀😀");
  EXPECT_EQ(field.Text(), "");
  field.SetText("ab😀");
  EXPECT_EQ(field.Text(), "ab");
  for (const std::string& name : {std::string("abcdefghijklm"), std::string("ééééééééééééé")}) {
    field.SetText(name);
    Do({"tap SignUp10/Submit", "expect InformationDialog The text is too long.",
        "tap InformationDialog/Ok"});
  }
  field.SetText("abcdefghijkl");
  Do({"tap SignUp10/Submit"});
  EXPECT_EQ(drive::FindObject("SignUp10"), nullptr);
  EXPECT_NE(drive::FindObject("SignUp11"), nullptr);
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

}  // namespace
}  // namespace varnex::Main::SignUp
