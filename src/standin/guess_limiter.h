#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "standin/address_shares.h"

namespace varnex::standin {

// Wrong guesses of a secret (a password of a lounge, a room or a tournament), counted three ways:
// - per player and target: once a player has guessed wrong `maxWrong` times within
//   `windowSeconds`, it may not guess that target again until the oldest of them is that old; a
//   right guess clears the count;
// - per address, over every target and account: kAddressWrong within kLongWindowSeconds, so that
//   fresh accounts guess no faster than one; where it is shared (AddressShare), an account makes
//   no more than its part of them, and the last of them are, once the rest are made, for accounts
//   that had signed in from the address before, so that a neighbour on a player's address (a
//   household behind one router, a café's network) uses them up only with as many accounts;
// - per target, over everyone: kTargetWrong within kLongWindowSeconds, so that a four-digit secret
//   takes weeks to find however many guess. One address alone guesses slower than that, so it
//   never holds the target back from the players who know its secret. WrongOfGuesser() leaves
//   this count out.
class GuessLimiter {
 public:
  static constexpr int kAddressWrong = 10;
  static constexpr int kTargetWrong = 20;
  static constexpr double kLongWindowSeconds = 60 * 60;

  // Who guesses: the account and the address of its connection, without the port; with a shared
  // address, when the account first signed in from the address and the moment of this guess
  // (SignIns).
  struct Guesser {
    int userId = 0;
    std::string address;
    uint64_t signedIn = std::numeric_limits<uint64_t>::max();
    uint64_t moment = 0;
  };
  // Of kAddressWrong, what one account may make, and those kept for accounts of before.
  struct AddressShare {
    int perAccount = kAddressWrong;
    int kept = 0;
  };
  // An account makes half of them, and the other half is kept, once the first is made, for
  // accounts that had signed in from the address before: a neighbour on a player's address uses
  // up the player's guesses only with two accounts of before the player's.
  static constexpr AddressShare kHalfKept{.perAccount = kAddressWrong / 2,
                                          .kept = kAddressWrong / 2};
  // For passwords, which lock a player out of one target after five wrong ones in five minutes:
  // an account makes 7, so that one locked out so tries on once the five minutes are over, and the
  // last 3 are kept for accounts of before, which need no more than the right one.
  static constexpr AddressShare kPasswordShare{.perAccount = 7, .kept = 3};

  // The account guessing from that address now, as its sign-ins order it.
  static Guesser Of(SignIns& signIns, int userId, const std::string& address) {
    return {.userId = userId,
            .address = address,
            .signedIn = signIns.SignedInAt(userId, address),
            .moment = signIns.Next()};
  }

  GuessLimiter(int maxWrong, double windowSeconds)
      : m_maxWrong(maxWrong), m_windowSeconds(windowSeconds) {}
  GuessLimiter(int maxWrong, double windowSeconds, AddressShare share)
      : m_maxWrong(maxWrong), m_windowSeconds(windowSeconds), m_share(share) {}

  bool MayGuess(const Guesser& guesser, const std::string& target, double now);
  void Wrong(const Guesser& guesser, const std::string& target, double now);
  // A wrong guess counted against the guesser, its account and its address, and not against the
  // target: for a guess that had the target's first secret right, so that one who learnt it
  // cannot close the target to its owner by guessing the rest wrong.
  void WrongOfGuesser(const Guesser& guesser, const std::string& target, double now);
  void Right(const Guesser& guesser, const std::string& target) {
    m_byPlayer.erase({guesser.userId, target});
  }
  // The players, addresses and targets that wrong guesses are kept for. Those whose guesses are
  // all older than their window are let go at the first wrong guess once kLongWindowSeconds have
  // passed since the last such sweep, so that no more are held than guessed within the last two
  // windows, where each stayed for good.
  size_t Held() const {
    return m_byPlayer.size() + m_byAddress.size() + m_byTarget.size() + m_waiting.Waiting();
  }

 private:
  struct Guess {
    double at = 0;
    uint64_t moment = 0;
    int userId = 0;
  };

  static void Forget(std::deque<double>& times, double window, double now);
  static void Forget(std::deque<Guess>& guesses, double window, double now);
  bool IsAddressHeld(const Guesser& guesser, double now);
  void LetGoOfLapsed(double now);

  int m_maxWrong;
  double m_windowSeconds;
  AddressShare m_share{};
  std::map<std::pair<int, std::string>, std::deque<double>> m_byPlayer;
  std::map<std::string, std::deque<Guess>> m_byAddress;
  std::map<std::string, std::deque<double>> m_byTarget;
  double m_nextSweep = 0;
  // Accounts of before refused one of an address's kept guesses, each for the window after it last
  // asked, before those that guessed more.
  WaitingShares m_waiting{kLongWindowSeconds};
};

}  // namespace varnex::standin
