/*
 * Fills the member list, the join notices and the mission list of a tournament room, each in a
 * small layout spawned for the test, and reads back what they hold and show. The fixture signs the
 * players up first, so the members carry real user ids and one of them is the signed-in player.
 * Data goes in through SetData, and a test that looks at rows steps some frames before it finds
 * them by path, as Row0, Row1 and so on from the top. Sorting, masking and progress are thus
 * checked apart from the server's messages, which the tests build by hand.
 */
#include "outgame/tournaments/list/compe_room_lists.h"

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition_chat.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex::Main::Competition {
namespace {

using common::CompeMemberProfile;
using common::CompetitionTeam;
using message::PshMemberListUpdate;

// Ann, signed in, and three other players who signed up in turn, so that their user ids rise in
// that order: the members' rows ask the stand-in for the costumes that their heroes wear.
class CompeRoomListsTest : public WindowsTest {
 protected:
  // Ann signs in last, so the client ends as her and the row that marks the player's own entry is
  // hers.
  CompeRoomListsTest() {
    first = client.SignUp("Bob");
    second = client.SignUp("Cid");
    third = client.SignUp("Dee");
    me = client.SignIn("Ann");
  }

  // The name is made from the id, so user 7 is called P7. The team is blue unless a test names
  // another.
  static CompeMemberItemPtr Member(int userId, int joinDate,
                                   CompetitionTeam team = CompetitionTeam::TEAM_BLUE) {
    return MakePtr<CompeMemberItem>(
        MakePtr<CompeMemberProfile>(CompeMemberProfile{.userId = userId,
                                                       .name = "P" + std::to_string(userId),
                                                       .compeJoinDate = joinDate,
                                                       .team = team}),
        nullptr, nullptr);
  }

  int me = 0;
  int first = 0;
  int second = 0;
  int third = 0;

  // Reads the list's data rather than its rows, so the order can be checked straight after a
  // change, with no frame in between.
  static std::vector<int> Order(CompeMemberList& list) {
    std::vector<int> ids;
    for (const auto& item : list.DataSource()) ids.push_back(item->Profile->userId);
    return ids;
  }
};

TEST_F(CompeRoomListsTest, MembersGoByJoinDateThenUserIdAndShowTheirTeam) {
  SceneObject& root = Spawn(
      "canvas: 0\nsize: [1080, 1200]\nchildren:\n  - use: widgets/scroll\n    name: List\n"
      "    components: [CompeMemberList]\n    column: [{use: Compe/widgets/member_row, name: "
      "Row}]\n");
  StepFrames(2);
  CompeMemberList& list = *root.GetComponentInChildren<CompeMemberList>();
  // Handed over out of order on purpose: Ann's date of 100 puts her first, and the two who joined
  // at 200 are told apart by user id, where Bob's is lower than Dee's.
  list.SetData(
      {Member(third, 200), Member(me, 100, CompetitionTeam::TEAM_NONE), Member(first, 200)});
  EXPECT_EQ(Order(list), (std::vector<int>{me, first, third}));
  // A join lands at its place in join order.
  list.AddData(Member(second, 150, CompetitionTeam::TEAM_RED));
  EXPECT_EQ(Order(list), (std::vector<int>{me, second, first, third}));
  // No listed member has the id 42, so this removal changes nothing; the next one takes out Bob
  // alone.
  list.RemoveData(42);
  list.RemoveData(first);
  EXPECT_EQ(Order(list), (std::vector<int>{me, second, third}));
  // A positive result puts the left member after the right one: the later date, 300 against 100,
  // outweighs the lower id.
  EXPECT_GT(CompeMemberList::Compare(*Member(1, 300), *Member(2, 100)), 0);
  StepFrames(2);

  SceneObject& mine = drive::RequireObject("List/Content/Row0");
  EXPECT_TRUE(mine.FindChild("Self")->IsActive());
  // A member without a team keeps the team image in the row, but wholly transparent.
  EXPECT_EQ(mine.FindChild("Team")->GetComponent<UiImage>()->GetColor().a, 0);
  // Cid, who was added with the date 150 and the red team, is second once Bob is gone.
  SceneObject& red = drive::RequireObject("List/Content/Row1");
  EXPECT_FALSE(red.FindChild("Self")->IsActive());
  EXPECT_EQ(red.FindChild("Team")->GetComponent<UiImage>()->GetColor(), *ParseColor("#ff4f5e"));
}

TEST_F(CompeRoomListsTest, NoticesTellWhoCameAndWent) {
  SceneObject& root = Spawn(
      "canvas: 0\nsize: [1080, 600]\nchildren:\n  - use: widgets/scroll\n    name: List\n"
      "    components: [CompeJustJoinList]\n    column: [{use: Compe/widgets/join_notice_row, "
      "name: Row}]\n");
  StepFrames(2);
  const auto notice = [](const std::string& name, PshMemberListUpdate::EventType type) {
    return MakePtr<PshMemberListUpdate>(PshMemberListUpdate{
        .memberInfo = MakePtr<CompeMemberProfile>(CompeMemberProfile{.name = name}),
        .eventType = type});
  };
  root.GetComponentInChildren<CompeJustJoinList>()->SetData(
      {notice("Bob", PshMemberListUpdate::EventType::EVENT_TYPE_MEMBERIN),
       notice("Cid", PshMemberListUpdate::EventType::EVENT_TYPE_MEMBEROUT)});
  StepFrames(2);
  // The second notice given is the second row, so the notices keep the order they came in.
  EXPECT_EQ(drive::RequireObject("List/Content/Row1/Name").GetComponent<UiText>()->Text(), "Cid");
  EXPECT_EQ(drive::RequireObject("List/Content/Row1/Message").GetComponent<UiText>()->Text(),
            AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_TOP_JUST_CANCEL_JOIN")));
}

// A member's row masks a bad word in the name; a join notice shows the name as it was sent.
TEST_F(CompeRoomListsTest, ARowMasksABadNameAndANoticeShowsItAsSent) {
  SetRows<AcMasterDataNgword>("word\nbad");
  SceneObject& root = Spawn(
      "canvas: 0\nsize: [1080, 1200]\nchildren:\n  - use: widgets/scroll\n    name: Members\n"
      "    components: [CompeMemberList]\n    column: [{use: Compe/widgets/member_row, name: "
      "Row}]\n  - use: widgets/scroll\n    name: Notices\n    components: [CompeJustJoinList]\n"
      "    column: [{use: Compe/widgets/join_notice_row, name: Row}]\n");
  StepFrames(2);
  // Both lists get this same profile, so a mask written into the profile itself, and not just into
  // the row's text, could show in the notice too.
  const auto profile =
      MakePtr<CompeMemberProfile>(CompeMemberProfile{.userId = first, .name = "badguy"});
  root.GetComponentInChildren<CompeMemberList>()->SetData(
      {MakePtr<CompeMemberItem>(profile, nullptr, nullptr)});
  root.GetComponentInChildren<CompeJustJoinList>()->SetData({MakePtr<PshMemberListUpdate>(
      PshMemberListUpdate{.memberInfo = profile,
                          .eventType = PshMemberListUpdate::EventType::EVENT_TYPE_MEMBERIN})});
  StepFrames(2);
  const auto text = [](const std::string& path) {
    return drive::RequireObject(path).GetComponentInChildren<UiText>()->Text();
  };
  // The whole bad word becomes a single asterisk, not one for each letter.
  EXPECT_EQ(text("Members/Content/Row0/Name"), "*guy");
  EXPECT_EQ(text("Notices/Content/Row0/Name"), "badguy");
  EXPECT_EQ(text("Notices/Content/Row0/Message"),
            AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_TOP_JUST_JOIN")));
}

TEST_F(CompeRoomListsTest, MissionsFillTheirBarAndSkipPrizesThatTheTableLacks) {
  const auto mission = [](int prize, int current, int total) {
    return MakePtr<CompeMissionItem>(MakePtr<common::CompeMission>(
        common::CompeMission{.compeRewardId = prize, .current = current, .total = total}));
  };
  // Progress is current over total, 3 of 10 being 0.3. It stops at 1 when the count overshoots, as
  // with 12 of 10, and a total of 0 gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(CompeMissionComponent::Progress(*mission(10, 3, 10)), 0.3f);
  EXPECT_FLOAT_EQ(CompeMissionComponent::Progress(*mission(10, 10, 10)), 1);
  EXPECT_FLOAT_EQ(CompeMissionComponent::Progress(*mission(10, 12, 10)), 1);
  EXPECT_FLOAT_EQ(CompeMissionComponent::Progress(*mission(10, 3, 0)), 0);
  // The prize 99 has no entry in the table, which makes the mission unknown; the list leaves such
  // a mission out below.
  EXPECT_FALSE(mission(99, 1, 5)->IsKnown);

  SceneObject& root = Spawn(
      "canvas: 0\nsize: [1080, 1200]\nchildren:\n  - name: Holder\n    column:\n"
      "      - {name: NoData, icon: mission}\n      - use: widgets/scroll\n        name: List\n"
      "        components: [{CompeMissionList: {m_goNoData: ../NoData}}]\n"
      "        column: [{use: Compe/widgets/mission_row, name: Row}]\n");
  StepFrames(2);
  CompeMissionList& list = *root.GetComponentInChildren<CompeMissionList>();
  // An empty list brings up the NoData object that the layout wires to it.
  list.SetData({});
  EXPECT_TRUE(drive::RequireObject("Holder/NoData").IsActive());
  // Four missions go in and three rows come out: the one with prize 99 is dropped, and the others
  // keep their order as 12/10, 10/10 and 9/10.
  list.SetData({mission(99, 1, 5), mission(10, 12, 10), mission(10, 10, 10), mission(10, 9, 10)});
  StepFrames(2);
  EXPECT_FALSE(drive::FindObject("Holder/NoData"));
  EXPECT_EQ(list.ItemCount(), 3);
  EXPECT_TRUE(drive::RequireObject("Holder/List/Content/Row0/Body/Head/Done").IsActive());
  EXPECT_TRUE(drive::RequireObject("Holder/List/Content/Row1/Body/Head/Done").IsActive());
  EXPECT_EQ(drive::RequireObject("Holder/List/Content/Row2/Body/Head/Count")
                .GetComponent<UiText>()
                ->Text(),
            "9/10");
  EXPECT_EQ(drive::FindObject("Holder/List/Content/Row2/Body/Head/Done"), nullptr);
  // The label gives the count as it came, 12/10, although the progress for the same numbers stops
  // at 1.
  EXPECT_EQ(drive::RequireObject("Holder/List/Content/Row0/Body/Head/Count")
                .GetComponent<UiText>()
                ->Text(),
            "12/10");
}

}  // namespace
}  // namespace varnex::Main::Competition
