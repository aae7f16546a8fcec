/*
 * Runs requests, pushes and heartbeats through the game and lobby sockets against a scripted
 * server, and checks what callers hear, which dialogs open and which frames go out. A test queues
 * requests, takes the frame in flight with Next or Answer, and replies; Answer also hands back the
 * request it replied to. Outcomes gather in heard, dialogs, sent and urls, which the checks read
 * afterwards. The game tests deal with time-outs, repeated sign-in and the connection itself, the
 * lobby tests with the counters that reveal missed updates and the rejoin that follows. Tests step
 * time themselves, so a limit can be checked from both sides.
 */
#include <gmock/gmock.h>

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "data/observable_user_data.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"
#include "net/server/observable_socket_trigger.h"
#include "net/server/pipeline/pipeline_user_hooks.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/lobbymessage/session.h"
#include "protocol/message/report.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/user.h"
#include "support/base/hex.h"
#include "support/base/logged_errors.h"
#include "support/scripted_server.h"

namespace varnex {
namespace {

using namespace Network::WebSocket;
using testing::ElementsAre;
using testing::IsEmpty;

class GamePipelineTest : public ScriptedServer<packet::GamePacket> {
 protected:
  using enum packet::Result;

  // Queues a user request and records its outcome in heard: "ok" for a success, otherwise the
  // error's text.
  void Ask() { Hear(ObservableSocket::Request(message::ReqUser{})); }
};

// The error callback changes the queue while the answer is still being handled. The request it
// adds must survive that handling and be sent next. It has id 2, so CancelRetry does not start the
// ids again.
TEST_F(GamePipelineTest, AGameRuleCodeGoesToTheCallerWhoMayClearAndRefillTheQueue) {
  ObservableSocket::Request(message::ReqUser{})
      .Subscribe(this, {}, [this](const StreamError& error) {
        EXPECT_EQ(error.As<ResultException>()->Result(), ERROR_GUILD_DISSOLVED);
        ObservableSocket::CancelRetry();
        Ask();
      });
  Answer({.result = ERROR_GUILD_DISSOLVED});
  EXPECT_EQ(Answer({})->session->reqestId, 2);
  EXPECT_THAT(heard, ElementsAre("ok"));
  EXPECT_TRUE(dialogs.empty());
  EXPECT_FALSE(ObservableSocket::IsConnecting());
}

// The first caller's exception must end up in the error log, exactly once, instead of stopping the
// pipeline. Otherwise request 2 would never be sent and Answer would have nothing to reply to.
TEST_F(GamePipelineTest, ACallerThatThrowsDoesNotHoldUpTheQueue) {
  ObservableSocket::Request(message::ReqUser{}).Subscribe(this, [](const auto&) {
    throw std::runtime_error("broken screen");
  });
  Ask();
  Answer({});
  EXPECT_EQ(Answer({})->session->reqestId, 2);
  EXPECT_THAT(heard, ElementsAre("ok"));
  EXPECT_EQ(TakeLoggedErrors("broken screen"), 1);
}

TEST_F(GamePipelineTest, ATimeOutAsksThePlayerUnlessTheRequestIsSilent) {
  Hear(ObservableSocket::Request(message::ReqSendErrorReport{}));
  Hear(ObservableSocket::Request(message::ReqLogin{}));
  Next();
  // Neither the stray bytes nor a packet without a session counts as an answer, so the error
  // report still times out. That request is silent: its caller hears ERROR_TIMEOUT, no dialog
  // opens for it, and the queue moves on to the login, whose own time-out opens the dialog.
  Tell(Bytes(40, 7));
  Tell(SealFrame(packet::GamePacket{}));
  ASSERT_TRUE(StepUntil([this] { return !dialogs.empty(); }));
  EXPECT_THAT(heard, ElementsAre("ERROR_TIMEOUT"));
  EXPECT_EQ(dialogs[0].code, 92);
  EXPECT_EQ(dialogs[0].buttons, ButtonMode::RETRY);

  ObservableSocket::CloseModalDialog();
  // Retry sends the login again under its old id, 2, and its caller hears nothing until the answer
  // arrives. A retry is therefore the same request, not a new one.
  ObservableSocket::Retry();
  EXPECT_EQ(Answer({})->session->reqestId, 2);
  EXPECT_THAT(heard, ElementsAre("ERROR_TIMEOUT", "ok"));
}

TEST_F(GamePipelineTest, ARequestTimesOutAfterTenSeconds) {
  Hear(ObservableSocket::Request(message::ReqLogin{}));
  Next();
  // The steps stop on either side of the limit: 9.9 seconds is still quiet, and 9.9 + 0.2 = 10.1
  // has passed it.
  StepSeconds(9.9f);
  EXPECT_THAT(dialogs, IsEmpty());
  StepSeconds(0.2f);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].code, 92);
}

