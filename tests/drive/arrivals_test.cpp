#include "drive/arrivals.h"

#include <gtest/gtest.h>

namespace varnex::drive {
namespace {

// The stand-in answers a heartbeat between two steps: the client may take the answer in before
// the stand-in's next count tells of it, and then it is not looked for once more.
TEST(Arrivals, OneTakenInBeforeItsCountIsNotLookedForAgain) {
  Arrivals messages;
  messages.Expect(0);
  EXPECT_TRUE(messages.AreIn(1));
  messages.Settle(1);
  messages.Expect(1);
  EXPECT_TRUE(messages.AreIn(1));
  messages.Settle(1);
  messages.Expect(1);
  EXPECT_FALSE(messages.AreIn(1));
  EXPECT_TRUE(messages.AreIn(2));
}

// A push that comes after its wait gave up pays what it owed, and does not stand for the next
// push, which the next wait still waits for.
TEST(Arrivals, OneThatComesLateDoesNotStandForTheNext) {
  Arrivals messages;
  messages.Expect(1);
  EXPECT_FALSE(messages.AreIn(0));
  messages.Settle(0);
  messages.Expect(1);
  EXPECT_FALSE(messages.AreIn(1));
  EXPECT_TRUE(messages.AreIn(2));
  messages.Settle(2);
  messages.Expect(0);
  EXPECT_TRUE(messages.AreIn(2));
}

// One on a link that has closed never comes: it holds up one more wait, and then none.
TEST(Arrivals, OneThatNeverComesIsForgivenAfterTheNextWait) {
  Arrivals messages;
  messages.Expect(1);
  messages.Settle(0);
  messages.Expect(0);
  EXPECT_FALSE(messages.AreIn(0));
  messages.Settle(0);
  messages.Expect(1);
  EXPECT_FALSE(messages.AreIn(0));
  EXPECT_TRUE(messages.AreIn(1));
}

// The client counts the bytes of every answer, the stand-in only those of its paced downloads: the
// bytes of an unpaced answer do not stand for a paced download's next bytes.
TEST(Arrivals, BytesBeyondWhatWasExpectedDoNotStandForTheNext) {
  Arrivals bytes(Arrivals::Surplus::IsNoCredit);
  bytes.Expect(0);
  EXPECT_TRUE(bytes.AreIn(5000));
  bytes.Settle(5000);
  bytes.Expect(300);
  EXPECT_FALSE(bytes.AreIn(5000));
  EXPECT_TRUE(bytes.AreIn(5300));
  bytes.Settle(5300);
  bytes.Expect(300);
  EXPECT_FALSE(bytes.AreIn(5599));
  bytes.Settle(5500);
  bytes.Expect(0);
  EXPECT_FALSE(bytes.AreIn(5500));
  EXPECT_TRUE(bytes.AreIn(5600));
}

}  // namespace
}  // namespace varnex::drive
