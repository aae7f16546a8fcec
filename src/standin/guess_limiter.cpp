/*
 * Limits wrong guesses by counting them in sliding windows per player and target, per address and
 * per target. MayGuess drops what has lapsed and refuses when one of the counts is full; it
 * records no wrong guess itself, so the caller has to report one through Wrong afterwards.
 */
#include "standin/guess_limiter.h"

#include <vector>

#include "standin/address_shares.h"

namespace varnex::standin {

void GuessLimiter::Forget(std::deque<double>& times, double window, double now) {
  while (!times.empty() && now - times.front() >= window) times.pop_front();
}

void GuessLimiter::Forget(std::deque<Guess>& guesses, double window, double now) {
  while (!guesses.empty() && now - guesses.front().at >= window) guesses.pop_front();
}

bool GuessLimiter::MayGuess(const Guesser& guesser, const std::string& target, double now) {
  std::deque<double>& mine = m_byPlayer[{guesser.userId, target}];
  Forget(mine, m_windowSeconds, now);
  // Read before the erase below, which ends the reference's life. Erasing keeps mere questions
  // from leaving empty entries behind.
  const bool isPlayerHeld = std::ssize(mine) >= m_maxWrong;
  if (mine.empty()) m_byPlayer.erase({guesser.userId, target});

  const bool isAddressHeld = IsAddressHeld(guesser, now);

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

bool GuessLimiter::IsAddressHeld(const Guesser& guesser, double now) {
  std::deque<Guess>& fromHere = m_byAddress[guesser.address];
  Forget(fromHere, kLongWindowSeconds, now);
  std::vector<Taken> made;
  // The window above goes by `at`, while the address's shares are reckoned from `moment`.
  for (const Guess& guess : fromHere) made.push_back({.at = guess.moment, .userId = guess.userId});
  if (fromHere.empty()) m_byAddress.erase(guesser.address);
  const AddressBound bound{
      .most = kAddressWrong, .perAccount = m_share.perAccount, .kept = m_share.kept};
  return !m_waiting.Take(bound, guesser.address, guesser.userId, std::move(made), guesser.signedIn,
                         now);
}

void GuessLimiter::LetGoOfLapsed(double now) {
  // Runs at most once per long window and clears keys that nobody asks about again, which the
  // lookups would not reach.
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

// Counts against the player and the address but not the target, which Wrong adds.
void GuessLimiter::WrongOfGuesser(const Guesser& guesser, const std::string& target, double now) {
  LetGoOfLapsed(now);
  std::deque<double>& mine = m_byPlayer[{guesser.userId, target}];
  Forget(mine, m_windowSeconds, now);
  mine.push_back(now);
  m_byAddress[guesser.address].push_back(
      {.at = now, .moment = guesser.moment, .userId = guesser.userId});
}

}  // namespace varnex::standin
