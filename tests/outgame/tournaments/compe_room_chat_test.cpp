#include <fmt/format.h>

#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/ui/controls/input_field.h"
#include "masterdata/tunables/tunable_figures.h"
#include "net/server/observable_socket.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/list/compe_list_view.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "protocol/common/competition.h"
#include "protocol/common/regulation.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_chat.h"
#include "protocol/structure/user.h"
#include "support/own_tournament_room.h"
#include "support/small_tournament.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;

constexpr const char* kInput = "MenuCompeTop/Tabs/TabMenu/Area/Chat/Input";
constexpr const char* kChat = "MenuCompeTop/Tabs/TabMenu/Area/Chat/List";

// The chat of an organiser's room, which hears its lines as pushes of the server. The server sends
// a player the pushes of the last tournament that the player asked about.
class CompeRoomChatTest : public OwnTournamentRoomTest {
 protected:
  template <class Answer>
  static Ptr<Answer> Ask(const auto& request) {
    Ptr<Answer> answer;
    const Subscription asking = ObservableSocket::Request(request).Subscribe(
        [&answer](const Ptr<Answer>& got) { answer = got; });
    EXPECT_TRUE(StepUntil([&] { return answer != nullptr; }));
    return answer;
  }

  // The server pushes a line after it has answered its sender; an answer to a later request comes
  // after that push, so the push has been read by then. The next reveal of the chat shows it.
  static void HearThePushes() {
    Ask<message::ResGetJoinCompetition>(message::ReqGetJoinCompetition{});
    StepSeconds(TunableOf({"COMPE_UI_WAIT_TIME", 3}) + 0.1f);
  }

  // Ann says a line in her room, from its chat field.
  void Say(const std::string& text) {
    Do({fmt::format("tap {}/Text", kInput), "type " + text, fmt::format("tap {}/Send", kInput)});
    const SceneObject* field = drive::FindObject(fmt::format("{}/Text", kInput));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(StepUntil([&] { return field->GetComponent<UiInputField>()->Text().empty(); }));
    HearThePushes();
  }

  static int Shown(const std::string& text) {
    return CountOf(drive::Execute(fmt::format("tree {}", kChat)), text);
  }

  // Another of Ann's tournaments, made beside the room that she stands in.
  static int MakeAnother() {
    const auto made = Ask<message::ResCreateCompetition>(
        message::ReqCreateCompetition{.room = SmallTournament("Other cup", false),
                                      .regulationList = MakePtr<common::BattleRegulationList>(),
                                      .startAfterMinutes = 2});
    return made ? made->roomId : 0;
  }

  // Another of Ann's tournaments, as the list finds it once it has been called off.
  static Ptr<common::CompetitionRoom> CalledOffAnother() {
    return MakePtr<common::CompetitionRoom>(
        common::CompetitionRoom{.roomId = MakeAnother(),
                                .createUserId = ObservableUserData::User()->userId,
                                .competitionState = common::CompetitionState::STATE_CANCEL,
                                .isJoined = true});
  }

  // Ann's room, left for the list and tapped there again: made from the answer to its fetch, and
  // not yet shown.
  void ReopenOwnRoom(const std::string& name) {
    OpenOwnRoom(name);
    roomId = CompeTopView::Find()->RoomId();
    Do({"tap MenuCloseButtons/Deeper/ButtonBack", "wait MenuCompeList/Body/List/Content 10"});
    drive::Execute("tap " + name);
    const CompeTopView& view = *CompeTopView::Find();
    ASSERT_TRUE(StepUntil([&] { return view.State()->IsValid(); }));
    ASSERT_FALSE(view.IsVisible());
  }

  int roomId = 0;
};

