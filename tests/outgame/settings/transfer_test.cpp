#include <cstdlib>

#include <fmt/format.h>

#include "app/game_status.h"
#include "drive/driver.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/device/device.h"
#include "engine/device/location.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/master_data.h"
#include "support/shared_server_profiles.h"

namespace varnex {
namespace {

// Two profiles, as two devices, that share one server.
class TransferTest : public HomeTest {
 protected:
  void Start(const std::string& name) {
    Quit();
    Settings::Override("location", "35.6, 139.7");
    Launch({{.profile = ProfileSharingServer(m_folder.Location(), name)}});
  }

  // Issues a code from the settings menu, which it opens first unless it is open, and gives the
  // code that the issue panel shows, or nothing without the panel.
  std::string IssueCode(bool isMenuOpen = false) {
    if (!isMenuOpen) Do({"tap MenuButton"});
    Do({"tap Account/Lines/Transfer/Go", "tap AcConfigMenuTransferNotice/Frame/Body/Ok",
        "tap TransferForm/Choice/Frame/Body/IssueCode", "seconds 2"});
    const std::string code = "TransferForm/Issue/Frame/Body/Code/Value";
    return drive::FindObject(code) ? TextOf(code) : "";
  }

  struct Issued {
    int ann = 0;
    std::string code;
  };

  // Ann at home in the profile "old", and the code that she issues there; the profile "new" is
  // then started.
  Issued IssueAnnsCode() {
    Start("old");
    Do({"home Ann"});
    Issued issued{.ann = AcGameStatus::Instance()->userId, .code = IssueCode()};
    Start("new");
    return issued;
  }

  // At the sign-up of a fresh profile, opens the takeover's input panel and fills it in.
  void EnterAtSignUp(const std::string& code, const std::string& name) {
    Do({"seconds 4", "tap Takeover", "tap AcConfigMenuTransferNotice/Frame/Body/Ok",
        "tap TransferForm/Input/Frame/Body/Code", "type " + code,
        "tap TransferForm/Input/Frame/Body/Name", "type " + name});
  }

  void Submit() {
    Do({"tap TransferForm/Input/Frame/Body/Transfer", "tap ConfirmDialog/Frame/Body/Buttons/Ok",
        "seconds 3"});
  }

  // Past the offer to link the account that was taken over, on to its home.
  void SkipTheLink() { Do({"tap AccountLinkDialog/Frame/Body/Object/Cancel", "seconds 6"}); }

  static std::string TextOf(const std::string& path) {
    return drive::RequireObject(path).GetComponentInChildren<UiText>()->Text();
  }

