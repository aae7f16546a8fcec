// A neighbour on a player's own address (a household behind one router, a café's network) who
// holds every connection that a listener keeps from there.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/sign_in.h"
#include "standin/game/rooms/rooms.h"
#include "standin/game/sessions.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/main_hero.h"
#include "standin/socket/address_limits.h"
#include "standin/socket/web_socket_listener.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

// A player of the address, signed in from there as the game does first.
GameClient& SignInAt(HostileBed& bed, const std::string& name, const std::string& address) {
  GameClient& player = bed.SignUp(name, address);
  EXPECT_EQ(player.Ask(ReqLogin{.userId = player.UserId()}).result, Result::SUCCESS);
  return player;
}

// Mallory's connections, upgraded and idle, in every place of the address that is left.
std::vector<GameClient*> HoldTheRest(HostileBed& bed, const std::string& address) {
  std::vector<GameClient*> held;
  while (WebSocketConnectionsFrom(address) < size_t{ConnectionsByAddress::kMostPerAddress}) {
    held.push_back(&bed.Guest(address));
  }
  return held;
}

// Ann has signed in from the address; Mallory holds all its other connections to the game server,
// upgraded and idle. Ann's phone connects again, while its old connection lingers: her connection
// takes the place of Mallory's youngest, which has shown nobody, and is served; a new account of
// Mallory's, and a guest, are closed at their first message, unserved. Once, Ann's connection was
// closed as it came, 5 times of 5.
TEST(HostileSharedAddress, ANeighboursConnectionsLeaveASignedInPlayerAPlace) {
  HostileBed bed;
  const std::string home = "127.0.0.5";
  GameClient& ann = SignInAt(bed, "Ann", home);
  GameClient& late = bed.SignUp("Mallory", "127.0.0.6");
  const std::vector<GameClient*> held = HoldTheRest(bed, home);
  GameClient& again = bed.Connect(ann, home);
  EXPECT_EQ(again.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
  ASSERT_TRUE(bed.Until([&] { return !held.back()->IsOpen(); }));
  EXPECT_EQ(std::ranges::count_if(held, [](GameClient* client) { return client->IsOpen(); }),
            std::ssize(held) - 1);

  GameClient& newcomer = bed.Connect(late, home);
  newcomer.Send(ReqLogin{.userId = late.UserId()});
  EXPECT_TRUE(bed.Until([&] { return !newcomer.IsOpen(); }));
  GameClient& guest = bed.Guest(home);
  guest.Send(ReqLogin{});
  EXPECT_TRUE(bed.Until([&] { return !guest.IsOpen(); }));
  EXPECT_TRUE(again.IsOpen());
  EXPECT_EQ(again.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
}

// Mallory holds the address's connections, idle, and opens 16 more between the upgrade of Ann's
// phone and its first message, then 64 more: nothing tells them apart before their first
// messages, so none takes another's place as it comes. Ann's message takes the place of one of
// Mallory's that has shown nobody, and she is served while the flood holds the address full; a
// connection of the flood that speaks as a guest is closed unserved. Once, the 16 pushed Ann's
// phone out of the kept place that it had taken, 5 times of 5.
TEST(HostileSharedAddress, AFloodOfFreshConnectionsTakesNoPlaceOfAPlayersDevice) {
  HostileBed bed;
  const std::string home = "127.0.0.5";
  GameClient& ann = SignInAt(bed, "Ann", home);
  HoldTheRest(bed, home);
  GameClient& phone = bed.Connect(ann, home);
  std::vector<GameClient*> flood;
  for (int fresh = 0; fresh < ConnectionsByAddress::kKeptPerAddress; ++fresh) {
    flood.push_back(&bed.Guest(home));
  }
  EXPECT_EQ(phone.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
  for (int fresh = 0; fresh < ConnectionsByAddress::kMostPerAddress; ++fresh) {
    flood.push_back(&bed.Guest(home));
  }
  EXPECT_EQ(phone.Ask(ReqUser{.userId = ann.UserId()}).result, Result::SUCCESS);
  GameClient& speaker = *flood.back();
  speaker.Send(ReqLogin{});
  EXPECT_TRUE(bed.Until([&] { return !speaker.IsOpen(); }));
  EXPECT_EQ(phone.Ask(ReqUser{.userId = ann.UserId()}).result, Result::SUCCESS);
}

// A connection that comes to Mallory's full address and says nothing is closed once the time
// that an upgrade has passes, while those that hold the address's places stay, silent as it.
TEST(HostileSharedAddressLong, AConnectionOnTrialThatSaysNothingGoes) {
  HostileBed bed;
  const std::string home = "127.0.0.5";
  const std::vector<GameClient*> held = HoldTheRest(bed, home);
  GameClient& silent = bed.Guest(home);
  const auto came = std::chrono::steady_clock::now();
  EXPECT_TRUE(bed.Until([&] { return !silent.IsOpen(); }));
  EXPECT_GT(std::chrono::steady_clock::now() - came, std::chrono::seconds(5));
  for (GameClient* client : held) EXPECT_TRUE(client->IsOpen());
}

// Mallory made four accounts and signed each in from the address before it filled, as Ann did,
// and holds all the address's places with connections that show them: four of the kept ones each,
// and the others in a later account's name. Ann's phone takes a kept place from the account that
// holds the most, and so do her next two devices, until she holds as many as they; a fourth is
// closed unserved. Once, the four held all 16 kept places and Ann's phone was closed as it came.
TEST(HostileSharedAddress, AccountsMadeInAdvanceShareTheKeptPlacesWithAPlayer) {
  HostileBed bed;
  const std::string home = "127.0.0.5";
  GameClient& ann = SignInAt(bed, "Ann", home);
  constexpr int kAhead =
      ConnectionsByAddress::kKeptPerAddress / ConnectionsByAddress::kKeptPerAccount;
  std::vector<GameClient*> ahead;
  for (int made = 0; made < kAhead; ++made) {
    ahead.push_back(&SignInAt(bed, "Mallory", home));
  }
  GameClient& later = bed.SignUp("Mallory", home);
  const auto speak = [](GameClient& client) {
    return client.Ask(ReqLogin{.userId = client.UserId()}).result;
  };
  ASSERT_EQ(speak(later), Result::SUCCESS);
  constexpr int kOthers =
      ConnectionsByAddress::kMostPerAddress - ConnectionsByAddress::kKeptPerAddress;
  while (WebSocketConnectionsFrom(home) < size_t{kOthers}) {
    ASSERT_EQ(speak(bed.Connect(later, home)), Result::SUCCESS);
  }
  std::vector<std::vector<GameClient*>> kept(kAhead);
  for (int account = 0; account < kAhead; ++account) {
    for (int place = 0; place < ConnectionsByAddress::kKeptPerAccount; ++place) {
      kept.at(account).push_back(&bed.Connect(*ahead.at(account), home));
      ASSERT_EQ(speak(*kept.at(account).back()), Result::SUCCESS);
    }
  }

  std::vector<GameClient*> devices;
  for (int device = 0; device < 3; ++device) {
    devices.push_back(&bed.Connect(ann, home));
    EXPECT_EQ(speak(*devices.back()), Result::SUCCESS);
  }
  GameClient& fourth = bed.Connect(ann, home);
  fourth.Send(ReqLogin{.userId = ann.UserId()});
  EXPECT_TRUE(bed.Until([&] { return !fourth.IsOpen(); }));
  for (GameClient* device : devices) EXPECT_TRUE(device->IsOpen());
  std::vector<int> held;
  for (const auto& places : kept) {
    held.push_back(static_cast<int>(
        std::ranges::count_if(places, [](GameClient* client) { return client->IsOpen(); })));
  }
  std::ranges::sort(held);
  EXPECT_EQ(held, (std::vector<int>{3, 3, 3, 4}));
  EXPECT_EQ(speak(*devices.front()), Result::SUCCESS);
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

// A household of five behind one router, each signed in with a phone that hosts a custom room,
// while Mallory's connections hold every other place of the address. The phones sleep and come
// back on new connections, the old ones lingering until they drop: each is served, each keeps its
// room as its old connection goes, and Mallory's next flood takes none of their places.
TEST(HostileSharedAddress, AHouseholdsPhonesComeBackFromSleepWhileAFloodHoldsTheAddress) {
  HostileBed bed;
  const std::string home = "127.0.0.5";
  std::vector<GameClient*> household;
  for (int member = 0; member < 5; ++member) {
    GameClient& player = SignInAt(bed, fmt::format("Member{}", member), home);
    ASSERT_EQ(player.Ask(ReqCreateCustomRoom{.stageId = 1, .heroId = MainHero(bed, player)}).result,
              Result::SUCCESS);
    household.push_back(&player);
  }
  const auto roomOf = [&](const GameClient& player) {
    return bed.Read([&] {
      const CustomRoom* room = bed.Servers().Get<Rooms>().CustomOf(player.UserId());
      return room ? room->id : 0;
    });
  };
  std::vector<int> rooms;
  for (GameClient* player : household) rooms.push_back(roomOf(*player));
  HoldTheRest(bed, home);

  std::vector<GameClient*> woken;
  for (GameClient* player : household) {
    woken.push_back(&bed.Connect(*player, home));
    EXPECT_EQ(woken.back()->Ask(ReqLogin{.userId = player->UserId()}).result, Result::SUCCESS);
  }
  for (GameClient* player : household) player->Close();
  ASSERT_TRUE(bed.Until([&] {
    return std::ranges::none_of(household, [](GameClient* player) { return player->IsOpen(); });
  }));
  for (int fresh = 0; fresh < ConnectionsByAddress::kMostPerAddress; ++fresh) bed.Guest(home);
  for (size_t member = 0; member < household.size(); ++member) {
    SCOPED_TRACE(member);
    EXPECT_EQ(roomOf(*household.at(member)), rooms.at(member));
    EXPECT_TRUE(woken.at(member)->IsOpen());
    EXPECT_EQ(woken.at(member)->Ask(ReqUser{.userId = household.at(member)->UserId()}).result,
              Result::SUCCESS);
  }
}

// Ann's phone slept past its ticket's day while Mallory's connections came to hold every other
// place of the address. It comes back on a new connection with the ticket that ran out: that shows
// Ann, so it takes a place and is told that the ticket has run out, and it authenticates again
// there and is served.
TEST(HostileSharedAddress, APhoneWhoseTicketRanOutInItsSleepComesBackToAFullAddress) {
  HostileBed bed;
  const std::string home = "127.0.0.5";
  GameClient& ann = SignInAt(bed, "Ann", home);
  HoldTheRest(bed, home);
  constexpr int64_t kDayAndAMinute = 24 * 60 * 60 + 60;
  bed.Control(
      fmt::format("clock hold {}", static_cast<int64_t>(HostileBed::kStart) + kDayAndAMinute));
  ASSERT_EQ(WebSocketConnectionsFrom(home), size_t{ConnectionsByAddress::kMostPerAddress});

  GameClient& phone = bed.Connect(ann, home);
  EXPECT_EQ(phone.Ask(ReqUser{.userId = ann.UserId()}).result, Result::ERROR_EXPIRED_TICKET);
  ASSERT_EQ(bed.AuthenticateAgain(phone, "7001"), Result::SUCCESS);
  EXPECT_EQ(phone.Ask(ReqUser{.userId = ann.UserId()}).result, Result::SUCCESS);
  EXPECT_TRUE(phone.IsOpen());
}

}  // namespace
}  // namespace varnex::standin::hostile
