// Guessing a secret, flooding a store with what the tables do not know, coming back into a guild
// at once, and asking the shop to deliver more than was paid.
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "protocol/message/account.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/friend.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/purchase.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/tutorial.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/account/guild_document.h"
#include "standin/game/limits.h"
#include "standin/game/tournaments/tournament_document.h"
#include "standin/guess_limiter.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/largest_rooms.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

int PaidMoney(HostileBed& bed, const GameClient& player) {
  return bed.Read([&] { return bed.Game().AccountOf(player.UserId()).User().moneyCharge; });
}

// Ann's tournament, behind a password unless it is empty.
int OpenTournament(HostileBed& bed, GameClient& ann, const std::string& password) {
  bed.Control(fmt::format("rank 5 {}", ann.UserId()));
  ReqCreateCompetition cup = Cup(nullptr, "Cup", true);
  cup.room->isNeedPassword = !password.empty();
  cup.room->password = password;
  const auto created = ann.Ask(cup);
  EXPECT_EQ(created.result, Result::SUCCESS);
  return created.message ? created.message->roomId : 0;
}

// Pipelined guesses: five wrong ones are told as wrong, then even the right one is refused, as are
// the guesses at the join, for five minutes. Others are not held back.
TEST(HostileGuesses, WrongPasswordsLockTheGuesserOut) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& bob = bed.SignUp("Bob");
  bed.Control(fmt::format("rank 5 {}", mallory.UserId()));
  bed.Control(fmt::format("rank 5 {}", bob.UserId()));
  const int roomId = OpenTournament(bed, ann, "7391");
  ASSERT_NE(roomId, 0);

  std::vector<int> sent;
  for (int guess = 7300; guess < 7400; ++guess) {
    sent.push_back(mallory.Send(
        ReqCheckCompetitionPassword{.roomId = roomId, .password = std::to_string(guess)}));
  }
  std::vector<Result> results;
  for (const int id : sent)
    results.push_back(mallory.AnswerTo<ReqCheckCompetitionPassword>(id).result);
  constexpr size_t wrong = 5;
  EXPECT_THAT(std::vector(results.begin(), results.begin() + wrong),
              testing::Each(Result::ERROR_COMPE_INCORRECT_PASSWORD));
  EXPECT_THAT(std::vector(results.begin() + wrong, results.end()),
              testing::Each(Result::ERROR_COMPE_RESTRICT_USER));
  EXPECT_EQ(mallory.Ask(ReqJoinCompetition{.roomId = roomId, .password = "7391"}).result,
            Result::ERROR_COMPE_RESTRICT_USER);
  EXPECT_EQ(mallory.Ask(ReqGetCompetitionInfo{.roomId = roomId}).message->room->password, "");

  EXPECT_EQ(bob.Ask(ReqCheckCompetitionPassword{.roomId = roomId, .password = "7391"}).result,
            Result::SUCCESS);
  bed.Control("step 301");
  EXPECT_EQ(mallory.Ask(ReqCheckCompetitionPassword{.roomId = roomId, .password = "7391"}).result,
            Result::SUCCESS);
  bed.ExpectServing(ann);
}

// Thirty fresh accounts from one address guess five times each: the address guesses no faster
// than one account, ten wrong an hour, so a four-digit password takes a thousand hours from it; the
// right one waits out the hour too. A tournament lives a few hours at most.
TEST(HostileGuesses, FreshAccountsFromOneAddressGuessNoFasterThanOne) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const int roomId = OpenTournament(bed, ann, "7391");
  ASSERT_NE(roomId, 0);
  std::map<Result, int> results;
  int guess = 0;
  for (int account = 0; account < 30; ++account) {
    GameClient& guesser = bed.SignUp(fmt::format("Guesser{}", account));
    std::vector<int> sent;
    for (int again = 0; again < 5; ++again, ++guess) {
      sent.push_back(guesser.Send(
          ReqCheckCompetitionPassword{.roomId = roomId, .password = fmt::format("{:04}", guess)}));
    }
    for (const int id : sent) ++results[guesser.AnswerTo<ReqCheckCompetitionPassword>(id).result];
  }
  EXPECT_EQ(results[Result::ERROR_COMPE_INCORRECT_PASSWORD], GuessLimiter::kAddressWrong);
  EXPECT_EQ(results[Result::ERROR_COMPE_RESTRICT_USER], 150 - GuessLimiter::kAddressWrong);
  GameClient& late = bed.SignUp("Late");
  EXPECT_EQ(late.Ask(ReqCheckCompetitionPassword{.roomId = roomId, .password = "7391"}).result,
            Result::ERROR_COMPE_RESTRICT_USER);
  bed.Control(fmt::format("step {}", GuessLimiter::kLongWindowSeconds));
  EXPECT_EQ(late.Ask(ReqCheckCompetitionPassword{.roomId = roomId, .password = "7391"}).result,
            Result::SUCCESS);
  bed.ExpectServing(ann);
}

