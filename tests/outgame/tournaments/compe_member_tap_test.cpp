#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "outgame/tournaments/list/compe_room_lists.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/common/competition.h"

namespace varnex::Main::Competition {
namespace {

class CompeMemberTapTest : public WindowsTest {};

// The player's own row asks nothing; another member's row asks for his deck and opens his profile
// to follow him, and a follow there marks the row as followed.
TEST_F(CompeMemberTapTest, AnotherMembersRowOpensHisProfileAndTheOwnRowNothing) {
  const int bob = client.SignUp("Bob");
  const int ann = client.SignIn("Ann");
  Await(CacheData::ObservableUserData::GetFollowId(false));
  SceneObject& root = Spawn(
      "canvas: 0\nsize: [1080, 1200]\nchildren:\n  - use: widgets/scroll\n    name: List\n"
      "    components: [CompeMemberList]\n    column: [{use: Compe/widgets/member_row, name: "
      "Row}]\n");
  StepFrames(2);
  const auto member = [](int userId, int joinDate) {
    return MakePtr<CompeMemberItem>(
        MakePtr<common::CompeMemberProfile>(common::CompeMemberProfile{
            .userId = userId, .name = "P" + std::to_string(userId), .compeJoinDate = joinDate}),
        nullptr, nullptr);
  };
  const CompeMemberItemPtr bobRow = member(bob, 200);
  root.GetComponentInChildren<CompeMemberList>()->SetData({member(ann, 100), bobRow});
  // Bob's row has asked for the costume that his hero wears.
  StepSeconds(1);
  EXPECT_THAT(client.Command("commands"), testing::HasSubstr("reqGetFriendDeck SUCCESS"));

  Do({"tap List/Content/Row0"});
  EXPECT_EQ(client.Command("commands"), "");
  EXPECT_FALSE(Windows().IsActiveWindow());

  Do({"tap List/Content/Row1"});
  EXPECT_THAT(client.Command("commands"), testing::HasSubstr("reqGetFriendDeck SUCCESS"));
  ASSERT_TRUE(Windows().IsActiveWindow());
  EXPECT_EQ(drive::Execute("expect FollowWindow/Frame/Body/Buttons/Main Follow"), "");
  root.SetActive(false);
  Do({"tap FollowWindow/Frame/Body/Buttons/Main"});
  EXPECT_TRUE(bobRow->Follow);
  EXPECT_TRUE(CacheData::ObservableUserData::IsFollow(bob));
}

}  // namespace
}  // namespace varnex::Main::Competition
