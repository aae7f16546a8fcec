#include "standin/address_shares.h"

#include <limits>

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

TEST_P(AddressBoundCases, Allows) {
  const ShareCase& share = GetParam();
  std::vector<uint64_t> taken;
  // In no order: the seventh taken, at 70, filled the part that is not kept.
  for (int index = share.held; index > 0; --index) taken.push_back(10 * index);
  const AddressBound bound{.most = 10, .perAccount = 4, .kept = 3};
  EXPECT_EQ(bound.Allows(taken, share.own, share.signedIn), share.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    AddressBound, AddressBoundCases,
    testing::Values(ShareCase{"AnyoneBelowTheKept", 6, 0, 1000, true},
                    ShareCase{"NoAccountPastItsOwn", 2, 4, 1, false},
                    ShareCase{"NoLaterAccountOnceTheRestIsTaken", 7, 0, 71, false},
                    ShareCase{"NotOneThatSignedInAsTheRestFilled", 7, 0, 70, false},
                    ShareCase{"AnEarlierAccountTakesTheKept", 7, 0, 69, true},
                    ShareCase{"AnEarlierAccountTakesTheLastKept", 9, 3, 5, true},
                    ShareCase{"NobodyPastTheAddresses", 10, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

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