// The room opens with the answer to its fetch and hears its pushes from then on: a line said while
// the rest of it is still made, before the answer has reached its tabs, shows in them.
TEST_F(CompeRoomChatTest, ALineSaidWhileTheRoomOpensShows) {
  ASSERT_NO_FATAL_FAILURE(ReopenOwnRoom("Spring cup"));
  Ask<message::ResSendChat>(message::ReqSendChat{.userId = ObservableUserData::User()->userId,
                                                 .roomId = roomId,
                                                 .chatMessage = "while it opens",
                                                 .chatSendType = common::ChatSendType::TYPE_ALL});
  HearThePushes();
  Do({"wait MenuCompeTop/Foot 20"});
  EXPECT_EQ(Shown("while it opens"), 1);
  Say("once open");
  EXPECT_EQ(Shown("while it opens"), 1);
  EXPECT_EQ(Shown("once open"), 1);
}

// Every push that comes while the room opens counts once it is made: a comment that the organiser
// changes then is the room's, and the chat says so once.
TEST_F(CompeRoomChatTest, ACommentChangedWhileTheRoomOpensCounts) {
  ASSERT_NO_FATAL_FAILURE(ReopenOwnRoom("Spring cup"));
  const CompeTopView& view = *CompeTopView::Find();
  Ask<message::ResInsertCompeComment>(
      message::ReqInsertCompeComment{.compeRoomId = roomId, .comment = "Bring snacks"});
  Ask<message::ResGetJoinCompetition>(message::ReqGetJoinCompetition{});
  ASSERT_FALSE(view.IsVisible());
  Do({"wait MenuCompeTop/Foot 20"});
  EXPECT_EQ(view.State()->RoomInfo()->comment, "Bring snacks");
  EXPECT_EQ(Shown("The organiser changed the tournament's comment."), 1);
}

// A refund that the list finds while a room is open waits until the room is left: the room goes on
// hearing its chat, and the list asks about the other tournament when it shows again.
TEST_F(CompeRoomChatTest, TheListAsksAboutAnotherTournamentOnlyOnceTheRoomIsLeft) {
  OpenOwnRoom("Spring cup");
  const Ptr<common::CompetitionRoom> calledOff = CalledOffAnother();
  drive::Execute("standin commands");
  CompeMenuManager::Instance()->ListView()->TakeRefunds({calledOff});
  Say("still here");
  EXPECT_EQ(Shown("still here"), 1);
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqGetCompetitionInfo"), 0);

  Do({"tap MenuCloseButtons/Deeper/ButtonBack", "wait MenuCompeList/Body/List/Content 10"});
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqGetCompetitionInfo"), 1);
}

// A screen opened over the room, its detail, leaves it open: the room goes on hearing its chat.
TEST_F(CompeRoomChatTest, ARoomUnderItsDetailIsStillOpen) {
  OpenOwnRoom("Spring cup");
  const CompeTopView& room = *CompeTopView::Find();
  Do({"tap MenuCompeTop/Head/Card/Actions/Detail", "wait MenuCompeDetail 10"});
  EXPECT_EQ(room.OpenRoomId(), room.RoomId());
  Do({"tap MenuCloseButtons/Deeper/ButtonBack", "wait MenuCompeTop/Foot 20"});
  EXPECT_EQ(room.OpenRoomId(), room.RoomId());
}

// A footer tab leaves the room even while its result plays, when its own leave step says no: the
// screen holds no room then, and the refund that the list kept back while the room was open is
// taken when the list shows again.
TEST_F(CompeRoomChatTest, ARoomLeftByATabWhileItsResultPlaysHoldsBackNoRefund) {
  OpenOwnRoom("Spring cup");
  const Ptr<common::CompetitionRoom> calledOff = CalledOffAnother();
  CompeMenuManager::Instance()->ListView()->TakeRefunds({calledOff});
  CompeTopView& room = *CompeTopView::Find();
  room.State()->ResultEffec = ECompeTopResultEffect::Playing;
  Do({"tap ButtonHome"});
  ASSERT_TRUE(StepUntil([] { return View() == "SNSMenu"; }));
  EXPECT_EQ(room.OpenRoomId(), 0);

  drive::Execute("standin commands");
  Do({"tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance",
      "wait MenuCompeList/Body/List/Content 20"});
  // Answered after the refund's request, so the server has read that by now.
  Ask<message::ResGetJoinCompetition>(message::ReqGetJoinCompetition{});
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqGetCompetitionInfo"), 1);
}

}  // namespace
}  // namespace varnex::Main::Competition
