#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace varnex::standin {

// Wrong guesses of a secret (a password of a lounge, a room or a tournament), counted three ways:
// - per player and target: once a player has guessed wrong `maxWrong` times within
//   `windowSeconds`, it may not guess that target again until the oldest of them is that old; a
//   right guess clears the count;
// - per address, over every target and account: kAddressWrong within kLongWindowSeconds, so that
//   fresh accounts guess no faster than one;
// - per target, over everyone: kTargetWrong within kLongWindowSeconds, so that a four-digit secret
//   takes weeks to find however many guess. One address alone guesses slower than that, so it
//   never holds the target back from the players who know its secret. WrongOfGuesser() leaves
//   this count out.
class GuessLimiter {
 public:
  static constexpr int kAddressWrong = 10;
  static constexpr int kTargetWrong = 20;
  static constexpr double kLongWindowSeconds = 60 * 60;

  // Who guesses: the account and the address of its connection, without the port.
  struct Guesser {
    int userId = 0;
    std::string address;
  };

  GuessLimiter(int maxWrong, double windowSeconds)
      : m_maxWrong(maxWrong), m_windowSeconds(windowSeconds) {}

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
  size_t Held() const { return m_byPlayer.size() + m_byAddress.size() + m_byTarget.size(); }

 private:
  static void Forget(std::deque<double>& times, double window, double now);
  void LetGoOfLapsed(double now);

  int m_maxWrong;
  double m_windowSeconds;
  std::map<std::pair<int, std::string>, std::deque<double>> m_byPlayer;
  std::map<std::string, std::deque<double>> m_byAddress;
  std::map<std::string, std::deque<double>> m_byTarget;
  double m_nextSweep = 0;
};

}  // namespace varnex::standin
