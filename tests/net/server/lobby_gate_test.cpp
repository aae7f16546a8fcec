// The stand-in's lounge gates, as three members take, fix, leave and complete them.

#include <gmock/gmock.h>

#include "app/game_status.h"
#include "net/server/observable_lobby_socket.h"
#include "protocol/lobbymessage/adapter.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/chat_room.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace lobbymessage;
using common::LobbyAdapterJoinType;
using common::LobbyAdapterStatus;
using common::LobbyAdapterType;
using common::LobbyPlayerStatusInfo;
using common::LobbyPlayerStatusReason;
using Network::WebSocket::LobbyResultException;
using Network::WebSocket::ObservableLobbySocket;
using enum lobbypacket::Result;

// Drives one gate of one lounge through a single lobby socket that speaks for three members in
// turn, and checks the status records that come back. The fixture makes a private lounge for four
// and seats Ann, Bob and Cid; a test then picks the speaker with As, sends requests through Lobby
// or Enter, and reads records from an answer with Of or from the latest join with Member. Since
// there is one client, a request belongs to whoever As named last. Member shows the lounge as it
// stood at that call, so a later change needs another As before it can be seen.
constexpr int kGate = 1;

class LobbyGateTest : public testing::Test {
 protected:
  LobbyGateTest() {
    client.Command("grant 42");
    const auto made = client.Ask(message::ReqCreateChatRoom{
        .type = common::ChatType::CHAT_TYPE_PRIVATE, .bgId = 1, .joinMax = 4, .roomName = "Gates"});
    roomId = made->roomId;
    serverId = made->serverInfo->serverId;
    ann = client.SignIn("Ann");
    bob = client.SignUp("Bob");
    cid = client.SignUp("Cid");
    // These grants name their player by id, unlike the first one, which was given before Bob and
    // Cid had signed up.
    client.Command(fmt::format("grant 42 {}", bob));
    client.Command(fmt::format("grant 42 {}", cid));
    // Cid is left as the speaker, so a test must call As before its first request.
    for (const char* name : {"Ann", "Bob", "Cid"}) As(name);
  }

  // Speaks to the lounge as that member, who joins it first if need be.
  void As(const char* name) {
    // The old connection is closed before the server and room are set, so that the requests below
    // go out for the new member and to the lounge's own server. Reserve has to come before join. A
    // member already seated may pass through here again and keeps its place at a gate, which lets
    // the tests switch speakers freely.
    client.SignIn(name);
    ObservableLobbySocket::Close();
    AcGameStatus::Instance()->LobbyServerId = serverId;
    ObservableLobbySocket::SetSessionRoomId(roomId);
    Await(ObservableLobbySocket::Request(ReqReserveChatRoom{.roomId = roomId}));
    joined = Await(ObservableLobbySocket::Request(ReqJoinChatRoom{.roomId = roomId}));
  }

  // Waits for the answer. A refusal is thrown as LobbyResultException, so an unexpected one fails
  // the test without a check at the call.
  template <class Message>
  auto Lobby(Message request) {
    return Await(ObservableLobbySocket::Request(std::move(request)));
  }

  // Turns the thrown refusal back into its result, and gives SUCCESS when nothing was thrown.
  // Other exceptions pass through and fail the test.
  template <class Message>
  lobbypacket::Result RefusalOf(Message request) {
    try {
      Lobby(std::move(request));
    } catch (const LobbyResultException& refusal) {
      return refusal.Result();
    }
    return SUCCESS;
  }

  // The status asked for may not be the one given: asking to hold a taken gate makes the member an
  // entrant, and a mute leaves it at NONE, both without an exception. Callers must therefore read
  // the returned records.
  std::vector<Ptr<LobbyPlayerStatusInfo>> Enter(LobbyAdapterStatus status) {
    return Lobby(
               ReqEnterAdapter{.roomId = roomId, .adapterId = kGate, .lobbyAdapterStatus = status})
        ->statusInfoList;
  }

  // The result refers into a record that the list holds, so a temporary list serves within one
  // expression and no longer. A missing member throws, which keeps a test from comparing against
  // an empty record.
  static const LobbyPlayerStatusInfo& Of(const std::vector<Ptr<LobbyPlayerStatusInfo>>& list,
                                         int userId) {
    for (const auto& record : list) {
      if (record->userId == userId) return *record;
    }
    throw std::runtime_error("no record of that member");
  }

  // A member's record as the last join answer showed it.
  const LobbyPlayerStatusInfo& Member(int userId) const {
    // The constructor has called As by the time a test body runs, so there is a join answer to
    // search. The throw for an absent member is also used as a check that someone has left the
    // lounge.
    for (const auto& member : joined->memberList) {
      if (member->userId == userId) return *member->statusInfo;
    }
    throw std::runtime_error("no such member");
  }

