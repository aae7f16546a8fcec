#include "standin/guess_limiter.h"

namespace varnex::standin {

void GuessLimiter::Forget(std::deque<double>& times, double window, double now) {
  while (!times.empty() && now - times.front() >= window) times.pop_front();
}

bool GuessLimiter::MayGuess(const Guesser& guesser, const std::string& target, double now) {
  std::deque<double>& mine = m_byPlayer[{guesser.userId, target}];
  Forget(mine, m_windowSeconds, now);
  const bool isPlayerHeld = std::ssize(mine) >= m_maxWrong;
  if (mine.empty()) m_byPlayer.erase({guesser.userId, target});

  std::deque<double>& fromHere = m_byAddress[guesser.address];
  Forget(fromHere, kLongWindowSeconds, now);
  const bool isAddressHeld = std::ssize(fromHere) >= kAddressWrong;
  if (fromHere.empty()) m_byAddress.erase(guesser.address);

  std::deque<double>& atTarget = m_byTarget[target];
  Forget(atTarget, kLongWindowSeconds, now);
  const bool isTargetHeld = std::ssize(atTarget) >= kTargetWrong;
  if (atTarget.empty()) m_byTarget.erase(target);
  return !isPlayerHeld && !isAddressHeld && !isTargetHeld;
}

void GuessLimiter::Wrong(const Guesser& guesser, const std::string& target, double now) {
  WrongOfGuesser(guesser, target, now);
  m_byTarget[target].push_back(now);
}

void GuessLimiter::LetGoOfLapsed(double now) {
  if (now < m_nextSweep) return;
  m_nextSweep = now + kLongWindowSeconds;
  const auto sweep = [now](auto& counts, double window) {
    for (auto entry = counts.begin(); entry != counts.end();) {
      Forget(entry->second, window, now);
      entry = entry->second.empty() ? counts.erase(entry) : std::next(entry);
    }
  };
  sweep(m_byPlayer, m_windowSeconds);
  sweep(m_byAddress, kLongWindowSeconds);
  sweep(m_byTarget, kLongWindowSeconds);
}

void GuessLimiter::WrongOfGuesser(const Guesser& guesser, const std::string& target, double now) {
  LetGoOfLapsed(now);
  std::deque<double>& mine = m_byPlayer[{guesser.userId, target}];
  Forget(mine, m_windowSeconds, now);
  mine.push_back(now);
  m_byAddress[guesser.address].push_back(now);
}

}  // namespace varnex::standin
