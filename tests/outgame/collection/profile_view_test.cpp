#include "outgame/collection/profile/profile_view.h"

#include <fmt/format.h>

#include "app/config_param.h"
#include "data/observable_user_data.h"
#include "engine/base/math.h"
#include "engine/base/paths.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/profile/icon_pickers.h"
#include "outgame/collection/profile/profile_select_favorite_profile_label_view.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"
#include "support/drag.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/master_data.h"
#include "support/shown_picture.h"
#include "support/signed_in_client.h"
#include "support/worn_costume.h"

namespace varnex::Main::Account::Profile {
namespace {

using CacheData::ObservableUserData;

constexpr const char* kOk = "Dialogs/ConfirmDialog/Frame/Body/Buttons/Ok";
constexpr const char* kInfoOk = "Dialogs/InformationDialog/Frame/Body/Buttons/Ok";

class ProfileViewTest : public HomeTest {
 protected:
  ProfileViewTest() {
    Do({"home", "tap NotificationBar/Portrait", "wait SNSMyProfileView/Body/Buttons/Edit 10",
        "tap SNSMyProfileView/Body/Buttons/Edit", "wait ProfileView/Body/Save 10"});
  }
  static void Rename(const std::string& name) {
    drive::RequireObject("ProfileView/Body/Name/Field")
        .GetComponentInChildren<UiInputField>()
        ->SetText(name);
  }
};

class MyProfileLayoutTest : public HomeTest {};

// The player's own page keeps its buttons clear of the close panel under it, also with the room for
// banners taken off its top, where its last row then lay under the panel.
TEST_F(MyProfileLayoutTest, TheButtonsStayClearOfTheClosePanelWithTheRoomForBanners) {
  Do({"home"});
  for (const int banners : {0, 1}) {
    SCOPED_TRACE(banners);
    AcConfigParam::SetBannerNotificationOffset(banners);
    Do({"tap NotificationBar/Portrait", "wait SNSMyProfileView/Body/Buttons/Edit 10", "seconds 1"});
    const std::string edit = drive::RequireObject("SNSMyProfileView/Body/Buttons/Edit").Path();
    const std::string close =
        drive::RequireObject("MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose").Path();
    LayoutChecks::ExpectApart({edit, close});
    LayoutChecks::ExpectWhole(drive::RequireObject("SNSMyProfileView/Body").Path());
    Do({"tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose", "seconds 1"});
  }
  AcConfigParam::SetBannerNotificationOffset(0);
}

// The player's own page shows the main hero in the costume that it wears, as the home does.
TEST_F(MyProfileLayoutTest, ThePageShowsTheMainHeroInTheCostumeThatItWears) {
  Do({"home"});
  WearGrantedCostume();
  Do({"tap NotificationBar/Portrait", "wait SNSMyProfileView/Body/Buttons/Edit 10", "seconds 1"});
  const int hero = CacheData::ObservableUserData::User()->mainHeroId;
  EXPECT_EQ(ShownPicture("SNSMyProfileView/Card/Hero"),
            AcMasterDataHero::GetDeckIconFileById(hero, kGrantedCostume));
}

TEST(ProfileViewLists, TrailingZerosMakeNoDifference) {
  EXPECT_FALSE(ProfileView::IsDifferenceFavoriteIconNoList({3, 0, 0}, {3}));
  EXPECT_FALSE(ProfileView::IsDifferenceFavoriteIconNoList({}, {0, 0}));
  EXPECT_TRUE(ProfileView::IsDifferenceFavoriteIconNoList({3, 4}, {3}));
  EXPECT_TRUE(ProfileView::IsDifferenceFavoriteProfileLabelNoList({0, 5}, {5}));
}

TEST_F(ProfileViewTest, AFirstRenameIsFreeAndASecondWithinTheHoursAsksForPaidMoney) {
  Rename("Zed");
  Do({"tap ProfileView/Body/Save", std::string("wait ") + kOk, std::string("tap ") + kOk,
      "seconds 1"});
  EXPECT_EQ(ObservableUserData::User()->name, "Zed");
  Do({std::string("tap ") + kInfoOk});

  Rename("Yan");
  Do({"tap ProfileView/Body/Save", std::string("wait ") + kOk, std::string("tap ") + kOk,
      "wait ConfirmChangeProfile/Frame/Body/Submit"});
  EXPECT_EQ(ObservableUserData::User()->name, "Zed");
  // It names the last change, a few seconds after the stand-in's noon of 10 June, the release a day
  // on ("CHANGE_PROFILE_PARAM" param2, 24 hours), to the minute, and the price (param1, 100).
  const auto shown = [](const std::string& stat) {
    return drive::ShownText(
        drive::RequireObject("ConfirmChangeProfile/Frame/Body/" + stat + "/Value")
            .RequireComponent<UiText>());
  };
  const std::string last = shown("Dates/Last");
  ASSERT_TRUE(last.starts_with("2026/06/10 12:")) << last;
  EXPECT_EQ(shown("Dates/Release"), "2026/06/11" + last.substr(10));
  EXPECT_EQ(shown("Money/Price"), "100");
  EXPECT_EQ(shown("Money/Held"), "0");
  // Without paid money the window offers the shop instead.
  Do({"tap ConfirmChangeProfile/Frame/Body/Submit", std::string("wait ") + kOk});
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("Dialogs/ConfirmDialog")),
              testing::HasSubstr("shop"));
}

