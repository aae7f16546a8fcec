// The lounge list's rows without a server: their order, the empty row, a page that brings a
// lounge again, and the countdown of a lounge the player may come back to.

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "engine/ui/text/text.h"
#include "lobby/ui/lounge/lounge_list.h"
#include "masterdata/text/server_date_time.h"
#include "protocol/common/chat_room.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using Main::Sns::Lounge::LoungeItem;
using Main::Sns::Lounge::LoungeList;
using Type = LoungeItem::Type;

// Feeds hand-made lounges to the list of an offline lounge view and reads back its rows, first as
// data and then as the widgets on the screen. This helper makes the lounges: private unless told
// otherwise, with 3 of 20 members, which the member counts checked later start from. Rows 0 to 2
// are the public title, the public row and the custom title, so custom lounges begin at row 3.
Ptr<common::ChatRoomInfo> Lounge(int64_t id, bool joined = false, bool invited = false,
                                 common::ChatType type = common::ChatType::CHAT_TYPE_PRIVATE) {
  return MakePtr<common::ChatRoomInfo>(common::ChatRoomInfo{.roomId = id,
                                                            .roomType = type,
                                                            .joinMax = 20,
                                                            .joinCount = 3,
                                                            .roomName = "L",
                                                            .invitedFlg = invited,
                                                            .joinedFlg = joined});
}

std::vector<Type> Types(LoungeList& list) {
  std::vector<Type> types;
  for (const LoungeItem& row : list.DataSource().Items()) types.push_back(row.type);
  return types;
}

TEST(LoungeRowsTest, TheEmptyRowGoesWithTheFirstLoungeOfAPageAndALoungeBroughtAgainKeepsItsPlace) {
  EntryPoint::StartOffline();
  SceneObject& view = Spawn("use: Main/lounge/lounge_view");
  StepFrames(2);
  // The view hides itself at its start, so the search has to include inactive objects.
  LoungeList& list = *view.GetComponentInChildren<LoungeList>(Inactive::Include);
  list.SetData({}, false);
  EXPECT_EQ(Types(list),
            (std::vector{Type::PublicTitle, Type::Public, Type::CustomTitle, Type::CustomEmpty}));
  // With true as the second argument the CustomEmpty row stays, below the lounge.
  list.SetData({Lounge(7)}, true);
  EXPECT_EQ(Types(list), (std::vector{Type::PublicTitle, Type::Public, Type::CustomTitle,
                                      Type::Custom, Type::CustomEmpty}));
  list.SetData({}, false);
  // A public lounge gets no custom row of its own, yet its arrival still removes the empty row.
  list.AddData({Lounge(9, false, false, common::ChatType::CHAT_TYPE_PUBLIC)}, false);
  EXPECT_EQ(Types(list), (std::vector{Type::PublicTitle, Type::Public, Type::CustomTitle}));
  // Given in the order 1, 2, 3, 4, the joined lounge 3 moves to the front and the invited lounge 2
  // comes next.
  list.SetData({Lounge(1), Lounge(2, false, true), Lounge(3, true), Lounge(4)}, false);
  const auto rows = list.DataSource().Items();
  EXPECT_EQ(rows[3].roomId, 3);
  EXPECT_EQ(rows[4].roomId, 2);
  // The height marks this very row: if the repeated lounge replaced the row instead of updating
  // it, 123 would be lost.
  list.DataSource().At(5).SetHeight(123);
  // The id is read from the row because the order of lounges 1 and 4 is not fixed here.
  const int64_t id5 = list.DataSource().At(5).roomId;
  auto again = Lounge(id5);
  again->roomName = "Again";
  // One page brings a known lounge and a new one: the known one takes its new name in place, the
  // new one goes to the end.
  list.AddData({again, Lounge(11)}, false);
  EXPECT_EQ(list.DataSource().At(5).roomName, "Again");
  EXPECT_EQ(list.DataSource().At(5).Height(), 123);
  EXPECT_EQ(list.DataSource().Items().back().roomId, 11);
  list.UpdatePasswordFlag(11, true);
  EXPECT_TRUE(list.DataSource().Items().back().passwordFlg);
}

TEST(LoungeRowsTest, TheWindowToComeBackCountsDownAndItsEndTakesThePlayerOut) {
  EntryPoint::StartOffline();
  constexpr int kNow = 1'800'000'000;
  // The countdown runs against the server's time, so the test sets that to a fixed value first.
  Network::WebSocket::ServerDateTime::SetServerUnixTime(kNow);
  SceneObject& view =
      Spawn("canvas: 0\nchildren:\n  - {use: Main/lounge/lounge_view, anchor: fill}");
  StepFrames(2);
  // The view hides itself at its start; the rows count down only while it is shown.
  for (SceneObject* object : view.Subtree()) {
    if (object->Name() == "MenuLounge") object->SetActive(true);
  }
  LoungeList& list = *view.GetComponentInChildren<LoungeList>(Inactive::Include);
  auto held = Lounge(5, true);
  // 61 seconds ahead is one minute and one second, shown as 01:01.
  held->returnJoinLimitDate = kNow + 61;
  list.SetData({held}, false);
  StepFrames(2);
  const auto rows = list.VisibleRows();
  // The title rows are visible rows too, so the lounge's row is found by its id and not by its
  // position.
  const auto row =
      std::ranges::find_if(rows, [](const auto& r) { return r->TargetItem().roomId == 5; });
  ASSERT_NE(row, rows.end());
  SceneObject& widget = (*row)->Object();
  EXPECT_EQ(widget.FindChild("Custom/Body/Texts/Return/Time")->GetComponent<UiText>()->Text(),
            "01:01");
  EXPECT_EQ(
      widget.FindChild("Custom/Body/Texts/Marks/Members/Count")->GetComponent<UiText>()->Text(),
      "3/20");
  // 63 seconds carry the clock past the limit of 61, with two to spare.
  StepSeconds(63);
  EXPECT_FALSE(widget.FindChild("Custom/Body/Flags/Joined")->IsActiveSelf());
  EXPECT_FALSE(widget.FindChild("Custom/Body/Texts/Return/Time")->IsActiveSelf());
  EXPECT_EQ(
      widget.FindChild("Custom/Body/Texts/Marks/Members/Count")->GetComponent<UiText>()->Text(),
      "2/20");
  // The row's data must drop from 3 to 2 as well, not just the text of its widget.
  EXPECT_EQ(list.DataSource().At(3).joinCount, 2);
}

}  // namespace
}  // namespace varnex
