#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace varnex::standin {

// Wrong guesses of a secret (a password of a lounge, a room or a tournament), counted per player
// and target. Once a player has guessed wrong `maxWrong` times within `windowSeconds`, it may not
// guess that target again until the oldest of them is that old; a right guess clears the count.
class GuessLimiter {
 public:
  GuessLimiter(int maxWrong, double windowSeconds)
      : m_maxWrong(maxWrong), m_windowSeconds(windowSeconds) {}

  bool MayGuess(int userId, const std::string& target, double now);
  void Wrong(int userId, const std::string& target, double now);
  void Right(int userId, const std::string& target) { m_wrong.erase({userId, target}); }

 private:
  void Forget(std::deque<double>& times, double now) const;

  int m_maxWrong;
  double m_windowSeconds;
  std::map<std::pair<int, std::string>, std::deque<double>> m_wrong;
};

}  // namespace varnex::standin
