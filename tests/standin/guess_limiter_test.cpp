#include "standin/guess_limiter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace varnex::standin {
namespace {

// Guessers at one secret, each with an account and an address of its own, as many as ask: the
// secret takes no more than twenty wrong guesses an hour in all, so its ten thousand values take
// weeks; once the hour has passed it takes guesses again.
TEST(GuessLimiter, ATargetTakesABoundedNumberOfWrongGuessesFromEveryone) {
  GuessLimiter limiter(5, 5 * 60);
  int tried = 0;
  double now = 0;
  for (int guesser = 1; guesser <= 1000; ++guesser, now += 0.1) {
    const GuessLimiter::Guesser who{guesser,
                                    fmt::format("10.0.{}.{}", guesser / 256, guesser % 256)};
    if (!limiter.MayGuess(who, "lounge 7", now)) continue;
    ++tried;
    limiter.Wrong(who, "lounge 7", now);
  }
  EXPECT_EQ(tried, GuessLimiter::kTargetWrong);
  EXPECT_TRUE(limiter.MayGuess({1, "10.0.0.1"}, "lounge 8", now)) << "another target";
  EXPECT_FALSE(limiter.MayGuess({5000, "10.9.9.9"}, "lounge 7", now));
  EXPECT_TRUE(limiter.MayGuess({5000, "10.9.9.9"}, "lounge 7", GuessLimiter::kLongWindowSeconds));
  // Ten thousand values at twenty an hour.
  EXPECT_GT(10'000 / GuessLimiter::kTargetWrong, 24 * 14);
}

// One address, however many accounts: ten wrong an hour over every target; a right guess clears
// only the player's own count.
TEST(GuessLimiter, AnAddressGuessesNoFasterThanOneAccount) {
  GuessLimiter limiter(5, 5 * 60);
  int tried = 0;
  for (int account = 1; account <= 100; ++account) {
    const GuessLimiter::Guesser who{account, "10.1.1.1"};
    const std::string target = fmt::format("tournament {}", account % 3);
    if (!limiter.MayGuess(who, target, account)) continue;
    ++tried;
    limiter.Wrong(who, target, account);
  }
  EXPECT_EQ(tried, GuessLimiter::kAddressWrong);
  EXPECT_TRUE(limiter.MayGuess({1, "10.2.2.2"}, "tournament 1", 100)) << "from elsewhere";
  EXPECT_FALSE(limiter.MayGuess({200, "10.1.1.1"}, "tournament 9", 100));
  EXPECT_TRUE(
      limiter.MayGuess({200, "10.1.1.1"}, "tournament 9", 1 + GuessLimiter::kLongWindowSeconds));
}

}  // namespace
}  // namespace varnex::standin