// A name typed into the field and saved is refused whole when it is longer than the tables allow,
// counted in UTF-16 units however many bytes they take, and taken whole at that length: the end of
// the edit never shortens it into another name.
TEST_F(ProfileViewTest, ATypedNameOfTheLongestLengthIsSavedAndOneUnitMoreIsRefused) {
  const int longest = ToInt(TunableOf({"PROFILE_TEXT_LIMIT", 1}));
  ASSERT_GE(longest, 2);
  const auto repeated = [](const std::string& character, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += character;
    return text;
  };
  const auto typeName = [this](const std::string& name) {
    Rename("");
    Do({"tap ProfileView/Body/Name/Field", "type " + name, "tap ProfileView/Body/Save"});
  };
  // The counter beside the field holds the limit, and the refusal says it.
  Do({"expect ProfileView/Body/Name/Head/Counter/Limit " + std::to_string(longest)});
  for (const std::string& name : {repeated("a", longest - 1) + " b", repeated("名", longest + 1)}) {
    typeName(name);
    Do({"expect ProfileView/Body/Name/Head/Counter/Length " + std::to_string(longest + 1),
        "expect InformationDialog The text is too long.",
        fmt::format("expect InformationDialog A name can be at most {} characters long.", longest),
        std::string("tap ") + kInfoOk});
    EXPECT_EQ(drive::RequireObject("ProfileView/Body/Name/Field")
                  .GetComponentInChildren<UiInputField>()
                  ->Text(),
              name);
  }
  EXPECT_THAT(drive::Execute("standin commands"),
              testing::Not(testing::HasSubstr("reqUpdateProfile")));
  const std::string name = repeated("名", longest - 2) + " b";
  typeName(name);
  Do({std::string("expect Dialogs/ConfirmDialog ") + name, std::string("tap ") + kOk,
      std::string("wait ") + kInfoOk});
  EXPECT_EQ(ObservableUserData::User()->name, name);
  EXPECT_THAT(drive::Execute("standin users"), testing::HasSubstr(" " + name + "\n"));
}

// The layout's first figure brings the favourite icons, its second the favourite labels with their
// heading; the sample tables hold 1 for both, so each is turned off in turn.
TEST_F(ProfileViewTest, TheLayoutsFiguresBringTheFavouriteIconsAndTheLabelsApart) {
  for (const auto& [icons, labels] : {std::pair{0.0f, 1.0f}, {1.0f, 0.0f}}) {
    SCOPED_TRACE(icons);
    SetTunable("PROFILE_VIEW_LAYOUT", {icons, labels});
    Do({"key escape", "wait SNSMyProfileView/Body/Buttons/Edit 10", "standin commands",
        "tap SNSMyProfileView/Body/Buttons/Edit", "wait ProfileView/Body/Save 10"});
    const std::string asked = Do({"standin commands"});
    EXPECT_EQ(CountOf(asked, "reqGetFavoriteIcon "), icons > 0 ? 1 : 0) << asked;
    EXPECT_EQ(CountOf(asked, "reqGetFavoriteProfileLabel "), labels > 0 ? 1 : 0) << asked;
    EXPECT_EQ(
        drive::RequireObject("ProfileView/Body/Favorites").FindChild("LabelHead")->IsActiveSelf(),
        labels > 0);
  }
}

// A rename typed over the whole name, selected by Ctrl+A, replaces it, as in a desktop field; Shift
// with Home selects back to the start, and a cut and a paste put the name back.
TEST_F(ProfileViewTest, ANameSelectedWithCtrlAIsReplacedByWhatIsTyped) {
  const std::string field = "ProfileView/Body/Name/Field";
  Rename("Newbie Nine!");
  Do({"tap " + field, "key ctrl+a", "type Nine Renamed", "key shift+home", "key ctrl+x",
      "type Nova", "key shift+home", "key ctrl+v"});
  Do({"tap ProfileView/Body/Save", std::string("expect Dialogs/ConfirmDialog Nine Renamed"),
      std::string("tap ") + kOk, "seconds 1"});
  EXPECT_EQ(ObservableUserData::User()->name, "Nine Renamed");
}

