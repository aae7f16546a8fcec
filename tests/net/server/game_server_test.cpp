// The real client against the real stand-in.

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "data/observable_user_data.h"
#include "engine/base/jobs.h"
#include "engine/base/random.h"
#include "engine/io/web_socket.h"
#include "engine/scene/ref.h"
#include "engine/scene/stepped_run.h"
#include "engine/ui/controls/button.h"
#include "lobby/world/lobby_push_manager.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket_trigger.h"
#include "net/server/ui/signal_status.h"
#include "protocol/message/account.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/card.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/debug.h"
#include "protocol/message/deck.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/hero.h"
#include "protocol/message/matching.h"
#include "protocol/message/profile.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/tutorial.h"
#include "protocol/packet/game_packet.h"
#include "protocol/platform_ticket.h"
#include "protocol/wire_frame.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using namespace Network::WebSocket;
using Main::CacheData::ObservableUserData;
using testing::ElementsAre;
using enum packet::Result;

class GameServerTest : public testing::Test, public Owner {
 protected:
  GameServerTest() { client.Command("commands"); }

  // Presses a button of the error dialog once that is up.
  void Press(const std::string& name) {
    ASSERT_TRUE(StepUntil(ObservableSocket::IsOpenedModalDialog));
    SceneObject& button = *SceneObject::Find("NetworkError")->FindDescendant(name);
    ASSERT_TRUE(button.IsActive());
    button.RequireComponent<UiButton>().Clicked().Emit();
    ASSERT_TRUE(StepUntil([] { return !ObservableSocket::IsOpenedModalDialog(); }));
  }

  template <class Message>
  void Send(const std::string& name, Message request) {
    ObservableSocket::Request(request).Subscribe(
        this, [this, name] { heard.push_back(name); },
        [this](const StreamError& error) { heard.push_back(error.Message()); });
  }

  // Steps frames until every request sent has been answered, or failed.
  void AwaitAnswers() {
    ASSERT_TRUE(StepUntil([] { return !ObservableSocket::IsConnecting(); }));
  }

  // Sends bytes on a connection of its own. Absent if the server hangs up instead of answering.
  Ptr<packet::GamePacket> SendRaw(const Bytes& bytes) {
    Ptr<packet::GamePacket> answer;
    std::optional<BusyToken> busy(std::in_place);
    std::unique_ptr<WebSocketLink> link;
    link = OpenSystemWebSocket(ObservableSocket::GetUrl(),
                               {.opened = [&] { link->Send(bytes, {}); },
                                .received =
                                    [&](const Bytes& frame) {
                                      answer = OpenFrame<packet::GamePacket>(frame);
                                      busy.reset();
                                    },
                                .ended = [&](const std::string&) { busy.reset(); }});
    EXPECT_TRUE(WaitUntilIdle(20));
    return answer;
  }

  // Delivers what the sockets' thread posts, in real time, until the condition holds or the
  // seconds have passed; false if it does not hold.
  static bool DeliverUntil(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      DeliverPostedActions();
    }
    return true;
  }

  // Pushes come with no request under way to wait for. The server answers a heartbeat after all
  // that it sent before on the connection, such as the pushes of a control line, and the main
  // thread hears them in the order they came: they are in once its answer is.
  void AwaitWhatTheServerSent() {
    const int seqNo = ++lastHeartbeat;
    bool isAnswered = false;
    const Subscription answered = ObservableSocket::RcvHeartbeat().Subscribe(
        [&](int heard) { isAnswered = isAnswered || heard == seqNo; });
    ASSERT_TRUE(ObservableSocket::SendHeartbeat(seqNo));
    ASSERT_TRUE(DeliverUntil([&] { return isAnswered; }, kPatienceSeconds))
        << "no answer to heartbeat " << seqNo;
  }

  static constexpr double kPatienceSeconds = 30;

  SignedInClient client;
  std::vector<std::string> heard;
  // Far above the numbers of the client's own heartbeats.
  int lastHeartbeat = 1'000'000;
};

