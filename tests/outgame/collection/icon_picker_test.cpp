#include "outgame/collection/profile/icon_pickers.h"
#include "support/home_test.h"

namespace varnex::Main::Account::Profile {
namespace {

using testing::ElementsAre;

class IconPickerTest : public HomeTest {
 protected:
  IconPickerTest() {
    Do({"home", "tap NotificationBar/Portrait", "wait SNSMyProfileView/Body/Buttons/Edit 10",
        "tap SNSMyProfileView/Body/Buttons/Edit", "wait ProfileView/Body/Save 10",
        "tap ProfileView/Body/Favorites/IconHead/Choose", "wait ProfileSelectFavoriteIconView 10"});
  }

  static ProfileSelectFavoriteIconView& Picker() {
    return drive::RequireObject("ProfileSelectFavoriteIconView")
        .RequireComponent<ProfileSelectFavoriteIconView>();
  }
};

// The row keeps its length: the favourites stand first in their order, and the empty slots after.
TEST_F(IconPickerTest, TheFavouritesKeepToTheFrontOfTheRow) {
  ProfileSelectFavoriteIconView& picker = Picker();
  picker.Setup({5, 7, 0, 0});
  picker.SwapFavoriteIcon(0, 2);
  EXPECT_THAT(picker.Row(), ElementsAre(7, 5, 0, 0));
  picker.RemoveFavoriteIconFromIconNo(7);
  EXPECT_THAT(picker.Row(), ElementsAre(5, 0, 0, 0));
  picker.AddFavoriteIcon(7);
  picker.AddFavoriteIcon(7);
  EXPECT_THAT(picker.Row(), ElementsAre(5, 7, 0, 0));
  picker.RemoveFavoriteIcon(3);
  EXPECT_THAT(picker.Row(), ElementsAre(5, 7, 0, 0));
  picker.AddFavoriteIcon(8);
  picker.AddFavoriteIcon(9);
  picker.AddFavoriteIcon(10);
  EXPECT_THAT(picker.Row(), ElementsAre(5, 7, 8, 9));
}

// The picture that follows a dragged icon shows only during a drag, even over a row with no icon.
TEST_F(IconPickerTest, TheDragPictureStaysHiddenOverAnEmptyRow) {
  ASSERT_THAT(Picker().Row(), testing::Each(0));
  EXPECT_EQ(drive::FindObject("DragIcon"), nullptr);
}

}  // namespace
}  // namespace varnex::Main::Account::Profile
