/*
 * Opens the favourite-label picker through taps on the running home and checks the row of chosen
 * labels that it edits, from the first tap to the saved profile. The fixture leaves the picker
 * open; the tests then act by object path and compare Picker().Row(), in which a number is a label
 * and 0 an empty slot. One table of texts serves both the plain counting test and the badge
 * widths. Two tests call SetData on the group list again after changing the tables or the owned
 * labels. The last tests feed favourite rows directly, to see what they show without a callback
 * and when a picture fails.
 */
#include "data/observable_user_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/profile/profile_select_favorite_profile_label_view.h"
#include "outgame/collection/profile/profile_view.h"
#include "outgame/home/widgets/profile_favorite_lists.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/follow_window.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"
#include "support/drag.h"
#include "support/home_test.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Account::Profile {
namespace {

using CacheData::ObservableUserData;

constexpr const char* kInfoOk = "Dialogs/InformationDialog/Frame/Body/Buttons/Ok";
// kRow and kGroups are joined from kPicker when the program starts, so kPicker must stay above
// them: objects of one source file are built in the order in which they stand.
const std::string kPicker = "ProfileSelectFavoriteProfileLabelView";
const std::string kRow = kPicker + "/Body/Current/Labels/Content/";
const std::string kGroups = kPicker + "/Body/Groups/Content/";

// The count is in half-size characters; a label is small up to 20 of them and wide from 21.
struct LabelCase {
  std::string text;
  int count;
  bool small;
};

// The cases stand on both sides of the limit. Ten kana at two each give 20 and are still small;
// the eleventh gives 22. The emoji is one character on screen but two units, so 2 x 2 = 4.
const LabelCase kLabelCases[] = {
    {"", 0, true},
    {std::string(20, 'a'), 20, true},
    {std::string(21, 'a'), 21, false},
    {"a b", 4, true},  // the space counts two
    {"\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f\u3051\u3053", 20, true},
    {"\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f\u3051\u3053\u3055", 22, false},
    {"\xF0\x9F\x98\x80", 4, true},  // two UTF-16 units
};

TEST(ProfileLabelUtility, CountsPrintableAsciiOnceAndEverythingElseTwice) {
  for (const LabelCase& c : kLabelCases) {
    EXPECT_EQ(ProfileLabelUtility::CountTextAsHalfSizeCharacter(c.text), c.count) << c.text;
  }
}

class LabelPickerTest : public HomeTest {
 protected:
  // Group 1 offers four labels, so Label3 is its last cell, and waiting for it means that the
  // group has been filled. The frames after it let the layout run before a test taps or measures.
  LabelPickerTest() {
    Do({"home", "tap NotificationBar/Portrait", "wait SNSMyProfileView/Body/Buttons/Edit 10",
        "tap SNSMyProfileView/Body/Buttons/Edit", "wait ProfileView/Body/Save 10",
        "tap ProfileView/Body/Favorites/LabelHead/Choose",
        "wait " + kGroups + "Group1/Body/Info/Labels/Content/Label3 10", "frames 3"});
  }
  static ProfileSelectFavoriteProfileLabelView& Picker() {
    return drive::RequireObject(kPicker).RequireComponent<ProfileSelectFavoriteProfileLabelView>();
  }
  // The group counts from 1 and the index from 0, and neither is the label's number: Cell(1, 0)
  // holds label 1, Cell(2, 1) label 6 and Cell(3, 0) label 101.
  static std::string Cell(int group, int index) {
    return kGroups + "Group" + std::to_string(group) + "/Body/Info/Labels/Content/Label" +
           std::to_string(index);
  }
  // A cell without a "Selected" child counts as unmarked, the same as one whose mark is inactive;
  // the cell itself must exist.
  static bool Marked(int group, int index) {
    SceneObject* mark = drive::RequireObject(Cell(group, index)).FindDescendant("Selected");
    return mark && mark->IsActive();
  }
};

TEST_F(LabelPickerTest, ABadgeIsWideWhenItsTextIsLong) {
  // A label has to be in the row first, so that Slot0 shows a badge whose text the loop can
  // replace.
  Do({"tap " + Cell(1, 0) + "/Badge"});
  UiText& text = drive::RequireObject(kRow + "Slot0/Badge/Text").RequireComponent<UiText>();
  UiLayoutItem& item = drive::RequireObject(kRow + "Slot0").RequireComponent<UiLayoutItem>();
  for (const LabelCase& c : kLabelCases) {
    text.SetText(c.text);
    EXPECT_EQ(ProfileLabelUtility::IsSmallLabel(&text), c.small) << c.text;
    // The last two figures are the widths for a small and a wide label. Both the minimum and the
    // preferred width are set: 20 letters give 100 twice, 21 give 300 twice.
    ProfileLabelUtility::SetLayoutElementWidthFromLabelSize(&text, &item, 100, 300);
    EXPECT_EQ(item.MinSize().x, c.small ? 100 : 300);
    EXPECT_EQ(item.PreferredSize().x, c.small ? 100 : 300);
  }
}

TEST_F(LabelPickerTest, GroupsShowOnlyTheLabelsThePlayerMayUse) {
  // Labels given to everyone show; the honours group holds only unowned ones
  // and is hidden.
  EXPECT_TRUE(drive::RequireObject(kGroups + "Group1").IsActive());
  EXPECT_TRUE(drive::RequireObject(kGroups + "Group2").IsActive());
  EXPECT_EQ(drive::FindObject(kGroups + "Group3"), nullptr);
  // Ownership decides here too: group 3 offers nothing until a label of it is owned, and the four
  // of group 1 are the cells Label0 to Label3.
  EXPECT_EQ(OfferedProfileLabels(3).size(), 0u);
  EXPECT_EQ(OfferedProfileLabels(1).size(), 4u);
}

TEST_F(LabelPickerTest, TapsAddAndRemoveAndMarkTheCells) {
  Do({"tap " + Cell(1, 0) + "/Badge", "tap " + Cell(2, 1) + "/Badge"});
  EXPECT_EQ(Picker().Row(), (std::vector<int>{1, 6, 0}));
  EXPECT_TRUE(Marked(1, 0));
  EXPECT_TRUE(Marked(2, 1));
  // Again from its group, and from its slot in the row: later slots move
  // forward.
  Do({"tap " + Cell(1, 0) + "/Badge"});
  // Taking label 1 out of {1, 6, 0} moves 6 into the first slot, so no gap is left in front of a
  // label.
  EXPECT_EQ(Picker().Row(), (std::vector<int>{6, 0, 0}));
  EXPECT_FALSE(Marked(1, 0));
  // Label 3 joins behind 6 as {6, 3, 0}; the tap on Slot0 then removes 6. Its cell in group 2 must
  // lose the mark although the tap was in the row.
  Do({"tap " + Cell(1, 2) + "/Badge", "tap " + kRow + "Slot0"});
  EXPECT_EQ(Picker().Row(), (std::vector<int>{3, 0, 0}));
  EXPECT_FALSE(Marked(2, 1));
  // A full row takes no more.
  Do({"tap " + Cell(1, 0) + "/Badge", "tap " + Cell(1, 1) + "/Badge",
      "tap " + Cell(1, 3) + "/Badge"});
  // Labels 1 and 2 fill the last two slots, so the third tap finds no room: the row stays and the
  // cell gets no mark.
  EXPECT_EQ(Picker().Row(), (std::vector<int>{3, 1, 2}));
  EXPECT_FALSE(Marked(1, 3));
}

TEST_F(LabelPickerTest, GroupsOpenAndCloseToTheirMeasuredHeight) {
  const auto& group = drive::RequireObject(kGroups + "Group1")
                          .RequireComponent<ProfileSelectFavoriteProfileLabelGroupComponent>();
  ASSERT_TRUE(group.IsOpen());
  const float open = UiRect::Of(drive::RequireObject(kGroups + "Group1/Body")).Height();
  // Without this floor a body that measured 0 would pass the comparisons below, open or closed.
  EXPECT_GT(open, 100);
  EXPECT_FLOAT_EQ(open, group.MaxHeight());
  Do({"tap " + kGroups + "Group1/Head", "seconds 1"});
  EXPECT_FALSE(group.IsOpen());
  EXPECT_FLOAT_EQ(UiRect::Of(drive::RequireObject(kGroups + "Group1/Body")).Height(), 0);
  Do({"tap " + kGroups + "Group1/Head", "seconds 1"});
  EXPECT_FLOAT_EQ(UiRect::Of(drive::RequireObject(kGroups + "Group1/Body")).Height(), open);
}

TEST_F(LabelPickerTest, MoreCategoriesThanGroupsShowAsManyAsThereAre) {
  auto categories = AcMasterDataExItemProfileLabelL::GetRecordList();
  // The copy is taken before the list grows and put back at the end, as the table is one shared
  // instance. The checks between are EXPECTs, which carry on after a failure, so a failed one does
  // not skip the restoring.
  const auto before = categories;
  for (int id : {4, 5})
    categories.push_back(std::make_shared<ProfileLabelLRow>(ProfileLabelLRow{.id = id}));
  AcMasterDataExItemProfileLabelL::Instance()->SetRecords(categories);
  auto& groups = drive::RequireObject(kPicker + "/Body/Groups")
                     .RequireComponent<ProfileSelectFavoriteProfileLabelGroupList>();
  // The picker filled its groups when it opened, before the table changed, so the list is given
  // its data again. Categories 4 and 5 find no group and must be passed over.
  groups.SetData(Picker().Row(), &Picker());
  StepFrames(3);
  EXPECT_EQ(groups.Groups().size(), 3u);
  EXPECT_TRUE(drive::RequireObject(kGroups + "Group1").IsActive());
  AcMasterDataExItemProfileLabelL::Instance()->SetRecords(before);
}

TEST_F(LabelPickerTest, ADragReordersAndTheRowIsSavedWithTheProfile) {
  Do({"tap " + Cell(1, 0) + "/Badge", "tap " + Cell(1, 1) + "/Badge"});
  ASSERT_EQ(Picker().Row(), (std::vector<int>{1, 2, 0}));
  DragOnto(kRow + "Slot1", kRow + "Slot0");
  EXPECT_EQ(Picker().Row(), (std::vector<int>{2, 1, 0}));
  // Onto the empty slot: it goes behind the last filled one.
  DragOnto(kRow + "Slot0", kRow + "Slot2");
  // A plain swap of slots 0 and 2 would turn {2, 1, 0} into {0, 1, 2}; closing the gap gives {1,
  // 2, 0}.
  EXPECT_EQ(Picker().Row(), (std::vector<int>{1, 2, 0}));
  // An empty slot does not drag.
  DragOnto(kRow + "Slot2", kRow + "Slot0");
  EXPECT_EQ(Picker().Row(), (std::vector<int>{1, 2, 0}));

  // Submit only hands the row to the profile view, and Save sends it. The name is unchanged, so
  // the information dialog comes without a confirmation before it.
  Do({"tap " + kPicker + "/Body/Submit", "wait ProfileView/Body/Favorites/Labels/Content/Label1",
      "tap ProfileView/Body/Save", std::string("wait ") + kInfoOk, std::string("tap ") + kInfoOk});
  const int me = ObservableUserData::User()->userId;
  // Asked from the server anew, so that the first check below does not read the client's own
  // cache, which the second one covers.
  const auto saved =
      Await(Network::WebSocket::ObservableSocket::Request(message::ReqUser{.userId = me}))->user;
  EXPECT_EQ(saved->favoriteProfileLabel, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(ObservableUserData::User()->favoriteProfileLabel, (std::vector<int>{1, 2, 0}));
}

// The times of play are a one-line group: its labels stand side by side in
// tiles as wide as the widest badge.
TEST_F(LabelPickerTest, AOneLineGroupPacksItsLabelsIntoOneLine) {
  std::vector<Rect> cells;
  std::vector<Rect> badges;
  for (int i = 0; i < 3; ++i) {
    cells.push_back(UiRect::Of(drive::RequireObject(Cell(2, i))).ScreenRect());
    badges.push_back(UiRect::Of(drive::RequireObject(Cell(2, i) + "/Badge")).ScreenRect());
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(cells[i].y, cells[0].y) << i;
    EXPECT_FLOAT_EQ(cells[i].width, badges[i].width) << i;
  }
  // Strictly less, so there is a gap between neighbours and not just a shared edge.
  EXPECT_LT(cells[0].x + cells[0].width, cells[1].x);
  EXPECT_LT(cells[1].x + cells[1].width, cells[2].x);
  // The group of play styles is laid out in its grid.
  EXPECT_NE(UiRect::Of(drive::RequireObject(Cell(1, 2))).ScreenRect().y,
            UiRect::Of(drive::RequireObject(Cell(1, 0))).ScreenRect().y);
}

TEST_F(LabelPickerTest, AnOwnedLabelOfAGroupNotGivenToAllShowsThatGroup) {
  // This changes the client's cache alone. The group list is then given its data again, so that
  // group 3 now has a label to offer.
  ObservableUserData::ProfileLabel().Add(101);
  drive::RequireObject(kPicker + "/Body/Groups")
      .RequireComponent<ProfileSelectFavoriteProfileLabelGroupList>()
      .SetData(Picker().Row(), &Picker());
  StepFrames(3);
  // It starts closed, as the layout leaves it.
  Do({"tap " + kGroups + "Group3/Head", "seconds 1", "tap " + Cell(3, 0) + "/Badge"});
  EXPECT_EQ(Picker().Row(), (std::vector<int>{101, 0, 0}));
}

TEST_F(LabelPickerTest, AClosedGroupStaysClosedWhenThePickerOpensAgain) {
  // The reference is used again after the picker has closed and reopened, which relies on the view
  // being kept and not built anew.
  const auto& group = drive::RequireObject(kGroups + "Group1")
                          .RequireComponent<ProfileSelectFavoriteProfileLabelGroupComponent>();
  Do({"tap " + kGroups + "Group1/Head", "seconds 1", "tap " + kPicker + "/Body/Submit",
      "wait ProfileView/Body/Save 10", "tap ProfileView/Body/Favorites/LabelHead/Choose",
      "wait " + kGroups + "Group1/Body/Info/Labels/Content/Label3 10", "seconds 1"});
  EXPECT_FALSE(group.IsOpen());
  EXPECT_FLOAT_EQ(UiRect::Of(drive::RequireObject(kGroups + "Group1/Body")).Height(), 0);
}

// A slot shows its icon once the picture has come: an empty slot given an icon whose picture never
// comes stays empty.
class FavoriteIconRowTest : public HomeTest {};

TEST_F(FavoriteIconRowTest, AnIconWhosePictureNeverComesLeavesItsSlotAsItWas) {
  Do({"home", "tap NotificationBar/Portrait", "wait SNSMyProfileView/Body/Buttons/Edit 10",
      "tap SNSMyProfileView/Body/Buttons/Edit", "wait ProfileView/Body/Save 10"});
  // Icon 77 is in the table, but its file does not exist, so the number is known and the picture
  // never arrives.
  AddRows<AcMasterDataExItemIcon>("id,init,hide,file\n77,1,0,no_such_icon\n");
  auto& row = drive::RequireObject("ProfileView/Body/Favorites")
                  .FindChild("Icons")
                  ->RequireComponent<ProfileFavoriteIconList>();
  // Tells which visible cells are switched on. The third slot is 0 from the start and has no
  // visible cell, so rows of three numbers give lists of two.
  const auto shown = [&] {
    std::vector<bool> cells;
    for (const auto& cell : row.VisibleRows()) cells.push_back(cell->Object().IsActiveSelf());
    return cells;
  };
  // The second slot gets its cell from icon 2 and is then emptied, which leaves a cell that is
  // present but switched off.
  row.SetData({1, 2, 0});
  row.UpdateData({1, 0, 0});
  Do({"seconds 1"});
  ASSERT_EQ(shown(), (std::vector<bool>{true, false}));
  row.UpdateData({1, 77, 0});
  Do({"seconds 1"});
  EXPECT_EQ(shown(), (std::vector<bool>{true, false}));
  // An icon that has a picture still fills the slot after the failed one.
  row.UpdateData({1, 2, 0});
  Do({"seconds 1"});
  EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
}

template <class Item>
std::vector<int> SlotsOf(const ItemList<Item>& items) {
  std::vector<int> slots;
  for (const Item& item : items.Items()) slots.push_back(item.FavoriteLabelIndex);
  return slots;
}

// Another player's row shows only the slots that hold a label, then fills up to
// the row's size; a row of empty slots hides itself.
TEST_F(LabelPickerTest, AReadOnlyRowKeepsTheSlotsOfItsLabels) {
  // The row belongs to a window that this test never opens, so its own active flag is read, which
  // does not depend on the window being shown.
  auto& row = Main::Windows::WindowsManager::Instance()
                  ->Get<Main::Windows::FollowWindow>()
                  ->Object()
                  .FindDescendant("Labels")
                  ->RequireComponent<ProfileFavoriteLabelList>();
  row.SetData({1, 0, 2}, nullptr);
  EXPECT_EQ(SlotsOf(row.DataSource()), (std::vector<int>{0, 2}));
  EXPECT_TRUE(row.Object().IsActiveSelf());
  // One number is padded to the three slots, and the added slots have a null label. Four numbers,
  // further down, are not cut to three.
  row.SetData({1}, nullptr);
  EXPECT_EQ(SlotsOf(row.DataSource()), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(row.DataSource().At(1).Label, nullptr);
  row.SetData({1, 2, 3, 6}, nullptr);
  EXPECT_EQ(SlotsOf(row.DataSource()), (std::vector<int>{0, 1, 2, 3}));
  row.SetData({0, 0, 0}, nullptr);
  EXPECT_FALSE(row.Object().IsActiveSelf());
}

TEST_F(LabelPickerTest, ARowWithoutACallbackTakesNoTaps) {
  auto& row = drive::RequireObject(kPicker + "/Body/Current/Labels")
                  .RequireComponent<ProfileFavoriteLabelList>();
  row.SetData({1, 0, 0}, nullptr);
  StepFrames(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(drive::RequireObject(kRow + "Slot" + std::to_string(i))
                     .RequireComponent<UiButton>()
                     .IsInteractable())
        << i;
  }
  std::vector<int> taps;
  // The callback gets the slot's index, not the label's number, and an empty slot reports its tap
  // too: slots 1 and 2 hold 2 and 0 here.
  row.SetData({1, 2, 0}, [&](int index) { taps.push_back(index); });
  StepFrames(2);
  Do({"tap " + kRow + "Slot1", "tap " + kRow + "Slot2"});
  EXPECT_EQ(taps, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace varnex::Main::Account::Profile
