// A neighbour on a player's own address (a household behind one router, a café's network) who
// holds every connection that a listener keeps from there.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/message/sign_in.h"
#include "standin/game/sessions.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/socket/address_limits.h"
#include "standin/socket/web_socket_listener.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

// Ann has signed in from the address; Mallory holds all its other connections to the game server,
// upgraded and idle. Ann's phone connects again, while its old connection lingers: her connection
// takes the place of Mallory's oldest among those that the address keeps for accounts of before,
// and is served; a new account of Mallory's, and a guest, are closed at their first message,
// unserved. Once, Ann's connection was closed as it came, 5 times of 5.
TEST(HostileSharedAddress, ANeighboursConnectionsLeaveASignedInPlayerAPlace) {
  HostileBed bed;
  const std::string home = "127.0.0.5";
  GameClient& ann = bed.SignUp("Ann", home);
  ASSERT_EQ(ann.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
  GameClient& late = bed.SignUp("Mallory", "127.0.0.6");
  std::vector<GameClient*> held;
  for (int place = 1; place < ConnectionsByAddress::kMostPerAddress; ++place) {
    held.push_back(&bed.Guest(home));
  }
  GameClient& again = bed.Connect(ann, home);
  EXPECT_EQ(again.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
  constexpr int kOthers =
      ConnectionsByAddress::kMostPerAddress - ConnectionsByAddress::kKeptPerAddress;
  // Ann's first connection held one of the others.
  ASSERT_TRUE(bed.Until([&] { return !held.at(kOthers - 1)->IsOpen(); }));
  EXPECT_TRUE(held.at(kOthers - 2)->IsOpen());
  EXPECT_TRUE(held.at(kOthers)->IsOpen());

  GameClient& newcomer = bed.Connect(late, home);
  newcomer.Send(ReqLogin{.userId = late.UserId()});
  EXPECT_TRUE(bed.Until([&] { return !newcomer.IsOpen(); }));
  GameClient& guest = bed.Guest(home);
  guest.Send(ReqLogin{});
  EXPECT_TRUE(bed.Until([&] { return !guest.IsOpen(); }));
  EXPECT_TRUE(again.IsOpen());
  EXPECT_EQ(again.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
}

// Ann signed up and in from the address, and Mallory holds its other connections to the game
// server. Ann's game starts again: its first message authenticates her member, which takes the
// place of Mallory's oldest kept one, and she is answered as herself; a member without an account
// there is closed unserved.
TEST(HostileSharedAddress, APlayerWhoseGameStartsAgainHasAPlace) {
  HostileBed bed;
  const std::string home = "127.0.0.5";
  GameClient& signUp = bed.Guest(home);
  ASSERT_EQ(bed.SignUpAsGuest(signUp, "8001", "Ann"), Result::SUCCESS);
  const int annId = bed.Read([&] { return Sessions::UserIdOf(bed.Game(), "8001"); });
  GameClient& ann = bed.Connect(bed.SignIn(annId), home);
  ASSERT_EQ(ann.Ask(ReqLogin{.userId = annId}).result, Result::SUCCESS);
  while (WebSocketConnectionsFrom(home) < size_t{ConnectionsByAddress::kMostPerAddress}) {
    bed.Guest(home);
    bed.Control("clock");
  }

  // A developer's client, which authenticates without the platform's ticket.
  const auto authenticate = [](GameClient& client, const std::string& member) {
    packet::GamePacket envelope{.session = MakePtr<packet::Session>(client.NextSession()),
                                .rpc = MakePtr<packet::Rpc>()};
    envelope.session->useQLM = false;
    envelope.rpc->Set(MakePtr<ReqAuth>(
        ReqAuth{.sno = member, .protoVer = static_cast<int>(ReqAuth::ProtocolVersion::VERSION)}));
    client.SendPacket(envelope);
    return envelope.session->reqestId;
  };
  GameClient& restarted = bed.Guest(home);
  const auto answer = restarted.AnswerTo<ReqAuth>(authenticate(restarted, "8001"));
  ASSERT_EQ(answer.result, Result::SUCCESS);
  EXPECT_EQ(answer.message->userId, annId);
  GameClient& stranger = bed.Guest(home);
  authenticate(stranger, "8002");
  EXPECT_TRUE(bed.Until([&] { return !stranger.IsOpen(); }));
}

}  // namespace
}  // namespace varnex::standin::hostile
