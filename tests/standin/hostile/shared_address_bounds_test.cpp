// A neighbour on a player's own address (a household behind one router, a café's network) whose
// accounts use up what the address may make and guess: tournaments, lounges and passwords.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/competition.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/sign_in.h"
#include "standin/game/rooms/rooms.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/largest_rooms.h"
#include "standin/hostile/main_hero.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

constexpr const char* kHome = "127.0.0.5";
// What one account may own of each while it is not over, by the tables and the lounges' rule.
constexpr int kTournamentsOwned = 3;
constexpr int kLoungesOwned = 5;
// What an address holds of each, and the last of them that are kept for its accounts of before.
constexpr int kTournamentsFromAnAddress = 20;
constexpr int kLoungesFromAnAddress = 40;
constexpr int kTournamentsKept = 5;
constexpr int kLoungesKept = 10;

// A player of the address, signed in from there as the game does first.
GameClient& SignInAtHome(HostileBed& bed, const std::string& name) {
  GameClient& player = bed.SignUp(name, kHome);
  EXPECT_EQ(player.Ask(ReqLogin{.userId = player.UserId()}).result, Result::SUCCESS);
  bed.Control(fmt::format("grant 42 {}", player.UserId()));
  return player;
}

// What an account makes: a tournament or a lounge; the number of what it made, or 0.
struct Making {
  const char* kind;
  int owned;
  int most;
  int kept;
  Result refused;
};

const Making kTournament{"tournaments", kTournamentsOwned, kTournamentsFromAnAddress,
                         kTournamentsKept, Result::ERROR_COMPE_CREATE_CAPACITY_OVER_GAME};
const Making kLounge{"lounges", kLoungesOwned, kLoungesFromAnAddress, kLoungesKept,
                     Result::ERROR_MATCHING_ROOM_NOT_PERMITTED};

std::pair<Result, int64_t> Make(GameClient& maker, const Making& making) {
  if (&making == &kTournament) {
    const auto made = maker.Ask(Cup(nullptr));
    return {made.result, made.message ? made.message->roomId : 0};
  }
  const auto made = maker.Ask(ReqCreateChatRoom{
      .type = common::ChatType::CHAT_TYPE_PRIVATE, .bgId = 1, .joinMax = 4, .roomName = "L"});
  return {made.result, made.message ? made.message->roomId : 0};
}

// Ann signed in from the address; then Mallory signs up account after account there, each making
// all that it may own: they make all but the address's kept ones, and Ann makes hers, as does
// another of before. Once, Mallory's took all of the address's and Ann was refused 5 times of 5.
TEST(HostileSharedAddressBounds, ANeighboursTournamentsAndLoungesLeaveAPlayerOfBeforeAShare) {
  for (const Making* making : {&kTournament, &kLounge}) {
    SCOPED_TRACE(making->kind);
    HostileBed bed;
    GameClient& ann = SignInAtHome(bed, "Ann");
    GameClient& early = SignInAtHome(bed, "Early");
    std::map<Result, int> results;
    for (int account = 0; account * making->owned < making->most + making->owned; ++account) {
      GameClient& mallory = SignInAtHome(bed, fmt::format("Mallory{}", account));
      for (int made = 0; made < making->owned; ++made) ++results[Make(mallory, *making).first];
    }
    EXPECT_EQ(results[Result::SUCCESS], making->most - making->kept);
    // Ann tries five times; a tournament she dissolves again, as she may own only three.
    for (int time = 0; time < 5; ++time) {
      const auto [result, number] = Make(ann, *making);
      EXPECT_EQ(result, Result::SUCCESS) << "try " << time;
      if (making == &kTournament && number != 0) {
        EXPECT_EQ(ann.Ask(ReqDissolveCompetition{.roomId = static_cast<int>(number)}).result,
                  Result::SUCCESS);
      }
    }
    EXPECT_EQ(Make(early, *making).first, Result::SUCCESS);
    GameClient& later = SignInAtHome(bed, "Later");
    EXPECT_EQ(Make(later, *making).first, making->refused);
    GameClient& bob = bed.SignUp("Bob", "127.0.0.6");
    bed.Control(fmt::format("grant 42 {}", bob.UserId()));
    EXPECT_EQ(Make(bob, *making).first, Result::SUCCESS);
    bed.ExpectServing(ann);
  }
}

