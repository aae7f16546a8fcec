// The lounge list of the home: its rows, its paging and its filter, against the stand-in.

#include "lobby/ui/lounge/lounge_view.h"

#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "engine/base/strings.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "lobby/ui/lounge/lounge_form.h"
#include "lobby/ui/lounge/lounge_list.h"
#include "masterdata/text/text_table.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/follow.h"
#include "protocol/message/sign_in.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using Main::Sns::Lounge::LoungeComponent;
using Main::Sns::Lounge::LoungeItem;
using Main::Sns::Lounge::LoungeView;
using Network::WebSocket::ObservableSocket;
using Type = LoungeItem::Type;

constexpr int kOpenLounges = 30;
constexpr float kLoadSeconds = 20;

class LoungeViewTest : public HomeTest {
 protected:
  void SetUp() override {
    Do({"home"});
    // The home has to be up first, because the samples are made for the user it reports.
    const int user = drive::GatherStats()["user"].AsInt();
    const std::string made =
        drive::Execute(fmt::format("standin lounge-samples {} {}", user, kOpenLounges));
    // By position the reply holds the host's user id, the locked lounge, the invited one and the
    // held one; the invited id is not kept.
    const std::vector<std::string> ids = Split(Trim(made), ' ');
    host = *ParseInt(ids.at(0));
    locked = *ParseInt64(ids.at(1));
    held = *ParseInt64(ids.at(3));
  }

  // Waits for both the view and its first page, so callers can read the rows at once. A failed
  // ASSERT here leaves only this helper, and the test itself goes on.
  void Open() {
    Do({"tap Lounge"});
    ASSERT_TRUE(StepUntil([] { return View().IsVisible() && !View().IsLoading(); }, kLoadSeconds));
  }

  // Looked up anew at each call, and among inactive objects too, since the view may be hidden.
  static LoungeView& View() { return *FindComponent<LoungeView>(Inactive::Include); }
  // Returns a copy: a vector taken before a scroll or a refresh does not change with the list.
  static std::vector<LoungeItem> Rows() { return View().List()->DataSource().Items(); }

  static std::vector<LoungeItem> CustomRows() {
    std::vector<LoungeItem> rows;
    for (const LoungeItem& row : Rows()) {
      if (row.type == Type::Custom) rows.push_back(row);
    }
    return rows;
  }

  // Scrolls to the end of the list, page after page, until nothing more comes.
  static void ScrollToTheEnd() {
    // Ends with the first round that adds no rows. With 36 rows loaded, three fixed and 33 custom,
    // one more round finds 36 again and stops.
    for (size_t before = 0; before != Rows().size();) {
      before = Rows().size();
      UiScrollView& scroll = View().List()->ScrollView();
      scroll.SetOffset(scroll.MaxOffset());
      // The scroll needs time to start a load; without this step the wait below could pass before
      // loading has begun.
      StepSeconds(1);
      ASSERT_TRUE(StepUntil([] { return !View().IsLoading(); }, kLoadSeconds));
    }
  }

  int host = 0;
  int64_t locked = 0;
  int64_t held = 0;
};

TEST_F(LoungeViewTest, TheHeldLoungeLeadsWithItsCountdownAndScrollingBringsTheRest) {
  Open();
  const std::vector<LoungeItem> rows = Rows();
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[0].type, Type::PublicTitle);
  EXPECT_EQ(rows[1].type, Type::Public);
  EXPECT_EQ(rows[2].type, Type::CustomTitle);
  EXPECT_EQ(rows[3].roomId, held);
  EXPECT_TRUE(rows[3].joinedFlg);
  EXPECT_TRUE(rows[4].invitedFlg);
  // The first page must hold fewer than all 33 lounges, or the scrolling below would prove
  // nothing.
  EXPECT_LT(CustomRows().size(), static_cast<size_t>(kOpenLounges + 3));

  const auto shown = View().List()->VisibleRows();
  const auto heldRow = std::ranges::find_if(
      shown, [&](const Ref<LoungeComponent>& row) { return row->TargetItem().roomId == held; });
  ASSERT_NE(heldRow, shown.end());
  EXPECT_TRUE((*heldRow)->IsCountdownShown());

  ScrollToTheEnd();
  // The 30 open lounges and the locked, invited and held ones make 33.
  EXPECT_EQ(CustomRows().size(), static_cast<size_t>(kOpenLounges + 3));
  EXPECT_EQ(std::ranges::count(Rows(), Type::CustomEmpty, &LoungeItem::type), 0);
}