// What was typed and not saved is gone when the view is shown again: the field shows the saved name
// and there is nothing to save.
TEST_F(ProfileViewTest, ANameLeftUnsavedIsForgottenWhenTheViewIsShownAgain) {
  const std::string saved = ObservableUserData::User()->name;
  Rename("");
  Do({"tap ProfileView/Body/Name/Field", "type Unsaved", "key Enter", "key escape", "seconds 1"});
  EXPECT_NE(View(), "ProfileView");
  Do({"wait SNSMyProfileView/Body/Buttons/Edit 10", "tap SNSMyProfileView/Body/Buttons/Edit",
      "wait ProfileView/Body/Save 10"});
  EXPECT_EQ(drive::RequireObject("ProfileView/Body/Name/Field")
                .GetComponentInChildren<UiInputField>()
                ->Text(),
            saved);
  EXPECT_FALSE(
      drive::RequireObject("ProfileView/Body/Save").GetComponent<UiButton>()->IsInteractable());
}

TEST_F(ProfileViewTest, FavouritesAndTheIconPickedByTapAreSavedWithoutARename) {
  const std::string grid = "ProfileSelectFavoriteIconView/Body/Icons/Content/";
  Do({"tap ProfileView/Body/Favorites/IconHead/Choose", "wait " + grid + "Icon2",
      "tap " + grid + "Icon1", "tap " + grid + "Icon2", "tap " + grid + "Icon1",
      "tap " + grid + "Icon3", "tap ProfileSelectFavoriteIconView/Body/Submit"});
  Do({"tap ProfileView/Body/Icon/Choose", "wait ProfileSelectMainIconView/Body/Icons/Content/Icon2",
      "tap ProfileSelectMainIconView/Body/Icons/Content/Icon2",
      "tap ProfileSelectMainIconView/Body/Submit"});
  const auto& view = drive::RequireObject("ProfileView").RequireComponent<ProfileView>();
  ASSERT_TRUE(view.CanSubmit());
  const std::vector<int> favourites = view.FavoriteIcons();
  EXPECT_EQ(std::ranges::count(favourites, 0), std::ssize(favourites) - 2);
  const int icon = view.IconNo();
  // No rename: saved at once, without the confirmation.
  Do({"tap ProfileView/Body/Save", std::string("wait ") + kInfoOk, std::string("tap ") + kInfoOk});
  const int me = ObservableUserData::User()->userId;
  const auto saved =
      Await(Network::WebSocket::ObservableSocket::Request(message::ReqUser{.userId = me}))->user;
  EXPECT_EQ(saved->iconNo, icon);
  EXPECT_EQ(saved->favoriteIcon, favourites);
  EXPECT_FALSE(view.CanSubmit());
}

// A second rename within the hours, paid for, saves the favourites changed with it: the cache takes
// them from the answer, so that Save has nothing left to send.
TEST_F(ProfileViewTest, APaidRenameKeepsTheFavouritesThatItSaved) {
  Rename("Zed");
  Do({"tap ProfileView/Body/Save", std::string("wait ") + kOk, std::string("tap ") + kOk,
      std::string("wait ") + kInfoOk, std::string("tap ") + kInfoOk, "standin charge 150"});
  const int me = ObservableUserData::User()->userId;
  const auto ServerUser = [me] {
    return Await(Network::WebSocket::ObservableSocket::Request(message::ReqUser{.userId = me}))
        ->user;
  };
  // As a purchase in the shop would have told the client.
  ObservableUserData::User()->moneyCharge = ServerUser()->moneyCharge;

  const std::string grid = "ProfileSelectFavoriteIconView/Body/Icons/Content/";
  Do({"tap ProfileView/Body/Favorites/IconHead/Choose", "wait " + grid + "Icon2",
      "tap " + grid + "Icon1", "tap " + grid + "Icon2",
      "tap ProfileSelectFavoriteIconView/Body/Submit"});
  const auto& view = drive::RequireObject("ProfileView").RequireComponent<ProfileView>();
  const std::vector<int> favourites = view.FavoriteIcons();
  ASSERT_NE(favourites, ObservableUserData::User()->favoriteIcon);
  Rename("Yan");
  Do({"tap ProfileView/Body/Save", std::string("wait ") + kOk, std::string("tap ") + kOk,
      "wait ConfirmChangeProfile/Frame/Body/Submit", "tap ConfirmChangeProfile/Frame/Body/Submit",
      std::string("wait ") + kInfoOk, std::string("tap ") + kInfoOk});
  const auto saved = ServerUser();
  EXPECT_EQ(saved->name, "Yan");
  EXPECT_EQ(saved->moneyCharge, 50);
  EXPECT_EQ(saved->favoriteIcon, favourites);
  EXPECT_EQ(ObservableUserData::User()->name, "Yan");
  EXPECT_EQ(ObservableUserData::User()->moneyCharge, 50);
  EXPECT_EQ(ObservableUserData::User()->favoriteIcon, favourites);
  EXPECT_FALSE(view.CanSubmit());
}