// Mallory's accounts that signed in after Ann, and before the address filled, hold its kept ones,
// and fresh accounts the rest. Ann is refused and waits for the next: the first of Mallory's
// accounts of before lets its oldest go (a tournament dissolved; a lounge that nobody entered,
// made 5 minutes before the rest, closes 10 minutes after it was made) and makes it again, and is
// refused it while Ann waits, and Ann's is made.
TEST(HostileSharedAddressBounds, APlayerWhoWaitsForAKeptTournamentOrLoungeTakesTheNext) {
  for (const Making* making : {&kTournament, &kLounge}) {
    SCOPED_TRACE(making->kind);
    const bool isTournament = making == &kTournament;
    HostileBed bed;
    GameClient& ann = SignInAtHome(bed, "Ann");
    std::vector<GameClient*> early;
    for (int account = 0; account * making->owned < making->kept + 1; ++account) {
      early.push_back(&SignInAtHome(bed, fmt::format("Early{}", account)));
    }
    const auto [firstResult, first] = Make(*early.front(), *making);
    ASSERT_EQ(firstResult, Result::SUCCESS);
    if (!isTournament) bed.Control("step 300");
    int made = 1;
    for (int account = 0; made < making->most - making->kept; ++account) {
      GameClient& mallory = SignInAtHome(bed, fmt::format("Mallory{}", account));
      for (int one = 0; one < making->owned && made < making->most - making->kept; ++one, ++made) {
        ASSERT_EQ(Make(mallory, *making).first, Result::SUCCESS);
      }
    }
    for (int account = 0; made < making->most; ++account) {
      const int owned = account == 0 ? 1 : 0;
      for (int one = owned; one < making->owned && made < making->most; ++one, ++made) {
        ASSERT_EQ(Make(*early.at(account), *making).first, Result::SUCCESS);
      }
    }

    EXPECT_EQ(Make(ann, *making).first, making->refused);
    if (isTournament) {
      ASSERT_EQ(
          early.front()->Ask(ReqDissolveCompetition{.roomId = static_cast<int>(first)}).result,
          Result::SUCCESS);
    } else {
      bed.Control("step 301");
    }
    EXPECT_EQ(Make(*early.front(), *making).first, making->refused);
    EXPECT_EQ(Make(ann, *making).first, Result::SUCCESS);
  }
}

// A locked tournament or lounge of a player elsewhere, for the guesses; the right password is
// 7391. Gives what a guesser from an address asks with.
struct Locked {
  int64_t roomId = 0;
  int serverId = 0;
};

Locked LockedTournament(HostileBed& bed, GameClient& owner) {
  bed.Control(fmt::format("rank 5 {}", owner.UserId()));
  ReqCreateCompetition cup = Cup(nullptr, "Cup", true);
  cup.room->isNeedPassword = true;
  cup.room->password = "7391";
  const auto created = owner.Ask(cup);
  EXPECT_EQ(created.result, Result::SUCCESS);
  return {.roomId = created.message ? created.message->roomId : 0};
}

Locked LockedLounge(GameClient& owner) {
  const auto made = owner.Ask(ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                                .password = "7391",
                                                .bgId = 1,
                                                .joinMax = 4,
                                                .roomName = "L"});
  EXPECT_EQ(made.result, Result::SUCCESS);
  if (!made.message) return {};
  return {.roomId = made.message->roomId, .serverId = made.message->serverInfo->serverId};
}

// Whether the password was taken: a tournament's check over the game connection, a lounge's seat
// over a lobby connection from the player's address. Each refusal is told as the one or the other.
enum class Guess { kTaken, kWrong, kRefusedUntried };

void PrintTo(Guess guess, std::ostream* out) {
  *out << (guess == Guess::kTaken ? "taken" : guess == Guess::kWrong ? "wrong" : "refused untried");
}

Guess TryPassword(HostileBed& bed, GameClient& player, bool isTournament, const Locked& locked,
                  const std::string& password) {
  if (isTournament) {
    const Result result = player
                              .Ask(ReqCheckCompetitionPassword{
                                  .roomId = static_cast<int>(locked.roomId), .password = password})
                              .result;
    if (result == Result::ERROR_COMPE_INCORRECT_PASSWORD) return Guess::kWrong;
    if (result == Result::ERROR_COMPE_RESTRICT_USER) return Guess::kRefusedUntried;
    EXPECT_EQ(result, Result::SUCCESS);
    return Guess::kTaken;
  }
  LobbyClient& lobby = bed.JoinLobby(player, locked.serverId, kHome);
  using lobbypacket::Result;
  const Result result =
      lobby.Ask(lobbymessage::ReqReserveChatRoom{.roomId = locked.roomId, .password = password})
          .result;
  lobby.Close();
  if (result == Result::ERROR_CHATROOM_INCORRECT_PASSWORD) return Guess::kWrong;
  if (result == Result::ERROR_CHATROOM_PERMISSION) return Guess::kRefusedUntried;
  EXPECT_EQ(result, Result::SUCCESS);
  return Guess::kTaken;
}