TEST_F(GamePipelineTest, TheMessageLogKeepsTheLastTenFramesNewestFirst) {
  constexpr int kStamp = 1700000000;
  Ask();
  Answer({.unixTimeStamp = kStamp});
  // The send is reported done a frame later.
  StepFrames(1);
  // The four counts are frames sent, bytes sent, frames received and bytes received, in that
  // order.
  const std::array<int64_t, 4> counts = ObservableSocket::PacketInfo();
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[2], 1);
  EXPECT_GT(counts[1], 0);
  EXPECT_GT(counts[3], 0);
  // With the first: twelve frames, the first request and its answer gone; requests carry no stamp.
  std::string expected;
  for (int i = 1; i <= 5; ++i) {
    Ask();
    Answer({.unixTimeStamp = kStamp + i});
    // Each new line goes in front, so the stamp kStamp + 5 ends up on top. The first answer's
    // stamp, kStamp itself, is left out of the expected text because that frame has been pushed
    // out of the log.
    expected = DateTimeExt::Format07(ServerDateTime::FromUnixTime(kStamp + i)) + "\n" + expected;
  }
  StepFrames(1);
  EXPECT_EQ(ObservableSocket::CopyClipBoard(), expected);
}

// Of twelve pushes the log keeps the last ten, newest first.
TEST_F(GamePipelineTest, TheMessageLogKeepsExactlyTenOfTwelvePushes) {
  constexpr int kStamp = 1700000000;
  Ask();
  Answer({});
  StepFrames(1);
  std::string expected;
  for (int i = 1; i <= 12; ++i) {
    Tell({.unixTimeStamp = kStamp + i}, message::PshAnnounce{.announce = "news"});
    // Pushes 1 and 2 fall out along with the opening request and its answer, so the expected lines
    // run from 12 down to 3.
    if (i > 2)
      expected = DateTimeExt::Format07(ServerDateTime::FromUnixTime(kStamp + i)) + "\n" + expected;
  }
  EXPECT_EQ(ObservableSocket::CopyClipBoard(), expected);
}

// A heartbeat goes out beside the queue: none without a connection, and none opens one. Sent and
// answered while a request waits, it leaves that request's ten seconds as they were; it counts
// neither as sent nor in the log, and its answer counts as received but is not logged, as a frame
// without a command is not.
TEST_F(GamePipelineTest, AHeartbeatGoesBesideTheQueueUncountedAndUnlogged) {
  EXPECT_FALSE(ObservableSocket::SendHeartbeat(3));
  StepFrames(2);
  EXPECT_THAT(urls, IsEmpty());
  EXPECT_THAT(sent, IsEmpty());
  Hear(ObservableSocket::Request(message::ReqAuth{}));
  Answer({}, message::ResAuth{.isRegisterd = true, .userId = 4321});
  StepFrames(1);
  // Taken after the sign-in, so that the differences below leave out its frames and bytes.
  const std::array<int64_t, 4> before = ObservableSocket::PacketInfo();

  Ask();
  StepFrames(1);
  const Ptr<packet::GamePacket> request = sent.back();
  ASSERT_TRUE(request->rpc->Has<message::ReqUser>());
  // The request has now waited about 5 seconds. The later steps bring it to about 9.8, still
  // without a dialog, and then to about 10.2, past the limit. Had the heartbeat or its answer
  // restarted the wait, no dialog would be open by then.
  StepSeconds(5);
  int answered = 0;
  const Subscription heard =
      ObservableSocket::RcvHeartbeat().Subscribe([&](int seqNo) { answered = seqNo; });
  ASSERT_TRUE(ObservableSocket::SendHeartbeat(42));
  StepFrames(1);
  const Ptr<packet::GamePacket> heartbeat = sent.back();
  // Id 0 keeps the heartbeat apart from queued requests, which count from 1. The user id is the
  // one that the sign-in's answer supplied.
  EXPECT_EQ(heartbeat->session->reqestId, 0);
  EXPECT_EQ(heartbeat->session->userId, 4321);
  ASSERT_TRUE(heartbeat->rpc->Has<message::ReqHeartbeat>());
  EXPECT_EQ(heartbeat->rpc->Get<message::ReqHeartbeat>()->seqNo, 42);
  const packet::GamePacket answerFrame{
      .session = MakePtr<packet::Session>(packet::Session{.unixTimeStamp = 1700000000}),
      .rpc = MakePtr<packet::Rpc>()};
  answerFrame.rpc->Set(MakePtr<message::ResHeartbeat>(message::ResHeartbeat{.seqNo = 42}));
  const Bytes answer = SealFrame(answerFrame);
  Tell(answer);
  const Bytes bare = SealFrame(packet::GamePacket{
      .session = MakePtr<packet::Session>(packet::Session{.unixTimeStamp = 1700000001})});
  Tell(bare);
  EXPECT_EQ(answered, 42);
  StepSeconds(4.8f);
  EXPECT_THAT(dialogs, IsEmpty());
  StepSeconds(0.4f);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].code, 92);

  const std::array<int64_t, 4> after = ObservableSocket::PacketInfo();
  EXPECT_EQ(after[0] - before[0], 1);
  // The bytes sent match the sealed size of the user request alone, so the heartbeat is missing
  // from the byte count as well as from the frame count.
  EXPECT_EQ(after[1] - before[1], std::ssize(SealFrame(*request)));
  EXPECT_EQ(after[2] - before[2], 2);
  EXPECT_EQ(after[3] - before[3], std::ssize(answer) + std::ssize(bare));
  // Both received frames carry a stamp, so either would add a line here if it were logged. The
  // sign-in and its answer are given no stamp and add none.
  EXPECT_EQ(ObservableSocket::CopyClipBoard(), "");
}

