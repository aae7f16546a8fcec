/*
 * Plays the game server against CompeTopPushManager and checks what the client does with the
 * pushes of a tournament room. The fixture makes user 7 the player, sets up a CompeTopState for
 * room 321 in its battle phase and hands it to the manager; a test then sends pushes with Tell and
 * looks at the requests in sent, at AcGameStatus and at the saved matching counts. A formed battle
 * leads to a ReqPrepareBattle, and the battle room is set up once that is answered. The last test
 * uses a second state that is still opening, where pushes are held until Init and then ActOnHeld
 * have run.
 */
#include <gtest/gtest.h>

#include "app/game_status.h"
#include "app/save/save.h"
#include "app/scene_manager.h"
#include "data/observable_user_data.h"
#include "net/server/observable_socket.h"
#include "outgame/tournaments/room/compe_top_push_manager.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "protocol/common/server_info.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/player.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"
#include "support/scripted_server.h"

namespace varnex::Main::Competition {
namespace {

using namespace message;
using CacheData::ObservableUserData;

constexpr int kRoomId = 321;
constexpr int kMe = 7;

// Builds one seat of a formed battle. The group matters as much as the user: a side keeps just the
// seats whose group is that side's own number, 1 for team1 and 2 for team2.
Ptr<structure::Player> Seat(int userId, int groupId) {
  return MakePtr<structure::Player>(structure::Player{
      .user = MakePtr<structure::User>(structure::User{.userId = userId}), .groupId = groupId});
}

// The room's pushes, with the test as the game server.
class CompeTopPushTest : public ScriptedServer<packet::GamePacket> {
 protected:
  CompeTopPushTest() {
    Hear(Network::WebSocket::ObservableSocket::Request(ReqUser{}));
    Answer({});
    LoadMasterData();
    ObservableUserData::SetUser(MakePtr<structure::User>(structure::User{.userId = kMe}));
    // The counts are reached through a static call and would carry over between tests. The tests
    // compare the whole saved map, so a count left behind would turn an expected {321: 1} into
    // something else.
    ObservableUserData::CompeMatchingCount().clear();
    Spawn("components: [MainViewArgs]");
    Spawn(
        "components: [{MainContentViewManager: {blockInput: Blocker}}]\nchildren: [{name: Blocker, "
        "components: [BlockInput]}]");
    auto answer = MakePtr<ResGetCompetitionInfo>();
    answer->room = MakePtr<common::CompetitionRoom>(common::CompetitionRoom{
        .roomId = kRoomId, .competitionState = common::CompetitionState::STATE_BATTLE});
    state->Init(answer, common::CompeUserStatus::STATUS_JOINED);
    pushes = Spawn("components: [CompeTopPushManager]").GetComponent<CompeTopPushManager>();
    pushes->Init(state);
    StepFrames();
  }

  // The push names its tournament by a number of its own, which the room does not read.
  static PshCompeBattle Formed() {
    // Each side also lists a seat of the other group: user 2 sits in team1 with group 2 and user 4
    // in team2 with group 1, which leaves 7 against 3. The battle room id is above 2147483647, the
    // largest 32-bit int, so a narrowing on its way to the request would show. compeRoomId is 322,
    // so taking it in place of the state's 321 would show too.
    return PshCompeBattle{.type = PshCompeBattle::EventType::EVENT_COMPLETE_MATCHING,
                          .battleRoomId = 9'000'000'001,
                          .compeRoomId = kRoomId + 1,
                          .hostId = kMe,
                          .team1 = {Seat(kMe, 1), Seat(2, 2)},
                          .team2 = {Seat(3, 2), Seat(4, 1)}};
  }

  // Compares the number of requests over two stretches of three frames. What leaves in the first
  // three belongs to the baseline, so the result speaks of the three frames after them.
  bool AsksNothing() {
    StepFrames(3);
    const size_t count = sent.size();
    StepFrames(3);
    return sent.size() == count;
  }