// Ann signed in from the address; then Mallory's accounts, signed up there one after another,
// guess two strangers' passwords wrong as often as they are let. They guess 7 of the 10 that the
// address may within the hour, and Ann takes the right passwords of five friends' tournaments and
// lounges. Once, Mallory's guessed all 10 and Ann was refused them untried 5 times of 5.
TEST(HostileSharedAddressBounds, ANeighboursWrongPasswordsLeaveAPlayerOfBeforeHerGuesses) {
  for (const bool isTournament : {true, false}) {
    SCOPED_TRACE(isTournament ? "tournaments" : "lounges");
    HostileBed bed;
    GameClient& ann = SignInAtHome(bed, "Ann");
    GameClient& stranger = bed.SignUp("Stranger", "127.0.0.6");
    bed.Control(fmt::format("grant 42 {}", stranger.UserId()));
    std::vector<Locked> targets;
    for (int one = 0; one < 2; ++one) {
      targets.push_back(isTournament ? LockedTournament(bed, stranger) : LockedLounge(stranger));
    }
    std::vector<Locked> friends;
    for (int one = 0; one < 5; ++one) {
      GameClient& owner = bed.SignUp(fmt::format("Friend{}", one), "127.0.0.7");
      bed.Control(fmt::format("grant 42 {}", owner.UserId()));
      friends.push_back(isTournament ? LockedTournament(bed, owner) : LockedLounge(owner));
    }
    std::map<Guess, int> guesses;
    for (int account = 0; account < 4; ++account) {
      GameClient& mallory = SignInAtHome(bed, fmt::format("Mallory{}", account));
      for (const Locked& target : targets) {
        for (int guess = 0; guess < 5; ++guess) {
          ++guesses[TryPassword(bed, mallory, isTournament, target, fmt::format("{:04}", guess))];
        }
      }
    }
    EXPECT_EQ(guesses[Guess::kWrong], 7);
    EXPECT_EQ(guesses[Guess::kRefusedUntried], 33);
    for (const Locked& lounge : friends) {
      EXPECT_EQ(TryPassword(bed, ann, isTournament, lounge, "7391"), Guess::kTaken);
    }
    bed.ExpectServing(ann);
  }
}

// Mallory's accounts of before Ann's, and fresh ones, hold all but one of the address's custom
// rooms, and keep them open for a day and more while their connections stay: a room ends only as
// its host leaves it, closes it, starts its battle or loses its connection, as the room screen runs
// no timer. Ann's room, the last of the kept ones, still opens; a fresh account's does not.
TEST(HostileSharedAddressBounds, RoomsKeptOpenForADayLeaveAPlayerOfBeforeHerShare) {
  HostileBed bed;
  GameClient& ann = SignInAtHome(bed, "Ann");
  const auto open = [&](GameClient& host) {
    return host.Ask(ReqCreateCustomRoom{.stageId = 1, .heroId = MainHero(bed, host)}).result;
  };
  std::vector<GameClient*> early;
  for (int account = 1; account < Rooms::kKeptPerAddress; ++account) {
    early.push_back(&SignInAtHome(bed, fmt::format("Early{}", account)));
  }
  std::vector<GameClient*> hosts;
  for (int account = 0; account < Rooms::kMostCustomPerAddress - Rooms::kKeptPerAddress;
       ++account) {
    hosts.push_back(&SignInAtHome(bed, fmt::format("Mallory{}", account)));
    ASSERT_EQ(open(*hosts.back()), Result::SUCCESS);
  }
  for (GameClient* host : early) {
    ASSERT_EQ(open(*host), Result::SUCCESS);
    hosts.push_back(host);
  }

  constexpr int kHours = 25;
  for (int hour = 0; hour < kHours; ++hour) bed.Control("step 3600");
  for (GameClient* host : hosts) {
    EXPECT_NE(bed.Servers().Get<Rooms>().CustomOf(host->UserId()), nullptr) << "a room closed";
  }
  bed.RenewTicket(ann);
  EXPECT_EQ(open(ann), Result::SUCCESS);
  EXPECT_EQ(open(SignInAtHome(bed, "Later")), Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
}

}  // namespace
}  // namespace varnex::standin::hostile