// The second attempt comes a second after the first has failed.
TEST_F(GamePipelineTest, APeerThatIgnoresPingsIsGivenUpAfterTwoAttempts) {
  answersPings = false;
  Ask();
  ASSERT_TRUE(StepUntil([this] { return !dialogs.empty(); }, 30));
  EXPECT_EQ(dialogs[0].code, 91);
  ASSERT_EQ(urls.size(), 2u);
  ASSERT_EQ(ClosedAt().size(), 2u);
  EXPECT_TRUE(sent.empty());
  // The lower bound allows for float rounding. The upper bound allows two frames, because work is
  // done in frame steps and the new attempt can start slightly after the full second.
  EXPECT_GE(openedAt[1] - ClosedAt()[0], 1 - 0.001f);
  EXPECT_LE(openedAt[1] - ClosedAt()[0], 1 + 2 * Time::kFrameSeconds);
}

// Id 9 does not match request 1, so that caller hears the error and the queue is dropped, request
// 2 included, whose caller hears nothing. The right answer, id 1, then finds no request waiting
// and opens a second dialog, 93.
TEST_F(GamePipelineTest, AnAnswerOutOfStepClearsTheQueue) {
  Ask();
  Ask();
  Next();
  Tell({.reqestId = 9});
  Tell({.reqestId = 1});
  EXPECT_THAT(heard, ElementsAre("Bad Request Error!!!"));
  EXPECT_EQ(dialogs.at(0).code, 94);
  EXPECT_EQ(dialogs.at(1).code, 93);
}

// An expired ticket makes the pipeline send ReqAuth by itself, and a second expiry in reply ends
// the request with an error instead of another sign-in. The next request gets a fresh attempt. It
// fails differently, because the sign-in succeeds without a ResAuth that marks the user as
// registered.
TEST_F(GamePipelineTest, AuthenticatingAgainIsTriedOnlyOnce) {
  Ask();
  Answer({.result = ERROR_EXPIRED_TICKET});
  EXPECT_TRUE(Answer({.result = ERROR_EXPIRED_TICKET})->rpc->Has<message::ReqAuth>());
  Ask();
  Answer({.result = ERROR_EXPIRED_TICKET});
  Answer({});
  EXPECT_THAT(heard, ElementsAre("Auth Error!!!", "Unregistered Error!!!"));
}

// The user is held in two places, the observable data and the game status, and both must be
// emptied. Clearing one alone would leave a stale user behind.
TEST_F(GamePipelineTest, ASessionThatTheServerEndsForgetsTheUserData) {
  using Main::CacheData::ObservableUserData;
  ObservableUserData::SetUser(MakePtr<structure::User>(structure::User{.userId = 5}));
  Ask();
  Answer({.result = ERROR_DATA_RELOAD});
  EXPECT_FALSE(ObservableUserData::User());
  EXPECT_FALSE(AcGameStatus::Instance()->user);
}