  Ptr<CompeTopState> state = MakePtr<CompeTopState>();
  CompeTopPushManager* pushes = nullptr;
};

TEST_F(CompeTopPushTest, AFormedBattleIsAnnouncedAndEnteredWithEachSidesOwnPlayers) {
  Tell({}, Formed());
  // Answer replies and also hands back the request it replied to, so one call both lets the client
  // go on and gives the test the request to inspect.
  const auto request = Answer({}, ResPrepareBattle{})->rpc->Get<ReqPrepareBattle>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->battleType, common::BattleType::BATTLE_TYPE_COMPETITION);
  EXPECT_EQ(request->sourceId, kRoomId);
  EXPECT_EQ(request->battleId, "9000000001");
  EXPECT_FALSE(request->isAudience);
  StepFrames(2);
  const AcGameStatus& status = *AcGameStatus::Instance();
  ASSERT_TRUE(status.battleRoom);
  // Formed names no battle server, and the battle room then carries server id 0; the spectator
  // test sets one and expects its id here.
  EXPECT_EQ(status.battleRoom->serverId, 0);
  ASSERT_EQ(status.battleRoom->team1.size(), 1u);
  EXPECT_EQ(status.battleRoom->team1[0]->user->userId, kMe);
  ASSERT_EQ(status.battleRoom->team2.size(), 1u);
  EXPECT_EQ(status.battleRoom->team2[0]->user->userId, 3);
  EXPECT_EQ(status.battleRoom->eventId, kRoomId);
  EXPECT_EQ(status.battleMode, AcGameStatus::EBattleMode::Multi);
  EXPECT_EQ(status.compeRoom, state->RoomInfo());
  EXPECT_EQ(AcSave::LoadHomeCompeMatchingCount(), (std::map<int, int>{{kRoomId, 1}}));
  // Either state will do, since two frames do not settle how far the closing of the scene has
  // come.
  EXPECT_TRUE(AcSceneManager::Instance()->IsClosing() || AcSceneManager::Instance()->IsClosed());
}

// A player named among the spectators goes only when waiting to watch, and then as a spectator.
TEST_F(CompeTopPushTest, ABattleThatNamesThePlayerAsSpectatorIsWatchedOnlyWhenWaitingToWatch) {
  PshCompeBattle push = Formed();
  // The push still seats user 7 in team1. Being named among the spectators outweighs that seat:
  // the first Tell below leads to no request at all.
  push.audiences = {MakePtr<structure::Profile>(structure::Profile{.userId = kMe})};
  push.battleServer = MakePtr<common::ServerInfo>(common::ServerInfo{.serverId = 2});
  Tell({}, push);
  EXPECT_TRUE(AsksNothing());
  state->WatchInfo->State = ECompeWatchState::SelectedWait;
  // Starting from 1 and not from nothing shows that entering adds to the count: the saved map ends
  // at {321: 2}.
  ObservableUserData::CompeMatchingCount()[kRoomId] = 1;
  Tell({}, push);
  EXPECT_TRUE(Answer({}, ResPrepareBattle{})->rpc->Get<ReqPrepareBattle>()->isAudience);
  StepFrames(2);
  EXPECT_EQ(AcGameStatus::Instance()->battleMode, AcGameStatus::EBattleMode::Spectate);
  EXPECT_EQ(AcGameStatus::Instance()->battleRoom->serverId, 2);
  EXPECT_EQ(AcSave::LoadHomeCompeMatchingCount(), (std::map<int, int>{{kRoomId, 2}}));
}

// The room hears its pushes from the moment it asks for itself, and acts on them once it is ready:
// a battle formed for the player, a member who comes, a new comment, as they came and each once.
// A line or a log is kept in the answer that the room is made from.
TEST_F(CompeTopPushTest, PushesThatComeWhileTheRoomOpensCountOnceItIsReady) {
  const auto opening = MakePtr<CompeTopState>();
  pushes->HearWhileOpening(opening);
  // An answer that the client reads after the pushes says that it has read them.
  Hear(Network::WebSocket::ObservableSocket::Request(ReqGetJoinCompetition{}));
  // The ReqGetJoinCompetition queued above is the one request expected to leave while the room
  // opens, hence the one more. If the formed battle were acted on early, its ReqPrepareBattle
  // would push the number past this.
  const size_t asked = sent.size() + 1;
  ASSERT_TRUE(Next()->rpc->Get<ReqGetJoinCompetition>());
  const auto comer = MakePtr<common::CompeMemberProfile>(common::CompeMemberProfile{.userId = 5});
  // This push arrives before the opening state has an answer, the ones below after its Init. Both
  // stretches have to be covered.
  Tell({}, PshMemberListUpdate{.memberInfo = comer,
                               .eventType = PshMemberListUpdate::EventType::EVENT_TYPE_MEMBERIN});
  auto answer = MakePtr<ResGetCompetitionInfo>();
  answer->room = MakePtr<common::CompetitionRoom>(common::CompetitionRoom{
      .roomId = kRoomId, .competitionState = common::CompetitionState::STATE_BATTLE});
  opening->Init(answer, common::CompeUserStatus::STATUS_JOINED);
  Tell({}, Formed());
  Tell({}, PshCompeCommentUpdate{.comment = "Bring snacks"});
  Tell({}, PshCompeBattleLogUpdate{.battleLog = {MakePtr<common::CompeBattleLog>()}});
  // The answer must carry the id of the request it belongs to, and it is sent last so that the
  // pushes are ahead of it.
  Tell({.reqestId = sent.back()->session->reqestId}, ResGetJoinCompetition{});
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  EXPECT_EQ(sent.size(), asked);
  // The answer brought no members and the comer is still held, so the list exists but is empty.
  // The battle log is not held: it is already in the answer.
  EXPECT_TRUE(opening->Member()->empty());
  EXPECT_EQ(opening->BattleLog()->size(), 1u);

  pushes->Init(opening);
  // Init has to come first, because the held pushes are applied to the state that it hands over.
  pushes->ActOnHeld();
  EXPECT_EQ(opening->Member()->size(), 1u);
  EXPECT_EQ(opening->RoomInfo()->comment, "Bring snacks");
  // Still one log: acting on the held pushes does not add the log that the answer already keeps.
  EXPECT_EQ(opening->BattleLog()->size(), 1u);
  ASSERT_TRUE(Answer({}, ResPrepareBattle{})->rpc->Get<ReqPrepareBattle>());
  StepFrames(2);
  EXPECT_EQ(AcSave::LoadHomeCompeMatchingCount(), (std::map<int, int>{{kRoomId, 1}}));
  // The first call used up what was held, so a second one must not enter the same battle again.
  pushes->ActOnHeld();
  EXPECT_TRUE(AsksNothing());
}

}  // namespace
}  // namespace varnex::Main::Competition