// The list and the home's lounge form close by the close button and by the back key, and leave
// nothing blocked.
TEST_F(LoungeViewTest, TheListAndTheFormCloseByTheirButtonAndTheBackKey) {
  // Each way of closing is tried on the list and then on the form. After both, the menu must be
  // the current view again and the count of blocks must be back at 0.
  for (const char* close : {"key Escape", "tap ButtonClose"}) {
    Open();
    Do({"seconds 0.5", close, "seconds 1"});
    EXPECT_EQ(drive::GatherStats()["view"].TextOr(""), "SNSMenu") << "the list, " << close;
    EXPECT_EQ(drive::GatherStats()["blocks"].AsInt(), 0) << "the list, " << close;
    Do({"view MenuLoungeCreate", "seconds 0.5", close, "seconds 1"});
    EXPECT_EQ(drive::GatherStats()["view"].TextOr(""), "SNSMenu") << "the form, " << close;
    EXPECT_EQ(drive::GatherStats()["blocks"].AsInt(), 0) << "the form, " << close;
  }
}

// The form's name and password counts follow the typing, before the field loses its focus.
TEST_F(LoungeViewTest, TheFormsCountsFollowTheTyping) {
  Do({"view MenuLoungeCreate", "seconds 0.5"});
  for (const std::string field : {"Name", "Password"}) {
    const std::string row = "MenuLoungeCreate/Form/Content/" + field;
    // No Enter follows the typing, so the field still has its focus when the count is read.
    Do({"tap " + row + "/Input", "type 1234"});
    // The quotes are part of the match, so a text such as 14 would not pass for 4.
    EXPECT_THAT(Do({"tree " + row + "/Head/Length"}), testing::HasSubstr("\"4\"")) << field;
  }
}

// The home's form only checks the name, with its own two notices, and sends nothing; a name with
// an NG word is left masked. The lounge forms' shared check puts the NG words before the length.
TEST_F(LoungeViewTest, TheHomeFormOnlyChecksTheNameAndNgWordsWinOverTheLength) {
  // Reads the message afresh at each call, since the same dialog shows every notice in turn.
  const auto notice = [this] {
    return Do({"tree InformationDialog/Frame/Body/MessageScroll/Content/Message"});
  };
  const std::string name = "MenuLoungeCreate/Form/Content/Name";
  Do({"view MenuLoungeCreate", "seconds 0.5"});
  EXPECT_THAT(Do({"tree MenuLoungeCreate/Form/Content/Capacity/Choice"}),
              testing::HasSubstr("\"3 players\""));
  // Nothing has been typed yet, so this is the notice for an empty name.
  Do({"tap MenuLoungeCreate/Create"});
  EXPECT_THAT(notice(), testing::HasSubstr("Enter a name for the lounge."));
  Do({"tap InformationDialog/Ok", "tap " + name + "/Input", "type my idiot place", "key Enter",
      "tap MenuLoungeCreate/Create"});
  EXPECT_THAT(notice(), testing::HasSubstr("The lounge's name holds words that cannot be used."));
  // The masked word and the spaces on both sides of it become a single asterisk.
  EXPECT_THAT(Do({"tree " + name + "/Input"}), testing::HasSubstr("\"my*place\""));
  Do({"tap InformationDialog/Ok", "tap " + name + "/Input", "type  too", "key Enter",
      "tap MenuLoungeCreate/Create"});
  // This time the name is accepted, so Create opens no notice.
  EXPECT_FALSE(drive::FindObject("InformationDialog/Ok"));

  UiInputField& field = drive::RequireObject(name + "/Input").RequireComponent<UiInputField>();
  field.SetText("my idiot place");
  // The limit of 5 is broken as well, since even the masked name has 8 characters; the notice
  // about the words must still be the one shown.
  EXPECT_FALSE(Main::LoungeForm::CheckName(field, nullptr, 5));
  EXPECT_THAT(notice(), testing::HasSubstr(AcMasterDataText::GetText(
                            TEXT_ID_LOBBY("TX_LOBBY_ERROR_LOUNGE_NAME_INVALID"))));
  EXPECT_EQ(field.Text(), "my*place");
  Do({"tap InformationDialog/Ok"});
  // The same 8 characters without an NG word reach the length check.
  field.SetText("my place");
  EXPECT_FALSE(Main::LoungeForm::CheckName(field, nullptr, 5));
  EXPECT_THAT(notice(), testing::HasSubstr(AcMasterDataText::GetText(
                            TEXT_ID_MAIN("TX_MAIN_ERROR_TEXT_LENGTH_EXCEED"))));
}

// Pages fetched by scrolling keep the filter of followed hosts, so the player's own lounge, whose
// host the player does not follow, never comes.
TEST_F(LoungeViewTest, ScrolledPagesKeepTheFollowedHostsFilter) {
  Do({"standin grant 42"});
  // Awaited, so the player's own lounge exists before the list is opened and could turn up in it.
  const auto mine = Await(ObservableSocket::Request(
      message::ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                 .attrId = 2,
                                 .bgId = 1,
                                 .joinMax = 4,
                                 .roomName = "My own"}));
  Await(ObservableSocket::Request(message::ReqFollow{.userId = host}));
  Open();
  UiDropdown& filter = *View().Object().GetComponentInChildren<UiDropdown>();
  filter.SetValue(1);
  ASSERT_EQ(View().CurrentFilterId(), LoungeView::FilterIdFollowingHost);
  // Changing the filter loads the list again; scrolling has to wait until that is done.
  ASSERT_TRUE(StepUntil([] { return !View().IsLoading(); }, kLoadSeconds));
  ScrollToTheEnd();
  const std::vector<LoungeItem> rows = CustomRows();
  // The sample lounges belong to the followed host too, so all 33 pass the filter.
  EXPECT_EQ(rows.size(), static_cast<size_t>(kOpenLounges + 3));
  for (const LoungeItem& row : rows) {
    EXPECT_EQ(row.hostUserId, host) << row.roomName;
    EXPECT_NE(row.roomId, mine->roomId);
  }
}