TEST_F(GamePipelineTest, AfterMaintenanceRetryAlsoLeadsToMain) {
  Ask();
  Answer({.result = ERROR_EXPIRED_TICKET});
  Answer({.result = ERROR_UNDER_MAINTENANCE});
  // A request that succeeds after the maintenance refusal does not cancel where Retry leads: the
  // scene manager still starts to close.
  Hear(ObservableSocket::Request(message::ReqAuth{}));
  Answer({}, message::ResAuth{});
  EXPECT_THAT(heard, ElementsAre("ok"));
  ObservableSocket::Retry();
  EXPECT_TRUE(AcSceneManager::Instance()->IsClosing());
}

TEST_F(GamePipelineTest, OnlyAHostNameIsTakenAsTheReviewHost) {
  AcGameStatus::Instance()->HostName = "live";
  Ask();
  for (const char* host : {"", "evil/path", "a@b", "review.example"}) {
    // The host in an answer takes effect on the connection that Retry opens, so this check still
    // sees the old address even for the last host. Each pass therefore also proves that the host
    // of the pass before was turned down, as with the slash or the @.
    Answer({.result = ERROR_VERSION_GREATER}, message::ResAuth{.reviewHost = host});
    EXPECT_EQ(urls.back(), "ws://live:1443/Corvane");
    ObservableSocket::Retry();
  }
  EXPECT_EQ(urls.back(), "ws://review.example:1443/Corvane");
}

TEST_F(GamePipelineTest, TheOverlayShowsOnlyForASlowRequest) {
  const auto isShown = [] { return SceneObject::Find("ConnectionCanvas/Loading") != nullptr; };
  Ask();
  Next();
  EXPECT_TRUE(isShown());
  Tell({.reqestId = 1});
  EXPECT_FALSE(isShown());
  Ask();
  // The second request is answered at once. The extra second that follows would reveal an overlay
  // that was scheduled while waiting and not called off by the answer.
  Answer({});
  StepSeconds(1);
  EXPECT_FALSE(isShown());
}

class LobbyPipelineTest : public ScriptedServer<lobbypacket::LobbyPacket> {
 protected:
  using enum lobbypacket::Result;

  LobbyPipelineTest() {
    // Room 77 is what a rejoin asks for, and auto rejoin must be on for the pipeline to send one.
    // The subscription adds a "sync" entry to heard, so that rejoin results appear in order among
    // the callers' own outcomes.
    AcGameStatus::Instance()->lobbyRoom = MakePtr<AcGameStatus::LobbyRoom>(77);
    ObservableLobbySocket::SetEnableAutoReJoin(true);
    ObservableLobbySocket::NotifySync().Subscribe(this, [this](const auto& frame) {
      heard.push_back("sync " + EnumName(frame->session->result));
    });
  }

  void Ask() { Hear(ObservableLobbySocket::Request(lobbymessage::ReqSendChat{})); }
};

TEST_F(LobbyPipelineTest, MissedUpdatesRejoinBeforeTheNextRequest) {
  Ask();
  Ask();
  Ask();
  Answer({.syncCount = 1, .updateSyncCount = 1});
  // An update is missed when syncCount is more than the stored count plus updateSyncCount. Here 1
  // + 1 = 2 is less than 5, so the caller still gets its answer, but a join goes out ahead of
  // request 3. The join's answer stores 6, and 6 + 1 = 7 then fits.
  Answer({.syncCount = 5, .updateSyncCount = 1});
  const auto join = Answer({.syncCount = 6}, lobbymessage::ResJoinChatRoom{});
  EXPECT_EQ(join->rpc->Get<lobbymessage::ReqJoinChatRoom>()->roomId, 77);
  EXPECT_EQ(Answer({.syncCount = 7, .updateSyncCount = 1})->session->reqestId, 3);
  EXPECT_THAT(heard, ElementsAre("ok", "ok", "sync SUCCESS", "ok"));
  EXPECT_FALSE(ObservableLobbySocket::IsConnecting());
}

// After the lost seat the pipeline joins again and resends the same request, still id 1. When the
// room itself is gone there is no second join: the subscriber to NotifySync is told, the request's
// own caller hears nothing, and the queue stops waiting.
TEST_F(LobbyPipelineTest, ALostSeatRejoinsAndALostRoomOnlyNotifies) {
  Ask();
  Answer({.result = ERROR_CHATROOM_NOT_JOIN});
  Answer({});
  EXPECT_EQ(Answer({.result = ERROR_CHATROOM_NOT_FOUND})->session->reqestId, 1);
  EXPECT_THAT(heard, ElementsAre("sync SUCCESS", "sync ERROR_CHATROOM_NOT_FOUND"));
  EXPECT_FALSE(ObservableLobbySocket::IsWaitResponse());
}