TEST_F(GameServerTest, ANewAccountHasItsHeroCardsAndDecks) {
  EXPECT_EQ(client.Ask(ReqGetHeroList{})->hero.at(0)->heroId,
            ObservableUserData::User()->mainHeroId);
  EXPECT_EQ(client.Ask(ReqGetCardList{})->card.size(), 4u);
  const auto decks = client.Ask(ReqGetDeckList{})->deck;
  for (int i = 0; i < std::ssize(decks); ++i) {
    EXPECT_EQ(decks[i]->index, i);
    EXPECT_EQ(decks[i]->iconNo, i) << "each deck's picture shows its own number";
  }
  EXPECT_FALSE(decks.front()->isLock);
  EXPECT_TRUE(decks.back()->isLock);
  EXPECT_FALSE(client.Ask(ReqGetManifestCrc{})->manifestCrc.empty());
  EXPECT_EQ(client.RefusalOf(ReqNotUsedApi1231{}), ERROR_NO_HANDLER);
}

TEST_F(GameServerTest, AnExpiredTicketIsRenewedUnseenAndTheOrderKept) {
  client.Command("expire");
  Send("cards", ReqGetCardList{});
  Send("decks", ReqGetDeckList{});
  Send("heroes", ReqGetHeroList{});
  AwaitAnswers();
  EXPECT_THAT(heard, ElementsAre("cards", "decks", "heroes"));
  EXPECT_EQ(client.Command("commands"),
            "4 reqGetCardList ERROR_EXPIRED_TICKET\n7 reqAuth SUCCESS\n4 reqGetCardList SUCCESS\n"
            "5 reqGetDeckList SUCCESS\n6 reqGetHeroList SUCCESS\n");
}

TEST_F(GameServerTest, APushAndAHeartbeatPassAPendingRequest) {
  SteppedRun::SetLongestHold(0.2);
  auto& trigger = SceneObject::Create("Screen").AddComponent<ObservableSocketTrigger>();
  trigger.OnAnnounceAsObservable().Subscribe(
      this, [this](const Ptr<PshAnnounce>& push) { heard.push_back(push->announce); });
  ObservableSocket::RcvHeartbeat().Skip(1).Subscribe(
      this, [this](int seqNo) { heard.push_back(std::to_string(seqNo)); });
  client.Command("fault unanswered");
  Send("cards", ReqGetCardList{});
  client.Command("announce Hello");
  EXPECT_TRUE(ObservableSocket::SendHeartbeat(7));
  // Both come in real time, during which the frames must not run on to the time-out.
  for (int i = 0; i < 100 && heard.size() < 2; ++i) WaitUntilIdle(0.1);
  EXPECT_THAT(heard, ElementsAre("Hello", "7"));
  EXPECT_TRUE(ObservableSocket::IsConnecting());
}

// The indicator sends heartbeat 0 a minute after it starts and every minute after, hidden as it
// is, until its object is destroyed.
TEST_F(GameServerTest, TheSignalIndicatorSendsAHeartbeatEveryMinuteUntilItIsDestroyed) {
  // The connection's own indicator goes, so that only the one made here sends.
  Destroy(&SignalStatus::Instance()->Object());
  StepFrames(1);
  ASSERT_FALSE(SignalStatus::IsValid());
  int zeros = 0;
  const Subscription counting =
      ObservableSocket::RcvHeartbeat().Skip(1).Subscribe([&](int seqNo) { zeros += seqNo == 0; });
  SceneObject& indicator = Spawn("components: [SignalStatus]");
  StepFrames(1);
  EXPECT_FALSE(indicator.IsActive());
  StepSeconds(59);
  AwaitWhatTheServerSent();
  EXPECT_EQ(zeros, 0);
  StepSeconds(1.5f);
  AwaitWhatTheServerSent();
  EXPECT_EQ(zeros, 1);
  StepSeconds(60);
  AwaitWhatTheServerSent();
  EXPECT_EQ(zeros, 2);
  Destroy(&indicator);
  StepSeconds(130);
  AwaitWhatTheServerSent();
  EXPECT_EQ(zeros, 2);
}

// What the stand-in pushes, at a step or on a control line, is taken in by the next frame, so that
// a stepped run does not depend on how busy the machine is.
TEST_F(GameServerTest, APushComesWithTheNextFrameHoweverLateItsThread) {
  auto& trigger = SceneObject::Create("Screen").AddComponent<ObservableSocketTrigger>();
  trigger.OnAnnounceAsObservable().Subscribe(
      this, [this](const Ptr<PshAnnounce>& push) { heard.push_back(push->announce); });
  for (const std::string text : {"One", "Two", "Three"}) {
    client.Command("announce " + text);
    SteppedRun::Step();
    ASSERT_FALSE(heard.empty()) << text;
    EXPECT_EQ(heard.back(), text);
  }
  EXPECT_THAT(heard, ElementsAre("One", "Two", "Three"));
}

