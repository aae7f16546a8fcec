// A request sent again under its id is answered as it was the first time, but only to the device
// that sent it: another device of the account whose request has the same id and the same bytes is
// answered afresh. The answer given again tells the clock as it goes.
#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "protocol/lobbymessage/session.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/lobby/lounges.h"

namespace varnex::standin::hostile {
namespace {

using packet::Result;

packet::GamePacket ReadOfUser(const GameClient& player, int reqestId) {
  packet::GamePacket request{
      .session = MakePtr<packet::Session>(packet::Session{
          .userId = player.UserId(), .ticket = player.Ticket(), .reqestId = reqestId}),
      .rpc = MakePtr<packet::Rpc>()};
  request.rpc->Set(MakePtr<message::ReqUser>(message::ReqUser{.userId = player.UserId()}));
  return request;
}

class RepeatedRequest : public testing::Test {
 protected:
  void AuthenticateAgain(GameClient& device) {
    ASSERT_EQ(bed.AuthenticateAgain(device, kMember), Result::SUCCESS);
  }
  void TellTicketRanOut(GameClient& device) {
    bed.Control("expire");
    EXPECT_EQ(device.Ask(message::ReqUser{.userId = device.UserId()}).result,
              Result::ERROR_EXPIRED_TICKET);
  }
  int AskedMoney(GameClient& device, int reqestId) {
    device.SendPacket(ReadOfUser(device, reqestId));
    const auto answer = device.AnswerTo<message::ReqUser>(reqestId);
    EXPECT_EQ(answer.result, Result::SUCCESS);
    return answer.message ? answer.message->user->moneyFree : -1;
  }
  // Behind every device's back, so that only an answer run anew tells of it.
  void Earn(const GameClient& player, int money) {
    bed.Read([&] { return bed.Game().AccountOf(player.UserId()).User().moneyFree += money; });
  }
  int Money(const GameClient& player) {
    return bed.Read([&] { return bed.Game().AccountOf(player.UserId()).User().moneyFree; });
  }

  HostileBed bed{HostileBed::kStart};
  GameClient& first = bed.SignUp("Ann");
  static constexpr int kId = 40;
  static constexpr const char* kMember = "7001";
};

TEST_F(RepeatedRequest, AnotherDeviceOfTheAccountIsAnsweredAfresh) {
  const int before = AskedMoney(first, kId);
  GameClient& second = bed.SignIn(first.UserId());
  Earn(first, 100);
  EXPECT_EQ(AskedMoney(second, kId), before + 100);
  EXPECT_EQ(AskedMoney(second, kId), before + 100);
}

// The device whose ticket ran out authenticates again and sends the request once more with its new
// ticket: the answer that it lost is given again, and nothing is run twice.
TEST_F(RepeatedRequest, TheSameDeviceIsAnsweredAgainAfterItsTicketIsRenewed) {
  const int before = AskedMoney(first, kId);
  Earn(first, 100);
  TellTicketRanOut(first);
  AuthenticateAgain(first);
  EXPECT_EQ(AskedMoney(first, kId), before);
  EXPECT_EQ(Money(first), before + 100);
}

// A second device signs in with the account's user id once the first one's ticket has run out,
// also after the first was told so: the sign-in carries nothing of the device, and the second's
// connection is not the one that was told. It is answered afresh, where it was given the first
// device's answer.
TEST_F(RepeatedRequest, ASecondDeviceThatSignsInAfterTheTicketRanOutIsAnsweredAfresh) {
  const int before = AskedMoney(first, kId);
  Earn(first, 100);
  GameClient& second = bed.Connect(first, "");
  bed.Control("expire");
  AuthenticateAgain(second);
  EXPECT_EQ(AskedMoney(second, kId), before + 100);

  AuthenticateAgain(first);
  const int now = AskedMoney(first, kId + 1);
  Earn(first, 100);
  TellTicketRanOut(first);
  AuthenticateAgain(second);
  EXPECT_EQ(AskedMoney(second, kId + 1), now + 100);
}

// The client sets its server clock from every answer's stamp, so an answer given again with the
// stamp of its first sending would set the clock back by the time between.
TEST_F(RepeatedRequest, TheAnswerGivenAgainIsStampedWhenItGoes) {
  constexpr int kLater = 95;
  const auto stampOf = [](const auto& answer) {
    EXPECT_NE(answer.message, nullptr);
    return answer.unixTimeStamp;
  };
  first.SendPacket(ReadOfUser(first, kId));
  const int asked = stampOf(first.AnswerTo<message::ReqUser>(kId));
  LobbyClient& lobby = bed.JoinLobby(first, Lounges::kFirstServerId);
  lobbypacket::LobbyPacket login{.session = MakePtr<lobbypacket::Session>(lobby.NextSession()),
                                 .rpc = MakePtr<lobbypacket::LbyRpc>()};
  login.rpc->Set(MakePtr<lobbymessage::ReqLogin>());
  lobby.SendPacket(login);
  const int loggedIn = stampOf(lobby.AnswerTo<lobbymessage::ReqLogin>(login.session->reqestId));

  bed.Control(fmt::format("step {}", kLater));
  first.SendPacket(ReadOfUser(first, kId));
  EXPECT_EQ(stampOf(first.AnswerTo<message::ReqUser>(kId)), asked + kLater);
  lobby.SendPacket(login);
  EXPECT_EQ(stampOf(lobby.AnswerTo<lobbymessage::ReqLogin>(login.session->reqestId)),
            loggedIn + kLater);
}

}  // namespace
}  // namespace varnex::standin::hostile