  TemporaryFolder m_folder;
};

TEST_F(TransferTest, ACodeIssuedInOneProfileMovesTheAccountToAFreshOne) {
  const auto [ann, code] = IssueAnnsCode();
  ASSERT_EQ(code.size(), 10u);
  EnterAtSignUp(code, "Bob");
  Submit();
  EXPECT_THAT(Do({"tree Dialogs"}),
              testing::HasSubstr("No code matches this code and player name"));
  Do({"tap InformationDialog/Frame/Body/Buttons/Ok", "tap TransferForm/Input/Frame/Body/Name",
      "key Backspace", "key Backspace", "key Backspace", "type Ann"});
  Submit();
  SkipTheLink();
  Do({"home"});
  EXPECT_EQ(AcGameStatus::Instance()->userId, ann);
  EXPECT_EQ(AcGameStatus::Instance()->userName, "Ann");
}

// The server forgets, as it restarts, that the fresh profile's number authenticated; the takeover
// at its sign-up authenticates again, and takes the account.
TEST_F(TransferTest, ATakeoverAtSignUpAfterTheServerRestartedTakesTheAccount) {
  const auto [ann, code] = IssueAnnsCode();
  Do({"seconds 4", "standin kill", "wait DialogCanvas/CommonDialog 5", "tap Retry",
      "wait-gone DialogCanvas/CommonDialog 5"});
  EnterAtSignUp(code, "Ann");
  Submit();
  SkipTheLink();
  Do({"home"});
  EXPECT_EQ(AcGameStatus::Instance()->userId, ann);
}

// A takeover whose authentication the game's rules refuse, which the connection hands on untold,
// says so with Retry, which asks again and takes the account, where pressing Transfer did nothing.
TEST_F(TransferTest, ATakeoverWhoseAuthenticationIsRefusedSaysSoAndItsRetryTakesTheAccount) {
  const auto [ann, code] = IssueAnnsCode();
  EnterAtSignUp(code, "Ann");
  Do({"standin fault refuse reqAuth ERROR_RESTRICT_USER_REJECTED"});
  Submit();
  Do({"expect NetworkError Code 100000020", "standin fault refuse off", "tap NetworkError/Retry",
      "seconds 3"});
  SkipTheLink();
  Do({"home"});
  EXPECT_EQ(AcGameStatus::Instance()->userId, ann);
}

// The code field keeps no more than a code's length as the edit ends, so a code pasted with more
// after it is sent as the code alone and takes the account.
TEST_F(TransferTest, ACodeTypedPastItsLengthIsCutToItAndTakesTheAccount) {
  const auto [ann, code] = IssueAnnsCode();
  ASSERT_EQ(code.size(), 10u);
  EnterAtSignUp(code + "ZZ", "Ann");
  EXPECT_EQ(drive::RequireObject("TransferForm/Input/Frame/Body/Code")
                .GetComponentInChildren<UiInputField>()
                ->Text(),
            code);
  Submit();
  SkipTheLink();
  Do({"home"});
  EXPECT_EQ(AcGameStatus::Instance()->userId, ann);
}

// A new device that has entered ten wrong names for a code is refused the right one for an hour,
// and is told that it must wait; once the hour is over the right name takes the account.
TEST_F(TransferTest, TenWrongTriesHoldTheRightOneBackForAnHourAndSaySo) {
  const auto [ann, code] = IssueAnnsCode();
  ASSERT_EQ(code.size(), 10u);
  const auto refusal = [] {
    return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_ERROR_TRANSFER_NOT_FOUND"));
  };
  const std::string message = "InformationDialog/Frame/Body/MessageScroll/Content/Message";
  EnterAtSignUp(code, "Ann0");
  for (int wrong = 0; wrong < 10; ++wrong) {
    SCOPED_TRACE(wrong);
    Do({"tap TransferForm/Input/Frame/Body/Name", "key Backspace", fmt::format("type {}", wrong)});
    Submit();
    EXPECT_EQ(TextOf(message), refusal());
    Do({"tap InformationDialog/Frame/Body/Buttons/Ok"});
  }
  Do({"tap TransferForm/Input/Frame/Body/Name", "key Backspace"});
  Submit();
  EXPECT_EQ(TextOf(message), refusal()) << "the right name too, untried";
  EXPECT_THAT(refusal(), testing::HasSubstr("an hour")) << "the player learns to wait";
  LayoutChecks::ExpectWhole("InformationDialog/Frame");
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({std::string("shot ") + folder + "/transfer_held_for_an_hour.png"});
  Do({"tap InformationDialog/Frame/Body/Buttons/Ok"});
  EXPECT_NE(AcGameStatus::Instance()->userId, ann);

  Do({"standin step 3600"});
  Submit();
  SkipTheLink();
  Do({"home"});
  EXPECT_EQ(AcGameStatus::Instance()->userId, ann);
}

// A code taken far from where it was issued is refused, and the dialog tells why: only a device
// near the one that issued it, which gives its own place, can take it.
TEST_F(TransferTest, ACodeTakenFarFromWhereItWasIssuedIsToldWhyItIsRefused) {
  const std::string code = IssueAnnsCode().code;
  ASSERT_EQ(code.size(), 10u);
  Settings::Override("location", "48.8, 2.3");
  EnterAtSignUp(code, "Ann");
  Submit();
  EXPECT_EQ(TextOf("InformationDialog/Frame/Body/MessageScroll/Content/Message"),
            AcMasterDataText::GetText(TEXT_ID_MAIN("TX_ERROR_TRANSFER_LOCATION")));
  LayoutChecks::ExpectWhole("InformationDialog/Frame");
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({std::string("shot ") + folder + "/transfer_refused_for_its_place.png"});
  EXPECT_NE(AcGameStatus::Instance()->userName, "Ann");
}

// Devices on either side of longitude 180 are as near as the globe has them, and take the code.
TEST_F(TransferTest, ACodeIssuedOnOneSideOfLongitude180IsTakenOnTheOther) {
  Start("old");
  Settings::Override("location", "-16.5, 179.98");
  Do({"home Ann"});
  const int ann = AcGameStatus::Instance()->userId;
  const std::string code = IssueCode();
  ASSERT_EQ(code.size(), 10u);

  Start("new");
  Settings::Override("location", "-16.48, -179.99");
  EnterAtSignUp(code, "Ann");
  Submit();
  SkipTheLink();
  Do({"home"});
  EXPECT_EQ(AcGameStatus::Instance()->userId, ann);
}

// With no position set by hand, the player gives one in the game: in the settings menu, or, at the
// sign-up of the new profile, in the notice that opens the transfer.
TEST_F(TransferTest, APositionGivenInTheGameLetsBothProfilesTransfer) {
  Start("old");
  Settings::Override("location", "");
  Do({"home Ann"});
  IssueCode();
  EXPECT_THAT(Do({"tree Dialogs"}), testing::HasSubstr("under Location, in the settings menu"));
  Do({"tap InformationDialog/Frame/Body/Buttons/Ok", "tap TransferForm/Choice/Frame/Close",
      "seconds 2", "tap Account/Lines/Location/Position", "type 35.6, 139.7", "key Enter",
      "expect Account/Lines/Location On"});
  const std::string code = IssueCode(true);
  ASSERT_EQ(code.size(), 10u);

  Start("new");
  Settings::Override("location", "");
  Do({"seconds 4", "tap Takeover", "expect AcConfigMenuTransferNotice/Frame/Body/Location Off",
      "tap AcConfigMenuTransferNotice/Frame/Body/Location/Position", "type 35.6, 139.7",
      "key Enter", "tap AcConfigMenuTransferNotice/Frame/Body/Ok",
      "tap TransferForm/Input/Frame/Body/Code", "type " + code,
      "tap TransferForm/Input/Frame/Body/Name", "type Ann"});
  Submit();
  SkipTheLink();
  Do({"home"});
  EXPECT_EQ(AcGameStatus::Instance()->userName, "Ann");
}

// What is not a position is told in the row itself, beside what was typed, which stays there to be
// mended, while the position in force is kept; the row reads whole in the menu and in the notice.
TEST_F(TransferTest, AWrongPositionIsToldInItsRowAndChangesNothing) {
  Start("old");
  Settings::Override("location", "");
  Do({"home Ann", "tap MenuButton", "tap Account/Lines/Location/Position", "type 95, 10",
      "key Enter"});
  const std::string wrong =
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_MENU_LOCATION_INVALID"));
  EXPECT_EQ(TextOf("Account/Lines/Location/Detail"), wrong);
  EXPECT_EQ(TextOf("Account/Lines/Location/Position"), "95, 10");
  EXPECT_EQ(LocationService::GivenPosition(), "");
  EXPECT_FALSE(Device::CurrentToast());
  LayoutChecks::ExpectWhole("Account/Lines/Location");

  Do({"tap ConfigMenu/Menu/Panel/TitleBar/Close", "tap MenuButton"});
  EXPECT_EQ(TextOf("Account/Lines/Location/Position"), "");
  EXPECT_NE(TextOf("Account/Lines/Location/Detail"), wrong);

  const std::string notice = "AcConfigMenuTransferNotice/Frame/Body/Location";
  Do({"tap Account/Lines/Transfer/Go", "tap " + notice + "/Position", "type north", "key Enter"});
  EXPECT_EQ(TextOf(notice + "/Detail"), wrong);
  LayoutChecks::ExpectWhole(notice);
  LayoutChecks::ExpectApart({notice + "/Texts", notice + "/Position"});
}

// The menu stays open under the notice; a position given in the notice shows in its row too.
TEST_F(TransferTest, APositionGivenInTheNoticeShowsInTheMenuBehindIt) {
  Start("old");
  Settings::Override("location", "");
  Do({"home Ann", "tap MenuButton", "tap Account/Lines/Transfer/Go",
      "tap AcConfigMenuTransferNotice/Frame/Body/Location/Position", "type 35.6, 139.7",
      "key Enter", "tap AcConfigMenuTransferNotice/Frame/Body/Ok",
      "tap TransferForm/Choice/Frame/Close"});
  EXPECT_EQ(TextOf("Account/Lines/Location/Position"), "35.6, 139.7");
  EXPECT_EQ(TextOf("Account/Lines/Location/Detail"),
            AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_MENU_LOCATION_ON")));
}

TEST_F(TransferTest, AnExemptDeviceIssuesWithoutNoticeOrPosition) {
  Start("old");
  Settings::Override("location", "");
  Do({"home"});
  AddText(TEXT_ID_MAIN("TX_MAIN_LOCATION_INVALID_MODEL"), ".");
  Do({"tap MenuButton", "tap Account/Lines/Transfer/Go"});
  EXPECT_EQ(SceneObject::Find("AcConfigMenuTransferNotice/Frame"), nullptr);
  Do({"tap TransferForm/Choice/Frame/Body/IssueCode", "seconds 2"});
  EXPECT_EQ(TextOf("TransferForm/Issue/Frame/Body/Code/Value").size(), 10u);
}

// A device exempt from the place cannot take a code issued with one, and is told why.
TEST_F(TransferTest, AnExemptDeviceCannotTakeACodeIssuedWithAPlace) {
  const std::string code = IssueAnnsCode().code;
  ASSERT_EQ(code.size(), 10u);
  Settings::Override("location", "");
  Do({"home Bob"});
  AddText(TEXT_ID_MAIN("TX_MAIN_LOCATION_INVALID_MODEL"), ".");
  Do({"tap MenuButton", "tap Account/Lines/Transfer/Go",
      "tap TransferForm/Choice/Frame/Body/EnterCode", "tap TransferForm/Input/Frame/Body/Code",
      "type " + code, "tap TransferForm/Input/Frame/Body/Name", "type Ann"});
  Submit();
  EXPECT_EQ(TextOf("InformationDialog/Frame/Body/MessageScroll/Content/Message"),
            AcMasterDataText::GetText(TEXT_ID_MAIN("TX_ERROR_TRANSFER_LOCATION")));
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({std::string("shot ") + folder + "/transfer_refused_without_a_place.png"});
  EXPECT_EQ(AcGameStatus::Instance()->userName, "Bob");
}

TEST_F(TransferTest, WithoutNamesInTheTransferBothPanelsHideThem) {
  Start("old");
  Do({"home"});
  SetTunable("TRANSFER_CONFIG", {2});
  IssueCode();
  EXPECT_NE(SceneObject::Find("TransferForm/Issue/Frame/Body/Code"), nullptr);
  EXPECT_EQ(SceneObject::Find("TransferForm/Issue/Frame/Body/Name"), nullptr);
  Do({"tap TransferForm/Issue/Frame/Body/Object/Back",
      "tap TransferForm/Choice/Frame/Body/EnterCode"});
  EXPECT_NE(SceneObject::Find("TransferForm/Input/Frame/Body/Code"), nullptr);
  EXPECT_EQ(SceneObject::Find("TransferForm/Input/Frame/Body/Name"), nullptr);
}

TEST_F(TransferTest, AtSignUpThePanelOnlyClosesAndAsksTheServerNothing) {
  Start("new");
  Do({"seconds 4", "tap Takeover", "tap AcConfigMenuTransferNotice/Frame/Body/Ok"});
  const std::string buttons = "TransferForm/Input/Frame/Body/Buttons/";
  EXPECT_EQ(SceneObject::Find(buttons + "Back"), nullptr);
  EXPECT_EQ(SceneObject::Find(buttons + "Done"), nullptr);
  Do({"tap TransferForm/Input/Frame/Body/Code", "type ABC", "standin commands",
      "tap " + buttons + "CloseOnly"});
  EXPECT_EQ(Do({"standin commands"}), "");
  EXPECT_EQ(SceneObject::Find("TransferForm/Input"), nullptr);
  Do({"tap Takeover", "tap AcConfigMenuTransferNotice/Frame/Body/Ok"});
  EXPECT_EQ(TextOf("TransferForm/Input/Frame/Body/Code/Text"), "");
}

// The profile that the account left begins anew at the sign-up, and gives its inquiry number
// in the room under the page's buttons.
TEST_F(TransferTest, TheLeftProfileShowsItsInquiryNumberClearOfTheSignUpsButtons) {
  Start("old");
  Do({"home Ann"});
  const std::string code = IssueCode();
  Start("new");
  EnterAtSignUp(code, "Ann");
  Submit();
  SkipTheLink();

  Start("old");
  Do({"wait SignUp00/Agree 20", "seconds 1"});
  LayoutChecks::ExpectWhole("TrackingNumber");
  LayoutChecks::ExpectApart({"TrackingNumber", "SignUp00/Agree", "Takeover", "Rescue"});
  const Rect below = LayoutChecks::Box("Takeover");
  EXPECT_LT(LayoutChecks::Box("TrackingNumber").Max().y, below.y) << "under the buttons";
}

}  // namespace
}  // namespace varnex