// Every kind of push goes to its own stream on every trigger, and to no other.
TEST_F(GameServerTest, EachPushKindReachesItsStreamOnEveryTrigger) {
  auto& first = SceneObject::Create("Room").AddComponent<ObservableSocketTrigger>();
  auto& second = SceneObject::Create("Menu").AddComponent<ObservableSocketTrigger>();
  const auto listen = [this](const std::string& name, const auto& stream) {
    stream.Subscribe(this, [this, name] { heard.push_back(name); });
  };
  const auto listenToAll = [&](ObservableSocketTrigger& trigger, const std::string& tag) {
    listen(tag + "pshAnnounce", trigger.OnAnnounceAsObservable());
    listen(tag + "pshArenaRoom", trigger.OnArenaRoomAsObservable());
    listen(tag + "pshCompeBattle", trigger.OnCompeBattleAsObservable());
    listen(tag + "pshCompeBattleLogUpdate", trigger.OnCompeBattleLogUpdateAsObservable());
    listen(tag + "pshCompeBattleStart", trigger.OnCompeBattleStartAsObservable());
    listen(tag + "pshCompeCommentUpdate", trigger.OnCompeCommentUpdateAsObservable());
    listen(tag + "pshCustomRoom", trigger.OnCustomRoomAsObservable());
    listen(tag + "pshDbgCompeServerRestart", trigger.OnDbgCompeServerRestartAsObservable());
    listen(tag + "pshLobbyRoom", trigger.OnLobbyRoomAsObservable());
    listen(tag + "pshMemberListUpdate", trigger.OnMemberListUpdateAsObservable());
    listen(tag + "pshRankMatch", trigger.OnRankMatchAsObservable());
    listen(tag + "pshSendChat", trigger.OnSendChatAsObservable());
    listen(tag + "pshTopPlayer", trigger.OnTopPlayerAsObservable());
  };
  listenToAll(first, "");
  listenToAll(second, "2:");
  const std::vector<std::string> kinds = {
      "pshAnnounce",         "pshArenaRoom",          "pshCompeBattle", "pshCompeBattleLogUpdate",
      "pshCompeBattleStart", "pshCompeCommentUpdate", "pshCustomRoom",  "pshDbgCompeServerRestart",
      "pshLobbyRoom",        "pshMemberListUpdate",   "pshRankMatch",   "pshSendChat",
      "pshTopPlayer"};
  for (const std::string& kind : kinds) {
    heard.clear();
    client.Command("push " + kind);
    AwaitWhatTheServerSent();
    EXPECT_THAT(heard, ElementsAre(kind, "2:" + kind));
  }
  // A trigger that is gone completes its streams, and hears no more.
  bool hasEnded = false;
  first.OnTopPlayerAsObservable().Subscribe(this, {}, {}, [&] { hasEnded = true; });
  DestroyNow(&first.Object());
  EXPECT_TRUE(hasEnded);
  heard.clear();
  client.Command("push pshTopPlayer");
  AwaitWhatTheServerSent();
  EXPECT_THAT(heard, ElementsAre("2:pshTopPlayer"));
}

// A socket's events reach the main thread in the order they came, and none once it is gone.
TEST_F(GameServerTest, ASocketsEventsComeOnTheMainThreadInOrder) {
  const std::thread::id mainThread = std::this_thread::get_id();
  const auto frame = [](int id) {
    const auto rpc = MakePtr<packet::Rpc>();
    rpc->Set(MakePtr<ReqAuth>());
    return SealFrame(packet::GamePacket{
        .session = MakePtr<packet::Session>(packet::Session{.reqestId = id}), .rpc = rpc});
  };
  std::vector<int> ids;
  bool isOnMainThread = true;
  std::unique_ptr<WebSocketLink> link;
  link = OpenSystemWebSocket(ObservableSocket::GetUrl(),
                             {.opened =
                                  [&] {
                                    for (const int id : {1, 2, 3}) link->Send(frame(id), {});
                                  },
                              .received =
                                  [&](const Bytes& bytes) {
                                    isOnMainThread =
                                        isOnMainThread && std::this_thread::get_id() == mainThread;
                                    if (const auto answer = OpenFrame<packet::GamePacket>(bytes)) {
                                      ids.push_back(answer->session->reqestId);
                                    }
                                  },
                              .ended = [](const std::string&) {}});
  // The answers are the sign that the server has read the frames.
  EXPECT_TRUE(DeliverUntil([&] { return ids.size() >= 3; }, kPatienceSeconds));
  EXPECT_THAT(ids, ElementsAre(1, 2, 3));
  EXPECT_TRUE(isOnMainThread);
  link->Send(frame(4), {});
  link.reset();
  // Nothing comes in a second after the link is gone.
  EXPECT_FALSE(DeliverUntil([&] { return ids.size() > 3; }, 1));
  EXPECT_EQ(ids.size(), 3u);
}

