#include <gtest/gtest.h>

#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition.h"
#include "support/own_tournament_room.h"

namespace varnex::Main::Competition {
namespace {

constexpr const char* kComment = "MenuCompeDetail/Page/Content/Head/Comment";

class CompeDetailTest : public OwnTournamentRoomTest {
 protected:
  // Ann makes a tournament and opens its details from the room.
  void OpenOwnTournament() {
    OpenOwnRoom("Spring cup");
    Do({"tap MenuCompeTop/Head/Card/Actions/Detail", "wait MenuCompeDetail 10"});
  }
  void EditComment(const std::string& text) {
    Do({fmt::format("tap {}/Edit/Button", kComment), "wait InputComment 5"});
    if (!text.empty()) Do({"tap InputComment/Scroll/Content/Comment", "type " + text});
    Do({"tap InputComment/Submit"});
  }
};

// The organiser's unchanged comment sends nothing; a new one is sent and written into the room's
// own record; a refusal for a viewing right that has run out leaves for the battle tab's top.
TEST_F(CompeDetailTest, TheOrganisersCommentIsSentOnlyWhenChangedAndAnExpiredViewingLeaves) {
  OpenOwnTournament();
  Do({"standin commands"});
  EditComment("");
  EXPECT_EQ(CountOf(Do({"standin commands"}), "reqEditCompetitionComment"), 0);
  EditComment("Come and play");
  EXPECT_EQ(CountOf(Do({"standin commands"}), "reqEditCompetitionComment SUCCESS"), 1);
  EXPECT_EQ(Do({fmt::format("expect {}/Text Come and play", kComment)}), "");
  EXPECT_EQ(CompeTopView::Find()->State()->RoomInfo()->comment, "Come and play");

  Do({"standin fault refuse reqEditCompetitionComment ERROR_COMPE_EXPIRED_VIEWING"});
  EditComment("Late");
  Do({"tap InformationDialog/Ok"});
  EXPECT_EQ(View(), "MenuListView");
  Do({"standin fault refuse off"});

  // Somebody else's official tournament, of which one team guild alone is known.
  auto answer = MakePtr<message::ResGetCompetitionInfo>();
  answer->room = MakePtr<common::CompetitionRoom>();
  answer->room->roomId = 9;
  answer->room->createUserId = 77;
  answer->room->isOfficial = true;
  answer->blueTeamGuild = MakePtr<common::CompeGuildInfo>();
  const auto state = MakePtr<CompeTopState>();
  state->Init(answer, common::CompeUserStatus::STATUS_NONE);
  CompeMenuManager::ShowDetail(true, state);
  StepSeconds(2);
  EXPECT_EQ(View(), "MenuCompeDetail");
  const std::string head = drive::Execute("tree MenuCompeDetail/Page/Content/Head");
  // The tree lists the head's blocks in sight, two spaces in.
  EXPECT_EQ(CountOf(head, "\n  Official\n"), 1);
  EXPECT_EQ(CountOf(head, "\n  Player\n"), 0);
  EXPECT_EQ(CountOf(head, "\n  Guilds\n"), 0);
  EXPECT_EQ(CountOf(head, "Edit"), 0);
}

}  // namespace
}  // namespace varnex::Main::Competition