// A player's member number, as the platform gives each device's account.
void GiveMember(HostileBed& bed, const GameClient& player, const std::string& member) {
  bed.Read([&] {
    bed.Game().AccountOf(player.UserId()).User().sno = member;
    return true;
  });
}

// Ann's transfer code, issued with her device's place or without one.
std::string IssueTransferCode(GameClient& ann, bool givesPlace) {
  const auto issued = ann.Ask(ReqTransferCodeIssue{.user_id = ann.UserId(),
                                                   .latitude = givesPlace ? 35.6 : 0,
                                                   .longitude = givesPlace ? 139.7 : 0,
                                                   .disableLocationCheck = !givesPlace});
  EXPECT_EQ(issued.result, Result::SUCCESS);
  return issued.message ? issued.message->transferCode : "";
}

// Ann, who has issued a transfer code from her device, with its place or without one, and Mallory,
// each at an address of their own and with a member number.
struct TransferParties {
  TransferParties(HostileBed& bed, bool givesPlace)
      : ann(bed.SignUp("Ann", "127.0.0.3")), mallory(bed.SignUp("Mallory", "127.0.0.2")) {
    GiveMember(bed, ann, "7001");
    GiveMember(bed, mallory, "7002");
    code = IssueTransferCode(ann, givesPlace);
  }

  GameClient& ann;
  GameClient& mallory;
  std::string code;
};

// Mallory floods Ann's transfer code with guesses from one address: a right code with a wrong name
// is answered as a wrong code, and counts as one; ten wrong ones an hour are tried, and every
// guess after them is refused untried, the right code and name too, until the hour is over.
TEST(HostileGuesses, TransferCodesFromOneAddressStopAtTheBound) {
  HostileBed bed;
  const TransferParties parties(bed, false);
  const auto& [ann, mallory, code] = parties;
  const auto guess = [](std::string typed, std::string name) {
    return ReqTransferAccount{.transferCode = std::move(typed),
                              .userName = std::move(name),
                              .disableLocationCheck = true};
  };
  EXPECT_EQ(mallory.Ask(guess(code, "Anne")).result, Result::ERROR_TRANSFER_NOT_FOUND);
  std::vector<int> sent;
  for (int wrong = 0; wrong < 2'000; ++wrong) {
    sent.push_back(mallory.Send(guess(fmt::format("{:010}", wrong), "Ann")));
  }
  for (const int id : sent) {
    EXPECT_EQ(mallory.AnswerTo<ReqTransferAccount>(id).result, Result::ERROR_TRANSFER_NOT_FOUND);
  }
  EXPECT_EQ(mallory.Ask(guess(code, "Ann")).result, Result::ERROR_TRANSFER_NOT_FOUND)
      << "refused untried";
  EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().sno; }), "7001");
  bed.ExpectServing(ann);

  bed.Control(fmt::format("step {}", GuessLimiter::kLongWindowSeconds));
  bed.RenewTicket(mallory);
  EXPECT_EQ(mallory.Ask(guess(code, "Ann")).result, Result::SUCCESS);
  EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().sno; }), "7002");
}

// A player signed up and in from that address, as the game signs in first.
GameClient& SignedIn(HostileBed& bed, const std::string& name, const std::string& from) {
  GameClient& player = bed.SignUp(name, from);
  EXPECT_EQ(player.Ask(ReqLogin{.userId = player.UserId()}).result, Result::SUCCESS);
  return player;
}