// The lobby queues the game server's room pushes for its status manager, and drops them while
// paused.
TEST_F(GameServerTest, TheLobbyQueuesRoomPushesUnlessPaused) {
  auto& pushes = *Spawn(R"(components:
    - ObservableSocketTrigger
    - AcLobbyPushManager: {m_socketTriggerGame: .})")
                      .GetComponent<AcLobbyPushManager>();
  StepFrames(1);
  const auto pending = [&] {
    return pushes.UpdateArenaRoomQueue().size() + pushes.UpdateRankMatchQueue().size() +
           pushes.UpdateCustomRoomQueue().size();
  };
  for (const char* kind : {"pshArenaRoom", "pshRankMatch", "pshCustomRoom"}) {
    client.Command(std::string("push ") + kind);
  }
  AwaitWhatTheServerSent();
  EXPECT_EQ(pending(), 3u);
  pushes.UpdateArenaRoomQueue().clear();
  pushes.Pause();
  client.Command("push pshArenaRoom");
  client.Command("push pshTopPlayer");
  bool hasArrived = false;
  ObservableSocket::Push().Subscribe(this, [&](const Ptr<packet::GamePacket>& frame) {
    hasArrived = frame && frame->rpc->Has<PshTopPlayer>();
  });
  AwaitWhatTheServerSent();
  EXPECT_TRUE(hasArrived);
  EXPECT_TRUE(pushes.UpdateArenaRoomQueue().empty());
}

TEST_F(GameServerTest, AfterACrashRetrySendsTheSameIdAndCloseFailsTheCaller) {
  client.Ask(ReqSetTutorial{.tutorialId = {10, 20}});
  client.Kill();
  Send("first", ReqGetCardList{});
  Send("dropped", ReqGetDeckList{});
  Press("Close");
  Send("second", ReqGetCardList{});
  ASSERT_TRUE(StepUntil(ObservableSocket::IsOpenedModalDialog));
  client.Start();
  Press("Retry");
  AwaitAnswers();
  EXPECT_THAT(heard, ElementsAre("Timeout Error!!!", "second"));
  EXPECT_EQ(client.Command("commands"), "6 reqGetCardList SUCCESS\n");
  EXPECT_THAT(client.Ask(ReqSetTutorial{.tutorialId = {30}})->tutorialId,
              testing::IsSupersetOf({10, 20, 30}));
}

// A request whose answer was lost goes again by the dialog's Retry a minute later and is given the
// answer kept for it, stamped as it goes: the client's server clock, which every answer sets, runs
// on where it stood, and every countdown read from it with it.
TEST_F(GameServerTest, AnAnswerGivenAgainAfterARetryLeavesTheServerClockWhereItStood) {
  client.Command("fault unanswered reqGetCardList");
  Send("cards", ReqGetCardList{});
  ASSERT_TRUE(StepUntil(ObservableSocket::IsOpenedModalDialog));
  client.Command("fault unanswered off");
  StepSeconds(50);
  const DateTime before = ServerDateTime::Now();
  Press("Retry");
  AwaitAnswers();
  EXPECT_THAT(heard, ElementsAre("cards"));
  // The stamps are whole seconds.
  EXPECT_GE((ServerDateTime::Now() - before).TotalSeconds(), -1.0);
}