TEST_F(ProfileViewTest, ADragInTheFavouriteRowSwapsTwoIcons) {
  const std::string grid = "ProfileSelectFavoriteIconView/Body/Icons/Content/";
  const std::string row = "ProfileSelectFavoriteIconView/Body/Current/Icons/Content/";
  Do({"tap ProfileView/Body/Favorites/IconHead/Choose", "wait " + grid + "Icon2",
      "tap " + grid + "Icon1", "tap " + grid + "Icon2"});
  const auto& picker = drive::RequireObject("ProfileSelectFavoriteIconView")
                           .RequireComponent<ProfileSelectFavoriteIconView>();
  const std::vector<int> before = picker.Row();
  DragOnto(row + "Slot1", row + "Slot0");
  ASSERT_GE(before.size(), 2u);
  EXPECT_EQ(picker.Row()[0], before[1]);
  EXPECT_EQ(picker.Row()[1], before[0]);
}

class ProfileRestartTest : public HomeTest {
 protected:
  void Start() {
    Launch({{.profile = m_profile.Location()}});
    Do({"home", "tap NotificationBar/Portrait", "wait SNSMyProfileView/Body/Buttons/Edit 10",
        "tap SNSMyProfileView/Body/Buttons/Edit", "wait ProfileView/Body/Save 10"});
  }
  static const ProfileView& Editor() {
    return drive::RequireObject("ProfileView").RequireComponent<ProfileView>();
  }

  TemporaryFolder m_profile;
};

// Favourite icons and labels, chosen by taps and reordered by drags, come back in a new run in
// the order that was saved.
TEST_F(ProfileRestartTest, FavouritesSetByTapAndByDragOutliveARestart) {
  Start();
  const std::string iconPicker = "ProfileSelectFavoriteIconView";
  const std::string grid = iconPicker + "/Body/Icons/Content/";
  const std::string iconRow = iconPicker + "/Body/Current/Icons/Content/";
  Do({"tap ProfileView/Body/Favorites/IconHead/Choose", "wait " + grid + "Icon3",
      "tap " + grid + "Icon1", "tap " + grid + "Icon2", "tap " + grid + "Icon3"});
  const auto& icons =
      drive::RequireObject(iconPicker).RequireComponent<ProfileSelectFavoriteIconView>();
  std::vector<int> tapped = icons.Row();
  DragOnto(iconRow + "Slot2", iconRow + "Slot0");
  std::swap(tapped.at(0), tapped.at(2));
  ASSERT_EQ(icons.Row(), tapped);
  Do({"tap " + iconPicker + "/Body/Submit"});

  const std::string labelPicker = "ProfileSelectFavoriteProfileLabelView";
  const std::string labels = labelPicker + "/Body/Groups/Content/Group1/Body/Info/Labels/Content/";
  const std::string labelRow = labelPicker + "/Body/Current/Labels/Content/";
  Do({"tap ProfileView/Body/Favorites/LabelHead/Choose", "wait " + labels + "Label1 10",
      "tap " + labels + "Label0/Badge", "tap " + labels + "Label1/Badge"});
  DragOnto(labelRow + "Slot1", labelRow + "Slot0");
  const auto& picker =
      drive::RequireObject(labelPicker).RequireComponent<ProfileSelectFavoriteProfileLabelView>();
  ASSERT_EQ(picker.Row(), (std::vector<int>{2, 1, 0}));
  Do({"tap " + labelPicker + "/Body/Submit", "tap ProfileView/Body/Save",
      std::string("wait ") + kInfoOk, std::string("tap ") + kInfoOk});
  const std::vector<int> savedIcons = Editor().FavoriteIcons();
  const std::string shown = drive::Execute("tree ProfileView/Body/Favorites");

  Quit();
  Start();
  EXPECT_EQ(Editor().FavoriteIcons(), savedIcons);
  EXPECT_EQ(std::vector<int>(savedIcons.begin(), savedIcons.begin() + 3), tapped);
  EXPECT_EQ(ObservableUserData::User()->favoriteProfileLabel, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(drive::Execute("tree ProfileView/Body/Favorites"), shown);
}

}  // namespace
}  // namespace varnex::Main::Account::Profile