// Ann shares Mallory's address (a household behind one router, a café's network) and signs in
// first; Mallory guesses friend codes from there, wrong, with an account of before Ann's and one of
// after: the first makes only its own part of the address's ten wrong guesses an hour, the next is
// held with them, and Ann, who signed in before the address's part filled, still enters a friend's
// code. Once, Mallory's one account used all ten and Ann was refused 5 times of 5.
TEST(HostileGuesses, ANeighboursWrongFriendCodesLeaveThePlayerAShare) {
  HostileBed bed;
  const auto signIn = [&](const std::string& name, const std::string& from) -> GameClient& {
    return SignedIn(bed, name, from);
  };
  GameClient& mallory = signIn("Mallory", "127.0.0.2");
  GameClient& ann = signIn("Ann", "127.0.0.2");
  GameClient& bob = signIn("Bob", "127.0.0.3");
  const std::string bobsCode =
      bed.Read([&] { return bed.Game().AccountOf(bob.UserId()).User().friendCode; });
  std::map<Result, int> answers;
  for (int guess = 0; guess < GuessLimiter::kAddressWrong; ++guess) {
    ++answers[mallory.Ask(ReqFriendInvite{.friendCode = "ZZZZZZZZZZ"}).result];
  }
  EXPECT_EQ(answers[Result::ERROR_FRIEND_INVITE_NOT_FOUND], GuessLimiter::kAddressWrong / 2);
  GameClient& late = signIn("Mallory2", "127.0.0.2");
  EXPECT_EQ(late.Ask(ReqFriendInvite{.friendCode = "ZZZZZZZZZZ"}).result,
            Result::ERROR_FRIEND_INVITE_INVLID_CODE);
  EXPECT_EQ(ann.Ask(ReqFriendInvite{.friendCode = "ZZZZZZZZZZ"}).result,
            Result::ERROR_FRIEND_INVITE_NOT_FOUND);
  EXPECT_EQ(ann.Ask(ReqFriendInvite{.friendCode = bobsCode}).result, Result::SUCCESS);
  EXPECT_TRUE(bed.Read([&] {
    return bed.Game().AccountOf(ann.UserId()).State<Relations>().follows.contains(bob.UserId());
  }));
}

// Ann signs in first; a fresh account of Mallory's makes the address's part of wrong friend codes,
// one of the accounts that Mallory made before the part filled makes the kept ones, and Ann is
// refused and waits. An hour after the first wrong one it lapses: another account of before
// Mallory's is refused it while Ann waits, and Ann enters her friend's code. Once, Mallory's next
// account took the guess that lapsed and Ann was refused again.
TEST(HostileGuesses, APlayerWhoWaitsForAKeptGuessTakesTheNextThatLapses) {
  HostileBed bed;
  const auto signIn = [&](const std::string& name, const std::string& from) -> GameClient& {
    return SignedIn(bed, name, from);
  };
  GameClient& ann = signIn("Ann", "127.0.0.2");
  GameClient& early = signIn("Mallory1", "127.0.0.2");
  GameClient& next = signIn("Mallory2", "127.0.0.2");
  GameClient& fresh = signIn("Mallory3", "127.0.0.2");
  GameClient& bob = signIn("Bob", "127.0.0.3");
  const std::string bobsCode =
      bed.Read([&] { return bed.Game().AccountOf(bob.UserId()).User().friendCode; });
  const auto guess = [](GameClient& player) {
    return player.Ask(ReqFriendInvite{.friendCode = "ZZZZZZZZZZ"}).result;
  };
  ASSERT_EQ(guess(fresh), Result::ERROR_FRIEND_INVITE_NOT_FOUND);
  bed.Control("step 60");
  for (int more = 1; more < GuessLimiter::kAddressWrong; ++more) {
    ASSERT_EQ(guess(more < GuessLimiter::kAddressWrong / 2 ? fresh : early),
              Result::ERROR_FRIEND_INVITE_NOT_FOUND);
  }
  EXPECT_EQ(ann.Ask(ReqFriendInvite{.friendCode = bobsCode}).result,
            Result::ERROR_FRIEND_INVITE_INVLID_CODE);
  bed.Control(fmt::format("step {}", GuessLimiter::kLongWindowSeconds - 60));
  EXPECT_EQ(guess(next), Result::ERROR_FRIEND_INVITE_INVLID_CODE);
  EXPECT_EQ(ann.Ask(ReqFriendInvite{.friendCode = bobsCode}).result, Result::SUCCESS);
}

// Ann's code, issued where her device stood, is taken only near there: neither from another
// continent nor by a device that says that it gives no place, which is told that the place is
// what is wrong; a device beside hers, which tried no place of it before, takes it.
TEST(HostileGuesses, ATransferCodeIssuedWithAPlaceIsTakenOnlyNearIt) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann", "127.0.0.3");
  GameClient& mallory = bed.SignUp("Mallory", "127.0.0.2");
  GameClient& beside = bed.SignUp("Bob", "127.0.0.4");
  GiveMember(bed, ann, "7001");
  GiveMember(bed, mallory, "7002");
  GiveMember(bed, beside, "7003");
  const std::string code = IssueTransferCode(ann, true);
  const auto from = [&](double latitude, double longitude, bool givesNoPlace,
                        GameClient* taker = nullptr) {
    return (taker ? *taker : mallory)
        .Ask(ReqTransferAccount{.transferCode = code,
                                .userName = "Ann",
                                .latitude = latitude,
                                .longitude = longitude,
                                .disableLocationCheck = givesNoPlace})
        .result;
  };
  EXPECT_EQ(from(48.8, 2.3, false), Result::ERROR_TRANSFER_LOCATION);
  EXPECT_EQ(from(0, 0, true), Result::ERROR_TRANSFER_LOCATION);
  EXPECT_EQ(from(48.8, 2.3, true), Result::ERROR_TRANSFER_LOCATION);
  EXPECT_EQ(from(35.62, 139.71, false, &beside), Result::SUCCESS);
  EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().sno; }), "7003");
}