TEST_F(GameServerTest, ARequestThatComesAgainIsNotCarriedOutAgain) {
  const int userId = ObservableUserData::User()->userId;
  packet::GamePacket request{.session = MakePtr<packet::Session>(), .rpc = MakePtr<packet::Rpc>()};
  *request.session = {
      .userId = userId, .ticket = client.Authenticate("Ann")->ticket, .reqestId = 50};
  request.rpc->Set(MakePtr<ReqTransferCodeIssue>(userId));
  const auto code = [&] {
    return SendRaw(SealFrame(request))->rpc->Get<ResTransferCodeIssue>()->transferCode;
  };
  const std::string first = code();
  client.Kill();
  client.Start();
  EXPECT_EQ(code(), first);
  ++request.session->reqestId;
  EXPECT_NE(code(), first);
}

TEST_F(GameServerTest, MaintenanceForgetsTheUserAndLeadsToMain) {
  client.Command("fault maintenance");
  Send("cards", ReqGetCardList{});
  ASSERT_TRUE(StepUntil(ObservableSocket::IsOpenedModalDialog));
  EXPECT_FALSE(ObservableUserData::User());
  EXPECT_FALSE(AcGameStatus::Instance()->user);
  ObservableSocket::CloseModalDialog();
  EXPECT_TRUE(AcSceneManager::Instance()->IsClosing());
  EXPECT_THAT(heard, ElementsAre());
}

// A control line that changes an account ends its session at the next screen that asks for the
// server's status, so that the game signs in anew and shows the change; another account's session
// is left be.
TEST_F(GameServerTest, AControlLineThatChangesAnAccountHasItsGameLoadAgain) {
  const int bob = client.SignUp("Bob");
  const std::pair<std::string, packet::Result> lines[] = {
      {"charge 3000", ERROR_DATA_RELOAD},  {"grant 6", ERROR_DATA_RELOAD},
      {"grant 21", ERROR_DATA_RELOAD},     {"battle-exp 500", ERROR_DATA_RELOAD},
      {"rank 6", ERROR_DATA_RELOAD},       {"card 100001 1", ERROR_DATA_RELOAD},
      {"card-level 2", ERROR_DATA_RELOAD}, {"charge 3000 " + std::to_string(bob), SUCCESS},
  };
  for (const auto& [line, result] : lines) {
    client.SignIn("Ann");
    EXPECT_EQ(client.Command(line), "") << line;
    EXPECT_EQ(client.RefusalOf(ReqGetServerStatus{}), result) << line;
  }
}

// A control line that names an account the server does not hold (its words in the wrong order,
// say) is refused, where it answered as if done, and changes no account.
TEST_F(GameServerTest, AControlLineNamingNoAccountIsRefusedAndChangesNothing) {
  const int ann = ObservableUserData::User()->userId;
  const int nobody = ann + 4000;
  for (const std::string& line :
       {"battle-exp 1001 " + std::to_string(nobody), "card 100001 5 " + std::to_string(nobody),
        "grant 6 " + std::to_string(nobody), "charge 3000 " + std::to_string(nobody)}) {
    client.SignIn("Ann");
    EXPECT_THAT([&] { client.Command(line); },
                testing::ThrowsMessage<std::exception>(
                    testing::HasSubstr("error: no account has the user id")))
        << line;
    EXPECT_EQ(client.RefusalOf(ReqGetServerStatus{}), SUCCESS) << line;
  }
}

TEST_F(GameServerTest, HostileFramesHarmNobody) {
  const int ann = ObservableUserData::User()->userId;
  client.SignUp("Bob");
  packet::GamePacket forged{.session = MakePtr<packet::Session>(), .rpc = MakePtr<packet::Rpc>()};
  *forged.session = {.userId = ann, .ticket = client.Authenticate("Bob")->ticket, .reqestId = 1};
  forged.rpc->Set(MakePtr<ReqSetTutorial>(std::vector{10}));
  const Ptr<packet::GamePacket> refusal = SendRaw(SealFrame(forged));
  EXPECT_EQ(refusal->session->result, ERROR_INVALID_TICKET);
  EXPECT_EQ(refusal->session->serverAddr, "") << "the error code shows only the number";

  const std::string key = Settings::Text("wire_key");
  Settings::Override("wire_key", "anotherSixteenCh");
  const Bytes underWrongKey = SealFrame(forged);
  Settings::Override("wire_key", key);
  EXPECT_FALSE(SendRaw(underWrongKey));
  EXPECT_FALSE(SendRaw(SealFrame(packet::GamePacket{})));
  for (const int size : {0, 15, 16, 48, 4096}) {
    Bytes noise(size);
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(Random::Range(0, 256));
    EXPECT_FALSE(SendRaw(noise));
  }

  EXPECT_EQ(client.Ask(ReqUser{.userId = ann})->user->sno, "");
  client.SignIn("Ann");
  EXPECT_THAT(client.Ask(ReqGetTutorial{})->tutorialId, testing::Not(testing::Contains(10)));
}

