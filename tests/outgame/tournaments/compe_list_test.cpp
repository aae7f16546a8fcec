#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/ui/text/text.h"
#include "net/server/server_date_time.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/list/compe_list_view.h"
#include "protocol/common/competition.h"
#include "support/home_test.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionRoom;

class CompeListTest : public HomeTest {
 protected:
  // Ann reaches the rank that opens tournaments, then comes back to their list.
  void OpenList() {
    Launch({{.profile = m_profile.Location()}});
    Do({"home Ann", "standin rank 5"});
    Quit();
    Launch({{.profile = m_profile.Location()}});
    Do({"home Ann", "tap ButtonBattle", "wait MenuListView 20",
        "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20"});
  }
  varnex::TemporaryFolder m_profile;

  static CompeListView& List() { return *CompeMenuManager::Instance()->ListView(); }
  static bool IsShown(const std::string& path) { return drive::FindObject(path) != nullptr; }
  static Ptr<CompetitionRoom> Room(int roomId, const std::string& name) {
    const int start =
        Network::WebSocket::DateTimeExt::ToUnixTime(Network::WebSocket::ServerDateTime::Now()) +
        600;
    return MakePtr<CompetitionRoom>(CompetitionRoom{.roomId = roomId,
                                                    .name = name,
                                                    .capacity = 12,
                                                    .competitionStartTime = start,
                                                    .competitionTermMinutes = 10,
                                                    .joinedUserNum = 13});
  }
};

TEST_F(CompeListTest, KeepsItsRowsAndTheCreationCheckListRight) {
  OpenList();
  EXPECT_TRUE(IsShown("MenuCompeList/Empty"));
  EXPECT_EQ(drive::Execute("expect MenuCompeList/Bar/Joinable/Count 3"), "");

  List().AddAndUpdate(Room(5, "First"));
  const Ptr<CompetitionRoom> again = Room(5, "Again");
  List().AddAndUpdate(again);
  Do({"seconds 1"});
  EXPECT_FALSE(IsShown("MenuCompeList/Empty"));
  ASSERT_EQ(List().CompeListForCreationCheck().size(), 1u);
  EXPECT_EQ(List().CompeListForCreationCheck().back()->CompeRoomInfo, again);
  // The members shown never pass the capacity.
  EXPECT_EQ(drive::Execute("expect MenuCompeList/List/Content/Row0/Body/Info/Members/Count 12"),
            "");

  List().ChangeJoinState(5, true);
  List().UpdateJoinedMemberNum(5, 2);
  Do({"seconds 1"});
  EXPECT_TRUE(again->isJoined);
  EXPECT_TRUE(IsShown("MenuCompeList/List/Content/Row0/Body/Head/Joined"));

  List().RemoveAndUpdate(5);
  Do({"seconds 1"});
  EXPECT_TRUE(IsShown("MenuCompeList/Empty"));
  EXPECT_TRUE(List().CompeListForCreationCheck().empty());
}

}  // namespace
}  // namespace varnex::Main::Competition
