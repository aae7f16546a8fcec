#include <string>

#include <gtest/gtest.h>

#include "standin/address_shares.h"
#include "standin/socket/address_limits.h"

namespace varnex::standin {
namespace {

constexpr size_t kOpen = HeldBytes::kMostPerAddress - HeldBytes::kKeptPerAddress;

// Ann and Mallory signed in from the address before a connection that shows no account held all
// of it but its kept part: the kept part goes to neither that connection, nor another of no
// account, nor an account that signed in after; Mallory takes her share of it over both her
// connections and not a byte more, and Ann hers, which leaves the address at its bound.
TEST(HeldBytes, TheKeptPartIsForAccountsOfBeforeEachToItsShare) {
  const std::string address = "10.9.8.7";
  SignIns signIns;
  signIns.Note(1, address);
  signIns.Note(2, address);
  HeldBytes fill(address, &signIns);
  ASSERT_TRUE(fill.Set(kOpen));
  EXPECT_FALSE(fill.Set(kOpen + 1));
  HeldBytes stranger(address, &signIns);
  EXPECT_FALSE(stranger.Set(1));
  signIns.Note(3, address);
  HeldBytes late(address, &signIns);
  late.Claim(3);
  EXPECT_FALSE(late.Set(1));

  HeldBytes mallory(address, &signIns);
  HeldBytes mallorysOther(address, &signIns);
  mallory.Claim(2);
  mallorysOther.Claim(2);
  EXPECT_TRUE(mallory.Set(HeldBytes::kMostPerAccount - 1));
  EXPECT_TRUE(mallorysOther.Set(1));
  EXPECT_FALSE(mallorysOther.Set(2));
  HeldBytes ann(address, &signIns);
  ann.Claim(1);
  EXPECT_TRUE(ann.Set(HeldBytes::kMostPerAccount));
  EXPECT_EQ(BytesHeldFrom(address), HeldBytes::kMostPerAddress);

  // Once the accounts of before have let go, the open part is anyone's again, to its last byte.
  for (HeldBytes* held : {&mallory, &mallorysOther, &ann}) held->Set(0);
  ASSERT_TRUE(fill.Set(kOpen - 10));
  EXPECT_TRUE(stranger.Set(10));
  EXPECT_FALSE(stranger.Set(11));
}

}  // namespace
}  // namespace varnex::standin
