#include "outgame/collection/profile/profile_view.h"

#include "data/observable_user_data.h"
#include "engine/ui/controls/input_field.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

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

}  // namespace
}  // namespace varnex::Main::Account::Profile