// The first try and five repeats make six frames. The sixth busy answer opens the dialog, which
// ends the loop.
TEST_F(LobbyPipelineTest, ABusyRoomIsAskedSixTimes) {
  Ask();
  while (dialogs.empty()) Answer({.result = ERROR_ASYNC_UPDATE_STATUS});
  EXPECT_EQ(sent.size(), 6u);
  EXPECT_EQ(dialogs[0].socketType, SOCKET_TYPE::CHAT);
}

TEST_F(LobbyPipelineTest, ABusyRoomIsAskedAgainHalfASecondLaterWithTheSameId) {
  Ask();
  const int id = Answer({.result = ERROR_ASYNC_UPDATE_STATUS})->session->reqestId;
  // The wait is half a second: 0.45 is too early for the repeat, and 0.45 + 0.1 = 0.55 is past it.
  StepSeconds(0.45f);
  EXPECT_EQ(sent.size(), 1u);
  StepSeconds(0.1f);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back()->session->reqestId, id);
}

TEST_F(LobbyPipelineTest, ATriggerSplitsPushesUntilItIsDestroyed) {
  auto& trigger = SceneObject::Create("Lobby").AddComponent<ObservableLobbySocketTrigger>();
  trigger.OnSendChatAsObservable().Subscribe(
      this, [this] { heard.emplace_back("chat"); }, {}, [this] { heard.emplace_back("end"); });
  trigger.OnJoinPlayarAsObservable().Subscribe(this, [this] { heard.emplace_back("join"); });
  Ask();
  Next();
  // One frame carries both pushes, and the join is delivered before the chat although the chat is
  // listed first. Destroying the trigger completes its streams, which gives "end", and the later
  // chat push reaches nobody.
  Tell({}, lobbymessage::PshSendChat{}, lobbymessage::PshJoinPlayar{});
  DestroyNow(&trigger.Object());
  Tell({}, lobbymessage::PshSendChat{});
  EXPECT_THAT(heard, ElementsAre("join", "chat", "end"));
}