// Mallory knows Ann's code and name, and tries place after place, pipelined: a wrong place is a
// wrong guess, and holds her address's next place of the code for two hours, so one is tried, told
// as a wrong place, and every try after it is refused untried, a place beside Ann's too, until the
// two hours are over. Before, all 2,000 were tried within a second, and the next place near hers
// took the account.
TEST(HostileGuesses, WrongPlacesForAKnownCodeStopAtTheBound) {
  HostileBed bed;
  const TransferParties parties(bed, true);
  const auto& [ann, mallory, code] = parties;
  const auto from = [&](double latitude, double longitude) {
    return ReqTransferAccount{
        .transferCode = code, .userName = "Ann", .latitude = latitude, .longitude = longitude};
  };
  std::vector<int> sent;
  for (int wrong = 0; wrong < 2'000; ++wrong)
    sent.push_back(mallory.Send(from(-60 + wrong * 0.06, 10)));
  std::map<Result, int> results;
  for (const int id : sent) ++results[mallory.AnswerTo<ReqTransferAccount>(id).result];
  EXPECT_EQ(results[Result::ERROR_TRANSFER_LOCATION], 1);
  EXPECT_EQ(results[Result::ERROR_TRANSFER_NOT_FOUND], 2'000 - 1);
  EXPECT_EQ(mallory.Ask(from(35.62, 139.71)).result, Result::ERROR_TRANSFER_NOT_FOUND)
      << "refused untried";
  EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().sno; }), "7001");
  bed.ExpectServing(ann);

  bed.Control("step 7200");
  bed.RenewTicket(mallory);
  EXPECT_EQ(mallory.Ask(from(35.62, 139.71)).result, Result::SUCCESS);
  EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().sno; }), "7002");
}

// Mallory has seen Ann's code and knows her name, but not where her device stood. From two
// addresses and accounts she enters the code with wrong names and wrong places, ten from each,
// which hold both addresses for the hour; Ann, from a new device elsewhere, still takes her code
// with her name and place, where before those twenty wrong guesses closed the code for the hour to
// everyone, its owner too.
TEST(HostileGuesses, WrongNamesAndPlacesOfASeenCodeHoldOnlyTheirAddresses) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann", "127.0.0.3");
  GameClient& mallory = bed.SignUp("Mallory", "127.0.0.2");
  GameClient& elsewhere = bed.SignUp("Mallory2", "127.0.0.4");
  GameClient& annsNewDevice = bed.SignUp("Newcomer", "127.0.0.5");
  GiveMember(bed, ann, "7001");
  GiveMember(bed, mallory, "7002");
  GiveMember(bed, elsewhere, "7004");
  GiveMember(bed, annsNewDevice, "7003");
  const std::string code = IssueTransferCode(ann, true);
  const auto typed = [&](std::string name, double latitude) {
    return ReqTransferAccount{.transferCode = code,
                              .userName = std::move(name),
                              .latitude = latitude,
                              .longitude = 139.7};
  };
  // Each address tries ten names within the hour, or one place within two hours.
  constexpr int kTried = 10;
  std::map<Result, int> results;
  for (int wrong = 0; wrong < kTried; ++wrong) {
    ++results[mallory.Ask(typed(fmt::format("Ann{}", wrong), 35.6)).result];
    ++results[elsewhere.Ask(typed("Ann", -60 + wrong)).result];
  }
  EXPECT_EQ(results[Result::ERROR_TRANSFER_NOT_FOUND], kTried + kTried - 1);
  EXPECT_EQ(results[Result::ERROR_TRANSFER_LOCATION], 1);
  EXPECT_EQ(mallory.Ask(typed("Ann", 35.62)).result, Result::ERROR_TRANSFER_NOT_FOUND)
      << "her address is held";
  EXPECT_EQ(elsewhere.Ask(typed("Ann", 35.62)).result, Result::ERROR_TRANSFER_NOT_FOUND)
      << "her other address is held";

  EXPECT_EQ(annsNewDevice.Ask(typed("Ann", 35.61)).result, Result::SUCCESS);
  EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().sno; }), "7003");
}