  SignedInClient client;
  int64_t roomId = 0;
  int serverId = 0;
  int ann = 0;
  int bob = 0;
  int cid = 0;
  Ptr<ResJoinChatRoom> joined;
};

TEST_F(LobbyGateTest, TheHolderFixesTheGateForAsManyAsItTakesAndItsLeavingSendsTheRestOut) {
  As("Bob");
  const auto waiting = Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);
  EXPECT_EQ(Of(waiting, bob).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);
  // Bob waits before anyone holds the gate, so there is no battle type to show yet.
  EXPECT_EQ(Of(waiting, bob).adapterType, LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN);
  // A second ask for the same place changes nothing.
  EXPECT_EQ(Of(Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT), bob).adapterStatus,
            LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);

  As("Ann");
  const auto held = Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE);
  EXPECT_EQ(Of(held, ann).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE);
  // Holding the gate makes Ann its host at once, before anything is fixed.
  EXPECT_TRUE(Of(held, ann).isAdapterHost);

  // The spot is taken: the next one only waits, and may not fix it.
  As("Cid");
  EXPECT_EQ(Of(Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE), cid).adapterStatus,
            LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);
  // A capacity of 3 would take everyone present, so the refusal can only concern who is asking.
  EXPECT_EQ(
      RefusalOf(ReqFixAdapter{.roomId = roomId,
                              .adapterId = kGate,
                              .adapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY,
                              .createRoomId = 77,
                              .capacity = 3}),
      ERROR_CHATROOM_PERMISSION);

  As("Ann");
  // The holder counts toward the capacity: of 2 places Ann takes one and Bob, who came first, the
  // other, which leaves none for Cid.
  const auto fixed =
      Lobby(ReqFixAdapter{.roomId = roomId,
                          .adapterId = kGate,
                          .adapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY,
                          .createRoomId = 77,
                          .capacity = 2,
                          .adapterJoinType = LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED})
          ->statusInfoList;
  // The answer also lists the member that was turned out, so its reason can be read here.
  ASSERT_EQ(fixed.size(), 3u);
  EXPECT_EQ(Of(fixed, ann).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN);
  EXPECT_TRUE(Of(fixed, ann).isAdapterHost);
  EXPECT_EQ(Of(fixed, bob).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN);
  EXPECT_EQ(Of(fixed, bob).adapterType, LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY);
  EXPECT_EQ(Of(fixed, bob).createRoomId, 77);
  EXPECT_FALSE(Of(fixed, bob).isAdapterHost);
  // Past the capacity, out with the reason.
  EXPECT_EQ(Of(fixed, cid).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE);
  EXPECT_EQ(Of(fixed, cid).adapterId, 0);
  EXPECT_EQ(Of(fixed, cid).statusReason,
            LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_CAPACITY_OVER);

  As("Bob");
  Lobby(ReqChangeAdapterJoinType{
      .roomId = roomId,
      .adapterId = kGate,
      .adapterJoinType = LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED});
  // This still reads the join answer from before the change, hence NONE; the next As fetches the
  // new value. It also shows that the join type in Ann's fix was not handed on to Bob.
  EXPECT_EQ(Member(bob).adapterJoinType, LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE);
  As("Bob");
  EXPECT_EQ(Member(bob).adapterJoinType, LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED);

  As("Ann");
  // One answer carries both changes, the host's own leaving and the removal of its guest.
  const auto left = Lobby(ReqLeaveAdapter{.roomId = roomId, .adapterId = kGate})->statusInfoList;
  EXPECT_EQ(Of(left, ann).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE);
  EXPECT_EQ(Of(left, bob).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE);
  EXPECT_EQ(Of(left, bob).adapterId, 0);
  EXPECT_EQ(Of(left, bob).statusReason,
            LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_ADAPTER_HOST_LEAVE);
  // The gate is free again.
  EXPECT_EQ(Of(Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE), ann).adapterStatus,
            LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE);
}

