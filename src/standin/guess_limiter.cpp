#include "standin/guess_limiter.h"

namespace varnex::standin {

void GuessLimiter::Forget(std::deque<double>& times, double now) const {
  while (!times.empty() && now - times.front() >= m_windowSeconds) times.pop_front();
}

bool GuessLimiter::MayGuess(int userId, const std::string& target, double now) {
  const auto found = m_wrong.find({userId, target});
  if (found == m_wrong.end()) return true;
  Forget(found->second, now);
  if (found->second.empty()) {
    m_wrong.erase(found);
    return true;
  }
  return std::ssize(found->second) < m_maxWrong;
}

void GuessLimiter::Wrong(int userId, const std::string& target, double now) {
  std::deque<double>& times = m_wrong[{userId, target}];
  Forget(times, now);
  times.push_back(now);
}

}  // namespace varnex::standin