// Mallory knows Ann's code and name and tries Ann's places from one address: each wrong place holds
// the address's next for two hours for every wrong place tried of the code, so she tries at 0, at 2
// and at 6 hours, and not a second before, where she tried ten an hour.
TEST(HostileGuesses, OneAddressTriesASeenCodesPlacesSlowerAndSlower) {
  HostileBed bed;
  const TransferParties parties(bed, true);
  const auto& [ann, mallory, code] = parties;
  int tried = 0;
  const auto tryPlace = [&] {
    const Result result = mallory
                              .Ask(ReqTransferAccount{.transferCode = code,
                                                      .userName = "Ann",
                                                      .latitude = -60.0 + tried,
                                                      .longitude = 10})
                              .result;
    tried += result == Result::ERROR_TRANSFER_LOCATION;
    return result;
  };
  EXPECT_EQ(tryPlace(), Result::ERROR_TRANSFER_LOCATION);
  bed.Control("step 7199");
  EXPECT_EQ(tryPlace(), Result::ERROR_TRANSFER_NOT_FOUND) << "a second short of two hours";
  bed.Control("step 1");
  EXPECT_EQ(tryPlace(), Result::ERROR_TRANSFER_LOCATION);
  bed.Control("step 14399");
  EXPECT_EQ(tryPlace(), Result::ERROR_TRANSFER_NOT_FOUND) << "a second short of four hours more";
  bed.Control("step 1");
  EXPECT_EQ(tryPlace(), Result::ERROR_TRANSFER_LOCATION);
  EXPECT_EQ(tried, 3);
  bed.ExpectServing(ann);
}

// Mallory knows Ann's code and name, and tries her places from 19 addresses for the code's whole
// day, three each every quarter of an hour: each address tries one, 19 in all, 4,700 km² at some
// 246 km² a try (a disc of eleven kilometres' radius, as hexagons tile it), where each tried ten an
// hour, 4,560 in the day, 1.1 million km², so that one who knew Ann's city found her within the
// first hour. Ann, from a new device that gives her place, then takes her code at once.
TEST(HostileGuesses, ManyAddressesTryASeenCodesPlacesNoFasterTogether) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann", "127.0.0.3");
  GiveMember(bed, ann, "7001");
  const std::string code = IssueTransferCode(ann, true);
  constexpr int kAddresses = 19;
  std::vector<GameClient*> mallories;
  for (int address = 0; address < kAddresses; ++address) {
    GameClient& mallory =
        bed.SignUp(fmt::format("Mallory{}", address), fmt::format("127.0.1.{}", address + 10));
    GiveMember(bed, mallory, fmt::format("80{:02}", address));
    mallories.push_back(&mallory);
  }
  constexpr int kQuarter = 15 * 60;
  constexpr int kDay = 24 * 60 * 60;
  int tried = 0;
  double latitude = -60;
  for (int at = 0; at < kDay; at += kQuarter) {
    if (at > 0) bed.Control(fmt::format("step {}", kQuarter));
    std::vector<std::pair<GameClient*, int>> sent;
    for (GameClient* mallory : mallories) {
      for (int place = 0; place < 3; ++place) {
        latitude += 0.001;
        sent.emplace_back(
            mallory,
            mallory->Send(ReqTransferAccount{
                .transferCode = code, .userName = "Ann", .latitude = latitude, .longitude = 10}));
      }
    }
    for (const auto& [mallory, id] : sent) {
      const Result result = mallory->AnswerTo<ReqTransferAccount>(id).result;
      EXPECT_THAT(result, testing::AnyOf(Result::ERROR_TRANSFER_LOCATION,
                                         Result::ERROR_TRANSFER_NOT_FOUND));
      tried += result == Result::ERROR_TRANSFER_LOCATION;
    }
  }
  const std::string figures = fmt::format("{} places tried in a day from {} addresses, {} km²",
                                          tried, kAddresses, tried * 246);
  RecordProperty("a seen code's places", figures);
  fmt::print("a seen code's places: {}\n", figures);
  EXPECT_EQ(tried, kAddresses);

  GameClient& annsNewDevice = bed.SignUp("Newcomer", "127.0.0.5");
  GiveMember(bed, annsNewDevice, "7003");
  EXPECT_EQ(annsNewDevice
                .Ask(ReqTransferAccount{
                    .transferCode = code, .userName = "Ann", .latitude = 35.61, .longitude = 139.7})
                .result,
            Result::SUCCESS);
  EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().sno; }), "7003");
}