// A locked lounge asks for its password: a wrong one is refused and keeps the player home, the
// right one enters.
TEST_F(LoungeViewTest, ALockedLoungeRefusesAWrongPasswordAndTakesTheRightOne) {
  Do({"standin grant 42"});
  // The user in the answer is stored inside Select, so once Await returns, the cached user is set
  // before the list opens.
  Await(ObservableSocket::Request(
            message::ReqUser{.userId = drive::GatherStats()["user"].AsInt(), .currentFlg = true})
            .Select([](const Ptr<message::ResUser>& answer) {
              Main::CacheData::ObservableUserData::SetUser(answer->user);
              return kUnit;
            }));
  Open();
  const std::vector<LoungeItem> rows = Rows();
  // If the lounge is missing, find returns the end and the index equals the number of rows, which
  // the next check catches.
  const auto row = std::ranges::find(rows, locked, &LoungeItem::roomId) - rows.begin();
  ASSERT_LT(row, std::ssize(rows));
  EXPECT_TRUE(rows[static_cast<size_t>(row)].passwordFlg);
  // Row objects are named after their index in the data, so the index found above also names the
  // object to tap.
  const std::string tapRow = fmt::format("tap MenuLounge/Body/List/Content/Row{}/Custom", row);
  const auto enter = [&](const std::string& digits) {
    // The row may lie below the visible part of the list, so it is scrolled to before the tap.
    View().List()->ScrollTo(static_cast<int>(row));
    StepSeconds(0.5f);
    Do({tapRow, "wait InputPassword/Frame/Body/Object/Key1 5"});
    // Each digit is a key of its own: 2468 taps Key2, Key4, Key6 and Key8.
    for (const char digit : digits)
      Do({fmt::format("tap InputPassword/Frame/Body/Object/Key{}", digit)});
    Do({"tap InputPassword/Frame/Body/Object/Submit"});
  };
  enter("1111");
  Do({"wait InformationDialog/Ok 10"});
  EXPECT_THAT(drive::Execute("tree InformationDialog"),
              testing::HasSubstr("The password is wrong."));
  // The notice has to be closed before the row can be tapped for the second try.
  Do({"tap InformationDialog/Ok"});
  EXPECT_EQ(drive::GatherStats()["scene"].TextOr(""), "Main");
  enter("2468");
  Do({"wait-scene Lobby 60"});
  EXPECT_EQ(drive::GatherStats()["scene"].TextOr(""), "Lobby");
}

// A page that fails leaves the list able to load again.
TEST_F(LoungeViewTest, AFailedPageLeavesRefreshWorking) {
  Open();
  Do({"standin fault refuse reqGetChatRoomList"});
  View().OnPullToRefresh();
  Do({"wait NetworkError/Frame/Body/Object/Close 10", "tap NetworkError/Frame/Body/Object/Close"});
  // The failure must also end the loading state, or the view would count as loading for good.
  ASSERT_TRUE(StepUntil([] { return !View().IsLoading(); }, kLoadSeconds));
  Do({"standin fault refuse off"});
  // The fault is off now, so this second refresh has to bring lounges again.
  View().OnPullToRefresh();
  ASSERT_TRUE(StepUntil([] { return !View().IsLoading(); }, kLoadSeconds));
  EXPECT_FALSE(CustomRows().empty());
}

// Without a running pass the public row asks nothing of the server: its notice leads to the shop.
TEST_F(LoungeViewTest, WithoutAPrimePassThePublicRowOffersTheShop) {
  Open();
  // Row1 is the public row, just under the public title.
  Do({"tap MenuLounge/Body/List/Content/Row1/Public", "wait ConfirmDialog/Ok 5"});
  EXPECT_THAT(drive::Execute("tree ConfirmDialog"), testing::HasSubstr("Prime pass"));
  Do({"tap ConfirmDialog/Cancel", "seconds 0.5"});
  EXPECT_TRUE(View().IsVisible());
  // Cancel has left the list open, so the same row can be tapped again, this time to accept.
  Do({"tap MenuLounge/Body/List/Content/Row1/Public", "wait ConfirmDialog/Ok 5",
      "tap ConfirmDialog/Ok", "wait MenuShop 10"});
  EXPECT_EQ(drive::GatherStats()["scene"].TextOr(""), "Main");
}

}  // namespace
}  // namespace varnex
