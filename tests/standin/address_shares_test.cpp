#include "standin/address_shares.h"

#include <limits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace varnex::standin {
namespace {

// A bound of 10 an address, 4 an account, of which the last 3 are kept: the address's rooms were
// taken at moments 10, 20, ..., and an account that signed in at `signedIn` holds `own` of them.
struct ShareCase {
  const char* name;
  int held;
  int own;
  uint64_t signedIn;
  bool allowed;
};

class AddressBoundCases : public testing::TestWithParam<ShareCase> {};

// The address's, taken at moments 10, 20, ..., in no order, the last `own` of them by account 1
// and the others by accounts of their own.
std::vector<Taken> TakenBy(int held, int own) {
  std::vector<Taken> taken;
  for (int index = held; index > 0; --index) {
    taken.push_back({.at = uint64_t(10 * index), .userId = index > held - own ? 1 : 100 + index});
  }
  return taken;
}

TEST_P(AddressBoundCases, Allows) {
  const ShareCase& share = GetParam();
  // The seventh taken, at 70, filled the part that is not kept.
  const AddressBound bound{.most = 10, .perAccount = 4, .kept = 3};
  EXPECT_EQ(bound.Allows(TakenBy(share.held, share.own), 1, share.signedIn), share.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    AddressBound, AddressBoundCases,
    testing::Values(ShareCase{"AnyoneBelowTheKept", 6, 0, 1000, true},
                    ShareCase{"NoAccountPastItsOwn", 5, 4, 1, false},
                    ShareCase{"NoLaterAccountOnceTheRestIsTaken", 7, 0, 71, false},
                    ShareCase{"NotOneThatSignedInAsTheRestFilled", 7, 0, 70, false},
                    ShareCase{"AnEarlierAccountTakesTheKept", 7, 0, 69, true},
                    ShareCase{"AnEarlierAccountTakesTheLastKept", 9, 3, 5, true},
                    ShareCase{"NobodyPastTheAddresses", 10, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same bound, whose seventh was taken at 70: accounts that signed in at 1, 2 and 3 ask for
// the kept part, which holds one free. Each holds what it is last said to hold, the others the
// rest.
class WaitingSharesTest : public testing::Test {
 protected:
  bool Take(int userId, int own, uint64_t signedIn, double now = 0, int held = 9) {
    owns[userId] = own;
    std::vector<Taken> taken;
    for (const auto& [account, holds] : owns) {
      for (int one = 0; one < holds; ++one) taken.push_back({.userId = account});
    }
    while (std::ssize(taken) < held) taken.push_back({.userId = 100});
    for (int index = 0; index < std::ssize(taken); ++index) taken.at(index).at = 10 * (index + 1);
    return waiting.Take(bound, "10.0.0.1", userId, std::move(taken), signedIn, now);
  }

  std::map<int, int> owns;

  const AddressBound bound{.most = 10, .perAccount = 4, .kept = 3};
  WaitingShares waiting{60};
};

// One refused waits, and the next of the kept part goes to the one that holds the fewest, then to
// the one that signed in first; it waits no more once it takes one.
TEST_F(WaitingSharesTest, TheNextGoesToTheOneThatHoldsTheFewest) {
  EXPECT_FALSE(Take(1, 0, 1, 0, 10));
  EXPECT_FALSE(Take(2, 1, 2, 0, 10));
  EXPECT_EQ(waiting.Waiting(), 2U);
  EXPECT_FALSE(Take(2, 1, 2)) << "behind one that holds fewer";
  EXPECT_FALSE(Take(3, 0, 3)) << "behind one that holds as many and signed in first";
  EXPECT_TRUE(Take(1, 0, 1));
  EXPECT_FALSE(Take(2, 1, 2)) << "behind the one that waited behind the first";
  EXPECT_TRUE(Take(3, 0, 3));
  EXPECT_TRUE(Take(2, 1, 2));
  EXPECT_EQ(waiting.Waiting(), 0U);
}

// What one that waits holds is read as it stands when another asks: one that waited with 3 and
// holds 1 now comes before a later account that holds 1, and after one that holds none.
TEST_F(WaitingSharesTest, TheOnesThatWaitAreWeighedByWhatTheyHoldNow) {
  EXPECT_FALSE(Take(1, 3, 1, 0, 10));
  owns[1] = 1;
  EXPECT_FALSE(Take(2, 1, 2)) << "behind one that holds as many now and signed in first";
  owns[1] = 2;
  EXPECT_TRUE(Take(2, 1, 2)) << "before one that holds more now";
}

// Only an account that the kept part is for waits, and only the kept part waits for anyone; a
// wait ends its time after the last ask.
TEST_F(WaitingSharesTest, OnlyTheKeptPartWaitsForAccountsOfBefore) {
  EXPECT_FALSE(Take(5, 0, 71, 0, 10)) << "signed in after the rest were taken";
  EXPECT_FALSE(Take(6, 4, 1, 0, 10)) << "holds its own share";
  owns.erase(6);
  EXPECT_EQ(waiting.Waiting(), 0U);
  EXPECT_FALSE(Take(1, 0, 1, 0, 10));
  EXPECT_TRUE(Take(2, 3, 2, 0, 6)) << "below the kept part";
  EXPECT_FALSE(Take(2, 3, 2, 59.9));
  EXPECT_TRUE(Take(2, 3, 2, 60));
}

// An account keeps the moment of its first sign-in from an address until it signs in from
// another, and one that has not signed in there comes after every moment.
TEST(SignIns, KeepTheFirstSignInFromTheLatestAddress) {
  SignIns signIns;
  signIns.Note(7, "10.0.0.1");
  const uint64_t first = signIns.SignedInAt(7, "10.0.0.1");
  const uint64_t taken = signIns.Next();
  signIns.Note(7, "10.0.0.1");
  EXPECT_EQ(signIns.SignedInAt(7, "10.0.0.1"), first);
  EXPECT_LT(first, taken);
  EXPECT_EQ(signIns.SignedInAt(7, "10.0.0.2"), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(signIns.SignedInAt(8, "10.0.0.1"), std::numeric_limits<uint64_t>::max());
  signIns.Note(7, "10.0.0.2");
  EXPECT_GT(signIns.SignedInAt(7, "10.0.0.2"), taken);
  EXPECT_EQ(signIns.SignedInAt(7, "10.0.0.1"), std::numeric_limits<uint64_t>::max());
}

}  // namespace
}  // namespace varnex::standin
