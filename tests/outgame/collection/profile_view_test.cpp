#include "outgame/collection/profile/profile_view.h"

#include "data/observable_user_data.h"
#include "engine/io/input.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/rect.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/profile/icon_pickers.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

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
  // Without paid money the window offers the shop instead.
  Do({"tap ConfirmChangeProfile/Frame/Body/Submit", std::string("wait ") + kOk});
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("Dialogs/ConfirmDialog")),
              testing::HasSubstr("shop"));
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
  const Vec2 from = UiRect::Of(drive::RequireObject(row + "Slot1")).ScreenRect().Center();
  const Vec2 to = UiRect::Of(drive::RequireObject(row + "Slot0")).ScreenRect().Center();
  InputFeed::Press(Input::kMouseTouchId, from);
  StepFrames(1);
  for (int step = 1; step <= 10; ++step) {
    InputFeed::Move(Input::kMouseTouchId, from + (to - from) * (static_cast<float>(step) / 10));
    StepFrames(1);
  }
  InputFeed::Release(Input::kMouseTouchId);
  StepFrames(2);
  ASSERT_GE(before.size(), 2u);
  EXPECT_EQ(picker.Row()[0], before[1]);
  EXPECT_EQ(picker.Row()[1], before[0]);
}

}  // namespace
}  // namespace varnex::Main::Account::Profile
