#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "standin/socket/address_limits.h"

namespace varnex::standin {
namespace {

using Places = ConnectionsByAddress;

constexpr int kMost = Places::kMostPerAddress;
constexpr int kOthers = Places::kMostPerAddress - Places::kKeptPerAddress;
// Accounts that signed in at moment 1, before any place was taken, and one that signed in after
// the others filled.
constexpr uint64_t kBefore = 1;
constexpr uint64_t kAfter = 1'000'000;

// One address's connections, each told when it gives its place up.
class AddressPlaces : public testing::Test {
 protected:
  struct Connection {
    AddressSlot slot;
    bool isGone = false;
  };

  // The next one to come; null when it is closed as it comes.
  Connection* Come() {
    auto connection = std::make_unique<Connection>();
    Connection* taken = connection.get();
    connection->slot = places.Take("10.0.0.1", ++moment, [taken] { taken->isGone = true; });
    if (!connection->slot) return nullptr;
    connections.push_back(std::move(connection));
    return taken;
  }
  bool Shows(Connection* connection, int userId, uint64_t signedIn = kBefore) {
    return places.Claim(connection->slot, userId, signedIn);
  }
  // Fills the address with connections that show `userId`, or nothing at all for 0.
  void Fill(int userId) {
    while (std::ssize(connections) < kMost) {
      Connection* connection = Come();
      if (userId != 0) ASSERT_TRUE(Shows(connection, userId));
    }
  }
  int Gone() const {
    return static_cast<int>(std::ranges::count_if(
        connections, [](const auto& connection) { return connection->isGone; }));
  }

  Places places{true};
  uint64_t moment = 100;
  std::vector<std::unique_ptr<Connection>> connections;
};

// At a full address a newcomer is on trial and pushes nobody out, however many come; one that
// shows nobody, or an account of after, is refused at its first message.
TEST_F(AddressPlaces, NewcomersAtAFullAddressPushNobodyOut) {
  Fill(0);
  std::vector<Connection*> trial;
  for (int fresh = 0; fresh < 2 * kMost; ++fresh) trial.push_back(Come());
  EXPECT_EQ(Gone(), 0);
  for (Connection* connection : trial) EXPECT_TRUE(connection->slot.IsOnTrial());
  EXPECT_FALSE(Shows(trial.at(0), 0));
  EXPECT_FALSE(Shows(trial.at(1), 7, kAfter));
  EXPECT_EQ(Gone(), 0);
}

// An account of before on trial takes the place of the youngest that showed nobody, then of the
// youngest that has shown nothing yet, and is in the address's places from then on.
TEST_F(AddressPlaces, AnAccountOfBeforeTakesTheYoungestPlaceOfNobody) {
  Fill(0);
  Connection* guest = connections.at(10).get();
  ASSERT_TRUE(Shows(guest, 0));
  Connection* phone = Come();
  ASSERT_TRUE(Shows(phone, 7));
  EXPECT_TRUE(guest->isGone);
  EXPECT_FALSE(phone->slot.IsOnTrial());
  EXPECT_EQ(Gone(), 1);
  ASSERT_TRUE(Shows(Come(), 7));
  EXPECT_TRUE(connections.at(kMost - 1)->isGone);
  EXPECT_EQ(Gone(), 2);
}

// With every place showing an account, one of before below its share takes a kept place from the
// account that holds the most, while that one holds two more; never past its own kKeptPerAccount.
TEST_F(AddressPlaces, AnAccountBelowItsShareTakesAKeptPlaceFromTheOneThatHoldsTheMost) {
  while (std::ssize(connections) < kOthers) ASSERT_TRUE(Shows(Come(), 9, kAfter));
  for (int account = 1; std::ssize(connections) < kMost; account = account % 4 + 1) {
    ASSERT_TRUE(Shows(Come(), account));
  }
  for (int taken = 0; taken < 3; ++taken) EXPECT_TRUE(Shows(Come(), 7)) << taken;
  EXPECT_FALSE(Shows(Come(), 7));
  EXPECT_EQ(Gone(), 3);
  // The youngest kept place of the account that holds the most, each time.
  EXPECT_TRUE(connections.at(kMost - 1)->isGone);
  EXPECT_TRUE(connections.at(kMost - 2)->isGone);
  EXPECT_TRUE(connections.at(kMost - 3)->isGone);
  // The others' account holds no kept place, and an account of after takes none.
  EXPECT_FALSE(Shows(Come(), 8, kAfter));
}

// A kept place that has no claim yet stays its connection's if it shows an account of before,
// kKeptPerAccount an account; one of after, or nobody, is refused it.
TEST_F(AddressPlaces, AKeptPlaceIsForAnAccountOfBefore) {
  while (std::ssize(connections) < kOthers) ASSERT_TRUE(Shows(Come(), 9, kAfter));
  for (int place = 0; place < Places::kKeptPerAccount; ++place) EXPECT_TRUE(Shows(Come(), 7));
  EXPECT_FALSE(Shows(Come(), 7));
  EXPECT_FALSE(Shows(Come(), 8, kAfter));
  EXPECT_FALSE(Shows(Come(), 0));
}

// The address holds kMostOnTrial on trial at most; one more is closed as it comes, and a place
// that frees is taken at once.
TEST_F(AddressPlaces, NoMoreThanItsMostAreOnTrial) {
  Fill(0);
  for (int fresh = 0; fresh < Places::kMostOnTrial; ++fresh) ASSERT_NE(Come(), nullptr);
  EXPECT_EQ(Come(), nullptr);
  connections.erase(connections.begin());
  EXPECT_NE(Come(), nullptr);
  EXPECT_EQ(Come(), nullptr);
}

}  // namespace
}  // namespace varnex::standin