TEST_F(GameServerTest, SigningInAndUpNeedsProof) {
  const std::string pass = Settings::Text("sign_up_pass");
  EXPECT_EQ(client.RefusalOf(ReqAuth{.sno = "Ann", .protoVer = 2}), ERROR_AUTH);
  EXPECT_EQ(client.RefusalOf(
                ReqAuth{.sno = "Ann", .onetiemPass = PlatformTicketOf("Eve"), .protoVer = 2}),
            ERROR_AUTH);
  EXPECT_EQ(client.RefusalOf(ReqCreateUser{.sno = "Ann", .onetiemPass = pass, .name = "x"}),
            ERROR_AUTH);
  EXPECT_EQ(client.RefusalOf(ReqCreateUser{.sno = "Eve", .onetiemPass = pass, .name = "x"}),
            ERROR_AUTH);
  client.Authenticate("Eve");
  EXPECT_EQ(client.RefusalOf(ReqCreateUser{.sno = "Eve", .onetiemPass = "no", .name = "x"}),
            ERROR_AUTH);
  AcGameStatus::Instance()->UseQlm = false;
  EXPECT_EQ(client.RefusalOf(ReqAuth{.sno = "developer", .protoVer = 2}), SUCCESS);
}

TEST_F(GameServerTest, ATransferCodeMovesAnAccountOnce) {
  const int ann = ObservableUserData::User()->userId;
  const std::string code =
      client.Ask(ReqTransferCodeIssue{.user_id = ann, .latitude = 35})->transferCode;
  const auto transfer = [&](const std::string& given, const std::string& name, double latitude) {
    return client.RefusalOf(
        ReqTransferAccount{.transferCode = given, .userName = name, .latitude = latitude});
  };
  EXPECT_EQ(transfer(code, "Ann", 35), ERROR_TRANSFER_CANT_ITSELF_TRANSFER);
  client.SignUp("Bob");
  EXPECT_EQ(transfer("WRONG", "Ann", 35), ERROR_TRANSFER_NOT_FOUND);
  EXPECT_EQ(transfer(code, "Bob", 35), ERROR_TRANSFER_NOT_FOUND) << "as a wrong code";
  EXPECT_EQ(transfer(code, "Ann", 50), ERROR_TRANSFER_LOCATION);
  // A device that tried a wrong place of the code tries its next one two hours on.
  EXPECT_EQ(transfer(code, "Ann", 35), ERROR_TRANSFER_NOT_FOUND) << "untried";
  EXPECT_EQ(client.Command("step 7200"), "");
  EXPECT_EQ(transfer(code, "Ann", 35), SUCCESS);
  EXPECT_EQ(client.SignIn("Bob"), ann);
  EXPECT_FALSE(client.Authenticate("Ann")->isRegisterd);
  EXPECT_EQ(client.RefusalOf(
                ReqTransferAccountFirst{.transferCode = code, .userName = "Ann", .sno = "Ann"}),
            ERROR_TRANSFER_TRANSFER_DUPLICAION);
}

TEST_F(GameServerTest, ATwitterLinkNeedsATokenAndShowsInTheLogin) {
  const int me = ObservableUserData::User()->userId;
  EXPECT_EQ(client.RefusalOf(ReqRegisterTwitterAccount{.token = "token"}), ERROR_BAD_PARAMERTER);
  const auto linked = client.Ask(ReqRegisterTwitterAccount{.token = "t", .tokenSecret = "s"});
  EXPECT_EQ(linked->screenName, "@" + ObservableUserData::User()->name);
  EXPECT_EQ(client.Ask(ReqLogin{.userId = me})->twitter_screen_name, linked->screenName);
  EXPECT_TRUE(client.Ask(ReqRegisterTwitterAccount{.isUnregister = true})->screenName.empty());
  EXPECT_TRUE(client.Ask(ReqLogin{.userId = me})->twitter_screen_name.empty());
}

}  // namespace
}  // namespace varnex