TEST_F(LobbyGateTest, ALoungeGatesCompletionTakesItsGuestsAndTellsOnlyThemThePassword) {
  As("Ann");
  Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE);
  As("Bob");
  Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);
  As("Ann");
  // No room id is given here, as the lounge does not exist yet; it arrives with the completion
  // below.
  Lobby(ReqFixAdapter{.roomId = roomId,
                      .adapterId = kGate,
                      .adapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM,
                      .capacity = 30,
                      .createRoomName = "Ann's corner",
                      .adapterJoinType = LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_LOUNGE});
  // The name is changed between fixing and completing, so the guest must be told the later one.
  Lobby(ReqChangeAdapterInfo{.roomId = roomId, .adapterId = kGate, .createRoomName = "Ann's den"});
  Lobby(ReqCompleteAdapter{.roomId = roomId,
                           .adapterId = kGate,
                           .createRoomId = 100200,
                           .serverId = 2,
                           .password = "4321"});

  As("Bob");
  EXPECT_EQ(Member(bob).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_COMPLETE);
  EXPECT_EQ(Member(bob).createRoomId, 100200);
  EXPECT_EQ(Member(bob).serverId, 2);
  EXPECT_EQ(Member(bob).password, "4321");
  EXPECT_EQ(Member(bob).createRoomName, "Ann's den");
  // The host stays behind to make the lounge.
  EXPECT_EQ(Member(ann).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN);

  As("Cid");
  // Cid never entered the gate: it sees that Bob's move is complete, but the password in Bob's
  // record is blank for it.
  EXPECT_EQ(Member(bob).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_COMPLETE);
  EXPECT_EQ(Member(bob).password, "");
}

TEST_F(LobbyGateTest, AHolderWhoLeavesTheLoungeFreesTheGateButOneWhoLeavesForItsBattleDoesNot) {
  As("Ann");
  Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE);
  As("Bob");
  Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);
  As("Ann");
  // The reason given is what keeps the gate: Bob is still an entrant afterwards, though its holder
  // has left the lounge.
  Lobby(ReqLeaveChatRoom{
      .roomId = roomId, .reason = LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_MOVE_BATTLE});
  As("Bob");
  EXPECT_EQ(Member(bob).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);

  As("Ann");
  Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE);
  // The same request without a reason frees the gate, and Bob is sent from it.
  Lobby(ReqLeaveChatRoom{.roomId = roomId});
  As("Bob");
  EXPECT_EQ(Member(bob).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE);
  EXPECT_EQ(Member(bob).statusReason,
            LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_ADAPTER_HOST_LEAVE);
}

// A holder has three minutes to choose the gate's battle; then it is sent out of the lounge.
TEST_F(LobbyGateTest, AHolderWhoFixesNothingInThreeMinutesIsSentOut) {
  As("Ann");
  Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE);
  // Reads the server's own listing, because As would seat Ann again and hide the result. The space
  // before the id and the colon after it keep 7 from matching 17.
  const auto annIsIn = [&] {
    return client.Command("lounges").find(fmt::format(" {}:LOBBY_PLAYER_STATUS_JOIN", ann)) !=
           std::string::npos;
  };
  // One second short of the 180 that make three minutes; the single step below reaches the limit.
  client.Command("step 179");
  EXPECT_TRUE(annIsIn());
  client.Command("step 1");
  EXPECT_FALSE(annIsIn());
  As("Bob");
  EXPECT_THROW(Member(ann), std::runtime_error);
}

// A mute keeps the two apart at the lounge's gates as long as the client that holds it runs: each
// sign-in here is such a client starting again.
TEST_F(LobbyGateTest, AGateKeepsApartWhomAMemberMutedUntilTheMuterLogsInAgain) {
  As("Ann");
  Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE);
  As("Bob");
  // Bob mutes the gate's holder and then tries to enter. The one who muted is told BLOCK, while
  // one who was muted is told BLOCKED, as Bob is further down.
  Lobby(ReqReportChatBlock{.blockUserId = ann});
  const auto blocking = Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);
  EXPECT_EQ(Of(blocking, bob).adapterStatus, LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE);
  EXPECT_EQ(Of(blocking, bob).statusReason,
            LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_BLOCK);
  // Cid has no part in the mute, so the gate still takes it as an entrant.
  As("Cid");
  EXPECT_EQ(Of(Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT), cid).adapterStatus,
            LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);

  // Cid, at the gate, mutes Bob, whose own mute of Ann went with its client.
  Lobby(ReqReportChatBlock{.blockUserId = bob});
  As("Bob");
  const auto blocked = Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);
  EXPECT_EQ(Of(blocked, bob).statusReason,
            LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_BLOCKED);
  // Nothing is asked as Cid: the sign-in alone drops its mute, and Bob can then enter.
  As("Cid");
  As("Bob");
  EXPECT_EQ(Of(Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT), bob).adapterStatus,
            LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);
}

// A mute belongs to the lounge where it was made.
TEST_F(LobbyGateTest, AMuteInAnotherLoungeLeavesThisOnesGatesOpen) {
  As("Ann");
  Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE);
  As("Bob");
  // Room 0 makes the mute belong elsewhere. As must not be called before the entry below, since a
  // new sign-in would drop the mute and the gate would open for that reason instead.
  ObservableLobbySocket::SetSessionRoomId(0);
  Lobby(ReqReportChatBlock{.blockUserId = ann});
  ObservableLobbySocket::SetSessionRoomId(roomId);
  EXPECT_EQ(Of(Enter(LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT), bob).adapterStatus,
            LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);
}

}  // namespace
}  // namespace varnex