// A push that shows missed updates is delivered as it is; the stored count stays behind, so the
// next successful answer with a counter rejoins. An answer with request id 0 is a push.
TEST_F(LobbyPipelineTest, APushThatMissesUpdatesIsDeliveredAndTheNextAnswerRejoins) {
  for (int i = 0; i < 5; ++i) Ask();
  Answer({.syncCount = 40, .updateSyncCount = 40});
  const auto inFlight = Next();
  // 40 + 1 = 41 is less than 43, which is a gap, but a push does not rejoin and the stored count
  // stays at 40.
  Tell({.syncCount = 43, .updateSyncCount = 1}, lobbymessage::PshSendChat{});
  Tell({.reqestId = 0}, lobbymessage::ResSendChat{});
  EXPECT_THAT(heard, ElementsAre("ok"));
  // This answer has no syncCount, so it is not compared and the gap stays unnoticed for one more
  // request.
  Tell({.reqestId = inFlight->session->reqestId, .updateSyncCount = 5});
  EXPECT_THAT(heard, ElementsAre("ok", "ok"));
  // Now 40 + 0 is less than 43 and the rejoin follows. Its answer stores 60, so the next one, 61
  // with one update, fits.
  const auto third = Answer({.syncCount = 43});
  EXPECT_EQ(third->session->reqestId, 3);
  const auto join = Answer({.syncCount = 60}, lobbymessage::ResJoinChatRoom{});
  ASSERT_TRUE(join->rpc->Get<lobbymessage::ReqJoinChatRoom>());
  Answer({.syncCount = 61, .updateSyncCount = 1});
  EXPECT_EQ(Answer({.result = ERROR_COMMON_MAX})->session->reqestId, 5);
  EXPECT_EQ(heard.size(), 6u) << heard.back();
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(LobbyPipelineTest, ASuccessStartsTheBusyCountAgain) {
  Ask();
  Ask();
  for (int i = 0; i < 3; ++i) Answer({.result = ERROR_ASYNC_UPDATE_STATUS});
  Answer({});
  // Three busy answers came before the success. Without a reset, the third of these five would be
  // the sixth in total and open the dialog; with it, the dialog waits for the sixth since the
  // success.
  for (int i = 0; i < 5; ++i) Answer({.result = ERROR_ASYNC_UPDATE_STATUS});
  EXPECT_TRUE(dialogs.empty());
  Answer({.result = ERROR_ASYNC_UPDATE_STATUS});
  EXPECT_EQ(dialogs.size(), 1u);
}

// A request's header carries the user, the request id and the room, and nothing else.
TEST_F(LobbyPipelineTest, ARequestsHeaderHoldsOnlyTheUserTheIdAndTheRoom) {
  auto& hooks = Global<PipelineUserHooks>();
  // The hooks are global, so the previous user function is kept and put back at the end for code
  // that runs later.
  const auto signedIn = hooks.user;
  hooks.user = [] { return MakePtr<structure::User>(structure::User{.userId = 7}); };
  ObservableLobbySocket::SetSessionRoomId(5);
  Ask();
  // Comparing the whole serialized header makes an extra field fail the test, which checks on
  // single fields would let through.
  EXPECT_EQ(VnxSerializer::Write(*Next()->session), FromHex("10 07 20 01 48 05"));
  hooks.user = signedIn;
}

// A reservation's answer, a join's and a leave's never show missed updates, whatever their counter,
// and each takes it; a frame without a counter changes nothing, so nothing here rejoins.
TEST_F(LobbyPipelineTest, TheRoomsOwnAnswersAndFramesWithoutACounterShowNoGap) {
  for (int i = 0; i < 5; ++i) Ask();
  // By the usual rule 0 + 1 is less than 40 and would be a gap, but a reservation's answer just
  // stores 40. The leave's 90 and the join's 200 are taken the same way, which is why 41, 91 and
  // 201, each with one update, all fit.
  Answer({.syncCount = 40, .updateSyncCount = 1}, lobbymessage::ResReserveChatRoom{});
  Answer({.updateSyncCount = 5});
  Answer({.syncCount = 41, .updateSyncCount = 1});
  Answer({.syncCount = 90, .updateSyncCount = 2}, lobbymessage::ResLeaveChatRoom{});
  Answer({.syncCount = 91, .updateSyncCount = 1});
  Ask();
  Answer({.syncCount = 200}, lobbymessage::ResJoinChatRoom{});
  Ask();
  Answer({.syncCount = 201, .updateSyncCount = 1});
  for (const auto& frame : sent) {
    EXPECT_FALSE(frame->rpc->Get<lobbymessage::ReqJoinChatRoom>()) << frame->session->reqestId;
  }
  // Seven requests end with id 7 and give seven entries in heard, so no rejoin or sync notice
  // slipped in between.
  EXPECT_EQ(sent.back()->session->reqestId, 7);
  EXPECT_EQ(heard.size(), 7u);
}

// The heartbeat goes out beside the queue only with a room and a signed-in user; its answer is
// dropped even when it carries the request id in flight.
TEST_F(LobbyPipelineTest, TheHeartbeatNeedsARoomAndAUserAndItsAnswerAnswersNothing) {
  Ask();
  Next();
  auto& hooks = Global<PipelineUserHooks>();
  const auto signedIn = hooks.user;
  // Each condition is lifted in turn: first a user but no room, then a room but no user function,
  // and finally both, when the heartbeat is accepted.
  ObservableLobbySocket::SetSessionRoomId(0);
  hooks.user = [] { return MakePtr<structure::User>(structure::User{.userId = 7}); };
  EXPECT_FALSE(ObservableLobbySocket::SendHeartbeat());
  ObservableLobbySocket::SetSessionRoomId(5);
  hooks.user = nullptr;
  EXPECT_FALSE(ObservableLobbySocket::SendHeartbeat());
  hooks.user = [] { return MakePtr<structure::User>(structure::User{.userId = 7}); };
  const size_t before = sent.size();
  EXPECT_TRUE(ObservableLobbySocket::SendHeartbeat());
  StepSeconds(0.1f);
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(VnxSerializer::Write(*sent.back()), FromHex("0A 04 10 07 48 05 12 03 BA 08 00"));
  // Id 1 is the chat request still in flight. Matching by id alone would finish it here, so heard
  // must stay empty.
  Tell({.reqestId = 1}, lobbymessage::ResHeartbeat{});
  EXPECT_TRUE(heard.empty());
  hooks.user = signedIn;
}

}  // namespace
}  // namespace varnex