// Near is measured along the globe, some eleven kilometres: across longitude 180, over a pole and
// where a degree of longitude is short, as well as along a meridian; what is no place is near
// nothing.
TEST(HostileGuesses, ATransferCodeIsTakenWithinElevenKilometresOfItsPlaceAlongTheGlobe) {
  struct Place {
    double latitude;
    double longitude;
  };
  const struct {
    Place issued;
    Place taken;
    Result result;
  } cases[] = {
      {{0, 179.95}, {0, -179.96}, Result::SUCCESS},
      {{35.6, 179.97}, {35.62, -179.98}, Result::SUCCESS},
      {{-16.5, -179.99}, {-16.45, 179.99}, Result::SUCCESS},
      {{0, 179.95}, {0, -179.9}, Result::ERROR_TRANSFER_LOCATION},
      {{89.96, 0}, {89.96, 180}, Result::SUCCESS},
      {{70, 10}, {70, 10.25}, Result::SUCCESS},
      {{0, 10}, {0, 10.12}, Result::ERROR_TRANSFER_LOCATION},
      {{35.6, 139.7}, {35.69, 139.7}, Result::SUCCESS},
      {{35.6, 139.7}, {35.72, 139.7}, Result::ERROR_TRANSFER_LOCATION},
      {{35.6, 139.7}, {395.6, 139.7}, Result::ERROR_TRANSFER_LOCATION},
      {{35.6, 139.7}, {35.6, 499.7}, Result::ERROR_TRANSFER_LOCATION},
  };
  HostileBed bed;
  int player = 0;
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{}, {} to {}, {}", each.issued.latitude, each.issued.longitude,
                             each.taken.latitude, each.taken.longitude));
    ++player;
    GameClient& ann = bed.SignUp(fmt::format("Ann{}", player));
    GameClient& bob = bed.SignUp(fmt::format("Bob{}", player));
    GiveMember(bed, bob, fmt::format("72{:02}", player));
    const auto issued = ann.Ask(ReqTransferCodeIssue{.user_id = ann.UserId(),
                                                     .latitude = each.issued.latitude,
                                                     .longitude = each.issued.longitude});
    ASSERT_EQ(issued.result, Result::SUCCESS);
    EXPECT_EQ(bob.Ask(ReqTransferAccount{.transferCode = issued.message->transferCode,
                                         .userName = fmt::format("Ann{}", player),
                                         .latitude = each.taken.latitude,
                                         .longitude = each.taken.longitude})
                  .result,
              each.result);
  }
}

// Sign-ups from one address stop at the bound for an hour; another address is not held back.
TEST(HostileFloods, SignUpsFromOneAddressStopAtTheBound) {
  HostileBed bed;
  GameClient& guest = bed.Guest();
  for (int account = 0; account < 30; ++account) {
    ASSERT_EQ(bed.SignUpAsGuest(guest, fmt::format("80{:02}", account), "Fresh"), Result::SUCCESS);
  }
  EXPECT_EQ(bed.SignUpAsGuest(guest, "8100", "Fresh"), Result::ERROR_RESTRICT_USER_REJECTED);
  const size_t accounts = bed.Read([&] { return bed.Game().UserIds().size(); });
  EXPECT_EQ(accounts, 30U);
  bed.Control("step 3600");
  EXPECT_EQ(bed.SignUpAsGuest(guest, "8101", "Fresh"), Result::SUCCESS);
}

// Prime accounts from one address hold no more lounges between them than eight owners would, and
// fresh ones, signed up one after another, six: the last ten are kept for its accounts of before.
TEST(HostileFloods, LoungesFromOneAddressStopAtTheBound) {
  HostileBed bed;
  int made = 0;
  for (int account = 0; account < 10; ++account) {
    GameClient& owner = bed.SignUp(fmt::format("Owner{}", account));
    bed.Control(fmt::format("grant 42 {}", owner.UserId()));
    std::vector<int> sent;
    for (int lounge = 0; lounge < 5; ++lounge) {
      sent.push_back(owner.Send(ReqCreateChatRoom{
          .type = common::ChatType::CHAT_TYPE_PRIVATE, .bgId = 1, .joinMax = 4, .roomName = "L"}));
    }
    for (const int id : sent) {
      const Result result = owner.AnswerTo<ReqCreateChatRoom>(id).result;
      if (result == Result::SUCCESS) {
        ++made;
      } else {
        EXPECT_EQ(result, Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
      }
    }
  }
  EXPECT_EQ(made, 30);
  GameClient& honest = bed.SignUp("Honest");
  bed.ExpectServing(honest);
}

// A tournament's chat answers with as many of its latest lines as the client's list holds, however
// many were sent, each within the length of the chat input.
TEST(HostileFloods, ATournamentsChatAnswersWithItsLatestLines) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& mallory = bed.SignUp("Mallory");
  const int roomId = OpenTournament(bed, ann, "");
  bed.Control(fmt::format("rank 5 {}", mallory.UserId()));
  ASSERT_EQ(mallory.Ask(ReqJoinCompetition{.roomId = roomId}).result, Result::SUCCESS);
  const std::string longest(60, 'x');
  EXPECT_EQ(mallory.Ask(ReqSendChat{.roomId = roomId, .chatMessage = longest + "x"}).result,
            Result::ERROR_BAD_PARAMERTER);
  std::vector<int> sent;
  for (int line = 0; line < 150; ++line) {
    sent.push_back(mallory.Send(ReqSendChat{
        .roomId = roomId, .chatMessage = fmt::format("{:03}", line) + longest.substr(3)}));
  }
  for (const int id : sent) EXPECT_EQ(mallory.AnswerTo<ReqSendChat>(id).result, Result::SUCCESS);
  const auto info = ann.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  ASSERT_EQ(info.result, Result::SUCCESS);
  ASSERT_EQ(info.message->recentChatList.size(), 50u) << "as many as the chat list holds";
  EXPECT_THAT(info.message->recentChatList.front()->chatMessage, testing::StartsWith("100"));
  EXPECT_THAT(info.message->recentChatList.back()->chatMessage, testing::StartsWith("149"));
  bed.ExpectServing(ann);
}

// However many tournaments recruit, their list and a search stay far below the frame limits.
TEST(HostileFloods, TheTournamentListStaysBounded) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  const int first = OpenTournament(bed, ann, "");
  bed.Read([&] {
    Store& store = bed.Game().GetStore();
    const TournamentDocument& model = store.Get<TournamentDocument>(first);
    for (int i = 0; i < 5000; ++i) {
      const int roomId = store.NextNumber("tournament");
      TournamentDocument& copy = store.Get<TournamentDocument>(roomId);
      copy = model;
      copy.room = VnxSerializer::DeepCopy(*model.room);
      copy.room->roomId = roomId;
    }
    return true;
  });
  const auto list = bob.Ask(ReqGetCompetitionList{});
  ASSERT_EQ(list.result, Result::SUCCESS);
  EXPECT_LT(list.bytes, kMostAnswerBytes + (16 << 10));
  EXPECT_FALSE(list.message->competitionRoomList.empty());
  const auto found = bob.Ask(ReqSearchCompetition{.searchStr = "Cup"});
  ASSERT_EQ(found.result, Result::SUCCESS);
  EXPECT_LT(found.bytes, kMostAnswerBytes + (16 << 10));
  EXPECT_EQ(found.message->competitionRoomList.front()->roomId, first);
  bed.ExpectServing(ann);
}

// Only the steps that some tutorial has are kept.
TEST(HostileFloods, UnknownTutorialStepsAreNotKept) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  ReqSetTutorial flood{.tutorialId = {2001, 3011}};
  for (int id = 0; id < 150'000; ++id) flood.tutorialId.push_back(5000 + id);
  const auto answer = mallory.Ask(flood);
  ASSERT_EQ(answer.result, Result::SUCCESS);
  EXPECT_THAT(answer.message->tutorialId, testing::ElementsAre(2001, 3011));
  EXPECT_EQ(bed.Read([&] {
    return bed.Game().AccountOf(mallory.UserId()).State<TutorialProgress>().steps.size();
  }),
            2u);
  bed.ExpectServing(ann);
}

// A member whom the master removed cannot join the free guild again for a day.
TEST(HostileFloods, AnExpelledMemberStaysOutForADay) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& mallory = bed.SignUp("Mallory");
  const auto created =
      ann.Ask(ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                 .name = "Free", .joinType = structure::Guild::JoinType::FREE})});
  ASSERT_EQ(created.result, Result::SUCCESS);
  const int guildId = created.message->guild->guildId;
  ASSERT_EQ(mallory.Ask(ReqJoinGuild{.guildId = guildId}).result, Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqForceLeaveGuild{.userId = mallory.UserId(), .guildId = guildId}).result,
            Result::SUCCESS);
  EXPECT_EQ(mallory.Ask(ReqJoinGuild{.guildId = guildId}).result,
            Result::ERROR_GUILD_JOIN_RESTRICTION);
  EXPECT_FALSE(bed.Read([&] {
    return bed.Game().GetStore().Get<GuildDocument>(guildId).members.contains(mallory.UserId());
  }));
  const auto expelledAt = static_cast<int64_t>(HostileBed::kStart);
  bed.Control(fmt::format("clock hold {}", expelledAt + kExpelledSeconds - 1));
  EXPECT_EQ(mallory.Ask(ReqJoinGuild{.guildId = guildId}).result,
            Result::ERROR_GUILD_JOIN_RESTRICTION);
  bed.Control(fmt::format("clock hold {}", expelledAt + kExpelledSeconds));
  bed.RenewTicket(mallory);
  bed.RenewTicket(ann);
  EXPECT_EQ(mallory.Ask(ReqJoinGuild{.guildId = guildId}).result, Result::SUCCESS);
  bed.ExpectServing(ann);
}

constexpr int kPack3000 = 7;  // 3,000 for 3,200 paid money
constexpr int kPack6000 = 8;  // 6,000 for 6,800

// A receipt pays once among all accounts; a delivery stays within the monthly figure that the
// server keeps for the player's age bracket (5,000 under fifteen).
TEST(HostileShop, AStoreDeliveryPaysOnceAndWithinTheMonthlyCap) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& mallory = bed.SignUp("Mallory");
  const auto first = ann.Ask(ReqDeliverStorePurchase{.purchaseId = kPack3000, .receipt = "r-1"});
  ASSERT_EQ(first.result, Result::SUCCESS);
  EXPECT_EQ(PaidMoney(bed, ann), 3200);
  EXPECT_EQ(mallory.Ask(ReqDeliverStorePurchase{.purchaseId = kPack3000, .receipt = "r-1"}).result,
            Result::ERROR_ALREADY_RECIEVED);
  EXPECT_EQ(PaidMoney(bed, mallory), 0);

  for (int receipt = 2; receipt <= 4; ++receipt) {
    EXPECT_EQ(mallory
                  .Ask(ReqDeliverStorePurchase{.purchaseId = kPack6000,
                                               .receipt = fmt::format("r-{}", receipt)})
                  .result,
              Result::ERROR_PURCHASE_LIMITED_COUNT_OVER);
  }
  EXPECT_EQ(ann.Ask(ReqDeliverStorePurchase{.purchaseId = kPack3000, .receipt = "r-5"}).result,
            Result::ERROR_PURCHASE_LIMITED_COUNT_OVER);
  EXPECT_EQ(PaidMoney(bed, mallory), 0);
  EXPECT_EQ(PaidMoney(bed, ann), 3200);
  EXPECT_EQ(ann.Ask(ReqGetPurchaseInfo{}).message->monthlyPurchase, 3000);

  // Refused, a receipt may still be delivered once the bracket allows it.
  ASSERT_EQ(mallory.Ask(ReqChangeUserAge{.age = 2}).result, Result::SUCCESS);
  EXPECT_EQ(mallory.Ask(ReqDeliverStorePurchase{.purchaseId = kPack6000, .receipt = "r-2"}).result,
            Result::SUCCESS);
  EXPECT_EQ(PaidMoney(bed, mallory), 6800);
  bed.ExpectServing(ann);
}

// Mallory, of the bracket without a monthly figure, delivers a thousand receipts of a kilobyte:
// each delivery writes what it wrote at first, where each wrote every receipt delivered before,
// a megabyte by the end; a receipt longer than any that a store gives is refused, and one
// delivered already is still known.
TEST(HostileShop, DeliveriesCostTheSameHoweverManyCameBefore) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  ASSERT_EQ(mallory.Ask(ReqChangeUserAge{.age = 2}).result, Result::SUCCESS);
  int delivered = 0;
  const auto deliver = [&] {
    const std::string receipt = fmt::format("{:0>1024}", ++delivered);
    EXPECT_EQ(
        mallory.Ask(ReqDeliverStorePurchase{.purchaseId = kPack3000, .receipt = receipt}).result,
        Result::SUCCESS);
  };
  const Costs fresh{{"delivery", CostOf(bed, deliver)}};
  for (int more = 0; more < 1'000; ++more) deliver();
  const Costs piled{{"delivery", CostOf(bed, deliver)}};
  ExpectAtMostTwiceTheBytes(fresh, piled);
  EXPECT_EQ(
      mallory
          .Ask(ReqDeliverStorePurchase{.purchaseId = kPack3000, .receipt = std::string(1025, '1')})
          .result,
      Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(mallory
                .Ask(ReqDeliverStorePurchase{.purchaseId = kPack3000,
                                             .receipt = fmt::format("{:0>1024}", 500)})
                .result,
            Result::ERROR_ALREADY_RECIEVED);
  bed.ExpectServing(mallory);
}

}  // namespace
}  // namespace varnex::standin::hostile
